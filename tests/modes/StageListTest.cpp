// The lobby's stage tab and party panel on the shipped data (30 normal stages, special stages 10001
// and 10002): which stages the rows show for a record, their rewards, the special row's selectable
// pair and daily window, the play buttons by state, and the panel's slide and party taps.

#include <memory>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "app/QJAppComponents.h"
#include "app/QJGameConfig.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBStringFormat.h"
#include "modes/QJModesSeams.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJZPartyUI.h"
#include "modes/stages/QJZPartyUI_Panes.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

namespace {

using Json = nlohmann::ordered_json;
using Bonus = QJParallelVuzezuzoUI_StageList_Content_Bonus;
using Mode = QJParallelVuzezuzoManager::eParallelVuzezuzoMode;

// Ends in a slash so that the tests append child paths directly when they click or look up objects
// through the driver.
const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";

// Expected strings are built from the same table keys the lobby uses, so the checks compare keys
// and arguments and keep holding when the wording of a text changes.
std::string text(const std::string& key) { return QJDataTableManager::Instance()->GetText(key); }

// Builds the lobby from its prefab on the shipped data but does not open it. Each test picks the
// player's progress and opens the mode through Enter, because the rows depend on that progress.
class StageLobby : public RecordsTest {
protected:
    ShellSlots m_shellSlots;
    NeutralSlots<QJShellMenuHooks> m_noMenus;

    // Order matters here: the component types are registered and the shell hooks installed before
    // the prefab is instantiated, and the manager's Instance is read only after one driver step.
    // The asserts stop the setup at the first missing piece, before anything dereferences it.
    void SetUp() override {
        ASSERT_TRUE(MakeShippedGameData());
        m_onOff.Values().m_bParallelVuzezUzo = true;
        m_driver = std::make_unique<engine::TestDriver>();
        engine::RegisterUiComponents();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        ASSERT_TRUE(Net().Set_ServerNow("2026-03-02T10:00:00"));
        Net().Set_crystal(Json("2026-03-02T10:00:00"), Json(5), Json(600));
        // With 1000 gems against a price of 100 per play, the gem button starts enabled. The
        // button test later drops to 99, one short of the price.
        Net().Set_gem(1000);
        Net().SetParallel_NeedDS4Play(100);
        // Slot 1 starts with member 1004. The party tests change that slot to 5 and then tell the
        // pane's choice from the stored party by which of the two ids they read.
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            Net().EquipData()->ChangePartyMember(i, party[i]);
        // The config is a singleton that would outlive a test. It is rebuilt here because the
        // panel test flips the show setting in it, and the next test expects the panel open.
        QJGameConfig::DestroyInstance();
        m_config = &QJGameConfig::GetOrCreate();
        ASSERT_NE(m_driver->Instantiate("prefab/modes/ParallelVuzezuzo"), nullptr);
        m_driver->Step();
        m_manager = QJParallelVuzezuzoManager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_lobby = m_manager->m_UI_Common.Get();
        ASSERT_NE(m_lobby, nullptr);
        m_list = m_lobby->m_StageList.Get();
        ASSERT_NE(m_list, nullptr);
        m_manager->InitializeManager();
    }
    // The mode ends while the scene's objects still exist, then the driver goes, and the hooks are
    // taken out last. A test may already have ended the mode itself, as the loop over the progress
    // cases does, so ending it twice must work.
    void TearDown() override {
        m_manager->EndParallelVuzezuzoMode();
        m_driver.reset();
        QJGameConfig::DestroyInstance();
        QJShellMenuHooks::Install(nullptr);
    }
    // The progress is written before the mode starts, so the lobby opens on it. The step
    // afterwards gives the scene one frame before a test looks at it.
    void Enter(uint64_t ulLastClear) {
        Net().SetParallelDD_LastClearStageID(ulLastClear);
        m_manager->StartParallelVuzezuzoMode();
        m_driver->Step();
    }
    Bonus& Special() { return *m_list->m_ContentBonus.Get(); }
    std::string Label(const engine::Handle<engine::Text>& h) { return h.Get()->GetText(); }

    std::unique_ptr<engine::TestDriver> m_driver;
    QJGameConfig* m_config = nullptr;
    // Borrowed pointers into the instantiated lobby, to be used only until TearDown resets the
    // driver.
    QJParallelVuzezuzoManager* m_manager = nullptr;
    QJParallelVuzezuzoUI_Common* m_lobby = nullptr;
    QJParallelVuzezuzoUI_StageList* m_list = nullptr;
};

// The top row is the stage after the last cleared one, held at 30, and up to 20 lower stages
// follow. Progress 12 gives 13 down to 1, so 13 of the 21 rows show; progress 29 gives 30 down to
// 10 and fills them all.
TEST_F(StageLobby, TheRowsShowTheNextStageThenTheClearedOnesFalling) {
    struct Case {
        uint64_t lastClear;
        std::vector<uint32_t> shown;  // stage ids of the shown rows, top down
        const char* topReward;
    };
    // Progress 29 and 30 show the same ids and differ only in the top reward: at 29 stage 30 is
    // still uncleared, at 30 it has become a repeat.
    const std::vector<Case> cases = {
        {0, {1}, "firstClearReward"},
        {12, {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, "firstClearReward"},
        {29,
         {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
         "firstClearReward"},
        // Every normal stage cleared (and more, after a table shrank): the last stage on top, repeated.
        {30,
         {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
         "repeatClearReward"},
        {45,
         {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10},
         "repeatClearReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastClear);
        Enter(c.lastClear);
        const auto& rows = m_list->Rows();
        // The number of rows is fixed whatever the progress, and surplus rows are only
        // deactivated. That is why the ids below are collected from active rows alone.
        ASSERT_EQ(rows.size(), 21u);
        EXPECT_EQ(rows[1]->GetObject()->Name(), "Row_01");
        EXPECT_EQ(rows[20]->GetObject()->Name(), "Row_20");
        std::vector<uint32_t> shown;
        for (auto* r : rows)
            if (r->GetObject()->ActiveSelf()) shown.push_back(r->GetStageID());
        EXPECT_EQ(shown, c.shown);
        const auto* top = rows[0]->TableRow();
        ASSERT_NE(top, nullptr);
        // Compared as a std::string because == on two char pointers would compare addresses. The
        // result also picks the table columns: CLEAR for a first clear, AGAIN for a repeat.
        const bool first = std::string(c.topReward) == "firstClearReward";
        EXPECT_EQ(Label(rows[0]->m_Text_RewardClear_Desc),
                  ZBStringFormat::Format(text(c.topReward),
                                         first ? top->m_CLEAR_INVADERLEVEL : top->m_AGAIN_INVADERLEVEL,
                                         first ? top->m_CLEAR_PIGNOSE : top->m_AGAIN_PIGNOSE));
        EXPECT_EQ(Label(rows[0]->m_Text_Stage), ZBStringFormat::Format(text("parallel_stage"), top->m_ID));
        const uint32_t prob = first ? top->m_CLEAR_DOLL.m_PROB : top->m_AGAIN_DOLL.m_PROB;
        EXPECT_EQ(Label(rows[0]->m_Text_Statues), ZBStringFormat::Format(text("obtainableStatues"), prob));
        // Any row below the top is an already cleared stage, so it carries the repeat reward even
        // when the top one has the first-clear reward. Progress 0 shows a single row and has
        // nothing to check here.
        if (shown.size() > 1) {
            const auto* second = rows[1]->TableRow();
            EXPECT_EQ(Label(rows[1]->m_Text_RewardClear_Desc),
                      ZBStringFormat::Format(text("repeatClearReward"), second->m_AGAIN_INVADERLEVEL,
                                             second->m_AGAIN_PIGNOSE));
        }
        // Ends the mode so that the next case opens the lobby afresh with its own progress.
        m_manager->EndParallelVuzezuzoMode();
    }
}

TEST_F(StageLobby, TheSpecialRowOffersTheTwoNewestSelectableStages) {
    // The shipped table has special stages 10001 and 10002, so the newest is capped at 10002.
    struct Case {
        uint64_t lastClear;
        uint32_t last, first;
    };
    // The step lies between 10 and 11: at 10 both ends of the range are still 10001, at 11 the
    // newest becomes 10002 and 10001 stays selectable. At 35 the end of the table holds the range
    // in place.
    for (const Case& c : {Case{0, 10001, 10001}, Case{10, 10001, 10001}, Case{11, 10002, 10001},
                          Case{20, 10002, 10001}, Case{35, 10002, 10001}}) {
        SCOPED_TRACE(c.lastClear);
        EXPECT_EQ(Bonus::LastSelectableFor(c.lastClear), c.last);
        EXPECT_EQ(Bonus::FirstSelectableFor(c.lastClear), c.first);
    }
    // The row opens on the newest stage of the pair, so Next is off. One tap on Prev reaches the
    // older end, where the two buttons swap states.
    Enter(11);
    EXPECT_EQ(Special().GetStageID(), 10002u);
    EXPECT_EQ(Label(Special().m_Text_Stage), ZBStringFormat::Format(text("parallel_specialstage"), 2));
    EXPECT_FALSE(Special().m_Button_ChangeStage_Next.Get()->IsButtonEnabled());
    ASSERT_TRUE(m_driver->Click(kLobby + "Panes/Pane_StageList/Scroll_List/Content/Row_Bonus/Button_Prev"));
    EXPECT_EQ(Special().GetStageID(), 10001u);
    EXPECT_FALSE(Special().m_Button_ChangeStage_Prev.Get()->IsButtonEnabled());
    EXPECT_TRUE(Special().m_Button_ChangeStage_Next.Get()->IsButtonEnabled());
    // A special stage's reward is always the repeat one.
    const auto* row = Special().TableRow();
    EXPECT_EQ(Label(Special().m_Text_RewardClear_Desc),
              ZBStringFormat::Format(text("clearReward"), row->m_AGAIN_INVADERLEVEL, row->m_AGAIN_PIGNOSE));
    // Progress that keeps the pair: the row showing the older one shows the (new) older one.
    Net().SetParallelDD_LastClearStageID(12);
    // The argument is the progress before the change, and the new value must already be in the
    // network data. Both 11 and 12 give the pair 10001 and 10002, so the selection stays.
    Special().OnLastClearStageChanged(11);
    EXPECT_EQ(Special().GetStageID(), 10001u);
    // The newest shown when progress raises it: the row follows to the new newest.
    Net().SetParallelDD_LastClearStageID(5);
    // At progress 5 the pair shrinks to 10001 alone, which is then the newest as well as the
    // oldest. Raising progress to 11 therefore moves the row on to 10002.
    Special().SetContent();
    EXPECT_EQ(Special().GetStageID(), 10001u);
    Net().SetParallelDD_LastClearStageID(11);
    Special().OnLastClearStageChanged(5);
    EXPECT_EQ(Special().GetStageID(), 10002u);
}

TEST_F(StageLobby, TheSpecialWindowCountsDownOrWaitsUntilItsNextStart) {
    // The windows run from 12:00 to 14:00 and from 20:00 to 22:00.
    Json windows = Json::array({Json{{"hour", 12}, {"duration", 2}}, Json{{"hour", 20}, {"duration", 2}}});
    Net().SetSpecialTime(&windows);
    ASSERT_EQ(Net().ArraySpecialTime().size(), 2u);
    struct Case {
        int h, m, s;
        bool open;
        int64_t seconds;
    };
    // The seconds count to the window's end when it is open and to the next start otherwise. At
    // 15:00 it is 5 hours to 20:00; at 23:10 it is 50 minutes to midnight plus 12 hours to the
    // first window of the next day. The start second itself, 12:00:00, already counts as open with
    // the full 7200 seconds.
    for (const Case& c : {Case{13, 30, 0, true, 30 * 60}, Case{15, 0, 0, false, 5 * 3600},
                          Case{23, 10, 0, false, 12 * 3600 + 50 * 60}, Case{12, 0, 0, true, 7200},
                          Case{11, 59, 59, false, 1}, Case{0, 0, 0, false, 12 * 3600}}) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m));
        const Bonus::cWindow w = Bonus::WindowAt(c.h, c.m, c.s);
        EXPECT_EQ(w.bOpen, c.open);
        EXPECT_EQ(w.lSeconds, c.seconds);
    }
    // A window past midnight is open only until midnight, and then awaited the whole next day.
    Json late = Json::array({Json{{"hour", 22}, {"duration", 4}}});
    // Start 22 plus 4 hours gives a nominal end of 26:00, which is 180 minutes away at 23:00. At
    // 01:00 the wait is 22 - 1 = 21 hours.
    Net().SetSpecialTime(&late);
    EXPECT_EQ(Bonus::WindowAt(23, 0, 0).lSeconds, 180 * 60);
    EXPECT_TRUE(Bonus::WindowAt(23, 0, 0).bOpen);
    EXPECT_FALSE(Bonus::WindowAt(1, 0, 0).bOpen);
    EXPECT_EQ(Bonus::WindowAt(1, 0, 0).lSeconds, 21 * 3600);

    // On the row: the server clock at 13:30 inside the first window.
    Net().SetSpecialTime(&windows);
    // The setup's clock stands at 10:00, outside both windows, so it is moved before the lobby
    // opens. From 13:30 to 14:00 the row has 30 minutes and 0 seconds left.
    ASSERT_TRUE(Net().Set_ServerNow("2026-03-02T13:30:00"));
    Enter(0);
    EXPECT_TRUE(Special().m_GO_PlayTime.Get()->ActiveSelf());
    EXPECT_FALSE(Special().m_GO_WaitTime.Get()->ActiveSelf());
    EXPECT_EQ(Label(Special().m_Text_RemainTime),
              ZBStringFormat::Format(text("pdd_special_remaintime"), 30, 0));
    // No window at all (a server that sent none): neither group, and no crash.
    const Json none = Json::array();
    Net().SetSpecialTime(&none);
    // The row is already open when the window list changes, so it is asked to evaluate its state
    // again.
    Special().SetButtonEnable();
    EXPECT_FALSE(Special().m_GO_PlayTime.Get()->ActiveSelf());
    EXPECT_FALSE(Special().m_GO_WaitTime.Get()->ActiveSelf());
}

TEST_F(StageLobby, HourTextsReadTwelveForMidnightAndNoon) {
    struct Case {
        int64_t hour;
        const char* key;
        int64_t shown;
    };
    // Hours below 12 are AM and the rest PM, and a remainder of 0 after dividing by 12 is shown as
    // 12. So 13 reads as 1, and 24 reads as 12 on the PM side.
    for (const Case& c : {Case{0, "TIME_AM", 12}, Case{11, "TIME_AM", 11}, Case{12, "TIME_PM", 12},
                          Case{13, "TIME_PM", 1}, Case{24, "TIME_PM", 12}}) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(QJParallelVuzezuzoUI_StageList::getStringHourAmPm(c.hour),
                  ZBStringFormat::Format(text(c.key), c.shown));
    }
}

TEST_F(StageLobby, PlayButtonsFollowTheCurrenciesAndAreOffOutsideTheLobby) {
    Enter(3);
    auto* row = m_list->Rows()[0];
    EXPECT_TRUE(row->m_Button_PlayCrystal.Get()->IsButtonEnabled());
    EXPECT_TRUE(row->m_Button_PlayGem.Get()->IsButtonEnabled());
    EXPECT_EQ(Label(row->m_Text_NeedGem), "100");
    Net().Set_gem(99);
    // The list passes the changed currencies on to its rows; the test calls it after each change
    // of gems or mode before reading the buttons.
    m_list->SetCrystalValues();
    EXPECT_FALSE(row->m_Button_PlayGem.Get()->IsButtonEnabled());
    // The gems are restored first, so that the mode is the only reason left for the buttons to be
    // off.
    Net().Set_gem(1000);
    m_manager->SetMode(Mode::Play);
    m_list->SetCrystalValues();
    // Goes over hidden rows too: progress 3 shows four rows, and the other 17 must be disabled as
    // well.
    for (auto* r : m_list->Rows()) {
        EXPECT_FALSE(r->m_Button_PlayCrystal.Get()->IsButtonEnabled());
        EXPECT_FALSE(r->m_Button_PlayGem.Get()->IsButtonEnabled());
    }
    EXPECT_FALSE(Special().m_Button_PlayCrystal.Get()->IsButtonEnabled());
    // Returns to the lobby's mode so that TearDown does not end the mode from a battle state.
    m_manager->SetMode(Mode::StageList);
}

TEST_F(StageLobby, ThePartyPanelSlidesByTheSettingAndChangesThePartyByTaps) {
    Enter(0);
    QJZPartyUI* panel = m_lobby->m_PartyUI.Get();
    ASSERT_NE(panel, nullptr);
    engine::Object* list = m_driver->Find(kLobby + "Panes/Pane_StageList/Scroll_List");
    engine::Object* root = m_driver->Find(kLobby + "PartyUI/Root");
    ASSERT_TRUE(m_config->IsShowParallelPartyUI());
    // While the panel is open, the list's bottom edge is raised by kListRaise to leave it room;
    // closing the panel drops the offset to 0.
    EXPECT_FLOAT_EQ(list->Rect().OffsetMin().y, QJZPartyUI::kListRaise);
    EXPECT_FLOAT_EQ(root->Rect().anchoredPosition.y, 6.0f);
    EXPECT_EQ(m_driver->Get<engine::Text>(kLobby + "PartyUI/Root/Button_Show/Text_Button")->GetText(),
              text("pdd_member"));

    // Closing: the list reaches the bottom at once, the panel is gone within 0.1 s.
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/Button_Show"));
    EXPECT_FALSE(m_config->IsShowParallelPartyUI());
    EXPECT_FLOAT_EQ(list->Rect().OffsetMin().y, 0.0f);
    // Three steps land in the middle of the slide from 6 to -240, and four more carry it past its
    // end. The first check proves that the panel moves gradually, the second that it stops exactly
    // at its target.
    m_driver->Step(3);
    EXPECT_GT(root->Rect().anchoredPosition.y, -240.0f);
    m_driver->Step(4);
    EXPECT_FLOAT_EQ(root->Rect().anchoredPosition.y, -240.0f);
    EXPECT_TRUE(m_driver->Find(kLobby + "PartyUI/Root/Button_Show/Arrow_up")->ActiveSelf());
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/Button_Show"));
    m_driver->Step(7);
    EXPECT_FLOAT_EQ(root->Rect().anchoredPosition.y, 6.0f);

    // Slot 1 cycles by its change button; the chosen member's sheet follows.
    QJZPartyUI_PDD* pane = panel->m_PDDParty.Get();
    // The change button does two things: it replaces 1004 with 5 in the pane's own party and
    // selects the slot. A tap on a portrait, as with slot 4 below, only moves the selection.
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/PDD/Button_Change_1"));
    EXPECT_EQ(pane->Party()[1], 5u);
    EXPECT_EQ(pane->SelectedIdx(), 1);
    EXPECT_EQ(m_driver->Get<engine::Text>(kLobby + "PartyUI/Root/PDD/Text_Name")->GetText(),
              GD().GetParallelPlayerGameData(5)->GetCharacterName());
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/PDD/Image_party_4"));
    EXPECT_EQ(pane->SelectedIdx(), 4);
    // The mirror keeps the entry party until a play or the leaving writes it.
    EXPECT_EQ(Net().EquipData()->ArrayParty()[1], 1004u);
}

}  // namespace

namespace {

TEST_F(StageLobby, ADayChangeRestoresTheEntryPartyInTheLobbyButNotDuringABattle) {
    Enter(0);
    QJZPartyUI_PDD* pane = m_lobby->m_PartyUI.Get()->m_PDDParty.Get();
    // A reference, not a copy, so the later checks see what the pane and the day change write into
    // the stored party.
    auto& party = Net().EquipData()->ArrayParty();
    // A play wrote the pane's choice into the mirror, then its start failed to leave: the day
    // change puts the entry party back (and leaves, which needs the top controller).
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/PDD/Button_Change_1"));
    ASSERT_TRUE(pane->ChangePartyMemberToNetworkData());
    ASSERT_EQ(party[1], 5u);
    // Fade stands for a play that has begun but has not reached the battle. The date change is
    // acted on in this mode, and the manager comes back to StageList.
    m_manager->SetMode(Mode::Fade);
    m_manager->OnServerDateChanged();
    EXPECT_EQ(party[1], 1004u);
    EXPECT_EQ(m_manager->CurrentMode(), Mode::StageList);
    // During a battle it is not acted on.
    ASSERT_TRUE(pane->ChangePartyMemberToNetworkData());
    m_manager->SetMode(Mode::Play);
    m_manager->OnServerDateChanged();
    EXPECT_EQ(party[1], 5u);
    EXPECT_EQ(m_manager->CurrentMode(), Mode::Play);
    m_manager->SetMode(Mode::StageList);
}

}  // namespace
