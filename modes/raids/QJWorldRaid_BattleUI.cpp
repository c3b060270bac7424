/*
 * Plays back a raid attack whose outcome is already in the manager's raid record; nothing here
 * computes damage. StartUI fills the labels and shows the HP from before the attack, then
 * SetRaidStartUI starts the countdown, and it must come second because StartUI resets the status
 * to None. From there onTick drives everything: it drains the HP bar near the end of play, calls
 * StageClear to open the result panel, lets the second bar catch up, and finally tells the manager
 * that the raid game is over. Clicking the result panel ends it sooner.
 */
#include "modes/raids/QJWorldRaid_BattleUI.h"

#include <algorithm>

#include "app/QJCommonUI.h"
#include "battle/QJBattleMain.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBRound.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJWorldRaidUI_Util.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"

ENGINE_REGISTER_COMPONENT(QJWorldRaid_BattleUI);

namespace {

using namespace QJWorldRaidUI_Util;
using HUD = QJWorldRaid_BattleUI;
using Manager = QJParallelVuzezuzoManager;
using Record = Manager::cRaidPlayingData;

// Points into the manager's own record and is null without a manager. Callers fetch it again on
// each use instead of keeping the pointer.
const Record* record() {
    Manager* m = Manager::Instance;
    return m != nullptr ? &m->GetRaidPlayingData() : nullptr;
}

// newHP + the 64-bit truncation of (share x damage): the share runs from 1 to 0.
int64_t hpAt(const Record& r, float fShare) {
    // With 700 HP left after 300 damage, share 1 gives 1000, 0.5 gives 850 and 0 gives 700. The
    // lower clamp matters because the timers run past zero, and a negative share would show less
    // HP than is really left. There is no upper clamp, so callers pass at most 1.
    return r.m_lNewHP + ZBRound::TruncToInt64(
                            static_cast<double>(std::max(0.0f, fShare) * static_cast<float>(r.m_lDamage)));
}

}  // namespace

void HUD::Bind(engine::Binder<QJWorldRaid_BattleUI>& b) {
    BindBase(b);
    b.Field("m_Text_Level", &HUD::m_Text_Level);
    b.Field("m_Text_MapName_RaidSmall", &HUD::m_Text_MapName_RaidSmall);
    b.Field("m_Text_MonsterName", &HUD::m_Text_MonsterName);
    b.Field("m_Array_RT_Team", &HUD::m_Array_RT_Team);
    b.Field("m_Array_TextPlayerName", &HUD::m_Array_TextPlayerName);
    b.Field("m_Image_HPBar", &HUD::m_Image_HPBar);
    b.Field("m_Image_HPBar_behind", &HUD::m_Image_HPBar_behind);
    b.Field("m_Text_HP_Current", &HUD::m_Text_HP_Current);
    b.Field("m_Text_HP_Max", &HUD::m_Text_HP_Max);
    b.Field("m_GO_Result", &HUD::m_GO_Result);
    b.Field("m_Text_Result_Damage", &HUD::m_Text_Result_Damage);
    b.Field("m_Text_Result_PlayCount", &HUD::m_Text_Result_PlayCount);
    b.Field("m_Text_Result_TotalDamage", &HUD::m_Text_Result_TotalDamage);
    b.Field("m_GO_Result_Reward", &HUD::m_GO_Result_Reward);
    b.Field("m_Text_Result_Dedudavudo", &HUD::m_Text_Result_Dedudavudo);
    b.Field("m_Text_Result_RaidToken", &HUD::m_Text_Result_RaidToken);
    b.Field("m_Camera", &HUD::m_Camera);
    b.Field("m_Canvas", &HUD::m_Canvas);
    b.Method("OnButtonClick", &HUD::OnButtonClick);
}

// Status None makes onTick return at once, and a result time of -1 fails its "> 0" test, so no
// countdown survives from an earlier raid.
void HUD::reset() {
    m_fPlayTime = 0.0f;
    m_fResultTime = -1.0f;
    m_eStatus = eStatus::None;
    SetActive(m_GO_Result, false);
}

void HUD::InitializeUI() {
    QJBattleUI_Battle::InitializeUI();
    reset();
}

void HUD::EndUI() {
    QJBattleUI_Battle::EndUI();
    reset();
}

void HUD::StartUI() {
    reset();
    const Record* r = record();
    if (r == nullptr) return;
    // A small raid shows its server name in a map label of its own and the boss's translated name
    // in the monster label. Any other raid puts its server name in the monster label and hides
    // both map labels.
    if (r->m_RaidBigType == Manager::eRaidType::RaidSmall) {
        SetText(m_Text_Level, ZBStringFormat::Format(Text("RAIDSMALL_level"), r->m_lLevel));
        if (engine::Text* t = m_Text_MapName.Get()) t->GetObject()->SetActive(false);
        if (engine::Text* t = m_Text_MapName_RaidSmall.Get()) {
            t->GetObject()->SetActive(true);
            t->SetPlainText(r->m_strName);
        }
        SetText(m_Text_MonsterName, MonsterName(r->m_uiStageID, r->m_uiMonsterID));
    } else {
        SetText(m_Text_Level, ZBStringFormat::Format(Text("RAIDBIG_level"), r->m_lLevel));
        // The raid's name comes from the server: its own tags are shown as typed inside the colour.
        std::string name = r->m_strName;
        // Searching on from p + 1 lands inside the three-byte replacement, which is harmless: none
        // of its bytes equals "<".
        for (size_t p = name.find('<'); p != std::string::npos; p = name.find('<', p + 1))
            name.replace(p, 1, "\xEF\xBC\x9C");  // a full-width "<", which opens no tag
        SetText(m_Text_MonsterName, "<color=#00BBF9FF>" + name + "</color>");
        if (engine::Text* t = m_Text_MapName.Get()) t->GetObject()->SetActive(false);
        if (engine::Text* t = m_Text_MapName_RaidSmall.Get()) t->GetObject()->SetActive(false);
    }
    // The record holds the HP after the attack, so adding the damage back gives the HP the fight
    // starts from: 700 left and 300 dealt starts at 1000.
    const int64_t hp0 = r->m_lNewHP + r->m_lDamage;
    // Forces the setHP call below to draw, even when this raid starts at the very HP the last one
    // ended on.
    m_lShownHP = -1;
    setHP(hp0);
    SetText(m_Text_HP_Max, Number(r->m_lMaxHP));
    // This rear bar stays at the starting HP during play while the front bar drains, so the gap
    // between them shows the damage dealt.
    if (engine::Image* i = m_Image_HPBar_behind.Get()) i->SetFillAmount(Fill(hp0, r->m_lMaxHP));
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Every name is cleared first, so a team without a player in this raid does not keep a name
    // from the previous one.
    for (auto& t : m_Array_TextPlayerName)
        SetPlainText(t, "");
    if (!m_Array_TextPlayerName.empty())
        SetPlainText(m_Array_TextPlayerName[0], net != nullptr ? net->Nickname() : std::string());
    // The player's own name takes slot 0; the others go by team number, and a number outside the
    // array is ignored.
    for (const auto& u : r->m_aOtherUser)
        if (u.m_nTeam >= 0 && static_cast<size_t>(u.m_nTeam) < m_Array_TextPlayerName.size())
            SetPlainText(m_Array_TextPlayerName[static_cast<size_t>(u.m_nTeam)], u.m_strNickName);
}

void HUD::setHP(int64_t lShown) {
    const Record* r = record();
    // An unchanged value returns before any formatting or widget update. StartUI relies on
    // resetting m_lShownHP to get past this test.
    if (r == nullptr || lShown == m_lShownHP) return;
    m_lShownHP = lShown;
    // Every frame of the last two seconds: formatted in place, so a frame allocates nothing.
    char buf[32];
    const size_t n = FormatNumber(buf, sizeof buf, lShown);
    if (engine::Text* t = m_Text_HP_Current.Get()) t->SetText(std::string_view(buf, n));
    if (engine::Image* i = m_Image_HPBar.Get()) i->SetFillAmount(Fill(lShown, r->m_lMaxHP));
}

void HUD::SetRaidStartUI() {
    m_fPlayTime = kPlaySeconds;
    m_fResultTime = -1.0f;
    m_eStatus = eStatus::Playing;
    SetActive(m_GO_Result, false);
}

// The status selects which countdown runs, and neither moves without a record. The name holders
// follow the kings in both phases, after the timers.
void HUD::onTick(float dt) {
    if (m_eStatus == eStatus::None) return;
    const Record* r = record();
    if (r == nullptr) return;
    if (m_eStatus == eStatus::Playing) {
        m_fPlayTime -= dt;
        // Over the last two seconds the share falls from 1 to 0; with one second left it is 0.5.
        // This runs before the end test below, so even a long frame that jumps past zero leaves
        // the bar exactly at the final HP.
        if (m_fPlayTime < 2.0f) setHP(hpAt(*r, m_fPlayTime * 0.5f));
        if (m_fPlayTime <= 0.0f) {
            m_fPlayTime = 0.0f;
            StageClear();
        }
    } else if (m_eStatus == eStatus::Result && m_fResultTime > 0.0f) {
        m_fResultTime -= dt;
        // The rear bar waits until 9 s remain and then drains within half a second: the share is 1
        // at 9.0, 0.5 at 8.75 and 0 at 8.5. After that it is negative, and hpAt holds the bar at
        // the final HP.
        if (m_fResultTime < 9.0f)
            if (engine::Image* i = m_Image_HPBar_behind.Get())
                i->SetFillAmount(Fill(hpAt(*r, (m_fResultTime - 8.5f) * 2.0f), r->m_lMaxHP));
        if (m_fResultTime < 0.0f) {
            // Cleared before the manager is called, so a later tick cannot report the end again
            // from this timer.
            m_fResultTime = -1.0f;
            if (Manager* m = Manager::Instance) m->OnRaidGameEnd();
        }
    }
    followKings();
}

void HUD::followKings() {
    const QJWorldRaid_GameMain* show = QJWorldRaid_GameMain::Instance;
    const engine::Camera* cam = m_Camera.Get();
    const engine::Canvas* canvas = m_Canvas.Get();
    for (size_t i = 0; i < m_Array_RT_Team.size(); ++i) {
        const int t = static_cast<int>(i);
        engine::Object* holder = m_Array_RT_Team[i].Get();
        if (holder == nullptr) continue;
        QJCharacter* king =
            show != nullptr ? show->GetTeamPlayer(t, QJWorldRaid_GameMain::kKingIndex) : nullptr;
        // A team without a king has its name holder hidden, and it comes back once a king exists.
        // The ActiveSelf tests avoid setting the same state every frame.
        if (king == nullptr) {
            if (holder->ActiveSelf()) holder->SetActive(false);
            continue;
        }
        if (!holder->ActiveSelf()) holder->SetActive(true);
        // The king's position is local to its parent, so it is converted to world space; without a
        // parent the local position already is the world position.
        engine::Vec3 world = king->GetObject()->Parent() != nullptr
                                 ? king->GetObject()->Parent()->LocalToWorldPoint(
                                       king->GetObject()->GetTransform().localPosition)
                                 : king->GetObject()->GetTransform().localPosition;
        engine::Vec2 at{world.x, world.y};
        // Without a camera or canvas the raw world x and y are used as they are.
        if (cam != nullptr && canvas != nullptr) at = QJBattleMain::WorldToCanvas(*cam, *canvas, world);
        // Teams 0 and 1 have their names shifted left of the king, the rest to the right.
        const float dx = t <= 1 ? -30.0f : 30.0f;
        float x = at.x + dx;
        if (canvas != nullptr) {
            // A king near the screen's edge keeps its whole name on screen, a margin clear of it.
            constexpr float kMargin = 8.0f;
            const engine::RectData& r = holder->Rect();
            const float w = canvas->CanvasRect().w;
            const float left = r.sizeDelta.x * r.pivot.x + kMargin,
                        right = r.sizeDelta.x * (1.0f - r.pivot.x) + kMargin;
            // A 200-wide holder with pivot 0.5 needs 108 on each side, so on a canvas 1000 wide x
            // stays within 108 to 892. On a canvas too narrow for both margins the clamp is
            // skipped, because std::clamp requires its low bound not to exceed the high one.
            if (w > left + right) x = std::clamp(x, left, w - right);
        }
        holder->Rect().anchoredPosition = {x, at.y + 70.0f, 0.0f};
    }
}

void HUD::StageClear() {
    // Only the first call during play gets through; a repeat would restart the result timer and
    // apply the totals again.
    if (m_eStatus != eStatus::Playing) return;
    const Record* r = record();
    if (r == nullptr) return;
    // The monster is killed on screen only if the record says it died; otherwise it is left
    // standing behind the result panel.
    if (r->m_bIsDead)
        if (QJWorldRaid_GameMain* show = QJWorldRaid_GameMain::Instance) show->KillMonster();
    if (QJCommonUI* c = QJCommonUI::Instance) c->CancelAllMessageBox();
    m_eStatus = eStatus::Result;
    SetActive(m_GO_Result, true);
    m_fResultTime = kResultSeconds;
    SetText(m_Text_Result_Damage, ZBStringFormat::Format(Text("RAIDRESULT_damage"), r->m_lDamage));
    SetText(m_Text_Result_PlayCount, ZBStringFormat::Format(Text("RAIDRESULT_playcount"), r->m_lPlayCount));
    SetText(m_Text_Result_TotalDamage, ZBStringFormat::Format(Text("RAIDRESULT_totaldamage"),
                                                              r->m_lTotalDamage, r->m_fTotalDamagePercent));
    // A small raid's result has no reward part, so it returns before any totals are touched.
    if (r->m_RaidBigType == Manager::eRaidType::RaidSmall) {
        SetActive(m_GO_Result_Reward, false);
        return;
    }
    SetActive(m_GO_Result_Reward, true);
    SetText(m_Text_Result_Dedudavudo, ZBStringFormat::Format(Text("RAIDRESULT_reward"), r->m_lAddedGem));
    SetText(m_Text_Result_RaidToken, ZBStringFormat::Format(Text("RAIDRESULT_reward"), r->m_lAddedRaidToken));
    // Only the totals the reply carried: a missing one leaves the player's count as it is.
    if (QJNetwork_GameData* net = QJNetwork_GameData::Instance) {
        // SetTotalGem is given a JSON value, hence the wrapping, while the token total goes in as
        // a plain number.
        if (r->m_bHaveTotalGem) net->SetTotalGem(nlohmann::ordered_json(r->m_lTotalGem));
        if (r->m_bHaveTotalRaidToken) net->SetRaidToken(r->m_lTotalRaidToken);
    }
    // Comes after the token total has been stored, so the lobby is not updated ahead of it.
    if (Manager* m = Manager::Instance)
        if (QJParallelVuzezuzoUI_Common* lobby = m->m_UI_Common.Get()) lobby->SetRaidTokenValue();
}

void HUD::OnButtonClick(engine::Object* sender) {
    // The null test keeps a missing sender from matching an empty result handle, which would end
    // the raid without a click on the panel.
    if (sender != nullptr && sender == m_GO_Result.Get())
        if (Manager* m = Manager::Instance) m->OnRaidGameEnd();
}
