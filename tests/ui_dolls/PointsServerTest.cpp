// The travel-point panel and the point window against the local game server in strict
// validation: points earned by pig clicks up to the day's cap and across the server's midnight
// and the week's start, a purchase in the point shop, both rankings paged and the weekly reward
// claimed, by taps, each checked against the server's database afterwards.

#include <gtest/gtest.h>

#include "LoopbackFixture.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBMath.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ScriptedNetworkHooks.h"
#include "tests/common/ShellBox.h"
#include "ui/dolls/QJBattleUI_PointView.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJPointsWiring.h"
#include "ui/menu/QJBattleParallelCommonUI.h"

namespace {

// Both paths leave out the "Canvas/" root, which Tap and TextOf put in front themselves.
const std::string kPanel = "UI_TravelPoint/Panel";
const std::string kWin = "UI_PointView/Window";

// Runs the screens against a real server process, so a test can change the database with Query,
// act by taps, and compare the database with both the mirror and the drawn text.
class PointsServerTest : public LoopbackTest {
protected:
    QJGameOnOff::cTestScope m_switches;
    MenuSlots m_menuSlots;
    // The mirror answered as the game does, the shell by the fixture's recorder.
    ScriptedNetworkSlot<QJPointsMirrorHooks> m_mirror{m_hooks.on};
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_noShellFramework;  // the tables' texts, no shell

    PointsServerTest() {
        m_switches.Values().m_bParallelVuzezUzo = true;
        m_switches.Values().m_bPignose = true;
        m_switches.Values().m_bDoll = true;
        // The shell's boxes, read as they come up; confirmations are answered OK.
        EXPECT_NE(shellbox::AddCommonUIWithReader(
                      *m_driver, [this](const shellbox::Shown& shown) { m_boxes.push_back(shown.title); }),
                  nullptr);
    }

    // The order matters: the server must run before the login, and the game, point and equipment
    // data are fetched before the scene loads, so that the panel starts from the server's values.
    void StartScreen(const std::string& nickname) {
        // A fatal assertion inside a helper leaves only that helper, so the wrapper is what stops
        // this method too.
        ASSERT_NO_FATAL_FAILURE(Start({"--validate", "strict"}));
        ASSERT_NO_FATAL_FAILURE(LoginNewGuest(nickname));
        MakePlayerState();
        bool done = false;
        Net().AddSendPacket_getgamedata([&](bool) { done = true; });
        StepUntil([&] { return done; });
        // The flag is reset for each request, so the second one is not sent until the first has
        // been answered.
        for (auto send : {&QJNetwork::AddSendPacket_getpointdata, &QJNetwork::AddSendPacket_getequipdata}) {
            done = false;
            (Net().*send)([&](bool) { done = true; });
            StepUntil([&] { return done; });
        }
        ASSERT_TRUE(m_driver->LoadScene("ui_dolls_test/Points"));
        m_driver->Step(1);
        QJBattleParallelCommonUI::Instance->Initialize();
        m_driver->Step(1);
    }
    // Runs until a tap's whole effect has landed: the confirmation's frame, then every queued
    // request, then two more frames for the screen to take up the replies.
    void Settle() {
        m_driver->Step(1);  // a confirmation is answered at the end of its frame
        StepUntil([&] { return Net().QueueLength() == 0; });
        m_driver->Step(2);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(m_driver->Click("Canvas/" + path)) << path;
        Settle();
    }
    // A missing object or text gives a marker with its path instead of a null access, so the
    // failed comparison names what was not found.
    std::string TextOf(const std::string& path) {
        engine::Object* o = m_driver->Find("Canvas/" + path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->VisibleText() : "<missing " + path + ">";
    }
    // The pig's tap sends its click through the mirror, which asks only below the day's cap.
    void ClickPig() {
        bool done = false;
        // When the mirror declines to send, the callback would not set the flag, so waiting for it
        // has to be skipped.
        if (!QJNetwork_GameData::Instance->AddSendPacket_earnpoint([&](bool) { done = true; }, "pigclick"))
            return;
        StepUntil([&] { return done; });
    }
    std::vector<std::string> m_boxes;
};

TEST_F(PointsServerTest, PigClicksFillTheDaysCapAndTheServersMidnightAndMondayStartItAgain) {
    StartScreen("Clicker");
    // Counted beforehand because only the pieces gained matter; COALESCE turns the null sum of no
    // rows into 0.
    const int64_t pieces = Query("SELECT COALESCE(SUM(value), 0) FROM owned WHERE kind = 'petpiece'");
    // More clicks than the cap needs at 10 points each; those past it return without a request. A
    // cap of 1000, for example, would be full after 100 clicks.
    for (int i = 0; i < 150; ++i)
        ClickPig();
    const int64_t cap = Query("SELECT point_today FROM accounts");
    EXPECT_EQ(cap, static_cast<int64_t>(QJNetwork_GameData::Instance->GetRireruravTravelPointToday_max()));
    EXPECT_EQ(Query("SELECT point FROM accounts"), cap);
    EXPECT_EQ(TextOf(kPanel + "/Points/Invader_On/Today/Text_Today_Point"),
              ZBMath::ToCommaNumber(uint64_t(cap)));
    // Ten clicks of 10 points make one piece per 100 points, so a cap of 1000 would give 10
    // pieces.
    EXPECT_EQ(Query("SELECT SUM(value) FROM owned WHERE kind = 'petpiece'") - pieces, cap / 100)
        << "a pet piece every tenth click that earns";

    // The server's midnight: its record of the day one day old, the mirror's clock rolled over.
    Query("UPDATE accounts SET point_day = point_day - 1");
    QJNetwork_GameData& mirror = *QJNetwork_GameData::Instance;
    // Two seconds before the mirror's midnight, so the frames stepped next carry its clock into
    // the new day.
    ASSERT_TRUE(
        mirror.Set_ServerNow(mirror.ServerTomorrow().AddSeconds(-2).ToString("yyyy-MM-ddTHH:mm:ssZ")));
    m_driver->Step(200);
    // Must hold before the next click: with the count still at the cap, ClickPig would send
    // nothing and the database would not change.
    EXPECT_EQ(mirror.rireruravTravelPointToday(), 0u);
    ClickPig();
    EXPECT_EQ(Query("SELECT point_today FROM accounts"), 10);
    EXPECT_EQ(Query("SELECT point FROM accounts"), cap + 10);
    EXPECT_EQ(TextOf(kPanel + "/Points/Invader_On/Today/Text_Today_Point"), "10");

    // A week later: this week's points start again, the usable points stay.
    const int64_t weekly = Query("SELECT point_weekly FROM accounts");
    // Only a lower bound, since the day moved back may fall in the previous week: then the weekly
    // sum restarted at 10, otherwise it holds the cap as well.
    EXPECT_GE(weekly, 10);
    // Seven days back is the same weekday one week earlier, so this crosses a week's start
    // whatever day the test runs.
    Query("UPDATE accounts SET point_day = point_day - 7");
    ClickPig();
    EXPECT_EQ(Query("SELECT point_weekly FROM accounts"), 10);
    EXPECT_EQ(Query("SELECT point FROM accounts"), cap + 20);
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(PointsServerTest, APurchaseInThePointShopPaysItsGemsAndTakesItsPoints) {
    StartScreen("Shopper");
    Query("UPDATE accounts SET point = 2000");
    bool done = false;
    // The points were written straight into the database, so the mirror has to fetch them before
    // the shop opens.
    Net().AddSendPacket_getpointdata([&](bool) { done = true; });
    StepUntil([&] { return done; });
    Tap(kPanel + "/Rirerurav Travel Point");
    ASSERT_TRUE(QJBattleUI_PointView::Instance->IsShowing());
    const auto& rows = QJBattleUI_PointView::Instance->m_Contents_PointShop->m_listContents;
    ASSERT_GE(rows.size(), 2u);
    const auto* offer = rows.front().Get();
    // The gem checks below hold only for an offer of this type, so another first row stops the
    // test here.
    ASSERT_EQ(offer->m_itemType, QJPointShopList::eItemType::dedudavudo);
    const int64_t gems = Query("SELECT gem FROM accounts");
    // The button's full path starts with "Canvas/", which Tap adds again, so it is cut off first.
    Tap(offer->m_Button_Buy->GetObject()->Path().substr(std::string("Canvas/").size()));
    EXPECT_EQ(Query("SELECT point FROM accounts"), 2000 - static_cast<int64_t>(offer->m_ulPoint));
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems + static_cast<int64_t>(offer->m_ulAmount));
    // The reply must have brought the new gem total into the mirror as well as the database.
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    EXPECT_EQ(TextOf(kWin + "/Contents/PointShop/Shop/Usable/Text_Point"),
              ZBMath::ToCommaNumber(uint64_t(2000 - offer->m_ulPoint)));
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

TEST_F(PointsServerTest, BothRankingsPageTenOtherPlayersAndLastWeeksRewardIsClaimedOnce) {
    StartScreen("Ranker");
    // A level this week, then the server's week ends: its reward waits to be claimed.
    bool done = false;
    // Fetched once before the edits because an UPDATE that matches no row changes nothing and
    // reports no error, so the week's record has to exist by then.
    Net().AddSendPacket_getparalleldata([&](bool) { done = true; });
    StepUntil([&] { return done; });
    Query("UPDATE accounts SET invader_level = 100000");
    // Putting the recorded week one back makes the next fetch find that week over and its reward
    // waiting.
    Query("UPDATE owned SET value = value - 1 WHERE kind = 'invader_week'");
    done = false;
    Net().AddSendPacket_getparalleldata([&](bool) { done = true; });
    StepUntil([&] { return done; });
    ASSERT_TRUE(QJNetwork_GameData::Instance->HaveReward());

    Tap(kPanel + "/Rirerurav Travel Point");
    Tap(kWin + "/Button_Tab_Invader");
    const std::string inv = kWin + "/Contents/Invaders";
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(Active(inv + "/Rows/Invader_" + (i < 10 ? "0" : "") + std::to_string(i))) << i;
    EXPECT_EQ(TextOf(inv + "/Text_Page"), "1～10位");
    Tap(inv + "/Button_NextPage");
    EXPECT_EQ(TextOf(inv + "/Text_Page"), "11～20位");
    // The same ten row objects serve every page, so the tenth being active here means rank 20 is
    // filled.
    EXPECT_TRUE(Active(inv + "/Rows/Invader_10"));
    EXPECT_TRUE(Active(inv + "/Me/Button_Reward"));

    // Dolls and gems are counted before the claim, so that only what the reward adds is compared.
    const int64_t dolls = Query("SELECT COUNT(*) FROM dolls");
    const int64_t gems = Query("SELECT gem FROM accounts");
    Tap(inv + "/Me/Button_Reward");
    EXPECT_FALSE(Active(inv + "/Me/Button_Reward"));
    // With the pending value back at 0 and the button hidden, there is nothing left to claim a
    // second time.
    EXPECT_EQ(Query("SELECT value FROM owned WHERE kind = 'invader_reward_pending'"), 0);
    const int64_t added = Query("SELECT COUNT(*) FROM dolls") - dolls;
    EXPECT_EQ(added, 10) << "the best grade's ten dolls";
    EXPECT_EQ(Query("SELECT gem FROM accounts"), gems + 300);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()), Query("SELECT gem FROM accounts"));
    // The list can hold null entries, so only real dolls are counted, each comparison adding 0 or
    // 1.
    size_t mirrored = 0;
    for (const auto& d : QJNetwork_GameData::Instance->EquipData()->ListDolls())
        mirrored += d != nullptr;
    EXPECT_EQ(static_cast<int64_t>(mirrored), Query("SELECT COUNT(*) FROM dolls"));

    Tap(kWin + "/Button_Tab_Ranking");
    const std::string best = kWin + "/Contents/Ranking";
    EXPECT_TRUE(Active(best + "/Rows/Ranking_10"));
    EXPECT_TRUE(Active(best + "/Rows/Ranking_01/Image_Medal"));
    Tap(best + "/Button_NextPage");
    EXPECT_EQ(TextOf(best + "/Text_Page"), "11～20位");
    // Ranking_01 now shows rank 11, so the medal it carried for rank 1 must have been switched off
    // when the row was reused.
    EXPECT_FALSE(Active(best + "/Rows/Ranking_01/Image_Medal"));
    EXPECT_EQ(server.Log().find("validation:"), std::string::npos) << server.Log();
}

}  // namespace
