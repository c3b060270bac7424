// The trophy window: a row per daily mission and per achievement chain, claims by the row's button
// with the already-paid codes, the achievement tab's sorting, the tab badges, broken replies and a
// steady frame.

#include "WindowsFixture.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Achievement.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "network/QJNetwork_GameData.h"
#include "tests/common/BackKey.h"
#include "tests/common/CountingAllocator.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/windows/QJBattleUI_Trophy.h"

namespace {

// Opens the trophy window in its test scene, sets records of the player state to completed, clicks
// the rows' buttons and compares three things: the record, the row and the commands sent. The
// record has to be set before the window is opened or refreshed, since the rows are drawn from it
// then. A claim goes from the click through the scripted reply in m_replies to Settle, after which
// record, row and boxes agree. Rows are addressed by paths built from the record's index, so a
// path stays valid when the achievement tab changes the order.
const std::string kWin = "UI_Trophy";
const std::string kDaily = kWin + "/Window/DailyMission/Scroll_List/Content/";
const std::string kAch = kWin + "/Window/Achievement/Scroll_List/Content/";
using AchState = QJGameData_Achievement::eAchievementState;
using DailyState = QJGameData_Achievement_daily::eAchievementDailyState;

// Turns an index from 0 into a name counted from 1 with at least two digits: 0 gives
// DailyMission_01 and 9 gives DailyMission_10.
std::string RowName(const char* base, size_t i) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s_%02zu", base, i + 1);
    return name;
}

class TrophyTest : public WindowsTest {
protected:
    void Open() {
        // As the top bar's trophy button does.
        QJMenuBattleHooks seam;
        seam.Trophy_StartUI();
        Step(1);
    }
    // Drain brings the replies in; the two frames after it let the window redraw its rows and show
    // its notices before the test looks.
    void Settle() {
        Drain();
        Step(2);
    }
    QJBattleUI_Trophy& W() { return *QJBattleUI_Trophy::Instance; }
    // Uses at(), so an index past the end throws and fails the test instead of reading foreign
    // memory.
    QJGameData_Achievement& Ach(size_t i) { return *QJGameData::Instance->ListAchievement().at(i); }
    QJGameData_Achievement_daily& Daily(size_t i) {
        return *QJGameData::Instance->ListAchievementDaily().at(i);
    }
    std::string DailyRow(size_t i) { return kDaily + RowName("DailyMission", i); }
    std::string AchRow(size_t i) { return kAch + RowName("Achievement", i); }
    // Counts over all commands recorded so far, earlier claims of the same test included, so
    // callers compare with a running number or with a count taken before.
    size_t Sent(const std::string& command) {
        size_t n = 0;
        for (const std::string& c : Commands())
            n += c == command;
        return n;
    }
    bool Stamped(const std::string& row) { return Active(row + "/Image_Complete"); }
    // Looks at the button's enabled flag, which is separate from whether the row is on the shown
    // tab.
    bool Claimable(const std::string& row) {
        return Get<ZBButton>(row + "/Button_GetGem")->IsButtonEnabled();
    }
    // The place among the parent's children is the row's place in the list. Names stay with their
    // records when the list is sorted, so this is what reveals the order.
    int SiblingIndex(const std::string& row) {
        engine::Object* o = Find(row);
        const auto& kids = o->Parent()->Children();
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i] == o) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(TrophyTest, TheTopBarOpensARowPerRecordOnTheDailyTabAndTheBackKeyClosesIt) {
    LoadScreen();
    ASSERT_NE(QJBattleUI_Trophy::Instance, nullptr);
    // The window is part of the scene and has its instance from the start; opening it shows the
    // existing object.
    EXPECT_FALSE(Active(kWin));
    Open();
    ASSERT_TRUE(Active(kWin));
    EXPECT_TRUE(W().IsShowing());
    const auto& dailies = QJGameData::Instance->ListAchievementDaily();
    const auto& chains = QJGameData::Instance->ListAchievement();
    // Asserted because the loops index the window's rows by the record counts.
    ASSERT_EQ(W().m_listDailyMissionContent.size(), dailies.size());
    ASSERT_EQ(W().m_listAchievementContent.size(), chains.size());
    for (size_t i = 0; i < dailies.size(); ++i) {
        // The row must hold the state's own record, so that later changes to the record reach it
        // at the next redraw.
        EXPECT_EQ(W().m_listDailyMissionContent[i]->m_gameData, dailies[i].get());
        EXPECT_EQ(TextOf(DailyRow(i) + "/Text_Name"), dailies[i]->GetCurrentTableData()->m_TEXT_NAME);
        EXPECT_TRUE(Active(DailyRow(i) + "/Progress")) << "every daily mission has progress";
    }
    for (size_t i = 0; i < chains.size(); ++i)
        EXPECT_EQ(TextOf(AchRow(i) + "/Text_Name"), chains[i]->GetAchievementName()) << i;
    EXPECT_TRUE(Active(kWin + "/Window/DailyMission"));
    EXPECT_FALSE(Active(kWin + "/Window/Achievement"));
    EXPECT_EQ(TextOf(kWin + "/Window/Button_DailyQuest/Text_DailyQuest"), "デイリーミッション");
    EXPECT_EQ(TextOf(kWin + "/Window/Text_Title"), "トロフィー");
    // The player state's redraw reaches the shown window through the menus' hooks.
    QJMenuGameDataHooks hooks;
    EXPECT_TRUE(hooks.Trophy_IsShowing());
    EXPECT_TRUE(backkey::Press(*m_driver));
    Step(1);
    EXPECT_FALSE(Active(kWin));
    EXPECT_FALSE(hooks.Trophy_IsShowing());
}

TEST_F(TrophyTest, DailyClaimsPayRecordAlreadyPaidAndLeaveOtherCodesClaimable) {
    LoadScreen();
    auto& mirror = *QJNetwork_GameData::Instance;
    struct cCase {
        const char* name;
        const char* reply;
        bool rewarded;
        std::vector<std::string> boxes;
    };
    // The case number doubles as the mission's index, so each case claims a mission that no
    // earlier case has touched.
    const cCase cases[] = {
        {"paid", "dailymission", true, {"5ジェムを手に入れました"}},
        {"already paid", "dailymission_paid", true, {"もう受け取っています"}},
        {"another code", "", false, {}},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const cCase& c = cases[k];
        SCOPED_TRACE(c.name);
        QJGameData_Achievement_daily& d = Daily(k);
        d.setAchievementState_Completed();
        // A case without a recording gets a refusal built here, with the same total as the check
        // at the end of the loop expects.
        Dict reply =
            c.reply[0] ? Recorded(c.reply) : Dict{{"success", false}, {"errcode", 1601}, {"totalGem", 505}};
        // Replaces the queue for this command. The designated initializer sets the payload and
        // leaves the answer's other members at their defaults.
        m_replies["dailymission"] = {{.payload = reply}};
        m_boxes.clear();
        Open();
        ASSERT_TRUE(Claimable(DailyRow(k)));
        ASSERT_TRUE(Click(DailyRow(k) + "/Button_GetGem"));
        Settle();
        EXPECT_EQ(Sent("dailymission"), k + 1);
        // Record, stamp, button and progress must change together: a rewarded mission is stamped
        // and has neither an enabled button nor progress, and a refused one keeps the look it had
        // before the click.
        EXPECT_EQ(d.GetAchievementState() == DailyState::Rewarded, c.rewarded);
        EXPECT_EQ(Stamped(DailyRow(k)), c.rewarded);
        EXPECT_EQ(Claimable(DailyRow(k)), !c.rewarded);
        EXPECT_EQ(Active(DailyRow(k) + "/Progress"), !c.rewarded);
        ASSERT_EQ(m_boxes.size(), c.boxes.size());
        for (size_t b = 0; b < c.boxes.size(); ++b)
            EXPECT_EQ(m_boxes[b].msg, c.boxes[b]);
        EXPECT_EQ(mirror.gem(), 505u) << "the total is applied in every case";
        // The next case sets its record while the window is closed and sees it drawn by the
        // following Open.
        ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    }
    // A mission not completed sends nothing.
    const size_t before = Sent("dailymission");
    Open();
    ASSERT_EQ(Daily(3).GetAchievementState(), DailyState::NotCompleted);
    // The click's result is left unchecked, since the button of an uncompleted mission may not
    // take it. What counts is that no command follows.
    Click(DailyRow(3) + "/Button_GetGem");
    Settle();
    EXPECT_EQ(Sent("dailymission"), before);
}

TEST_F(TrophyTest, AchievementClaimsAdvanceTheChainAndTheTabPutsClaimableRowsFirst) {
    LoadScreen();
    ASSERT_GE(QJGameData::Instance->ListAchievement().size(), 6u);
    // Set before the tab is first shown, because showing the tab is what sorts it.
    Ach(4).setAchievementState_current_Completed();
    Open();
    ASSERT_TRUE(Click(kWin + "/Window/Button_Achievement"));
    Step(1);
    EXPECT_TRUE(Active(kWin + "/Window/Achievement"));
    EXPECT_TRUE(Active(kWin + "/Window/Button_Achievement/MenuBar_Achievement"));
    EXPECT_FALSE(Active(kWin + "/Window/Button_DailyQuest/MenuBar_DailyMission"));
    EXPECT_TRUE(Active(kWin + "/Window/Button_Achievement/New_Achievement"));
    // Row 4 moves to the front and the others keep their order, giving 4, 0, 1, 2, 3, 5 and so on.
    EXPECT_EQ(SiblingIndex(AchRow(4)), 0);
    EXPECT_EQ(SiblingIndex(AchRow(0)), 1);
    // A row that becomes claimable while the tab stays shown keeps its place.
    Ach(2).setAchievementState_current_Completed();
    W().RefreshContents();
    // In that order row 2 stands at index 3. A refresh that sorted again would have moved it up
    // beside row 4.
    EXPECT_EQ(SiblingIndex(AchRow(2)), 3);
    EXPECT_TRUE(Claimable(AchRow(2)));
    // The claim: the chain moves on to its next step (not yet fulfilled: not claimable).
    const int32_t step = Ach(4).GetCurrentSubIdx();
    const std::string name = Ach(4).GetAchievementName();
    ASSERT_TRUE(Click(AchRow(4) + "/Button_GetGem"));
    Settle();
    EXPECT_EQ(Sent("achievement"), 1u);
    EXPECT_EQ(Ach(4).GetStepState(step), AchState::Rewarded);
    // A chain that has no further step keeps its index and may keep its name, so the name is
    // compared just when the step has changed.
    if (Ach(4).GetCurrentSubIdx() != step) {
        EXPECT_NE(TextOf(AchRow(4) + "/Text_Name"), name);
    }
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].msg, "10ジェムを手に入れました");
    // The already-paid code with gems added shows both notices, one after the other.
    m_boxes.clear();
    // A refusal that still carries gems: the claim counts as done, and the added amount is
    // reported in a box of its own.
    m_replies["achievement"] = {{.payload = Dict{{"success", false}, {"errcode", 1602}, {"addedGem", 3}}}};
    ASSERT_TRUE(Click(AchRow(2) + "/Button_GetGem"));
    Settle();
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].msg, "もう受け取っています");
    EXPECT_EQ(m_boxes[1].msg, "3ジェムを手に入れました");
    EXPECT_NE(Ach(2).GetStepState(0), AchState::Completed);
    // Showing the tab again sorts anew; the window reopens on the tab last chosen.
    ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    Open();
    EXPECT_TRUE(Active(kWin + "/Window/Achievement"));
    EXPECT_EQ(SiblingIndex(AchRow(0)), 0);
}

TEST_F(TrophyTest, BadgesFollowTheRecordsOnlyWhileShownAndTheGaugeStopsAtFull) {
    LoadScreen();
    Open();
    const std::string badge = kWin + "/Window/Button_DailyQuest/New_DailyMission";
    EXPECT_FALSE(Active(badge));
    ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
    Daily(0).setAchievementState_Completed();
    // Called directly while the window is closed, to show that it then leaves the badge alone
    // although a mission is completed. The next Open brings the badge up to date.
    W().CheckNew();
    EXPECT_FALSE(Active(badge)) << "a closed window keeps its badges";
    Open();
    EXPECT_TRUE(Active(badge));
    // Gold far past the first chain's target fills its gauge to full, never more.
    QJGameData::Instance->AddGold(ZBBigDouble(1.0e15));
    W().RefreshContents();
    // Makes sure that the rate really passes 1 before the gauge is read; otherwise the check for a
    // full gauge would not test the limit.
    ASSERT_GT(Ach(0).GetProgressRate(), 1.0f);
    ASSERT_TRUE(Find(AchRow(0) + "/Progress")->ActiveSelf());
    EXPECT_FLOAT_EQ(W().m_listAchievementContent[0]->m_Image_Gauge.Get()->FillAmount(), 1.0f);
}

TEST_F(TrophyTest, BrokenClaimRepliesLeaveTheRowUsableWithOneErrorEach) {
    LoadScreen();
    struct cCase {
        const char* name;
        Dict reply;
        size_t errors;
        bool rewarded;
    };
    // A missing success, or one that is not a boolean, logs one error and pays nothing. A wrong
    // type in an optional key costs that key alone: the text errcode is not taken as already paid,
    // and text gem amounts do not stop the reward. The huge amount is beyond 32 bits and must
    // still end in a rewarded mission without an error.
    const cCase cases[] = {
        {"no success", Dict{{"addedGem", 5}, {"totalGem", 700}}, 1, false},
        {"success as text", Dict{{"success", "true"}}, 1, false},
        // Not a dictionary: the connection layer fails the request (and reports it) itself.
        {"a list", Dict::array({1, 2}), 0, false},
        // Optional keys of another type are left out.
        {"errcode as text", Dict{{"success", false}, {"errcode", "1652"}}, 0, false},
        {"gems as text", Dict{{"success", true}, {"addedGem", "many"}, {"totalGem", "lots"}}, 0, true},
        {"huge gems", Dict{{"success", true}, {"addedGem", 1000000000000LL}}, 0, true},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same mission serves every case, so a reward from the case before has to be cleared
        // before it can be completed again.
        Daily(1).ClearAchievementState();
        Daily(1).setAchievementState_Completed();
        m_replies["dailymission"] = {{.payload = c.reply}};
        Open();
        // Cleared after the opening, so that the count covers the claim alone.
        Log().Clear();
        ASSERT_TRUE(Click(DailyRow(1) + "/Button_GetGem"));
        Settle();
        EXPECT_EQ(Log().Errors().size(), c.errors);
        EXPECT_EQ(Daily(1).GetAchievementState() == DailyState::Rewarded, c.rewarded);
        EXPECT_TRUE(Active(kWin));
        ASSERT_TRUE(Click(kWin + "/Window/Button_Close"));
        EXPECT_FALSE(Active(kWin));
        m_boxes.clear();
    }
    // A failed request changes nothing.
    Daily(1).ClearAchievementState();
    Daily(1).setAchievementState_Completed();
    // An answer with an error code and no payload stands for a request that failed. The mission
    // stays completed and its button enabled, so the player can try again.
    m_replies["dailymission"] = {{.code = 1, .bNoPayload = true}};
    Open();
    ASSERT_TRUE(Click(DailyRow(1) + "/Button_GetGem"));
    Settle();
    EXPECT_EQ(Daily(1).GetAchievementState(), DailyState::Completed);
    EXPECT_TRUE(Claimable(DailyRow(1)));
}

TEST_F(TrophyTest, ASteadyFrameWithTheWindowOpenAllocatesNothing) {
    LoadScreen();
    Open();
    ASSERT_TRUE(Click(kWin + "/Window/Button_Achievement"));
    // Lets first-time work such as filling caches and growing buffers finish outside the counted
    // span.
    Step(30);
    // From here to Stop no test code may allocate, so nothing but the frames stands between the
    // two calls.
    CountingAllocator::Start();
    Step(120);
    EXPECT_EQ(CountingAllocator::Stop(), 0);
}

}  // namespace
