/*
 * Runs the small-raid tab: one row for the player's own raid and a growing set of rows for the
 * others, with Tab and Row as short aliases of the two components. CheckServer leads to the list
 * request, onFinishedGetList hands the records to the rows, and sortContentList hides those the
 * chosen filter leaves out. A row sends its own attack and reward requests, and their replies lead
 * through m_owner to a battle, a result panel or a fresh list. Tab::OnTimeChanged drives the
 * countdowns and has to be called regularly. The player's totals live in QJNetwork_GameData, which
 * both components read and update.
 */
#include "modes/raids/QJWorldRaidUI_RaidSmall.h"

#include <algorithm>

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"

ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_RaidSmall);
ENGINE_REGISTER_COMPONENT(QJWorldRaidUI_RaidSmall_Content);

namespace {

using namespace QJWorldRaidUI_Util;
using R = QJNetwork_Reply;
using Tab = QJWorldRaidUI_RaidSmall;
using Row = QJWorldRaidUI_RaidSmall_Content;
using Manager = QJParallelVuzezuzoManager;
using Macro = QJUI_CheckMacro;

// Null when there is no manager or it has no lobby UI, so callers test the result.
QJParallelVuzezuzoUI_Common* lobby() {
    Manager* m = Manager::Instance;
    return m != nullptr ? m->m_UI_Common.Get() : nullptr;
}

// Looked up anew on each call, so no pointer to a vanished panel is kept. Null when the common UI,
// the panel object or its component is missing.
Macro* checkMacro() {
    QJCommonUI* common = QJCommonUI::Instance;
    engine::Object* o = common != nullptr ? common->m_CheckMacroUI.Get() : nullptr;
    return o != nullptr ? o->GetComponent<Macro>() : nullptr;
}

}  // namespace

// --- the row -------------------------------------------------------------------------------

void Row::Bind(engine::Binder<QJWorldRaidUI_RaidSmall_Content>& b) {
    b.Field("m_IsMyContent", &Row::m_IsMyContent);
    b.Field("m_GO_NotifyDiscover", &Row::m_GO_NotifyDiscover);
    b.Field("m_GO_Discovered", &Row::m_GO_Discovered);
    b.Field("m_GO_Opened", &Row::m_GO_Opened);
    b.Field("m_GO_Finished", &Row::m_GO_Finished);
    b.Field("m_Button_OpenRaid", &Row::m_Button_OpenRaid);
    b.Field("m_Text_Level", &Row::m_Text_Level);
    b.Field("m_Text_MonsterName", &Row::m_Text_MonsterName);
    b.Field("m_Text_Name", &Row::m_Text_Name);
    b.Field("m_Image_Profile", &Row::m_Image_Profile);
    b.Field("m_Text_CurHP", &Row::m_Text_CurHP);
    b.Field("m_Text_MaxHP", &Row::m_Text_MaxHP);
    b.Field("m_Image_HPBar", &Row::m_Image_HPBar);
    b.Field("m_Text_RemainTime", &Row::m_Text_RemainTime);
    b.Field("m_Text_TotalUser", &Row::m_Text_TotalUser);
    b.Field("m_Text_MyPlayCount", &Row::m_Text_MyPlayCount);
    b.Field("m_Text_MyTotalDamage", &Row::m_Text_MyTotalDamage);
    b.Field("m_Text_MyTotalDamage_Value", &Row::m_Text_MyTotalDamage_Value);
    b.Field("m_Button_UseToken", &Row::m_Button_UseToken);
    b.Field("m_Text_UseToken_Token", &Row::m_Text_UseToken_Token);
    b.Field("m_Button_UseStone", &Row::m_Button_UseStone);
    b.Field("m_Text_NeedStone_Token", &Row::m_Text_NeedStone_Token);
    b.Field("m_Text_NeedStone_Stone", &Row::m_Text_NeedStone_Stone);
    b.Field("m_Button_Reward", &Row::m_Button_Reward);
    b.Method("OnButtonClick", &Row::OnButtonClick);
}

// m_strName keeps the bare name from the server and the text pattern is put around it here; the
// reward panel is given the bare name instead.
std::string Row::GetRaidName() const { return ZBStringFormat::Format(Text("RAIDSMALL_founder"), m_strName); }

// A null record means there is no raid to show, which for the own row is a normal state drawn as a
// notice. The id and the player's totals are zeroed so that nothing of the previous raid stays in
// them. m_bShowing has to be set before setContent, because that ends in OnTimeChanged, which
// ignores a row that is not showing and may itself hide the row or turn it back into a notice.
void Row::StartUI(const Dict* record) {
    GetObject()->SetActive(true);
    m_bShowing = true;
    m_bShowingRaidData = false;
    m_lRaidID = 0;
    m_lMyTotalPlayedCount = 0;
    m_lMyTotalDamage = 0;
    if (m_IsMyContent) {
        bool notify = false, discovered = false, opened = false, finished = false;
        if (record != nullptr) {
            opened = true;
        } else if (const QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
            // A non-zero level wins over the daily count: level 5 with 3 of 3 used shows
            // discovered. At level 0, 2 of 3 shows notify and 3 of 3 shows finished.
            if (net->crackpiece_lv() != 0)
                discovered = true;
            else if (net->crackpiece_today() < net->crackpiece_max_perday())
                notify = true;
            else
                finished = true;
        } else {
            finished = true;
        }
        SetActive(m_GO_NotifyDiscover, notify);
        SetActive(m_GO_Discovered, discovered);
        SetActive(m_GO_Opened, opened);
        SetActive(m_GO_Finished, finished);
        fitOwnRowHeight(opened);
    }
    if (record == nullptr) return;
    m_bShowingRaidData = true;
    setContent(*record);
}

void Row::fitOwnRowHeight(bool bOpened) {
    // A notice needs a line or a button: the list's other raids come up under it.
    constexpr float kNoticeHeight = 120.0f;
    engine::LayoutElement* e = GetObject()->GetComponent<engine::LayoutElement>();
    if (e == nullptr) return;
    // The layout's height is read once, before the lines below overwrite it; a negative value
    // means it has not been read yet. From 300 an open raid gets 300 and a notice 120; from 100
    // both get 100.
    if (m_fOpenedHeight < 0.0f) m_fOpenedHeight = e->m_fPreferredHeight;
    const float h = bOpened ? m_fOpenedHeight : std::min(m_fOpenedHeight, kNoticeHeight);
    // Spares a new layout pass when nothing changes, as StartUI comes here again with each list
    // that arrives.
    if (e->m_fPreferredHeight == h && e->m_fMinHeight == h) return;
    e->m_fPreferredHeight = h;
    e->m_fMinHeight = h;
    GetObject()->MarkLayoutDirty();
}

void Row::EndUI() {
    GetObject()->SetActive(false);
    m_bShowing = false;
}

void Row::setContent(const Dict& d) {
    m_lRaidID = R::GetInt64(d, "id");
    // A missing or non-text name empties the field, so a reused row cannot show the former raid's
    // name.
    if (const auto it = d.find("name"); it != d.end() && it->is_string())
        m_strName = it->get<std::string>();
    else
        m_strName.clear();
    m_uiBGID = static_cast<uint32_t>(R::GetInt64(d, "bg_id"));
    m_uiMonsterID = static_cast<uint32_t>(R::GetInt64(d, "monster_id"));
    m_lLevel = R::GetInt64(d, "level");
    m_lHPMax = R::GetInt64(d, "hp_max");
    m_lHPCurrent = R::GetInt64(d, "hp_current");
    m_lPlayedUser = R::GetInt64(d, "played_user");
    m_lRewardTypeID = R::GetInt64(d, "reward_type_id");
    m_lMyTotalPlayedCount = R::GetInt64(d, "my_total_played_count");
    m_lMyTotalDamage = R::GetInt64(d, "my_total_damage");
    m_bAlive = R::GetBool(d, "alive");
    if (!ParseServerTime(R::GetString(d, "end_datetime"), m_dtEndTime))
        R::LogErrorOnce("end_datetime", "setContent error : \"end_datetime\" is not a date-time");
    m_lNeedToken = R::GetInt64(d, "needtoken");
    m_lDSFreeTime = R::GetInt64(d, "dsfreetime");
    m_lNeedDS = R::GetInt64(d, "needds");
    // The row may have held another raid before, so rank data gathered for that one is dropped.
    m_RankingData.ClearData();
    setContentUI();
}

void Row::setContentUI() {
    SetText(m_Text_Level, ZBStringFormat::Format(Text("RAIDSMALL_level"), m_lLevel));
    SetPlainText(m_Text_Name, GetRaidName());
    SetText(m_Text_MonsterName, MonsterName(m_uiBGID, m_uiMonsterID));
    if (engine::Image* i = m_Image_Profile.Get())
        i->SetSprite(LoadPortrait(*GetObject()->GetWorld(), m_uiBGID, m_uiMonsterID));
    SetText(m_Text_CurHP, Number(m_lHPCurrent));
    SetText(m_Text_MaxHP, Number(m_lHPMax));
    if (engine::Image* i = m_Image_HPBar.Get()) i->SetFillAmount(Fill(m_lHPCurrent, m_lHPMax));
    SetText(m_Text_TotalUser, ZBStringFormat::Format(Text("RAIDSMALL_totaluser"), m_lPlayedUser));
    // With no attack by the player the texts are emptied rather than skipped, since a reused row
    // may still carry another raid's figures.
    if (m_lMyTotalPlayedCount <= 0) {
        SetText(m_Text_MyPlayCount, "");
        SetText(m_Text_MyTotalDamage, "");
        SetText(m_Text_MyTotalDamage_Value, "");
    } else {
        // With m_lDSFreeTime at 3, two attacks use the plain caption and the third switches to the
        // full one.
        const char* key =
            m_lMyTotalPlayedCount < m_lDSFreeTime ? "RAIDSMALL_playcount" : "RAIDSMALL_playcount_full";
        SetText(m_Text_MyPlayCount, ZBStringFormat::Format(Text(key), m_lMyTotalPlayedCount));
        SetText(m_Text_MyTotalDamage, Text("RAIDSMALL_totaldamage"));
        // The casts come before the division, as whole numbers would give 0 for any share below
        // one: 250 damage of 1000 HP becomes 25.0 percent.
        SetText(m_Text_MyTotalDamage_Value,
                ZBStringFormat::Format(
                    Text("RAIDSMALL_totaldamage_value"), m_lMyTotalDamage,
                    static_cast<float>(m_lMyTotalDamage) / static_cast<float>(m_lHPMax) * 100.0f));
    }
    SetText(m_Text_UseToken_Token, std::to_string(m_lNeedToken));
    SetText(m_Text_NeedStone_Token, std::to_string(m_lNeedToken));
    SetText(m_Text_NeedStone_Stone, std::to_string(m_lNeedDS));
    // Sets the countdown and the buttons at once instead of at the next tick. It stays last
    // because it may hide the row or restart it.
    OnTimeChanged();
}

// Updates countdown and buttons and deals with a raid whose time is up. The own row is passed over
// while it shows a notice, because m_dtEndTime then belongs to no raid on display. While the check
// panel is open nothing moves on, not even an expiry.
void Row::OnTimeChanged() {
    if (!m_bShowing || (m_IsMyContent && !m_bShowingRaidData)) return;
    if (const Macro* macro = checkMacro(); macro != nullptr && macro->IsShowing()) return;
    const double left = (m_dtEndTime - ServerNow()).TotalSeconds();
    // Another player's expired raid just leaves the list. The own row goes back to a notice if the
    // boss has no HP left; StartUI(nullptr) clears m_bShowingRaidData, so the next tick stops at
    // the first test above. If HP is left, the row stays and a new list is requested.
    if (left <= 0.0) {
        if (!m_IsMyContent) {
            EndUI();
        } else if (m_lHPCurrent <= 0) {
            StartUI(nullptr);
        } else if (m_owner != nullptr && !m_owner->IsFetching() &&
                   SecondsSince(m_dtLastRecheck) >= kOwnRaidRecheckSeconds) {
            // The server decides what became of the raid; ask once, and again only ten seconds
            // after, rather than every second until the list changes.
            m_dtLastRecheck = ServerNow();
            m_owner->CheckServer(true, false);
        }
        return;
    }
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    const uint64_t tokens = net != nullptr ? net->raidtoken() : 0;
    const uint64_t gems = net != nullptr ? net->gem() : 0;
    // The test for zero or less has to come first: a negative need cast to unsigned would become a
    // huge number that no token count reaches.
    const bool haveTokens = m_lNeedToken <= 0 || tokens >= static_cast<uint64_t>(m_lNeedToken);
    std::string caption;
    if (m_bAlive) {
        caption = Text("RAIDSMALL_remaintime");
        // m_lNeedDS picks the button. At 0 the token button shows and needs tokens only; at 50 the
        // stone button shows and needs 50 gems as well as the tokens.
        if (m_lNeedDS <= 0) {
            SetButtonActive(m_Button_UseToken, true);
            SetButtonActive(m_Button_UseStone, false);
            SetButtonEnabled(m_Button_UseToken, haveTokens);
        } else {
            SetButtonActive(m_Button_UseToken, false);
            SetButtonActive(m_Button_UseStone, true);
            SetButtonEnabled(m_Button_UseStone, haveTokens && gems >= static_cast<uint64_t>(m_lNeedDS));
        }
    } else {
        caption = Text("RAIDSMALL_rewardtime");
        SetButtonActive(m_Button_UseToken, false);
        SetButtonActive(m_Button_UseStone, false);
    }
    // Set outside the branches so that a reused row loses its reward button again when its new
    // boss is alive.
    SetButtonActive(m_Button_Reward, !m_bAlive);
    SetText(m_Text_RemainTime,
            ZBStringFormat::Format(caption, ZBMath::ToFullStringFromSecond(static_cast<float>(left))));
}

void Row::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // The callbacks below may run after the row is gone, so they hold a handle instead of this;
    // Get() then gives null and the answer is dropped.
    engine::Handle<Row> self(this);
    if (m_Button_OpenRaid && sender == m_Button_OpenRaid->GetObject()) {
        // The own raid has no id before it is opened, so 0 is sent; the reply brings the real one,
        // which startAttack stores.
        sendAttack(0, true);
    } else if (m_Button_UseToken && sender == m_Button_UseToken->GetObject()) {
        Macro* macro = checkMacro();
        if (macro == nullptr) {
            sendpacket_usetoken();
            return;
        }
        macro->CheckMacro_Pos(
            Macro::eCheckType::raidsmall_attack,
            [self] {
                if (Row* r = self.Get()) r->sendpacket_usetoken();
            },
            [self] {
                if (Row* r = self.Get()) r->onCheckMacroFailed();
            });
    } else if (m_Button_UseStone && sender == m_Button_UseStone->GetObject()) {
        // Nothing is sent yet: the attack goes out from onOkPlayByGem once the player agrees, and
        // declining has no callback.
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(
                Text("RAIDSMALL_startds_title"),
                ZBStringFormat::Format(Text("RAIDSMALL_startds_msg"), m_lNeedDS),
                [self] {
                    if (Row* r = self.Get()) r->onOkPlayByGem();
                },
                nullptr);
    } else if (m_Button_Reward && sender == m_Button_Reward->GetObject()) {
        Requests().raidsmall_getreward(ReplyTo(this, &Row::onFinishedGetRewardPacket), m_lRaidID);
    } else if (sender->Name() == "Button_Rank") {
        if (m_owner != nullptr)
            if (QJWorldRaidUI_Raid_Rank* rank = m_owner->m_Raid_Rank.Get()) rank->StartUI(this);
    }
}

// Serves opening, token and gem attacks alike. The request carries the raid id and the costume
// string but not the means of payment, so the token and gem paths differ only in what happens
// before this call. bOpening just picks the method that takes the reply.
void Row::sendAttack(int64_t lRaidID, bool bOpening) {
    Requests().raidsmall_attack(
        ReplyTo(this, bOpening ? &Row::onFinishedAttackPacket_open : &Row::onFinishedAttackPacket), lRaidID,
        Manager::GetRaidCostumeString(m_IsMyContent));
}

void Row::sendpacket_usetoken() { sendAttack(m_lRaidID, false); }

void Row::onOkPlayByGem() { sendAttack(m_lRaidID, false); }

void Row::onCheckMacroFailed() {
    if (QJParallelVuzezuzoUI_Common* l = lobby()) l->OnForceChangeModeToPDD();
}

void Row::onFinishedAttackPacket_open(bool bSuccess, const Dict* reply) {
    // The level is cleared before the common handling, and only if the reply itself reports
    // success. Left as it was, it would make the own row show the discovered notice again once the
    // raid is over.
    if (bSuccess && reply != nullptr && R::GetBool(*reply, "success"))
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) net->SetCrackPiece_lv(0);
    onFinishedAttackPacket(bSuccess, reply);
}

void Row::onFinishedAttackPacket(bool bSuccess, const Dict* reply) {
    // The first callback starts the battle. The second forces a new list without the macro check,
    // so that the rows match the server again.
    OnRowReply(
        bSuccess, reply, "RAIDSMALL_startfail", [this](const Dict& granted) { startAttack(granted); },
        [this] {
            if (m_owner != nullptr) m_owner->CheckServer(true, false);
        });
}

void Row::startAttack(const Dict& reply) {
    if (m_IsMyContent) {
        // A raid opened a moment ago has left the row with id 0, so its data comes from the reply.
        // This must precede MakeRaidSmallAttackData, which reads the row. Unlike setContent it
        // redraws nothing and keeps the old name if none is sent.
        if (const Dict* raid = R::FindDict(reply, "raidData")) {
            m_lRaidID = R::GetInt64(*raid, "id");
            if (const auto it = raid->find("name"); it != raid->end() && it->is_string())
                m_strName = it->get<std::string>();
            m_uiBGID = static_cast<uint32_t>(R::GetInt64(*raid, "bg_id"));
            m_uiMonsterID = static_cast<uint32_t>(R::GetInt64(*raid, "monster_id"));
            m_lLevel = R::GetInt64(*raid, "level");
            m_lHPMax = R::GetInt64(*raid, "hp_max");
            m_lHPCurrent = R::GetInt64(*raid, "hp_current");
        }
    }
    if (const auto it = reply.find("totalGem"); it != reply.end())
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) net->SetTotalGem(*it);
    if (m_owner != nullptr) m_owner->MakeRaidSmallAttackData(*this, reply, m_IsMyContent);
    // Comes last, when the gem total and the playing data are already in place.
    if (Manager* m = Manager::Instance) m->OnRaidGameStart();
}

void Row::onFinishedGetRewardPacket(bool bSuccess, const Dict* reply) {
    OnRowReply(
        bSuccess, reply, "RAIDSMALL_rewardfail",
        [this](const Dict& granted) {
            ApplyRewardTotals(granted);
            // Stored only when sent, because a reply without the field says nothing about the
            // total.
            if (R::Has(granted, "totalSTTicket"))
                if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
                    net->SetSTTicket(R::GetUInt64(granted, "totalSTTicket"));
            // 999 is used when the reply holds no rank, so the result header still gets a number;
            // a rank of 4 passes through as 4.
            const int64_t rank = R::Has(granted, "myRank") ? R::GetInt64(granted, "myRank") : 999;
            if (m_owner != nullptr)
                m_owner->ShowRewardResult(m_lLevel, m_strName, rank, R::GetInt64(granted, "addedPignose"),
                                          R::GetInt64(granted, "addedPigcoin"),
                                          R::GetInt64(granted, "addedSTTicket"));
        },
        [this] {
            if (m_owner != nullptr) m_owner->CheckServer(true, false);
        });
}

// --- the tab -------------------------------------------------------------------------------

void Tab::Bind(engine::Binder<QJWorldRaidUI_RaidSmall>& b) {
    b.Field("m_ContentMy", &Tab::m_ContentMy);
    b.Field("m_Content", &Tab::m_Content);
    b.Field("m_Text_RaidSmallCount", &Tab::m_Text_RaidSmallCount);
    b.Field("m_Button_sort_all", &Tab::m_Button_sort_all);
    b.Field("m_Button_sort_attacked", &Tab::m_Button_sort_attacked);
    b.Field("m_Button_sort_notattacked", &Tab::m_Button_sort_notattacked);
    b.Field("m_Button_sort_reward", &Tab::m_Button_sort_reward);
    b.Field("m_Text_sort_all", &Tab::m_Text_sort_all);
    b.Field("m_Text_sort_attacked", &Tab::m_Text_sort_attacked);
    b.Field("m_Text_sort_notattacked", &Tab::m_Text_sort_notattacked);
    b.Field("m_Text_sort_reward", &Tab::m_Text_sort_reward);
    b.Field("m_Button_Refresh", &Tab::m_Button_Refresh);
    b.Field("m_Text_ButtonRefresh", &Tab::m_Text_ButtonRefresh);
    b.Field("m_RT_RefreshList", &Tab::m_RT_RefreshList);
    b.Field("m_Button_Refresh2", &Tab::m_Button_Refresh2);
    b.Field("m_Text_ButtonRefresh2", &Tab::m_Text_ButtonRefresh2);
    b.Field("m_Raid_Rank", &Tab::m_Raid_Rank);
    b.Field("m_GO_Result", &Tab::m_GO_Result);
    b.Field("m_Text_Result_Title", &Tab::m_Text_Result_Title);
    b.Field("m_Text_Result_Name", &Tab::m_Text_Result_Name);
    b.Field("m_Text_Result_Rank", &Tab::m_Text_Result_Rank);
    b.Field("m_GO_Reward_2", &Tab::m_GO_Reward_2);
    b.Field("m_Text_Result_Pignose", &Tab::m_Text_Result_Pignose);
    b.Field("m_Text_Result_Pigcoin", &Tab::m_Text_Result_Pigcoin);
    b.Field("m_GO_Reward_3", &Tab::m_GO_Reward_3);
    b.Field("m_Text_Result3_STTicket", &Tab::m_Text_Result3_STTicket);
    b.Field("m_Text_Result3_Pignose", &Tab::m_Text_Result3_Pignose);
    b.Field("m_Text_Result3_Pigcoin", &Tab::m_Text_Result3_Pigcoin);
    b.Field("m_GO_BalloonInfo", &Tab::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &Tab::m_Button_BalloonClose);
    b.Field("m_Text_BalloonInfo", &Tab::m_Text_BalloonInfo);
    b.Method("OnButtonClick", &Tab::OnButtonClick);
}

void Tab::InitializeUI() {
    if (Row* my = m_ContentMy.Get()) {
        my->SetOwner(this);
        my->StartUI(nullptr);
    }
    // The template itself stays hidden; makeListContentsCount hands it to GrowRows when the list
    // needs rows.
    if (Row* t = m_Content.Get()) t->GetObject()->SetActive(false);
    SetActive(m_GO_Result, false);
    for (const auto* h : {&m_Text_ButtonRefresh, &m_Text_ButtonRefresh2, &m_Text_sort_all,
                          &m_Text_sort_attacked, &m_Text_sort_notattacked, &m_Text_sort_reward})
        ReplaceKey(*h);
    m_currentSortType = eSortType::all;
    if (QJWorldRaidUI_Raid_Rank* rank = m_Raid_Rank.Get()) rank->InitializeUI();
    SetActive(m_GO_BalloonInfo, false);
    m_bBalloonShown = false;
    std::string help;
    // Joins seven texts, HELP_RaidSmall_0 to HELP_RaidSmall_6, with nothing between them, so line
    // breaks have to be part of the texts.
    for (int i = 0; i <= 6; ++i)
        help += Text("HELP_RaidSmall_" + std::to_string(i));
    SetText(m_Text_BalloonInfo, help);
}

void Tab::StartUI(bool bForceRefresh, bool bCheckMacro) {
    GetObject()->SetActive(true);
    SetActive(m_GO_Result, false);
    HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    changeSortType(m_currentSortType);
    // An own raid already on display is left alone. A notice is worked out again, as the level and
    // daily count behind it may have changed since the tab was last open.
    if (Row* my = m_ContentMy.Get(); my != nullptr && !my->IsShowingRaidData()) my->StartUI(nullptr);
    setRaidSmallCount();
    CheckServer(bForceRefresh, bCheckMacro);
}

void Tab::EndUI() {
    if (QJWorldRaidUI_Raid_Rank* rank = m_Raid_Rank.Get()) rank->EndUI();
    GetObject()->SetActive(false);
    HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
}

void Tab::setRaidSmallCount() {
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (net == nullptr) return;
    SetText(m_Text_RaidSmallCount,
            ZBStringFormat::Format(Text("RAIDSMALL_raidsmall_count"), net->crackpiece_today(),
                                   net->crackpiece_max_perday()));
}

// Up to three gates stand before the request: the age of the last list, a time check and a
// position check. bForceRefresh skips only the first, bCheckMacro set to false skips the other
// two. The refresh buttons force the request but keep the checks; the follow-ups to row replies
// and the recheck of an expired own raid skip all three.
void Tab::CheckServer(bool bForceRefresh, bool bCheckMacro) {
    if (!bForceRefresh && SecondsSince(m_dtCheckTime) < m_dResetTime) return;
    Macro* macro = bCheckMacro ? checkMacro() : nullptr;
    if (macro == nullptr) {
        checkServer_step2();
        return;
    }
    engine::Handle<Tab> self(this);
    const auto failed = [self] {
        if (Tab* t = self.Get()) t->onCheckMacroFailed();
    };
    macro->CheckMacro_Time(
        Macro::eCheckType::raidsmall_getlist,
        [self, failed] {
            // The tab and the panel may both have gone while the time check was running, so each
            // is fetched again before the position check.
            Tab* t = self.Get();
            Macro* m = checkMacro();
            if (t == nullptr) return;
            if (m == nullptr) {
                t->checkServer_step2();
                return;
            }
            m->CheckMacro_Pos(
                Macro::eCheckType::raidsmall_getlist,
                [self] {
                    if (Tab* tt = self.Get()) tt->checkServer_step2();
                },
                failed);
        },
        failed);
}

void Tab::onCheckMacroFailed() {
    // A recent stamp is moved back to exactly m_dResetTime ago, so the next unforced CheckServer
    // asks again at once. If the interval is 60 seconds, a stamp 20 seconds old becomes 60 seconds
    // old, while one 90 seconds old is left alone.
    if (SecondsSince(m_dtCheckTime) < m_dResetTime) m_dtCheckTime = ServerNow().AddSeconds(-m_dResetTime);
    if (QJParallelVuzezuzoUI_Common* l = lobby()) l->OnForceChangeModeToPDD();
}

void Tab::checkServer_step2() {
    // Has to be read before the stamp is renewed, or it would come out near zero. Above an hour it
    // is sent as 0: 75 stays 75, 4000 becomes 0.
    double elapsed = SecondsSince(m_dtCheckTime);
    if (elapsed > 3600.0) elapsed = 0.0;
    m_dtCheckTime = ServerNow();
    SetButtonEnabled(m_Button_Refresh, false);
    SetButtonEnabled(m_Button_Refresh2, false);
    // Set before sending, so that a reply arriving at once is not overwritten. It also keeps an
    // expired own raid from asking while a list is on its way.
    m_bFetching = true;
    Requests().raidsmall_getlist(ReplyTo(this, &Tab::onFinishedGetList), elapsed);
}

void Tab::onFinishedGetList(bool bSuccess, const Dict* reply) {
    m_bFetching = false;
    // The stamp is renewed and the rows are ended before the reply is tested. After a failure the
    // interval therefore counts from the failed reply, the other raids are gone from view and the
    // own row stays as it was.
    m_dtCheckTime = ServerNow();
    for (Row* r : m_listContents)
        r->EndUI();
    if (!bSuccess || reply == nullptr) return;
    if (R::Has(*reply, "cmpd")) {
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance)
            net->SetCrackPiece_Max_PerDay(R::GetUInt64(*reply, "cmpd"));
        setRaidSmallCount();
    }
    const Dict* list = R::FindList(*reply, "result");
    if (list == nullptr) return;
    const Dict* mine = nullptr;
    // Finds the first own raid and keeps its address, by which the loop below recognises the same
    // record and skips it.
    for (const Dict& record : *list)
        if (record.is_object() && R::GetBool(record, "isMyRaid")) {
            mine = &record;
            break;
        }
    if (Row* my = m_ContentMy.Get()) my->StartUI(mine);
    // Five records with one own raid ask for 4 rows. Broken records and further own raids are
    // counted here too but skipped below, so rows at the end may stay unused; they are hidden,
    // since each row was ended beforehand.
    makeListContentsCount(list->size() - (mine != nullptr ? 1 : 0));
    size_t i = 0;
    for (const Dict& record : *list) {
        if (&record == mine) continue;
        if (!record.is_object()) {
            R::LogErrorOnce("result", "raidsmall_getlist error : a raid record is not a dictionary");
            continue;
        }
        if (R::GetBool(record, "isMyRaid")) continue;  // a second own raid: only the first shows
        if (i >= m_listContents.size()) break;
        m_listContents[i++]->StartUI(&record);
    }
    sortContentList();
}

void Tab::makeListContentsCount(size_t nCount) {
    GrowRows(m_listContents, m_Content.Get(), nCount, m_RT_RefreshList.Get(), [this](Row& row) {
        // Marks the row as another player's, which keeps StartUI from drawing notices and makes
        // OnTimeChanged hide it on expiry.
        row.m_IsMyContent = false;
        row.SetOwner(this);
        row.EndUI();
    });
}

// StartUI calls this with the current type as well, to bring the buttons and the filter back in
// line.
void Tab::changeSortType(eSortType type) {
    m_currentSortType = type;
    const std::pair<const engine::Handle<ZBButton>*, eSortType> buttons[] = {
        {&m_Button_sort_all, eSortType::all},
        {&m_Button_sort_attacked, eSortType::attacked},
        {&m_Button_sort_notattacked, eSortType::notattacked},
        {&m_Button_sort_reward, eSortType::reward}};
    for (const auto& [h, t] : buttons)
        if (ZBButton* b = h->Get()) b->SetButtonNormalOn(t == type);
    sortContentList();
}

// Filters the rows and leaves their order alone. Only the object's active state changes, not
// m_bShowing, so a filtered row returns under another type, while unused and expired rows fail
// IsShowing and stay hidden. A dead boss the player never attacked appears under all alone; once
// attacked, it appears under reward too.
void Tab::sortContentList() {
    for (Row* r : m_listContents) {
        if (!r->IsShowing()) continue;
        const bool attacked = r->GetMyTotalPlayedCount() > 0;
        bool shown = true;
        switch (m_currentSortType) {
            case eSortType::all:
                break;
            case eSortType::attacked:
                shown = r->GetIsAlive() && attacked;
                break;
            case eSortType::notattacked:
                shown = r->GetIsAlive() && !attacked;
                break;
            case eSortType::reward:
                shown = !r->GetIsAlive() && attacked;
                break;
        }
        r->GetObject()->SetActive(shown);
    }
}

void Tab::OnTimeChanged() {
    if (Row* my = m_ContentMy.Get()) my->OnTimeChanged();
    // Rows hidden by the filter are updated as well, so one that expires out of sight does not
    // come back when the filter changes.
    for (Row* r : m_listContents)
        r->OnTimeChanged();
    const bool enabled = SecondsSince(m_dtCheckTime) >= m_dRefreshTime;
    SetButtonEnabled(m_Button_Refresh, enabled);
    SetButtonEnabled(m_Button_Refresh2, enabled);
}

void Tab::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // Tests the handle first, as an unset button has no object to compare. Two objects below are
    // matched by name instead, so renaming "Result" or "Button_Help" would cut them off.
    const auto is = [sender](const engine::Handle<ZBButton>& h) { return h && sender == h->GetObject(); };
    if (is(m_Button_Refresh) || is(m_Button_Refresh2)) {
        CheckServer(true, true);
    } else if (is(m_Button_sort_all)) {
        changeSortType(eSortType::all);
    } else if (is(m_Button_sort_attacked)) {
        changeSortType(eSortType::attacked);
    } else if (is(m_Button_sort_notattacked)) {
        changeSortType(eSortType::notattacked);
    } else if (is(m_Button_sort_reward)) {
        changeSortType(eSortType::reward);
    } else if (sender->Name() == "Result") {
        SetActive(m_GO_Result, false);
    } else if (sender->Name() == "Button_Help") {
        ShowHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    } else if (is(m_Button_BalloonClose)) {
        HideHelpBalloon(m_GO_BalloonInfo, m_Button_BalloonClose, m_bBalloonShown);
    }
}

void Tab::ShowRewardResult(int64_t lLevel, const std::string& strName, int64_t lRank, int64_t lPignose,
                           int64_t lPigcoin, int64_t lSTTicket) {
    SetActive(m_GO_Result, true);
    SetRewardHeader(m_Text_Result_Title, m_Text_Result_Name, m_Text_Result_Rank, "RAIDREWARD_Small", lLevel,
                    strName, lRank);
    // The ticket count picks the layout: 0 shows the two-part reward, 2 the three-part one, and
    // the other is switched off.
    const bool three = lSTTicket > 0;
    SetActive(m_GO_Reward_3, three);
    SetActive(m_GO_Reward_2, !three);
    if (three) {
        SetText(m_Text_Result3_STTicket, ZBStringFormat::Format(Text("RAIDREWARD_STTicket"), lSTTicket));
        SetText(m_Text_Result3_Pignose, ZBStringFormat::Format(Text("RAIDREWARD_Pignose"), lPignose));
        SetText(m_Text_Result3_Pigcoin, ZBStringFormat::Format(Text("RAIDREWARD_Pigcoin"), lPigcoin));
    } else {
        SetText(m_Text_Result_Pignose, ZBStringFormat::Format(Text("RAIDREWARD_Pignose"), lPignose));
        SetText(m_Text_Result_Pigcoin, ZBStringFormat::Format(Text("RAIDREWARD_Pigcoin"), lPigcoin));
    }
    // Comes after the texts because strName refers to the row's own string, which a new list can
    // overwrite. The forced request brings the raid's state after the claim.
    CheckServer(true, false);
}

void Tab::MakeRaidSmallAttackData(const Row& row, const Dict& reply, bool bIsMyContent) {
    Manager* m = Manager::Instance;
    if (m == nullptr) return;
    // AttackedRaidOf reads the raid from the row, so a raid just opened must already have its id
    // and HP filled in by startAttack.
    m->GetRaidPlayingData().Fill(Manager::eRaidType::RaidSmall,
                                 AttackedRaidOf<Manager::cRaidPlayingData::stAttackedRaid>(row), reply,
                                 bIsMyContent, GetObject()->GetWorld()->GetRandom());
    // The small raid's token total goes straight to the mirror, and only when the reply has one.
    if (R::Has(reply, "totalRaidToken"))
        if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
            // The total is stored first and the lobby told afterwards, since SetRaidTokenValue is
            // not passed the number.
            net->SetRaidToken(R::GetInt64(reply, "totalRaidToken"));
            if (QJParallelVuzezuzoUI_Common* l = lobby()) l->SetRaidTokenValue();
        }
}
