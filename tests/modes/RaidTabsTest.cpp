// The big and small raid tabs in the lobby: list fetches and their throttles, the rows made from
// the server's records, the lobby's attack counter, filters, the own small raid's discovery panels,
// attacks and claims with their refusals, and the record a successful attack leaves for the show.

#include "RaidTabsFixture.h"
#include "engine/ui/LayoutElement.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
using PddMode = QJParallelVuzezuzoUI_Common::ePDD_Mode;
using BigRow = QJWorldRaidUI_RaidBig_Content;
using SmallRow = QJWorldRaidUI_RaidSmall_Content;
using Sort = QJWorldRaidUI_RaidSmall::eSortType;

class BigRaidTab : public RaidTabs {
protected:
    void SetUp() override {
        RaidTabs::SetUp();
        m_manager->StartParallelVuzezuzoMode();
        // The first visit fetches the big list at once for the tab button's counter.
        ASSERT_EQ(Take("raidbig_getlist").size(), 1u);
    }
    void OpenTab() { Lobby().OnButtonClick(Lobby().m_Button_RaidBig->GetObject()); }
    Dict List(std::vector<Dict> raids) { return Dict{{"result", Dict(std::move(raids))}}; }
    BigRow& Row(size_t i) { return *Big()->Contents().at(i); }
    void GotList(const Dict& reply) { Big()->onFinishedGetList(true, &reply); }
    std::string Counter() { return TextOf(Lobby().m_Text_RaidBigCount); }
    static std::string Attacks(int64_t n) { return ZBStringFormat::Format(T("RAIDBIG_start_count"), n); }
};

TEST_F(BigRaidTab, ListFetchesWaitAMinuteUnlessForcedAndRefreshTenSeconds) {
    Tick(61);
    OpenTab();
    ASSERT_EQ(Count("raidbig_getlist"), 1u);
    Answer("raidbig_getlist", true, List({BigRaid(1)}));
    // Leaving and opening again within the minute asks nothing.
    Lobby().OnButtonClick(Lobby().m_Button_PDD->GetObject());
    Tick(30);
    OpenTab();
    EXPECT_EQ(Count("raidbig_getlist"), 0u);
    // The refresh button is enabled 10 s after the last request and then fetches at once.
    ZBButton& refresh = *Big()->m_Button_Refresh;
    Big()->CheckServer(true);
    Tick(9);
    EXPECT_FALSE(refresh.IsButtonEnabled());
    Tick(1);
    EXPECT_TRUE(refresh.IsButtonEnabled());
    Big()->OnButtonClick(refresh.GetObject());
    EXPECT_EQ(Count("raidbig_getlist"), 2u);
    // A failed list hides every row and leaves the counter blank; it still counts as a request.
    Answer("raidbig_getlist", true, List({BigRaid(1)}));
    Answer("raidbig_getlist", true, List({BigRaid(1)}));
    EXPECT_EQ(Counter(), Attacks(2));
    Tick(10);
    Big()->OnButtonClick(refresh.GetObject());
    EXPECT_EQ(Counter(), "");
    Answer("raidbig_getlist", false, Dict::object());
    EXPECT_FALSE(Row(0).GetObject()->ActiveSelf());
    EXPECT_EQ(Counter(), "");
    Tick(30);
    Big()->CheckServer(false);
    EXPECT_EQ(Count("raidbig_getlist"), 0u);
}

TEST_F(BigRaidTab, RowsFollowTheListAndTheCounterSumsTheAttacksLeft) {
    OpenTab();
    Dict waiting = BigRaid(3);
    waiting.erase("next_refilltime");
    waiting["starttime"] = Time(120, true);
    Dict dead = BigRaid(4);
    dead["alive"] = false;
    dead["end_rewardtime"] = Time(5, true);
    dead.erase("cur_played_count");
    Dict rolling = BigRaid(5);
    rolling["cur_played_count"] = 3;
    rolling["next_refilltime"] = Time(3, true);
    GotList(List({BigRaid(1), BigRaid(2), waiting, dead, rolling}));
    ASSERT_EQ(Big()->Contents().size(), 5u);
    EXPECT_EQ(Row(0).GetObject()->Name(), "Row_01");
    EXPECT_EQ(Row(4).GetObject()->Name(), "Row_05");
    // Two running raids with one attack used each; waiting, dead and spent rows add nothing.
    EXPECT_EQ(Counter(), Attacks(4));
    EXPECT_FALSE(Row(2).m_Button_StartRaidBig->IsButtonEnabled());
    EXPECT_EQ(TextOf(Row(2).m_Text_StartButton_Count), T("RAIDBIG_wait"));
    EXPECT_FALSE(Row(4).m_Button_StartRaidBig->IsButtonEnabled());
    EXPECT_EQ(TextOf(Row(4).m_Text_StartButton_Count), Attacks(0));
    EXPECT_FALSE(Row(3).m_Text_StartButton->GetObject()->ActiveSelf());
    EXPECT_TRUE(Row(3).m_Text_RewardButton->GetObject()->ActiveSelf());
    // The spent row's window rolls over: its three attacks come back at that second.
    Tick(3);
    EXPECT_EQ(Counter(), Attacks(7));
    EXPECT_TRUE(Row(4).m_Button_StartRaidBig->IsButtonEnabled());
    // The dead raid's claim time passes: it leaves the list.
    Tick(2);
    EXPECT_FALSE(Row(3).IsShowing());
    // A shorter list hides the rows past it and keeps them; a longer one numbers new rows on.
    GotList(List({BigRaid(1), BigRaid(2), BigRaid(3)}));
    EXPECT_TRUE(Row(2).IsShowing());
    EXPECT_FALSE(Row(3).GetObject()->ActiveSelf());
    EXPECT_FALSE(Row(4).GetObject()->ActiveSelf());
    GotList(List(std::vector<Dict>(6, BigRaid(1))));
    EXPECT_EQ(Big()->Contents().back()->GetObject()->Name(), "Row_06");
}

TEST_F(BigRaidTab, PortraitsHitPointsAndDefaultsOfTheRecord) {
    OpenTab();
    Dict plain = BigRaid(1);
    plain["bg_id"] = 3;
    plain["monster_id"] = 2002;
    plain["name"] = "<color=#FF0000>Boss</color>";
    GotList(List({plain}));
    EXPECT_EQ(QJWorldRaidUI_Util::PortraitName(3, 2002), "boss_2002_xx");
    EXPECT_EQ(QJWorldRaidUI_Util::PortraitName(5, 2002), "boss_2002_05");
    // The in-place number format reads as the "n0" one.
    for (int64_t v : {0LL, 7LL, 999LL, 1000LL, 2410634LL, -1234567LL, 9223372036854775807LL}) {
        char buf[32];
        QJWorldRaidUI_Util::FormatNumber(buf, sizeof buf, v);
        EXPECT_EQ(std::string(buf), QJWorldRaidUI_Util::Number(v)) << v;
    }
    // A record without the play reward shows 100 gems and 1 token per attack.
    EXPECT_EQ(Row(0).PlayRewardGems(), 100);
    EXPECT_EQ(Row(0).PlayRewardRaidTokens(), 1);
    EXPECT_EQ(TextOf(Row(0).m_Text_CurHP), "600,000");
    EXPECT_FLOAT_EQ(Row(0).m_Image_HPBar->FillAmount(), 0.6f);
    // The raid's name is drawn as typed.
    EXPECT_FALSE(Row(0).m_Text_Name->m_bRichText);
    // A zero maximum HP draws an empty bar instead of an undefined fill.
    plain["hp_max"] = 0;
    GotList(List({plain}));
    EXPECT_FLOAT_EQ(Row(0).m_Image_HPBar->FillAmount(), 0.0f);
}

TEST_F(BigRaidTab, AnAttackFillsTheRecordAndStartsTheShowARefusalShowsItsTextAndRefetches) {
    OpenTab();
    GotList(List({BigRaid(1)}));
    Row(0).OnButtonClick(Row(0).m_Button_StartRaidBig->GetObject());
    std::vector<cRequest> sent = Take("raidbig_attack");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args["raid_id"], 1);
    EXPECT_EQ(sent[0].args["costume_data"], Manager::GetRaidCostumeString(false));
    // Without "newHP" the show runs from the row's HP plus the damage down to the row's HP.
    const Dict reply = {
        {"success", true},
        {"damage", 1500},
        {"dollCount", 2},
        {"otherUsers", Dict::array({Dict{{"nickname", "a"}, {"doll_count", 1}, {"costume_data", "1_2"}},
                                    Dict{{"nickname", "b"}, {"doll_count", 3}, {"costume_data", "2"}}})}};
    sent[0].done(true, &reply);
    const Manager::cRaidPlayingData& rec = m_manager->GetRaidPlayingData();
    EXPECT_EQ(rec.m_RaidBigType, Manager::eRaidType::RaidBig);
    EXPECT_EQ(rec.m_lNewHP, 600000);
    EXPECT_EQ(rec.m_lDamage, 1500);
    EXPECT_EQ(rec.m_lPlayCount, 3);
    EXPECT_EQ(rec.m_lTotalDamage, 51500);
    ASSERT_EQ(rec.m_aOtherUser.size(), 2u);
    EXPECT_NE(rec.m_aOtherUser[0].m_nTeam, rec.m_aOtherUser[1].m_nTeam);
    EXPECT_FALSE(rec.m_bHaveTotalGem);
    EXPECT_EQ(m_manager->CurrentMode(), Mode::Fade);
    EXPECT_EQ(Row(0).GetCurrentPlayedCount(), 2);
    EXPECT_EQ(Counter(), Attacks(1));

    // A refusal: the code's own text when there is one, else the general text; the list again.
    for (int64_t code : {7, 424242}) {
        Row(0).OnButtonClick(Row(0).m_Button_StartRaidBig->GetObject());
        Answer("raidbig_attack", true, Dict{{"success", false}, {"errcode", code}});
        EXPECT_EQ(Take("raidbig_getlist").size(), 1u);
    }
    EXPECT_EQ(QJWorldRaidUI_Util::FailMessage("RAIDBIG_startfail_msg_", "RAIDBIG_startfail_msg", 424242),
              ZBStringFormat::Format(T("RAIDBIG_startfail_msg"), 424242));
    // A reply without "success" or a failed request changes nothing.
    Row(0).OnButtonClick(Row(0).m_Button_StartRaidBig->GetObject());
    Answer("raidbig_attack", true, Dict{{"errcode", 3}});
    EXPECT_EQ(Count("raidbig_getlist"), 0u);
}

TEST_F(BigRaidTab, AClaimShowsTheRankAndDollAndAddsTheDolls) {
    OpenTab();
    Dict dead = BigRaid(9);
    dead["alive"] = false;
    dead["end_rewardtime"] = Time(3600, true);
    GotList(List({dead}));
    Row(0).OnButtonClick(Row(0).m_Button_StartRaidBig->GetObject());
    ASSERT_EQ(Count("raidbig_getreward"), 1u);
    Answer("raidbig_getreward", true, Dict{{"success", true}, {"totalPignose", 77}, {"addedPignose", 40}});
    EXPECT_TRUE(Big()->m_GO_Result->ActiveSelf());
    // No "myRank": rank 999; no doll: the doll part stays hidden; the list is fetched again.
    EXPECT_EQ(TextOf(Big()->m_Text_Result_Rank), ZBStringFormat::Format(T("RAIDREWARD_Rank"), 999));
    EXPECT_FALSE(Big()->m_GO_Result_Doll->ActiveSelf());
    EXPECT_EQ(m_net.pignose(), 77u);
    EXPECT_EQ(Take("raidbig_getlist").size(), 1u);
    // The result closes with a tap on it.
    Big()->OnButtonClick(Big()->m_GO_Result.Get());
    EXPECT_FALSE(Big()->m_GO_Result->ActiveSelf());
}

class SmallRaidTab : public RaidTabs {
protected:
    void SetUp() override {
        RaidTabs::SetUp();
        m_net.SetCrackPiece_today(2);
        m_net.SetCrackPiece_Max_PerDay(5);
        m_manager->StartParallelVuzezuzoMode();
        Take("raidbig_getlist");
    }
    void OpenTab() { Lobby().OnButtonClick(Lobby().m_Button_RaidSmall->GetObject()); }
    Dict List(std::vector<Dict> raids) { return Dict{{"result", Dict(std::move(raids))}, {"cmpd", 5}}; }
    SmallRow& My() { return *Small()->m_ContentMy.Get(); }
    SmallRow& Row(size_t i) { return *Small()->Contents().at(i); }
    double SentTime() {
        std::vector<cRequest> r = Take("raidsmall_getlist");
        EXPECT_EQ(r.size(), 1u);
        const double t = r.empty() ? -1.0 : r[0].args["time"].get<double>();
        const Dict empty = List({});
        if (!r.empty()) r[0].done(true, &empty);
        return t;
    }
};

TEST_F(SmallRaidTab, TheTimeValueIsTheGapSinceTheLastFetchUpToAnHour) {
    OpenTab();
    EXPECT_DOUBLE_EQ(SentTime(), 0.0);  // the first fetch
    Tick(50 * 60);
    Small()->CheckServer(false, false);
    EXPECT_DOUBLE_EQ(SentTime(), 3000.0);
    At(m_lNow + 2 * 3600);
    Small()->CheckServer(false, false);
    EXPECT_DOUBLE_EQ(SentTime(), 0.0);
    // Within the minute an unforced fetch waits; the tab's button again does nothing either.
    Tick(20);
    OpenTab();
    EXPECT_EQ(Count("raidsmall_getlist"), 0u);
}

TEST_F(SmallRaidTab, TheOwnRaidGoesOnTopOtherRowsFollowTheListAndTheFilters) {
    OpenTab();
    std::vector<Dict> raids;
    for (int64_t i = 1; i <= 12; ++i)
        raids.push_back(SmallRaid(i, i == 4));
    raids[1]["my_total_played_count"] = 2;  // attacked, alive
    raids[2]["alive"] = false;              // dead, never attacked
    raids[5]["alive"] = false;              // dead and attacked: a reward to claim
    raids[5]["my_total_played_count"] = 1;
    Answer("raidsmall_getlist", true, List(raids));
    EXPECT_TRUE(My().IsShowingRaidData());
    EXPECT_EQ(My().GetRaidID(), 4);
    EXPECT_TRUE(My().m_GO_Opened->ActiveSelf());
    ASSERT_EQ(Small()->Contents().size(), 11u);
    EXPECT_EQ(Row(0).GetObject()->Name(), "Row_01");
    EXPECT_EQ(Row(3).GetRaidID(), 5);  // server order, the own raid left out

    auto shown = [&] {
        std::vector<int64_t> ids;
        for (const SmallRow* r : Small()->Contents())
            if (r->GetObject()->ActiveSelf()) ids.push_back(r->GetRaidID());
        return ids;
    };
    const struct {
        ZBButton* button;
        std::vector<int64_t> ids;
    } filters[] = {
        {Small()->m_Button_sort_attacked.Get(), {2}},
        {Small()->m_Button_sort_reward.Get(), {6}},
        {Small()->m_Button_sort_notattacked.Get(), {1, 5, 7, 8, 9, 10, 11, 12}},
        {Small()->m_Button_sort_all.Get(), {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const auto& f : filters) {
        Small()->OnButtonClick(f.button->GetObject());
        EXPECT_EQ(shown(), f.ids);
        EXPECT_TRUE(f.button->GetObject()->Find("On")->ActiveSelf());
    }
    // Five records later: rows 6 and up hidden but kept.
    Small()->CheckServer(true, false);
    Answer("raidsmall_getlist", true,
           List({SmallRaid(1), SmallRaid(2), SmallRaid(3), SmallRaid(5), SmallRaid(6)}));
    EXPECT_EQ(Small()->Contents().size(), 11u);
    EXPECT_EQ(shown(), (std::vector<int64_t>{1, 2, 3, 5, 6}));
    EXPECT_FALSE(My().IsShowingRaidData());
    EXPECT_TRUE(My().m_GO_NotifyDiscover->ActiveSelf());
    EXPECT_EQ(TextOf(Small()->m_Text_RaidSmallCount),
              ZBStringFormat::Format(T("RAIDSMALL_raidsmall_count"), 2, 5));
}

TEST_F(SmallRaidTab, TheOwnRowWithoutARaidShowsWhatThePlayerCanDoAboutOne) {
    const struct {
        uint64_t lv, today, max;
        bool notify, discovered, finished;
    } cases[] = {
        {2, 5, 5, false, true, false},  // the discovered level wins over a full day
        {0, 2, 5, true, false, false},
        {0, 5, 5, false, false, true},
    };
    for (const auto& c : cases) {
        m_net.SetCrackPiece_lv(c.lv);
        m_net.SetCrackPiece_today(c.today);
        m_net.SetCrackPiece_Max_PerDay(c.max);
        My().StartUI(nullptr);
        EXPECT_EQ(My().m_GO_NotifyDiscover->ActiveSelf(), c.notify) << c.lv << " " << c.today;
        EXPECT_EQ(My().m_GO_Discovered->ActiveSelf(), c.discovered) << c.lv << " " << c.today;
        EXPECT_EQ(My().m_GO_Finished->ActiveSelf(), c.finished) << c.lv << " " << c.today;
        EXPECT_FALSE(My().m_GO_Opened->ActiveSelf());
        // A notice takes half a raid's room in the list, so the next raid comes up under it.
        EXPECT_FLOAT_EQ(My().GetObject()->GetComponent<engine::LayoutElement>()->m_fPreferredHeight, 120.0f);
    }
    const Dict mine = SmallRaid(4, true);
    My().StartUI(&mine);
    EXPECT_FLOAT_EQ(My().GetObject()->GetComponent<engine::LayoutElement>()->m_fPreferredHeight, 240.0f);
}

TEST_F(SmallRaidTab, AttackButtonsPricesAndOwnCounts) {
    OpenTab();
    Dict free = SmallRaid(1);
    Dict gems = SmallRaid(2);
    gems["needds"] = 30;
    gems["my_total_played_count"] = 3;
    gems["my_total_damage"] = 4000;
    m_net.SetRaidToken(5);
    Answer("raidsmall_getlist", true, List({free, gems}));
    EXPECT_TRUE(Row(0).m_Button_UseToken->GetObject()->ActiveSelf());
    EXPECT_FALSE(Row(0).m_Button_UseStone->GetObject()->ActiveSelf());
    EXPECT_EQ(TextOf(Row(0).m_Text_MyPlayCount), "");
    EXPECT_EQ(TextOf(Row(0).m_Text_MyTotalDamage_Value), "");
    // 30 gems needed and 29 owned: the gem button shows, disabled.
    ASSERT_NO_FATAL_FAILURE(m_net.SetTotalGem(Dict(29)));
    Tick(1);
    EXPECT_FALSE(Row(1).m_Button_UseToken->GetObject()->ActiveSelf());
    EXPECT_TRUE(Row(1).m_Button_UseStone->GetObject()->ActiveSelf());
    EXPECT_FALSE(Row(1).m_Button_UseStone->IsButtonEnabled());
    EXPECT_EQ(TextOf(Row(1).m_Text_NeedStone_Stone), "30");
    EXPECT_EQ(TextOf(Row(1).m_Text_MyPlayCount), ZBStringFormat::Format(T("RAIDSMALL_playcount_full"), 3));
    m_net.SetTotalGem(Dict(30));
    Tick(1);
    EXPECT_TRUE(Row(1).m_Button_UseStone->IsButtonEnabled());
    // The finder's name is drawn as typed.
    EXPECT_FALSE(Row(0).m_Text_Name->m_bRichText);
}

TEST_F(SmallRaidTab, AnAttackLeavesTheTokenTotalAloneWithoutOneAndFillsTheRecord) {
    OpenTab();
    m_net.SetRaidToken(5);
    Answer("raidsmall_getlist", true, List({SmallRaid(1)}));
    Row(0).OnButtonClick(Row(0).m_Button_UseToken->GetObject());
    std::vector<cRequest> sent = Take("raidsmall_attack");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args["raid_id"], 1);
    const Dict reply = {{"success", true}, {"damage", 100}, {"newHP", 29900}, {"isDead", false}};
    sent[0].done(true, &reply);
    EXPECT_EQ(m_net.raidtoken(), 5u);
    const Manager::cRaidPlayingData& rec = m_manager->GetRaidPlayingData();
    EXPECT_EQ(rec.m_RaidBigType, Manager::eRaidType::RaidSmall);
    EXPECT_EQ(rec.m_strName, ZBStringFormat::Format(T("RAIDSMALL_founder"), "Finder 1"));
    EXPECT_EQ(rec.m_lNewHP, 29900);
    EXPECT_EQ(m_manager->CurrentMode(), Mode::Fade);
}

TEST_F(SmallRaidTab, AClaimPicksTheLayoutByTicketsAndARefusalRefetches) {
    OpenTab();
    Dict dead = SmallRaid(1);
    dead["alive"] = false;
    dead["my_total_played_count"] = 1;
    Answer("raidsmall_getlist", true, List({dead}));
    EXPECT_TRUE(Row(0).m_Button_Reward->GetObject()->ActiveSelf());
    for (int64_t tickets : {0, 1}) {
        Row(0).OnButtonClick(Row(0).m_Button_Reward->GetObject());
        Answer("raidsmall_getreward", true,
               Dict{{"success", true}, {"addedSTTicket", tickets}, {"totalSTTicket", 4}});
        EXPECT_EQ(Small()->m_GO_Reward_3->ActiveSelf(), tickets > 0);
        EXPECT_EQ(Small()->m_GO_Reward_2->ActiveSelf(), tickets == 0);
        EXPECT_EQ(TextOf(Small()->m_Text_Result_Rank), ZBStringFormat::Format(T("RAIDREWARD_Rank"), 999));
        EXPECT_EQ(Take("raidsmall_getlist").size(), 1u);
    }
    EXPECT_EQ(m_net.stticket(), 4u);
    Row(0).OnButtonClick(Row(0).m_Button_Reward->GetObject());
    Answer("raidsmall_getreward", true, Dict{{"success", false}, {"errcode", 1702}});
    EXPECT_EQ(Take("raidsmall_getlist").size(), 1u);
}

// The own raid past its end with the boss alive asks the server what became of it, but one request
// at a time and ten seconds apart, not every second.
TEST_F(SmallRaidTab, TheOwnRaidPastItsEndAsksOnceAtATimeAndEveryTenSeconds) {
    OpenTab();
    Dict mine = SmallRaid(7, true);
    mine["end_datetime"] = Time(2, true);
    Answer("raidsmall_getlist", true, List({mine}));
    Tick(2);
    EXPECT_EQ(Count("raidsmall_getlist"), 1u);
    Tick(5);  // the answer has not come
    EXPECT_EQ(Count("raidsmall_getlist"), 1u);
    Answer("raidsmall_getlist", true, List({mine}));  // the server still lists it
    Tick(4);
    EXPECT_EQ(Count("raidsmall_getlist"), 0u);
    Tick(1);
    EXPECT_EQ(Count("raidsmall_getlist"), 1u);
    // A dead boss past its end returns the row to its discovery state without a request.
    mine["hp_current"] = 0;
    Answer("raidsmall_getlist", true, List({mine}));
    Tick(1);
    EXPECT_FALSE(My().IsShowingRaidData());
    EXPECT_EQ(Count("raidsmall_getlist"), 0u);
}

TEST_F(SmallRaidTab, AFailedOrCancelledChallengeOpensTheMinuteAndSwitchesToTheStages) {
    OpenTab();
    Answer("raidsmall_getlist", true, List({SmallRaid(1)}));
    // Five taps at one spot fire the position test; cancelling it fails the fetch.
    QJUI_CheckMacro& macro = *Macro();
    macro.SetPointerSource([] { return engine::Vec2{5.0f, 5.0f}; });
    for (int i = 0; i < 6 && !macro.IsShowing(); ++i) {
        Tick(11);
        Small()->OnButtonClick(Small()->m_Button_Refresh->GetObject());
        if (!macro.IsShowing()) Answer("raidsmall_getlist", true, List({SmallRaid(1)}));
    }
    ASSERT_TRUE(macro.IsShowing());
    macro.OnButtonClick(macro.m_Button_Cancel->GetObject());
    EXPECT_EQ(Count("raidsmall_getlist"), 0u);
    EXPECT_EQ(Lobby().GetCurrentPddMode(), PddMode::PDD);
    EXPECT_GE(QJWorldRaidUI_Util::SecondsSince(Small()->CheckTime()), QJWorldRaidUI_RaidSmall::m_dResetTime);
}

}  // namespace
