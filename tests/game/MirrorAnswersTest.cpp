// The server-state mirror's changes reach the screens as the game wires them: the composition
// root's answers over the shell's, on the running game scene with the scripted server behind the
// connection. Each of these changes once reached nothing.
#include <gtest/gtest.h>

#include <string>

#include "AppFixture.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "game/QJGameRoot.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/menu/QJBattleUI_BlessOfPigContent.h"
#include "ui/menu/QJBattleUI_RealtyContent.h"
#include "ui/menu/QJBattleUI_View_BlessOfPig.h"
#include "ui/windows/QJBattleUI_MailBox.h"

namespace {

class GameAsItRuns : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        QJGameRoot::Install();  // every slot as the game's start-up fills them
        StartGameScene(1.0f);
        ASSERT_NE(QJGameMain::Instance, nullptr);
        ASSERT_EQ(QJGameMain::Instance->GameMode(), eGameMode::Battle);
        ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
    }
    QJNetwork_GameData& Net() { return *QJNetwork_GameData::Instance; }
    std::string TextOf(const std::string& path) {
        engine::Object* o = D().Find(path);
        engine::Text* t = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return t != nullptr ? t->GetText() : "<no text at " + path + ">";
    }
    void SetText(const std::string& path, const std::string& s) {
        D().Find(path)->GetComponent<engine::Text>()->SetText(s);
    }
};

// The notice request asks the server to check mail only while the mailbox is closed.
TEST_F(GameAsItRuns, TheNoticeAsksForMailOnlyWhileTheMailboxIsClosed) {
    QJBattleUI_MailBox* mailbox = QJBattleUI_MailBox::Instance;
    ASSERT_NE(mailbox, nullptr);
    Net().SetHaveMails(false);
    struct Case {
        bool open;
        bool asked;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.open ? "open" : "closed");
        if (c.open) {
            mailbox->StartUI();
        } else {
            mailbox->EndUI();
        }
        m_net.Forget();
        QJNetwork::Instance().AddSendPacket_req_notice(nullptr);
        AppServer::Drain(D());
        const AppServer::Dict* notice = m_net.Last("req_notice");
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->value("checkMailBox", !c.asked), c.asked);
    }
}

// The castle's counter follows the mirror's clock: a refill shows on the tick that makes it.
TEST_F(GameAsItRuns, TheCastlesCrystalCounterRefillsOnTheServerClock) {
    QJBattleUI_Battle_Castle_Crystal* panel = QJBattleUI_Battle_Castle_Crystal::Instance;
    ASSERT_NE(panel, nullptr);
    panel->InitializeUI();
    const std::string counter = "Canvas_Battle/Overlay_Castle/UI_Crystal/Text_Count";
    // One crystal short, the last one 30 s away.
    const ZBDateTime full = Net().ServerNow() + ZBTimeSpan::FromSeconds(30);
    Net().Set_crystal(QJNetwork_GameData::Dict(full.ToString("yyyy-MM-ddTHH:mm:ss")),
                      QJNetwork_GameData::Dict(5), QJNetwork_GameData::Dict(60));
    D().StepSeconds(2.0f);
    ASSERT_EQ(Net().crystal(), 4u);
    EXPECT_EQ(TextOf(counter), "x4");
    D().StepSeconds(30.0f);
    ASSERT_EQ(Net().crystal(), 5u);
    EXPECT_EQ(TextOf(counter), "x5");
}

// A doll change redraws the open menu tab (the building rows' figures, which doll bonuses alter).
TEST_F(GameAsItRuns, ADollChangeRedrawsTheOpenMenuTab) {
    ASSERT_NE(QJBattleMenuUI::Instance, nullptr);
    // The new player's tutorial keeps the tab buttons locked; the tutorial opens tabs this way.
    QJBattleMenuUI::Instance->ChangeMenuTab(2);
    ASSERT_TRUE(D().Find("Canvas_Menu/UI_Menu/Panels/View_Realty")->ActiveInHierarchy());
    engine::Object* rowObject =
        D().Find("Canvas_Menu/UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_01");
    ASSERT_NE(rowObject, nullptr);
    engine::Text* place = rowObject->GetComponent<QJBattleUI_RealtyContent>()->m_Text_MapPos.Get();
    ASSERT_NE(place, nullptr);
    const std::string shown = place->GetText();
    ASSERT_FALSE(shown.empty());
    place->SetText("stale");
    Net().EquipData()->ChangeEquipData(QJNetwork_GameData::Dict{{"c_1", 1}, {"d_1", "0"}});
    EXPECT_EQ(place->GetText(), shown);
}

// A doll equipped while the side-mode lobby is open shows in its party panel's doll cells.
TEST_F(GameAsItRuns, ADollEquippedInTheSideModeLobbyShowsInItsPartyPanel) {
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    Net().Set_piglandcount(2);
    m_net.gamedata["piglandcount"] = 2;
    ASSERT_NE(QJBattleUI_Battle_Castle_Crystal::Instance, nullptr);
    QJBattleUI_Battle_Castle_Crystal::Instance->InitializeUI();
    ASSERT_TRUE(D().Click("Canvas_Battle/Overlay_Castle/UI_Crystal"));
    D().StepSeconds(1.5f);
    ASSERT_EQ(QJGameMain::Instance->GameMode(), eGameMode::ParallelVuzezuzo);
    const std::string pdd = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/PartyUI/Root/PDD/";
    ASSERT_TRUE(D().Click(pdd + "Image_party_1"));
    QJNetwork_GameDataEquip& equip = *Net().EquipData();
    const uint32_t member = equip.ArrayParty()[1];
    equip.AddDoll(901, 112, 0);
    const std::string id = std::to_string(member);
    equip.ChangeEquipData(QJNetwork_GameData::Dict{{"c_" + id, 2}, {"d_" + id, "0_901"}});
    QJBattleUI_ToySlot* second = D().Find(pdd + "ToySlot_1")->GetComponent<QJBattleUI_ToySlot>();
    ASSERT_TRUE(second->GetObject()->ActiveSelf());
    ASSERT_NE(second->GetDoll(), nullptr);
    EXPECT_EQ(second->GetDoll()->ID(), 901u);
    EXPECT_FALSE(D().Find(pdd + "ToySlot_2")->ActiveSelf());
}

// The bless items whose effects count by the invader level show the server's new level at once.
class GameAsItRunsWithBlessItems : public GameAsItRuns {
protected:
    GameAsItRunsWithBlessItems() { m_onoff.Values().m_bBlessOfPig = true; }
    QJGameOnOff::cTestScope m_onoff;
};

TEST_F(GameAsItRunsWithBlessItems, ANewInvaderLevelRedrawsTheBlessItemsCountedByIt) {
    ASSERT_NE(QJBattleMenuUI::Instance, nullptr);
    QJBattleMenuUI::Instance->ChangeMenuTab(3);
    const std::string presents = "Canvas_Menu/UI_Menu/Panels/View_PresentOfPig";
    ASSERT_TRUE(D().Click(presents + "/Button_BlessOfPig"));
    auto* view = D().Find(presents + "/View_BlessOfPig")->GetComponent<QJBattleUI_View_BlessOfPig>();
    ASSERT_NE(view, nullptr);
    using eType = QJDataTable_BlessOfPig::eType;
    QJBattleUI_BlessOfPigContent* row = nullptr;
    for (QJBattleUI_BlessOfPigContent* r : view->ListContent())
        if (r->TableData()->m_ENUM_TYPE == eType::orb_up_byInvaderLevel) row = r;
    ASSERT_NE(row, nullptr);
    ZBButton* category = view->m_Button_Categories.at(static_cast<size_t>(row->UICategory())).Get();
    view->OnButtonClick(category->GetObject());
    engine::Text* desc = row->m_Text_Name_Desc.Get();
    ASSERT_TRUE(desc->GetObject()->ActiveInHierarchy());
    const std::string before = desc->GetText();
    QJNetwork_GameData::Dict parallel = {{"invaderlevel", 7}};
    Net().SetParallelData(&parallel);
    EXPECT_NE(desc->GetText(), before);
    EXPECT_EQ(desc->GetText(), QJBattleUI_BlessOfPigContent::GetTextDesc(*row->TableData()));
}

}  // namespace
