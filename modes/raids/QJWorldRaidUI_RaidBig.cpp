/*
 * Shows the big raids as a list of rows and runs their attack, reward and ranking buttons. The tab
 * requests the list from the server, fills one row per valid record and passes clock ticks on to
 * the rows. A row keeps the state of its raid and a single target time, whose meaning depends on
 * whether the raid is waiting, running or over. Rows reach back through their owner to start a
 * fight, show a reward or force a new list. The attacks left in all rows are summed for the
 * lobby's counter, which has to be refreshed whenever a row's count changes.
 */
#include "modes/raids/QJWorldRaidUI_RaidBig.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"

ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_RaidBig);
ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_RaidBig_Content);

namespace {

using namespace QJWorldRaidUI_Util;
using R = QJNetwork_Reply;
using Tab = QJWorldRaidUI_RaidBig;
using Row = QJWorldRaidUI_RaidBig_Content;
using Manager = QJParallelVuzezuzoManager;

// Length of one attack window: 43200 seconds, added to a row's target time each time it rolls
// over.
constexpr double kWindowSeconds = 12.0 * 3600.0;

// Null while there is no manager or its common UI is not set, so callers test the result before
// use.
QJParallelVuzezuzoUI_Common* lobby() {
    Manager* m = Manager::Instance;
    return m != nullptr ? m->m_UI_Common.Get() : nullptr;
}

// Reports an unreadable date under its key and returns false. setContent ignores the result and
// goes on with the rest of the record.
bool readTime(const Row::Dict& d, const char* key, ZBDateTime& out) {
    if (ParseServerTime(R::GetString(d, key), out)) return true;
    R::LogErrorOnce(key, std::string("setContent error : \"") + key + "\" is not a date-time");
    return false;
}

}  // namespace

// --- the row -------------------------------------------------------------------------------

void Row::Bind(engine::Binder<QJWorldRaidUI_RaidBig_Content>& b) {
    b.Field("m_Text_Level", &Row::m_Text_Level);
    b.Field("m_Text_Name", &Row::m_Text_Name);
    b.Field("m_Image_Profile", &Row::m_Image_Profile);
    b.Field("m_Text_CurHP", &Row::m_Text_CurHP);
    b.Field("m_Text_MaxHP", &Row::m_Text_MaxHP);
    b.Field("m_Image_HPBar", &Row::m_Image_HPBar);
    b.Field("m_Text_TotalUser", &Row::m_Text_TotalUser);
    b.Field("m_Text_MyPlayCount", &Row::m_Text_MyPlayCount);
    b.Field("m_Text_MyTotalDamage", &Row::m_Text_MyTotalDamage);
    b.Field("m_Text_EnterReward", &Row::m_Text_EnterReward);
    b.Field("m_Text_TimeDescription", &Row::m_Text_TimeDescription);
    b.Field("m_Button_StartRaidBig", &Row::m_Button_StartRaidBig);
    b.Field("m_Text_StartButton", &Row::m_Text_StartButton);
    b.Field("m_Text_StartButton_Count", &Row::m_Text_StartButton_Count);
    b.Field("m_Text_RewardButton", &Row::m_Text_RewardButton);
    b.Method("OnButtonClick", &Row::OnButtonClick);
}

// Hidden rows, finished raids and raids still waiting to start count as zero, so the tab can sum
// over its whole row list, including rows kept for reuse. A running raid with one attack played
// returns 2.
int64_t Row::GetRemainPlayableCount() const {
    if (!m_bShowing || !m_bAlive || m_bWaitStart) return 0;
    return kAttacksPerWindow - m_lCurrentPlayedCount;
}

void Row::StartUI(const Dict& dictRaid) {
    GetObject()->SetActive(true);
    // Must be set before setContent, which ends in OnTimeChanged; that call returns at once for a
    // row that is not showing, and the button and time texts would stay unset.
    m_bShowing = true;
    SetText(m_Text_StartButton, Text("RAIDBIG_start"));
    SetText(m_Text_RewardButton, Text("RAIDBIG_reward"));
    setContent(dictRaid);
}

void Row::EndUI() {
    GetObject()->SetActive(false);
    m_bShowing = false;
}

// Copies one server record into the row and redraws it. Rows are reused for other raids, so each
// field is written again, with a fallback where the record may lack the key: 100 and 1 for the two
// play rewards.
void Row::setContent(const Dict& d) {
    m_lRaidID = R::GetInt64(d, "id");
    m_strName = R::GetString(d, "name");
    m_uiBGID = static_cast<uint32_t>(R::GetInt64(d, "bg_id"));
    m_uiMonsterID = static_cast<uint32_t>(R::GetInt64(d, "monster_id"));
    m_lLevel = R::GetInt64(d, "level");
    m_lHPMax = R::GetInt64(d, "hp_max");
    m_lHPCurrent = R::GetInt64(d, "hp_current");
    m_lPlayedUser = R::GetInt64(d, "played_user");
    m_lRewardTypeID = R::GetInt64(d, "reward_type_id");
    m_lRaidType = R::GetInt64(d, "raid_type");
    m_lMyTotalPlayedCount = R::GetInt64(d, "my_total_played_count");
    m_lMyTotalDamage = R::GetInt64(d, "my_total_damage");
    m_lPlayReward_DedudAvudo =
        R::Has(d, "playreward_dedudavudo") ? R::GetInt64(d, "playreward_dedudavudo") : 100;
    m_lPlayReward_RaidToken = R::Has(d, "playreward_raidtoken") ? R::GetInt64(d, "playreward_raidtoken") : 1;
    m_TotalPigNose = R::GetInt64(d, "total_pignose");
    m_bAlive = R::GetBool(d, "alive");
    m_bWaitStart = false;
    // Cleared first, so that a date that fails to parse cannot leave the previous raid's time in
    // place.
    m_dtTime = ZBDateTime();
    if (m_bAlive) {
        m_lCurrentPlayedCount = R::GetInt64(d, "cur_played_count");
        // The target time has three meanings: the start for a living raid that has a start time,
        // the next refill for one without, and the end of the reward period for a dead raid.
        // OnTimeChanged tells them apart by m_bAlive and m_bWaitStart.
        if (R::Has(d, "starttime")) {
            m_bWaitStart = true;
            readTime(d, "starttime", m_dtTime);
        } else {
            readTime(d, "next_refilltime", m_dtTime);
        }
    } else {
        m_lCurrentPlayedCount = 0;
        readTime(d, "end_rewardtime", m_dtTime);
    }
    // Ranking data belongs to the raid the row showed before and must not carry over to the new
    // one.
    m_RankingData.ClearData();
    setContentUI();
}

void Row::setContentUI() {
    SetText(m_Text_Level, ZBStringFormat::Format(Text("RAIDBIG_level"), m_lLevel));
    SetPlainText(m_Text_Name, m_strName);
    if (engine::Image* i = m_Image_Profile.Get())
        i->SetSprite(LoadPortrait(*GetObject()->GetWorld(), m_uiBGID, m_uiMonsterID));
    SetText(m_Text_CurHP, Number(m_lHPCurrent));
    SetText(m_Text_MaxHP, Number(m_lHPMax));
    if (engine::Image* i = m_Image_HPBar.Get()) i->SetFillAmount(Fill(m_lHPCurrent, m_lHPMax));
    SetText(m_Text_TotalUser, ZBStringFormat::Format(Text("RAIDBIG_totaluser"), m_lPlayedUser));
    SetText(m_Text_MyPlayCount, ZBStringFormat::Format(Text("RAIDBIG_playcount"), m_lMyTotalPlayedCount));
    // The share of the raid's health as a percentage: 250 damage of 1000 gives 25. The casts come
    // before the division, since integers would give 0 here.
    SetText(m_Text_MyTotalDamage, ZBStringFormat::Format(Text("RAIDBIG_totaldamage"), m_lMyTotalDamage,
                                                         static_cast<float>(m_lMyTotalDamage) /
                                                             static_cast<float>(m_lHPMax) * 100.0f));
    SetText(m_Text_EnterReward, ZBStringFormat::Format(Text("RAIDBIG_EnterReward"), m_lPlayReward_DedudAvudo,
                                                       m_lPlayReward_RaidToken));
    // Fills in the button and the time text. It can also hide the row again at once, when a dead
    // raid's reward time has already run out.
    OnTimeChanged();
}

// Advances the row to the current server time and redraws its button and countdown. Returns true
// only when a new attack window began, which tells the tab that the lobby's total is out of date.
// A dead raid whose reward time is over hides itself and returns false.
bool Row::OnTimeChanged() {
    if (!m_bShowing) return false;
    double remaining = (m_dtTime - ServerNow()).TotalSeconds();
    bool bRolled = false;
    if (remaining <= 0.0) {
        if (!m_bAlive) {
            EndUI();
            return false;
        }
        // A start or a refill: the window's three attacks come back and the next one ends in 12 h.
        m_bWaitStart = false;
        // Counts from the old target instead of from now, so late ticks do not shift the schedule:
        // a refill due at 10:00 and noticed at 10:00:05 sets 22:00, with 43195 seconds left. One
        // call adds one window; a target more than 12 hours old catches up over later calls.
        m_dtTime = m_dtTime.AddSeconds(kWindowSeconds);
        remaining = (m_dtTime - ServerNow()).TotalSeconds();
        m_lCurrentPlayedCount = 0;
        bRolled = true;
    }
    ZBButton* start = m_Button_StartRaidBig.Get();
    const auto show = [](const engine::Handle<engine::Text>& h, bool on) {
        if (engine::Text* t = h.Get()) t->GetObject()->SetActive(on);
    };
    std::string prefix;
    if (m_bAlive) {
        show(m_Text_StartButton, true);
        show(m_Text_StartButton_Count, true);
        show(m_Text_RewardButton, false);
        if (m_bWaitStart) {
            SetText(m_Text_StartButton_Count, Text("RAIDBIG_wait"));
            if (start != nullptr) start->SetButtonEnableDisable(false);
        } else {
            const int64_t left = kAttacksPerWindow - m_lCurrentPlayedCount;
            SetText(m_Text_StartButton_Count, ZBStringFormat::Format(Text("RAIDBIG_start_count"), left));
            // Disabled once the window's attacks are used up; the next rollover sets the count to
            // 0 and enables it again.
            if (start != nullptr) start->SetButtonEnableDisable(m_lCurrentPlayedCount < kAttacksPerWindow);
        }
        if (start != nullptr) start->SetButtonNormalOn(false);
        prefix = Text("RAIDBIG_remaintime");
    } else {
        show(m_Text_StartButton, false);
        show(m_Text_StartButton_Count, false);
        show(m_Text_RewardButton, true);
        // The same button claims the reward of a dead raid, so here it is enabled whatever the
        // attack count.
        if (start != nullptr) {
            start->SetButtonEnableDisable(true);
            start->SetButtonNormalOn(true);
        }
        prefix = Text("RAIDBIG_rewardtime");
    }
    SetText(m_Text_TimeDescription, prefix + ZBMath::ToFullStringFromSecond(static_cast<float>(remaining)));
    return bRolled;
}

void Row::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (m_Button_StartRaidBig && sender == m_Button_StartRaidBig->GetObject()) {
        // One button sends two requests: an attack while the raid lives and a reward claim once it
        // is dead. The choice follows the last record received, not a fresh query.
        if (m_bAlive) {
            Requests().raidbig_attack(ReplyTo(this, &Row::onFinishedAttackPacket), m_lRaidID,
                                      Manager::GetRaidCostumeString(false));
        } else {
            Requests().raidbig_getreward(ReplyTo(this, &Row::onFinishedGetRewardPacket), m_lRaidID);
        }
    } else if (sender->Name() == "Button_Rank") {
        if (m_owner != nullptr)
            if (QJWorldRaidUI_Raid_Rank* rank = m_owner->m_Raid_Rank.Get()) rank->StartUI(this);
    }
}

// Handles the answer to an attack request. A granted attack starts the fight and is counted
// locally; the other callback forces a new list, which replaces the row's state with the server's.
void Row::onFinishedAttackPacket(bool bSuccess, const Dict* reply) {
    OnRowReply(
        bSuccess, reply, "RAIDBIG_startfail",
        [this](const Dict& granted) {
            // The playing data is filled from this row and the reply before the manager is told
            // that the game starts.
            if (m_owner != nullptr) m_owner->MakeRaidBigAttackData(*this, granted);
            if (Manager* m = Manager::Instance) m->OnRaidGameStart();
            // Counted here without waiting for a new list, so the lobby total drops at once, for
            // example from 3 to 2. The row's own text follows at its next OnTimeChanged.
            m_lCurrentPlayedCount += 1;
            if (m_owner != nullptr) m_owner->ShowButtonRaidBigCount();
        },
        [this] {
            if (m_owner != nullptr) m_owner->CheckServer(true);
        });
}

void Row::onFinishedGetRewardPacket(bool bSuccess, const Dict* reply) {
    OnRowReply(
        bSuccess, reply, "RAIDBIG_rewardfail", [this](const Dict& granted) { applyReward(granted); },
        [this] {
            if (m_owner != nullptr) m_owner->CheckServer(true);
        });
}

// Books a claimed reward and hands the result to the tab for display. Dolls are added only if the
// reply has the first ID, the table ID and the count together.
void Row::applyReward(const Dict& reply) {
    ApplyRewardTotals(reply);
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    uint32_t dollTableID = 0;
    uint64_t dollCount = 0;
    if (R::Has(reply, "addedDollID") && R::Has(reply, "addedDollTableID") &&
        R::Has(reply, "addedDollCount")) {
        const uint64_t first = R::GetUInt64(reply, "addedDollID");
        dollTableID = R::GetUInt32(reply, "addedDollTableID");
        dollCount = R::GetUInt64(reply, "addedDollCount");
        QJNetwork_GameDataEquip* equip = net != nullptr ? net->EquipData() : nullptr;
        // A count past any real reward is a broken reply: it adds nothing rather than
        // filling the inventory.
        constexpr uint64_t kMaxDollsPerReward = 1000;
        if (dollCount > kMaxDollsPerReward) {
            R::LogErrorOnce("addedDollCount", "onFinishedGetRewardPacket error : " +
                                                  std::to_string(dollCount) + " dolls in one reward");
            dollCount = 0;
        }
        // The dolls take consecutive IDs from the first one: ID 500 with a count of 3 adds 500,
        // 501 and 502. Without equipment data nothing is added, but the result panel still shows
        // the count.
        for (uint64_t i = 0; equip != nullptr && i < dollCount; ++i)
            equip->AddDoll(first + i, dollTableID, 0);
    }
    // A reply without a rank is shown as rank 999.
    const int64_t rank = R::Has(reply, "myRank") ? R::GetInt64(reply, "myRank") : 999;
    const int64_t pignose = R::GetInt64(reply, "addedPignose");
    const int64_t pigcoin = R::GetInt64(reply, "addedPigcoin");
    if (m_owner != nullptr)
        m_owner->ShowRewardResult(m_lLevel, m_strName, rank, pignose, pigcoin, dollTableID, dollCount);
}

// --- the tab -------------------------------------------------------------------------------

void Tab::Bind(engine::Binder<QJWorldRaidUI_RaidBig>& b) {
    b.Field("m_Content", &Tab::m_Content);
    b.Field("m_RT_RefreshList", &Tab::m_RT_RefreshList);
    b.Field("m_Button_Refresh", &Tab::m_Button_Refresh);
    b.Field("m_Text_ButtonRefresh", &Tab::m_Text_ButtonRefresh);
    b.Field("m_Raid_Rank", &Tab::m_Raid_Rank);
    b.Field("m_GO_Result", &Tab::m_GO_Result);
    b.Field("m_Text_Result_Title", &Tab::m_Text_Result_Title);
    b.Field("m_Text_Result_Name", &Tab::m_Text_Result_Name);
    b.Field("m_Text_Result_Rank", &Tab::m_Text_Result_Rank);
    b.Field("m_Text_Result_Pignose", &Tab::m_Text_Result_Pignose);
    b.Field("m_Text_Result_Pigcoin", &Tab::m_Text_Result_Pigcoin);
    b.Field("m_GO_Result_Doll", &Tab::m_GO_Result_Doll);
    b.Field("m_Image_Result_Doll", &Tab::m_Image_Result_Doll);
    b.Field("m_Text_Result_Doll", &Tab::m_Text_Result_Doll);
    b.Field("m_GO_BalloonInfo", &Tab::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &Tab::m_Button_BalloonClose);
    b.Field("m_Text_BalloonInfo", &Tab::m_Text_BalloonInfo);
    b.Method("OnButtonClick", &Tab::OnButtonClick);
}

// Puts the tab into its resting state: m_Content, the row handed to GrowRows later, is hidden
// along with the result panel and the help balloon.
void Tab::InitializeUI() {
    if (Row* t = m_Content.Get()) t->GetObject()->SetActive(false);
    SetActive(m_GO_Result, false);
    ReplaceKey(m_Text_ButtonRefresh);
    if (QJWorldRaidUI_Raid_Rank* rank = m_Raid_Rank.Get()) rank->InitializeUI();
    SetActive(m_GO_BalloonInfo, false);
    m_bBalloonShown = false;
    SetText(m_Text_BalloonInfo, Text("HELP_RaidBig"));
}

// Opens the tab with no old result or balloon left on screen. Unless forced, it asks for a new
// list only when the last one has aged past m_dResetTime; until then the rows already filled are
// shown again.
void Tab::StartUI(bool bForceRefresh) {
    GetObject()->SetActive(true);
    SetActive(m_GO_Result, false);
    HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    CheckServer(bForceRefresh);
}

void Tab::EndUI() {
    if (QJWorldRaidUI_Raid_Rank* rank = m_Raid_Rank.Get()) rank->EndUI();
    GetObject()->SetActive(false);
    HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
}

// Two separate waits use m_dtCheckTime: m_dResetTime limits unforced requests here, and
// m_dRefreshTime decides in OnTimeChanged when the refresh button works again.
void Tab::CheckServer(bool bForceRefresh) {
    if (!bForceRefresh && SecondsSince(m_dtCheckTime) < m_dResetTime) return;
    // Stamped before the request goes out, so that reopening the tab while the answer is pending
    // does not send another one.
    m_dtCheckTime = ServerNow();
    SetButtonEnabled(m_Button_Refresh, false);
    Requests().raidbig_getlist(ReplyTo(this, &Tab::onFinishedGetList));
    if (QJParallelVuzezuzoUI_Common* l = lobby()) l->SetRaidBigCount("", false);
}

void Tab::onFinishedGetList(bool bSuccess, const Dict* reply) {
    // Stamped again, on failure too, so both waits run from the answer and not from the request.
    m_dtCheckTime = ServerNow();
    // All rows are hidden first because the new list may be shorter: with five rows and two
    // records, the last three stay hidden. After a failed reply the list stays empty and the
    // lobby's count stays blank, as CheckServer left it.
    for (Row* r : m_listContents)
        r->EndUI();
    if (!bSuccess || reply == nullptr) return;
    const Dict* list = R::FindList(*reply, "result");
    if (list == nullptr) return;
    makeListContentsCount(list->size());
    size_t i = 0;
    for (const Dict& record : *list) {
        // Stops if there are fewer rows than records.
        if (i >= m_listContents.size()) break;
        if (!record.is_object()) {
            R::LogErrorOnce("result", "raidbig_getlist error : a raid record is not a dictionary");
            continue;
        }
        // The index moves only for a valid record, so a bad one leaves no gap: with the second of
        // three records broken, the first and third fill rows 0 and 1.
        m_listContents[i++]->StartUI(record);
    }
    ShowButtonRaidBigCount();
}

void Tab::makeListContentsCount(size_t nCount) {
    // The callback gives a row its owner, which it needs to open the ranking, show a reward or ask
    // for a refresh, and leaves it hidden until a record fills it.
    GrowRows(m_listContents, m_Content.Get(), nCount, m_RT_RefreshList.Get(), [this](Row& row) {
        row.SetOwner(this);
        row.EndUI();
    });
}

void Tab::OnTimeChanged() {
    bool bRolled = false;
    for (Row* r : m_listContents)
        bRolled = r->OnTimeChanged() || bRolled;
    if (bRolled) ShowButtonRaidBigCount();
    SetButtonEnabled(m_Button_Refresh, SecondsSince(m_dtCheckTime) >= m_dRefreshTime);
}

// Sums the attacks left over all rows for the lobby: rows with 2, 0 and 3 left give 5. The second
// argument is false when nothing is left to play.
void Tab::ShowButtonRaidBigCount() {
    int64_t total = 0;
    for (const Row* r : m_listContents)
        total += r->GetRemainPlayableCount();
    if (QJParallelVuzezuzoUI_Common* l = lobby())
        l->SetRaidBigCount(ZBStringFormat::Format(Text("RAIDBIG_start_count"), total), total > 0);
}

void Tab::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (m_Button_Refresh && sender == m_Button_Refresh->GetObject()) {
        // Forced, so m_dResetTime does not apply; pressing too often is held back by the button
        // being disabled until m_dRefreshTime has passed.
        CheckServer(true);
    } else if (sender->Name() == "Result") {
        SetActive(m_GO_Result, false);
    } else if (sender->Name() == "Button_Help") {
        ShowHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    } else if (m_Button_BalloonClose && sender == m_Button_BalloonClose->GetObject()) {
        HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    }
}

void Tab::ShowRewardResult(int64_t lLevel, const std::string& strName, int64_t lRank, int64_t lPignose,
                           int64_t lPigcoin, uint32_t uiDollTableID, uint64_t lDollCount) {
    SetActive(m_GO_Result, true);
    SetRewardHeader(m_Text_Result_Title, m_Text_Result_Name, m_Text_Result_Rank, "RAIDREWARD_Big", lLevel,
                    strName, lRank);
    SetText(m_Text_Result_Pignose, ZBStringFormat::Format(Text("RAIDREWARD_Pignose"), lPignose));
    SetText(m_Text_Result_Pigcoin, ZBStringFormat::Format(Text("RAIDREWARD_Pigcoin"), lPigcoin));
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Doll* dolls = tables != nullptr ? tables->DollTable() : nullptr;
    // Table ID 0 stands for a reward without a doll and is not looked up.
    const auto* doll =
        dolls != nullptr && uiDollTableID != 0 ? dolls->GetDollTableData(uiDollTableID) : nullptr;
    // The doll part needs both a known table entry and a count above zero, so a count that
    // applyReward rejected and set to 0 hides it as well.
    if (doll != nullptr && lDollCount != 0) {
        SetActive(m_GO_Result_Doll, true);
        SetText(m_Text_Result_Doll, ZBStringFormat::Format(Text("RAIDREWARD_Doll"),
                                                           Text(std::string(doll->m_TEXT_NAME)), lDollCount));
        if (engine::Image* i = m_Image_Result_Doll.Get())
            i->SetSprite(LoadFace(*GetObject()->GetWorld(), doll->m_FACE_ID, doll->m_COSTUME_SLOT_ID));
    } else {
        SetActive(m_GO_Result_Doll, false);
    }
    // Fetches the list again so that the claimed raid's row is brought up to date. It comes last
    // because strName refers to the row's own name, which a new record overwrites.
    CheckServer(true);
}

// Called by a row when its attack is granted. Passes the row's raid, the server's reply and the
// world's random source to the manager's playing data; without a manager it does nothing.
void Tab::MakeRaidBigAttackData(const Row& row, const Dict& reply) {
    Manager* m = Manager::Instance;
    if (m == nullptr) return;
    m->GetRaidPlayingData().Fill(Manager::eRaidType::RaidBig,
                                 AttackedRaidOf<Manager::cRaidPlayingData::stAttackedRaid>(row), reply, false,
                                 GetObject()->GetWorld()->GetRandom());
}
