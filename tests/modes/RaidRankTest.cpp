// The raid rank window opened from a raid row: reward brackets with the player's highlighted, the
// ranking with its cache and refresh lock, a failed fetch that leaves the page as it was, the
// pig-nose share, and entries past the window's ten rows.

#include <limits>

#include "RaidTabsFixture.h"
#include "engine/LogCapture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "modes/raids/QJWorldRaidUI_Raid_Rank.h"
#include "tests/common/TextFit.h"

namespace {

using Rank = QJWorldRaidUI_Raid_Rank;
using BigRow = QJWorldRaidUI_RaidBig_Content;

class RaidRank : public RaidTabs {
protected:
    void SetUp() override {
        RaidTabs::SetUp();
        m_manager->StartParallelVuzezuzoMode();
        Lobby().OnButtonClick(Lobby().m_Button_RaidBig->GetObject());
        Answer("raidbig_getlist", true, Dict{{"result", Dict::array({BigRaid(1), BigRaid(2)})}});
        m_rank = Big()->m_Raid_Rank.Get();
        ASSERT_NE(m_rank, nullptr);
    }
    BigRow& Row(size_t i) { return *Big()->Contents().at(i); }
    void Open(size_t i) {
        Row(i).OnButtonClick(Row(i).GetObject()->Find("Button_Rank"));
        if (Count("getraidrewardlist") > 0) Answer("getraidrewardlist", true, RewardList());
    }
    static Dict Ranks(int64_t n, int64_t my) {
        Dict list = Dict::array();
        for (int64_t i = 1; i <= n; ++i)
            list.push_back(Dict{{"rank", i},
                                {"nickname", "<b>p" + std::to_string(i) + "</b>"},
                                {"total_damage", 1000 * (n - i + 1)},
                                {"total_played_count", 2}});
        return Dict{{"rankList", list}, {"myRank", my}};
    }
    std::vector<bool> Highlights() {
        std::vector<bool> out;
        for (const auto* r : m_rank->RewardRows())
            if (r->HaveContents()) out.push_back(r->IsHighlighted());
        return out;
    }
    Rank* m_rank = nullptr;
};

TEST_F(RaidRank, BracketsReadAsRanksAndThePlayersOneIsHighlighted) {
    Open(0);
    ASSERT_TRUE(m_rank->IsShow());
    ASSERT_EQ(m_rank->RewardRows().size(), 10u);
    ASSERT_EQ(m_rank->RankRows().size(), 10u);
    EXPECT_EQ(m_rank->RewardRows()[1]->GetObject()->Name(), "RewardRow_02");
    // Before any ranking nothing is highlighted and the rank line is hidden.
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(m_rank->m_GO_MyRank->ActiveSelf());
    Answer("raidbig_getrank", true, Ranks(12, 7));
    const std::vector<std::string> texts = {
        ZBStringFormat::Format(T("raid_rank"), 1), ZBStringFormat::Format(T("raid_rank"), 2),
        ZBStringFormat::Format(T("raid_rank"), 3), ZBStringFormat::Format(T("raid_rank_middle"), 4, 10),
        ZBStringFormat::Format(T("raid_rank_last"), 11)};
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(TextOf(m_rank->RewardRows()[i]->m_Text_Rank), texts[i]);
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_TRUE(m_rank->m_GO_MyRank->ActiveSelf());
    // Ranking tab: twelve entries, ten rows; the player's row highlighted; nicknames as typed.
    m_rank->OnButtonClick(m_rank->m_Button_Tab_Ranking->GetObject());
    size_t shown = 0;
    for (const auto* r : m_rank->RankRows())
        shown += r->GetObject()->ActiveSelf();
    EXPECT_EQ(shown, 10u);
    EXPECT_TRUE(m_rank->RankRows()[6]->IsHighlighted());
    EXPECT_EQ(TextOf(m_rank->RankRows()[0]->m_Text_Nickname), "<b>p1</b>");
    EXPECT_FALSE(m_rank->RankRows()[0]->m_Text_Nickname->m_bRichText);
    EXPECT_FALSE(m_rank->m_GO_SpecialReward->ActiveSelf());
    // No rank at all: nothing highlighted, not even the open last bracket.
    m_rank->refreshRanking(true);
    Answer("raidbig_getrank", true, Ranks(3, 0));
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false, false, false}));
    EXPECT_FALSE(m_rank->m_GO_MyRank->ActiveSelf());
}

// On both pages, at the reference shape and at 3:4: the heading and its note stand apart, clear
// of the tabs and the close button, above the first row; every row's texts fit inside it; the
// rows end above the player's rank and the special-reward note.
TEST_F(RaidRank, TheHeadingStandsClearOfTheTabsAndTheRowsAndEachRowsTextsFitItAtBothShapes) {
    Open(0);
    Answer("raidbig_getrank", true, Ranks(12, 7));
    using engine::UiSystem;
    const auto rectOf = [](const auto& handle) { return UiSystem::ScreenRectOf(handle->GetObject()); };
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        for (const bool ranking : {false, true}) {
            SCOPED_TRACE(ranking ? "ranking" : "rewards");
            m_rank->OnButtonClick(
                (ranking ? m_rank->m_Button_Tab_Ranking : m_rank->m_Button_Tab_Reward)->GetObject());
            m_driver->Step();
            const engine::Object* title =
                (ranking ? m_rank->m_Text_Ranking : m_rank->m_Text_Reward)->GetObject();
            const engine::Object* note =
                (ranking ? m_rank->m_Text_RankingDesc : m_rank->m_Text_RewardDesc)->GetObject();
            const textfit::Ink t = textfit::InkOf(title), n = textfit::InkOf(note);
            ASSERT_TRUE(t.drawn && n.drawn);
            EXPECT_EQ(textfit::Overflow(title), "");
            EXPECT_EQ(textfit::Overflow(note), "");
            EXPECT_FALSE(textfit::Overlap(t.ink, n.ink))
                << textfit::Describe(t.ink) << " " << textfit::Describe(n.ink);
            for (const engine::Rect& r :
                 {rectOf(m_rank->m_Button_Tab_Reward), rectOf(m_rank->m_Button_Tab_Ranking),
                  rectOf(m_rank->m_Button_Close)})
                EXPECT_LT(t.ink.yMax(), r.y) << textfit::Describe(r);  // a gap under the tab row
            std::vector<const engine::Object*> rows;
            if (ranking)
                for (const auto* r : m_rank->RankRows())
                    rows.push_back(r->GetObject());
            else
                for (const auto* r : m_rank->RewardRows())
                    rows.push_back(r->GetObject());
            const engine::Rect first = UiSystem::ScreenRectOf(rows.front());
            EXPECT_LE(first.yMax(), n.ink.y);
            const engine::Object* below = (ranking ? m_rank->m_GO_MyRank : m_rank->m_GO_SpecialReward).Get();
            for (const engine::Object* row : rows) {
                if (!row->ActiveInHierarchy()) continue;
                SCOPED_TRACE(row->Name());
                const engine::Rect r = UiSystem::ScreenRectOf(row);
                EXPECT_GT(r.y, UiSystem::ScreenRectOf(below).yMax());
                for (const engine::Object* label : row->Children()) {
                    if (!label->GetComponent<engine::Text>() ||
                        label->GetComponent<engine::Text>()->GetText().empty())
                        continue;
                    SCOPED_TRACE(label->Name());
                    EXPECT_EQ(textfit::Overflow(label), "");
                    EXPECT_TRUE(textfit::Inside(textfit::InkOf(label).ink, r));
                }
            }
        }
    }
    engine::Screen::SetSize(720, 1280);
}

TEST_F(RaidRank, TheRankingIsCachedFiveMinutesAndRefreshWaitsThirtySeconds) {
    Open(0);
    Answer("raidbig_getrank", true, Ranks(3, 2));
    m_rank->OnButtonClick(m_rank->m_Button_Close->GetObject());
    EXPECT_FALSE(m_rank->IsShow());
    Tick(200);
    Open(0);
    EXPECT_EQ(Count("raidbig_getrank"), 0u);  // cached
    m_rank->EndUI();
    Tick(101);
    Open(0);
    ASSERT_EQ(Count("raidbig_getrank"), 1u);
    Answer("raidbig_getrank", true, Ranks(3, 2));
    ZBButton& refresh = *m_rank->m_Button_Refresh;
    // The window follows the server clock's one-second tick.
    Tick(29);
    m_rank->onServerTimeChanged();
    EXPECT_FALSE(refresh.IsButtonEnabled());
    Tick(1);
    m_rank->onServerTimeChanged();
    EXPECT_TRUE(refresh.IsButtonEnabled());
    m_rank->OnButtonClick(refresh.GetObject());
    EXPECT_EQ(Count("raidbig_getrank"), 1u);
    EXPECT_FALSE(refresh.IsButtonEnabled());
    // A list reply empties the row's page: the next opening fetches again.
    Answer("raidbig_getrank", true, Ranks(3, 2));
    m_rank->EndUI();
    const Dict list = {{"result", Dict::array({BigRaid(1)})}};
    Big()->onFinishedGetList(true, &list);
    Open(0);
    EXPECT_EQ(Count("raidbig_getrank"), 1u);
}

// A failed ranking fetch puts the page's time back, so an empty or old ranking never reads as
// fresh and the next opening asks again; the refresh button still waits its 30 s.
TEST_F(RaidRank, AFailedFetchLeavesThePageAsItWasButKeepsTheRefreshLock) {
    Open(0);
    Answer("raidbig_getrank", false, Dict::object());
    QJWorldRaidUI_UserRankPage& page = Row(0).GetRankingData();
    EXPECT_TRUE(page.m_dtTime.IsMinValue());
    EXPECT_EQ(TextOf(m_rank->m_Text_Time), "");
    Tick(1);
    m_rank->onServerTimeChanged();
    EXPECT_FALSE(m_rank->m_Button_Refresh->IsButtonEnabled());
    m_rank->EndUI();
    Open(0);
    EXPECT_EQ(Count("raidbig_getrank"), 1u);
    Answer("raidbig_getrank", true, Ranks(2, 1));
    const ZBDateTime fetched = page.m_dtTime;
    Tick(400);
    m_rank->refreshRanking(false);
    Answer("raidbig_getrank", false, Dict::object());
    EXPECT_EQ(page.m_dtTime, fetched);
    EXPECT_EQ(page.m_aUserRank.size(), 2u);
}

TEST_F(RaidRank, ThePigNoseShareSaturatesWithAZeroMaximumHP) {
    Dict zero = BigRaid(1);
    zero["hp_max"] = 0;
    Dict none = BigRaid(2);
    none["my_total_damage"] = 0;
    const Dict list = {{"result", Dict::array({zero, none})}};
    Big()->onFinishedGetList(true, &list);
    Open(0);
    Answer("raidbig_getrank", true, Ranks(2, 1));
    // 3000 x 50000 / 0 in floats is infinite: the share is the largest count, not undefined.
    EXPECT_EQ(TextOf(m_rank->m_Text_Pignose),
              ZBStringFormat::Format(T("raid_reward_damagepignose"), std::numeric_limits<int64_t>::max()));
    m_rank->EndUI();
    Open(1);
    Answer("raidbig_getrank", true, Ranks(2, 1));
    EXPECT_EQ(TextOf(m_rank->m_Text_Pignose), ZBStringFormat::Format(T("raid_reward_damagepignose"), 0));
    EXPECT_EQ(TextOf(m_rank->m_Text_Pignose_desc),
              ZBStringFormat::Format(T("raid_reward_damagepignose_desc"), 3000, 0));
}

TEST_F(RaidRank, BracketsPastTheTenRowsAreLeftOutWithOneError) {
    Dict list = RewardList();
    for (int i = 0; i < 8; ++i)
        list[0]["rankreward"].insert(list[0]["rankreward"].begin(),
                                     Dict{{"rank", 0}, {"reward", Dict::array()}});
    m_net.SetRaidRewardData(&list);
    engine::LogCapture log;
    Open(0);
    Answer("raidbig_getrank", true, Ranks(1, 1));
    EXPECT_EQ(Highlights().size(), 10u);
    size_t errors = 0;
    for (const std::string& e : log.Errors())
        errors += e.find("makeRewardUI error") != std::string::npos;
    EXPECT_EQ(errors, 1u);
}

TEST_F(RaidRank, AWindowWhoseRewardTypeNeverArrivesStaysClosed) {
    Row(0).OnButtonClick(Row(0).GetObject()->Find("Button_Rank"));
    Answer("getraidrewardlist", true, Dict::array());
    EXPECT_FALSE(m_rank->IsShow());
    EXPECT_EQ(m_rank->CurrentRaid(), nullptr);
    EXPECT_EQ(Count("raidbig_getrank"), 0u);
}

}  // namespace
