// The menus against the local game server: a new guest buys a gem grace level and a costume and
// time slips by taps, then levels a glory and buys a bless item, the server charging each once, and
// the client's state agrees with the server's database.

#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "framework/ZBFrameworkHooks.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ScriptedNetworkHooks.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_GraceOfPigContent.h"

namespace {

class MenuServerTest : public LoopbackTest {
protected:
    // The menus' own answers and the player state's answers to the server-state mirror; no shell
    // above them and no side modes.
    MenuSlots m_menuSlots;
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJGameData_MirrorHooks> m_mirror{m_hooks.on};
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_noShellFramework;  // the tables' texts, no shell
    bool Tap(const std::string& path) {
        const bool ok = m_driver->Click("Canvas/" + path);
        m_driver->Step(1);
        return ok;
    }
    // One number from the server's database (-1 when there is none), or a statement run on it.
};

TEST_F(MenuServerTest, AGraceLevelACostumeAndATimeSlipGoThroughTheServerAndTheTotalsAgree) {
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Menus"));
    const uint64_t gems = Gems();
    ASSERT_GE(gems, 150u);
    MakePlayerState();
    QJGameData& gd = *QJGameData::Instance;
    gd.LoadGameDataFromServer(QJGameData::SaveDict::object());
    gd.InitializeGameData_Load();
    // The shell's boxes, their confirmations answered OK as they come up.
    ASSERT_NE(shellbox::AddCommonUIWithReader(*m_driver, nullptr), nullptr);
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    m_driver->Step(2);

    // A gem grace node (10101, 50 gems for its first level) from the pig presents tab.
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_3"));
    QJGameData_GraceOfPig* node = gd.FindGameData_GraceOfPigByUIID(10101);
    ASSERT_NE(node, nullptr);
    const uint32_t level = node->GetLevel();
    std::string rowPath;
    for (engine::Object* r :
         m_driver->Find("Canvas/UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig/Scroll_List/Content")
             ->Children())
        if (auto* c = r->GetComponent<QJBattleUI_GraceOfPigContent>(); c && c->GameData() == node)
            rowPath = r->Path();
    ASSERT_FALSE(rowPath.empty());
    ASSERT_TRUE(m_driver->Click(rowPath + "/LevelUp/Button_LevelUp"));
    StepUntil([&] { return node->GetLevel() != level; });
    EXPECT_EQ(node->GetLevel(), level + 1) << server.Log();
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), gems - 50);
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_3"));

    // Costume 12 (the first raider's second) through the profile's costume row.
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_1"));
    ASSERT_TRUE(Tap("UI_Menu/Panels/View_Raiders/Scroll_List/Content/Row_01/Button_Profile"));
    ASSERT_TRUE(Tap("UI_Menu/Panels/View_RaidersDesc/Scroll_List/Content/Costume_02/Button_Buy"));
    StepUntil([&] { return gd.ListRaider()[0]->GetCurrentCostumeSlotID() == 2; });
    EXPECT_EQ(gd.ListRaider()[0]->GetCurrentCostumeSlotID(), 2u) << server.Log();
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), gems - 150);
    EXPECT_EQ(LedgerRows("buy_costume"), 1);
    ASSERT_TRUE(Tap("UI_Menu/Panels/View_RaidersDesc/Header/Button_Close"));

    // A normal time slip from the grace list once the run is past stage 10.
    gd.SetDungeonStage(40);
    gd.OnCurrentStageChanged();
    const ZBBigDouble tails = gd.ZBNPigTail();
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_3"));
    ASSERT_TRUE(Tap(
        "UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig/Scroll_List/Content/Row_TimeSlip/Button_TimeSlip"));
    ASSERT_TRUE(Tap("UI_TimeSlip/Window/Section_Normal/Button_Normal"));
    StepUntil([&] { return !Active("UI_TimeSlip"); });
    m_driver->StepSeconds(2.5f);  // the white fade, then the pause before the slip
    EXPECT_EQ(gd.DungeonStage(), 1u) << server.Log();
    EXPECT_GT(gd.ZBNPigTail(), tails);
    // A new account starts with one land; the server counted the time slip.
    EXPECT_EQ(QJNetwork_GameData::Instance->piglandcount(), 2u);
    // The slip's request was an upload: both sides count it, and the save after the slip follows.
    StepUntil([&] {
        return static_cast<int64_t>(QJNetwork_GameData::Instance->GetServerSaveCount()) ==
               Query("SELECT save_count FROM saves");
    });
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->GetServerSaveCount()),
              Query("SELECT save_count FROM saves"))
        << server.Log();
    // What the reply carried is kept: the travel points it paid and the crack-piece counts.
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->rireruravTravelPoint()),
              Query("SELECT point FROM accounts"));
    EXPECT_GT(QJNetwork_GameData::Instance->rireruravTravelPoint(), 0u);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->crackpiece_lv()),
              Query("SELECT crackpiece_lv FROM accounts"));
    EXPECT_GT(QJNetwork_GameData::Instance->crackpiece_max_perday(), 0u);
    EXPECT_EQ(Gems(), QJNetwork_GameData::Instance->gem()) << "client and server agree on the gems";
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(retryBoxes, 0);
}

TEST_F(MenuServerTest, AGloryLevelAndABlessItemBoughtByTapsAreWhatTheServerHolds) {
    QJGameOnOff::cTestScope features;
    features.Values().m_bBlessOfPig = true;
    features.Values().m_bGloryOfPig = true;
    ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
    ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Glory"));
    Query("UPDATE accounts SET pignose = 300");
    const uint64_t gems = Gems();
    ASSERT_EQ(QJNetwork_GameData::Instance->pignose(), 300u);
    MakePlayerState();
    QJGameData& gd = *QJGameData::Instance;
    gd.LoadGameDataFromServer(QJGameData::SaveDict::object());
    gd.InitializeGameData_Load();
    gd.SetDungeonStage(320);
    gd.Statistics().OnStageAdded();
    // The shell's boxes, their confirmations answered OK as they come up.
    ASSERT_NE(shellbox::AddCommonUIWithReader(*m_driver, nullptr), nullptr);
    ASSERT_TRUE(m_driver->LoadScene("ui_menu_test/MainScreen"));
    m_driver->Step(2);

    // The first glory row (the first raider) from level 0 to 1 for 110 pig noses.
    const std::string presents = "UI_Menu/Panels/View_PresentOfPig/";
    ASSERT_TRUE(Tap("UI_Menu/TabBar/Button_Tab_3"));
    ASSERT_TRUE(Tap(presents + "Button_GloryOfPig"));
    ASSERT_TRUE(Tap(presents + "View_GloryOfPig/Scroll_List/Content/Row_Glory_01/Button_LevelUp"));
    const uint32_t raider = gd.ListRaider()[0]->GetID();
    StepUntil([&] { return gd.DictGloryOfPig().at(raider) == 1; });
    EXPECT_EQ(gd.DictGloryOfPig().at(raider), 1u) << server.Log();
    EXPECT_EQ(QJNetwork_GameData::Instance->pignose(), 190u);

    // Bless item 4 (50 pig noses) from the second category.
    ASSERT_TRUE(Tap(presents + "Button_BlessOfPig"));
    ASSERT_TRUE(Tap(presents + "View_BlessOfPig/Categories/Button_Category_1"));
    ASSERT_TRUE(Tap(presents + "View_BlessOfPig/Scroll_List/Content/Row_Bless_04/Buy/Button_Buy"));
    StepUntil([&] { return gd.HaveBlessOfPigItem(4); });
    EXPECT_TRUE(gd.HaveBlessOfPigItem(4)) << server.Log();
    EXPECT_TRUE(Active(presents + "View_BlessOfPig/Scroll_List/Content/Row_Bless_04/Bought"));

    // The server holds the same: the level, the item, the pig noses and the untouched gems.
    EXPECT_EQ(Query("SELECT value FROM owned WHERE kind = 'glory' AND item = 1"), 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind = 'bop'"), 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM owned WHERE kind = 'bop' AND item = 4"), 1);
    EXPECT_EQ(Query("SELECT pignose FROM accounts"), 140);
    EXPECT_EQ(QJNetwork_GameData::Instance->pignose(), 140u);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(QJNetwork_GameData::Instance->blessofpigitems(), std::vector<uint32_t>{4});
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(retryBoxes, 0);
}

}  // namespace
