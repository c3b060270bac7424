/*
 * Draws one raid's rank window, with a tab of reward brackets and a tab of player rankings.
 * StartUI takes a raid row, makes sure the reward table is loaded, and passes on to startUI_step2,
 * which opens the window, draws what the row already holds and asks for fresh ranks if those are
 * too old. The ranking page belongs to the raid row and not to the window, so a reopened raid can
 * show its last ranks at once. Replies go through fillPage into that page, and redraw then
 * rebuilds both tabs from it. InitializeUI has to run first, because it creates the rows the
 * drawing code fills.
 */
#include "modes/raids/QJWorldRaidUI_Raid_Rank.h"

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBRound.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "network/QJNetwork_Reply.h"

ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_Raid_Rank);
ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_Raid_Rank_RewardContent);
ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_Raid_Rank_RankContent);

namespace {

using namespace QJWorldRaidUI_Util;
using R = QJNetwork_Reply;
using Rank = QJWorldRaidUI_Raid_Rank;

// Does nothing when the frame isn't bound, so a row without one still shows its texts.
void setFrame(const engine::Handle<engine::Image>& h, const engine::Color& c) {
    if (engine::Image* i = h.Get()) i->SetColor(c);
}

}  // namespace

// --- the ranking page ----------------------------------------------------------------------

void QJWorldRaidUI_UserRankPage::ClearData() {
    // Both times go back to their defaults along with the data. The drawing code judges by
    // m_dtTime whether the page was ever filled, so old ranks must not be left beside a cleared
    // time or the other way round.
    m_lMyRank = 0;
    m_bHaveRanks = false;
    m_aUserRank.clear();
    m_dtTime = ZBDateTime();
    m_dtRequestTime = ZBDateTime();
}

// --- reward row ----------------------------------------------------------------------------

void QJWorldRaidUI_Raid_Rank_RewardContent::Bind(engine::Binder<QJWorldRaidUI_Raid_Rank_RewardContent>& b) {
    using C = QJWorldRaidUI_Raid_Rank_RewardContent;
    b.Field("m_Image_Frame", &C::m_Image_Frame);
    b.Field("m_Text_Rank", &C::m_Text_Rank);
    b.Field("m_Text_PigCoin", &C::m_Text_PigCoin);
    b.Field("m_Text_Doll", &C::m_Text_Doll);
    b.Field("m_Text_PigNose", &C::m_Text_PigNose);
    b.Field("m_Color_My", &C::m_Color_My);
}

void QJWorldRaidUI_Raid_Rank_RewardContent::InitializeContent() {
    // The stored colour is what SetContent paints on rows that aren't the player's, so this has to
    // run before the first SetContent.
    if (engine::Image* i = m_Image_Frame.Get()) m_color_Normal = i->GetColor();
    ClearContent();
}

// Shows the row only if SetContent has filled it since the last clear, so switching tabs never
// brings up empty rows.
void QJWorldRaidUI_Raid_Rank_RewardContent::ShowContent() { GetObject()->SetActive(m_bHaveContents); }

void QJWorldRaidUI_Raid_Rank_RewardContent::HideContent() { GetObject()->SetActive(false); }

// Also hides the row. A refilled row stays hidden until the tab code calls ShowContent.
void QJWorldRaidUI_Raid_Rank_RewardContent::ClearContent() {
    m_bHaveContents = false;
    m_bHighlighted = false;
    HideContent();
}

// A bracket stores only its last rank; its first is the previous bracket's last plus one. With
// rankTo values 1, 3, 10 and 0 the rows read rank 1, ranks 2 to 3, ranks 4 to 10, and 11 onward.
void QJWorldRaidUI_Raid_Rank_RewardContent::SetContent(const QJNetwork_GameData::cRaidReward& reward,
                                                       int64_t lPrevRankTo, int64_t lMyRank) {
    m_bHaveContents = true;
    // The bracket holds a single rank, so it gets the text with one number. With lPrevRankTo 0 and
    // rankTo 1 that is rank 1 alone.
    if (reward.rankTo == lPrevRankTo + 1) {
        SetText(m_Text_Rank, ZBStringFormat::Format(Text("raid_rank"), reward.rankTo));
        m_bHighlighted = lMyRank == reward.rankTo;
    } else if (reward.rankTo == 0) {
        // A rankTo of 0 marks the open last bracket: everyone below lPrevRankTo belongs to it.
        // After a bracket ending at 10 it starts at 11, and rank 57 is highlighted here.
        SetText(m_Text_Rank, ZBStringFormat::Format(Text("raid_rank_last"), lPrevRankTo + 1));
        m_bHighlighted = lMyRank > lPrevRankTo;
    } else {
        SetText(m_Text_Rank,
                ZBStringFormat::Format(Text("raid_rank_middle"), lPrevRankTo + 1, reward.rankTo));
        // The lower bound is exclusive and the upper inclusive, so neighbouring brackets never
        // both claim a rank. For ranks 4 to 10 the test is 3 < rank and rank <= 10; rank 3 stays
        // with the bracket before.
        m_bHighlighted = lPrevRankTo < lMyRank && lMyRank <= reward.rankTo;
    }
    // No rank at all highlights nothing, even the open last bracket.
    if (lMyRank <= 0) m_bHighlighted = false;
    setFrame(m_Image_Frame, m_bHighlighted ? m_Color_My : m_color_Normal);
    SetText(m_Text_PigCoin, ZBStringFormat::Format(Text("raid_reward_pigcoin"), reward.pigcoin));
    SetText(m_Text_Doll, ZBStringFormat::Format(Text("raid_reward_doll"), reward.doll_amount));
    SetText(m_Text_PigNose, ZBStringFormat::Format(Text("raid_reward_pignose"), reward.pignose));
}

// --- ranking row ---------------------------------------------------------------------------

void QJWorldRaidUI_Raid_Rank_RankContent::Bind(engine::Binder<QJWorldRaidUI_Raid_Rank_RankContent>& b) {
    using C = QJWorldRaidUI_Raid_Rank_RankContent;
    b.Field("m_Image_Frame", &C::m_Image_Frame);
    b.Field("m_Text_Rank", &C::m_Text_Rank);
    b.Field("m_Text_Nickname", &C::m_Text_Nickname);
    b.Field("m_Text_Damage", &C::m_Text_Damage);
    b.Field("m_Text_PlayCount", &C::m_Text_PlayCount);
    b.Field("m_Color_My", &C::m_Color_My);
}

void QJWorldRaidUI_Raid_Rank_RankContent::InitializeContent() {
    if (engine::Image* i = m_Image_Frame.Get()) m_color_Normal = i->GetColor();
    ClearContent();
}

void QJWorldRaidUI_Raid_Rank_RankContent::ShowContent() { GetObject()->SetActive(m_bHaveContents); }

void QJWorldRaidUI_Raid_Rank_RankContent::HideContent() { GetObject()->SetActive(false); }

void QJWorldRaidUI_Raid_Rank_RankContent::ClearContent() {
    m_bHaveContents = false;
    m_bHighlighted = false;
    HideContent();
}

// Fills the row without showing it; ShowContent does that once the ranking tab is the current one.
void QJWorldRaidUI_Raid_Rank_RankContent::SetContent(const QJWorldRaidUI_UserRank& userRank,
                                                     int64_t lMyRank) {
    m_bHaveContents = true;
    SetText(m_Text_Rank, ZBStringFormat::Format(Text("raid_rank"), userRank.m_lRank));
    SetPlainText(m_Text_Nickname, userRank.m_strNickname);
    SetText(m_Text_Damage, Number(userRank.m_lDamage));
    SetText(m_Text_PlayCount, ZBStringFormat::Format(Text("raid_rank_playcount"), userRank.m_lPlayedCount));
    // An entry that could not be read has rank 0, and so does a player without a rank. The check
    // for a positive rank keeps those two from matching.
    m_bHighlighted = lMyRank > 0 && userRank.m_lRank == lMyRank;
    setFrame(m_Image_Frame, m_bHighlighted ? m_Color_My : m_color_Normal);
}

// --- the window ----------------------------------------------------------------------------

void Rank::Bind(engine::Binder<QJWorldRaidUI_Raid_Rank>& b) {
    b.Field("m_Button_Close", &Rank::m_Button_Close);
    b.Field("m_Button_Tab_Reward", &Rank::m_Button_Tab_Reward);
    b.Field("m_GO_Tab_Reward", &Rank::m_GO_Tab_Reward);
    b.Field("m_Text_Reward", &Rank::m_Text_Reward);
    b.Field("m_Text_RewardDesc", &Rank::m_Text_RewardDesc);
    b.Field("m_Button_Tab_Ranking", &Rank::m_Button_Tab_Ranking);
    b.Field("m_GO_Tab_Ranking", &Rank::m_GO_Tab_Ranking);
    b.Field("m_Text_Ranking", &Rank::m_Text_Ranking);
    b.Field("m_Text_RankingDesc", &Rank::m_Text_RankingDesc);
    b.Field("m_GO_MyRank", &Rank::m_GO_MyRank);
    b.Field("m_Text_MyRanking", &Rank::m_Text_MyRanking);
    b.Field("m_GO_SpecialReward", &Rank::m_GO_SpecialReward);
    b.Field("m_Text_specialreward_desc", &Rank::m_Text_specialreward_desc);
    b.Field("m_Text_Pignose", &Rank::m_Text_Pignose);
    b.Field("m_Text_Pignose_desc", &Rank::m_Text_Pignose_desc);
    b.Field("m_RewardContent", &Rank::m_RewardContent);
    b.Field("m_RankContent", &Rank::m_RankContent);
    b.Field("m_Text_Time", &Rank::m_Text_Time);
    b.Field("m_Text_Refresh", &Rank::m_Text_Refresh);
    b.Field("m_Button_Refresh", &Rank::m_Button_Refresh);
    b.Method("OnButtonClick", &Rank::OnButtonClick);
}

void Rank::OnDestroy() {
    // A subscription number of 0 or more is a live one and -1 means none. The network object may
    // already be gone at this point, and then there is nothing to unsubscribe from.
    if (m_nTimeSubscription >= 0 && QJNetwork_GameData::Instance != nullptr)
        QJNetwork_GameData::Instance->RemoveDeleagetServerTimeChanged(m_nTimeSubscription);
    m_nTimeSubscription = -1;
}

// Can be called again: the rows are cloned only the first time, while later calls just clear them,
// hide the window and go back to the reward tab.
void Rank::InitializeUI() {
    if (!m_bInitialized) {
        m_bInitialized = true;
        // The row placed in the scene serves as row 1 and as the template, so cloning starts at 2
        // and gives kRows rows in total.
        if (QJWorldRaidUI_Raid_Rank_RewardContent* row = m_RewardContent.Get()) {
            m_listRewardContents.push_back(row);
            for (uint32_t n = 2; n <= kRows; ++n)
                if (engine::Object* copy = CloneRow(row->GetObject(), n))
                    m_listRewardContents.push_back(
                        copy->GetComponent<QJWorldRaidUI_Raid_Rank_RewardContent>());
        }
        if (QJWorldRaidUI_Raid_Rank_RankContent* row = m_RankContent.Get()) {
            m_listRankContents.push_back(row);
            for (uint32_t n = 2; n <= kRows; ++n)
                if (engine::Object* copy = CloneRow(row->GetObject(), n))
                    m_listRankContents.push_back(copy->GetComponent<QJWorldRaidUI_Raid_Rank_RankContent>());
        }
        // A copy without the expected component was added as null. Those are dropped here because
        // the loops over both lists use their rows without checking.
        std::erase(m_listRewardContents, nullptr);
        std::erase(m_listRankContents, nullptr);
        ReplaceKey(m_Text_Refresh);
    }
    for (auto* row : m_listRewardContents)
        row->InitializeContent();
    for (auto* row : m_listRankContents)
        row->InitializeContent();
    GetObject()->SetActive(false);
    m_bIsShow = false;
    m_currentMode = eMode::Reward;
}

// The window keeps a plain pointer to the raid row and doesn't own it. The row has to stay alive
// while it is shown here and until a ranking request made for it has been answered.
void Rank::StartUI(IQJWorldRaidUI_Raid_Content* raidContent) {
    if (raidContent == nullptr) return;
    m_current_RaidContent = raidContent;
    // Each start and each end raises the number, so a reply can tell whether it still belongs to
    // the latest call.
    const uint64_t generation = ++m_ulGeneration;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // With this raid's brackets already loaded the window opens within this call; otherwise it
    // waits for the reply below.
    if (net != nullptr && net->FindRaidRewards(raidContent->GetRewardTypeID()) != nullptr) {
        startUI_step2();
        return;
    }
    engine::Handle<Rank> self(this);
    Requests().getraidrewardlist([self, generation](bool) {
        Rank* w = self.Get();
        // The window may have been destroyed, closed or started for another raid while the request
        // was out. In each case this reply must not open it.
        if (w == nullptr || w->m_ulGeneration != generation || w->m_current_RaidContent == nullptr) return;
        const QJNetwork_GameData* n = QJNetwork_GameData::Instance;
        // The outcome is judged by whether the brackets are now there, not by the success flag.
        // Without them the raid is dropped and the second step is not taken.
        if (n != nullptr && n->FindRaidRewards(w->m_current_RaidContent->GetRewardTypeID()) != nullptr)
            w->startUI_step2();
        else
            w->m_current_RaidContent = nullptr;
    });
}

void Rank::startUI_step2() {
    // Starting another raid while the window is open comes through here again. The back button and
    // the time subscription are then already in place and must not be added twice.
    if (!m_bIsShow) {
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance;
            net != nullptr && m_nTimeSubscription < 0) {
            engine::Handle<Rank> self(this);
            m_nTimeSubscription = net->AddDeleagetServerTimeChanged([self] {
                if (Rank* w = self.Get()) w->onServerTimeChanged();
            });
        }
    }
    // Set before the ranking request goes out, because the reply handler redraws only a window
    // marked as shown.
    m_bIsShow = true;
    GetObject()->SetActive(true);
    // Draws the row's stored page first, so the player sees the known ranks while a newer list may
    // still be on its way.
    redraw();
    refreshRanking(false);
    // Sets the refresh button for this raid right away instead of leaving it as the previous raid
    // had it until the next time change.
    onServerTimeChanged();
    const bool big = m_current_RaidContent != nullptr && m_current_RaidContent->IsRaidBig();
    SetText(m_Text_Reward, Text(big ? "RAID_Big_Reward_Title" : "RAID_Small_Reward_Title"));
    SetText(m_Text_RewardDesc, Text(big ? "RAID_Big_Reward_Desc" : "RAID_Small_Reward_Desc"));
    SetText(m_Text_Ranking, Text(big ? "RAID_Big_Rank_Title" : "RAID_Small_Rank_Title"));
    SetText(m_Text_RankingDesc, Text(big ? "RAID_Big_Rank_Desc" : "RAID_Small_Rank_Desc"));
}

void Rank::EndUI() {
    m_current_RaidContent = nullptr;
    // Raised even when the window isn't open yet, so closing during the reward request also keeps
    // its late reply from opening it.
    ++m_ulGeneration;
    if (!m_bIsShow) return;
    m_bIsShow = false;
    GetObject()->SetActive(false);
    if (QJBackButtonManager* m = QJBackButtonManager::Existing(); m != nullptr && m_Button_Close)
        m->RemoveBackButton(m_Button_Close.Get());
    if (m_nTimeSubscription >= 0 && QJNetwork_GameData::Instance != nullptr)
        QJNetwork_GameData::Instance->RemoveDeleagetServerTimeChanged(m_nTimeSubscription);
    m_nTimeSubscription = -1;
}

void Rank::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (sender->Name() == "Button_Close") {
        EndUI();
    } else if (m_Button_Tab_Reward && sender == m_Button_Tab_Reward->GetObject()) {
        changeCurrentMode(eMode::Reward);
    } else if (m_Button_Tab_Ranking && sender == m_Button_Tab_Ranking->GetObject()) {
        changeCurrentMode(eMode::Ranking);
    } else if (m_Button_Refresh && sender == m_Button_Refresh->GetObject()) {
        refreshRanking(true);
    }
}

// Without force, a page younger than m_dResetTime is kept and nothing is sent. The refresh button
// forces a request whatever the page's age.
void Rank::refreshRanking(bool bForceRefresh) {
    IQJWorldRaidUI_Raid_Content* raid = m_current_RaidContent;
    if (raid == nullptr) return;
    QJWorldRaidUI_UserRankPage& page = raid->GetRankingData();
    if (!bForceRefresh && SecondsSince(page.m_dtTime) < m_dResetTime) return;
    SetButtonEnabled(m_Button_Refresh, false);
    // The page counts as fetched from the request on; a failure puts the previous time back so
    // stale data never reads as fresh, while the refresh button keeps its 30 s lock.
    const ZBDateTime previous = page.m_dtTime;
    // Two times with different jobs: m_dtTime is the age of the data, m_dtRequestTime drives the
    // button lock. Setting m_dtTime before the reply also stops a second unforced call from
    // sending the same request again.
    page.m_dtTime = ServerNow();
    page.m_dtRequestTime = page.m_dtTime;
    engine::Handle<Rank> self(this);
    auto done = [self, raid, previous](bool bSuccess, const Dict* reply) {
        Rank* w = self.Get();
        if (w == nullptr) return;
        // The row's page outlives the window's interest in it: fill it whichever raid shows now.
        if (!bSuccess || reply == nullptr) {
            raid->GetRankingData().m_dtTime = previous;
            return;
        }
        fillPage(raid->GetRankingData(), *reply);
        // The page is filled in any case, but the window is redrawn only if it is open and still
        // on this raid; otherwise the data waits for the next opening.
        if (w->m_current_RaidContent == raid && w->m_bIsShow) w->redraw();
    };
    if (raid->IsRaidBig())
        Requests().raidbig_getrank(std::move(done), raid->GetRaidID());
    else
        Requests().raidsmall_getrank(std::move(done), raid->GetRaidID());
}

void Rank::onServerTimeChanged() {
    const IQJWorldRaidUI_Raid_Content* raid = m_current_RaidContent;
    if (raid == nullptr) return;
    // The cast is needed only because GetRankingData isn't const; the page is just read here.
    const QJWorldRaidUI_UserRankPage& page = const_cast<IQJWorldRaidUI_Raid_Content*>(raid)->GetRankingData();
    // Uses the request time, not the data time, so the lock also holds after a failed request has
    // put m_dtTime back.
    SetButtonEnabled(m_Button_Refresh, SecondsSince(page.m_dtRequestTime) >= m_dRefreshTime);
}

// Fills the page of whichever raid is current when it is called, so the reply has to belong to
// that raid. The handler in refreshRanking instead remembers the raid it asked for.
void Rank::onFinishedGetRankPacket(bool bSuccess, const Dict* reply) {
    if (!bSuccess || reply == nullptr || m_current_RaidContent == nullptr) return;
    fillPage(m_current_RaidContent->GetRankingData(), *reply);
    if (m_bIsShow) redraw();
}

// The order matters: the two make calls hide every row and fill the needed ones, and only the mode
// change at the end makes the current tab's rows visible.
void Rank::redraw() {
    makeRewardUI();
    makeRankUI();
    changeCurrentMode(m_currentMode);
}

void Rank::fillPage(QJWorldRaidUI_UserRankPage& page, const Dict& reply) {
    page.m_dtTime = ServerNow();
    // A reply without the list leaves the stored entries alone, while an empty list clears them.
    if (const Dict* list = R::FindList(reply, "rankList")) {
        page.m_bHaveRanks = true;
        page.m_aUserRank.clear();
        page.m_aUserRank.reserve(list->size());
        for (const Dict& e : *list) {
            QJWorldRaidUI_UserRank entry;
            if (e.is_object()) {
                entry.m_lRank = R::GetInt64(e, "rank");
                if (const auto it = e.find("nickname"); it != e.end() && it->is_string())
                    entry.m_strNickname = it->get<std::string>();
                entry.m_lDamage = R::GetInt64(e, "total_damage");
                entry.m_lPlayedCount = R::GetInt64(e, "total_played_count");
            } else {
                R::LogErrorOnce("rankList", "fillPage error : a ranking entry is not a dictionary");
            }
            // An unreadable entry is still added, with its default values, so the entries after it
            // keep their places in the list.
            page.m_aUserRank.push_back(std::move(entry));
        }
    }
    // When the reply has no rank for the player, the one already stored stays.
    if (R::Has(reply, "myRank")) page.m_lMyRank = R::GetInt64(reply, "myRank");
}

void Rank::makeRewardUI() {
    for (auto* row : m_listRewardContents)
        row->ClearContent();
    IQJWorldRaidUI_Raid_Content* raid = m_current_RaidContent;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (raid == nullptr || net == nullptr) return;
    const QJWorldRaidUI_UserRankPage& page = raid->GetRankingData();
    // Before the first fetch the rank counts as 0, so the brackets are drawn but none is
    // highlighted.
    const int64_t myRank = page.m_dtTime.IsMinValue() ? 0 : page.m_lMyRank;
    const std::vector<QJNetwork_GameData::cRaidReward>* rewards =
        net->FindRaidRewards(raid->GetRewardTypeID());
    if (rewards == nullptr) return;
    // Brackets beyond the available rows are logged and left out; the window doesn't grow to fit
    // them.
    if (rewards->size() > m_listRewardContents.size())
        R::LogErrorOnce("rankreward", "makeRewardUI error : " + std::to_string(rewards->size()) +
                                          " reward brackets, the window shows " +
                                          std::to_string(m_listRewardContents.size()));
    // Starting at 0 makes the first bracket begin at rank 1. The brackets have to come in rising
    // order with the open one last, since each row takes its first rank from the one before: 1, 3,
    // 0 passes on 0, 1, 3.
    int64_t prev = 0;
    for (size_t i = 0; i < rewards->size() && i < m_listRewardContents.size(); ++i) {
        m_listRewardContents[i]->SetContent((*rewards)[i], prev, myRank);
        prev = (*rewards)[i].rankTo;
    }
}

void Rank::makeRankUI() {
    // Everything is emptied before the early returns below, so a raid without ranks never shows
    // those of the raid before it.
    SetText(m_Text_MyRanking, "");
    SetText(m_Text_Time, "");
    for (auto* row : m_listRankContents)
        row->ClearContent();
    SetActive(m_GO_MyRank, false);
    IQJWorldRaidUI_Raid_Content* raid = m_current_RaidContent;
    if (raid == nullptr) return;
    // The special-reward block holds the small raids' note or the big raids' pig-nose share.
    const bool big = raid->IsRaidBig();
    for (const auto* h : {&m_Text_Pignose, &m_Text_Pignose_desc})
        if (engine::Text* t = h->Get()) t->GetObject()->SetActive(big);
    if (engine::Text* t = m_Text_specialreward_desc.Get()) t->GetObject()->SetActive(!big);
    const QJWorldRaidUI_UserRankPage& page = raid->GetRankingData();
    // A page that was never fetched has no ranks and no time worth showing. The special-reward
    // texts have already been switched above, so they fit the raid type even then.
    if (page.m_dtTime.IsMinValue()) return;
    if (page.m_lMyRank > 0) {
        SetText(m_Text_MyRanking, ZBStringFormat::Format(Text("raid_rank_myrank"), page.m_lMyRank));
        SetActive(m_GO_MyRank, true);
    }
    if (page.m_aUserRank.size() > m_listRankContents.size())
        R::LogErrorOnce("rankList", "makeRankUI error : " + std::to_string(page.m_aUserRank.size()) +
                                        " ranking entries, the window shows " +
                                        std::to_string(m_listRankContents.size()));
    for (size_t i = 0; i < page.m_aUserRank.size() && i < m_listRankContents.size(); ++i)
        m_listRankContents[i]->SetContent(page.m_aUserRank[i], page.m_lMyRank);
    if (!raid->IsRaidBig()) {
        // The note is at full strength on the player's own raid and faded on raids of others.
        if (engine::Text* t = m_Text_specialreward_desc.Get())
            t->SetAlpha(raid->IsMyRaidSmall() ? 1.0f : 0.3f);
    } else {
        const int64_t damage = raid->GetMyTotalDamage();
        const int64_t pool = raid->GetTotalPigNose();
        const int64_t maxHP = raid->GetMaxHP();
        // A pool of 1,000, damage of 2,500 and a maximum of 10,000 give 2,500,000 / 10,000, a
        // share of 250 and 25 percent. Multiplying as float also avoids the overflow a 64-bit
        // integer product could have. Fractions of the share are cut off, not rounded.
        if (damage > 0) {
            // In single precision, in this order; a zero maximum saturates instead of being undefined.
            const int64_t share = ZBRound::TruncToInt64(
                static_cast<float>(pool) * static_cast<float>(damage) / static_cast<float>(maxHP));
            const float percent = static_cast<float>(damage) * 100.0f / static_cast<float>(maxHP);
            SetText(m_Text_Pignose, ZBStringFormat::Format(Text("raid_reward_damagepignose"), share));
            SetText(m_Text_Pignose_desc,
                    ZBStringFormat::Format(Text("raid_reward_damagepignose_desc"), pool, percent));
        } else {
            // Without damage the share is a plain 0 and no division takes place, but the pool is
            // still named.
            SetText(m_Text_Pignose, ZBStringFormat::Format(Text("raid_reward_damagepignose"), 0));
            SetText(m_Text_Pignose_desc,
                    ZBStringFormat::Format(Text("raid_reward_damagepignose_desc"), pool, 0));
        }
    }
    SetText(m_Text_Time, ZBStringFormat::Format(Text("rank_time"), page.m_dtTime));
}

void Rank::changeCurrentMode(eMode mode) {
    // Remembered so that redraw can restore the tab: a ranking reply arriving late doesn't move
    // the player off the one they chose. Closing the window doesn't reset it either.
    m_currentMode = mode;
    if (mode == eMode::Ranking)
        setMode_Ranking();
    else
        setMode_reward();
}

void Rank::setMode_reward() {
    if (ZBButton* b = m_Button_Tab_Reward.Get()) b->SetButtonNormalOn(true);
    if (ZBButton* b = m_Button_Tab_Ranking.Get()) b->SetButtonNormalOn(false);
    SetActive(m_GO_Tab_Reward, true);
    // The special-reward block belongs to this tab only, although makeRankUI writes its texts.
    SetActive(m_GO_SpecialReward, true);
    SetActive(m_GO_Tab_Ranking, false);
    for (auto* row : m_listRewardContents)
        row->ShowContent();
    // Hiding keeps a row's content and its filled mark, so changing back to the ranking tab needs
    // no new drawing.
    for (auto* row : m_listRankContents)
        row->HideContent();
}

// Mirror of setMode_reward. Both set every tab object, button and row, so either can be called
// from any state, including twice in a row.
void Rank::setMode_Ranking() {
    if (ZBButton* b = m_Button_Tab_Reward.Get()) b->SetButtonNormalOn(false);
    if (ZBButton* b = m_Button_Tab_Ranking.Get()) b->SetButtonNormalOn(true);
    SetActive(m_GO_Tab_Reward, false);
    SetActive(m_GO_SpecialReward, false);
    SetActive(m_GO_Tab_Ranking, true);
    for (auto* row : m_listRewardContents)
        row->HideContent();
    for (auto* row : m_listRankContents)
        row->ShowContent();
}
