/*
 * Drives the display of a stage battle: the countdown, a card and a skill button per party member,
 * and the result panel. InitializeUI clones the cards and buttons, SetParallelStartUI ties them to
 * the party records and starts the clock, and onTick counts it down. StageClear or StageFailed
 * sends the finish packet, whose reply updates the account data and opens the result panel; a
 * timeout or a click there hands control to the manager's OnGameEnd. m_eStatus gates the
 * countdown, the skill clicks and the outcome, which need Playing. Party index i links a record,
 * its card and its button.
 */
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"

#include <algorithm>
#include <cmath>

#include "app/QJCommonUI.h"
#include "app/QJSoundManager.h"
#include "app/QJUI_MessageBox.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBButton.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzoUI_Util.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Doll.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuClone.h"

ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzo_BattleUI);
ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzo_BattleUI_Player);
ENGINE_REGISTER_COMPONENT(QJParallelVuzezuzo_BattleUI_Skill);

namespace {

using HUD = QJParallelVuzezuzo_BattleUI;
using Card = QJParallelVuzezuzo_BattleUI_Player;
using Skill = QJParallelVuzezuzo_BattleUI_Skill;
using R = QJNetwork_Reply;
using eType = QJGameData_Character::eCharacterType;
constexpr float kPi = 3.14159265358979f;
// How long the result panel stays open before onTick ends the game by itself.
constexpr float kResultSeconds = 10.0f;

using namespace QJParallelVuzezuzoUI_Util;

// Gives null without a manager or for an index outside the party. Cards and buttons keep that null
// and then skip their updates, so a surplus widget does no harm.
QJGameData_CharacterParallelPlayer* partyRecord(int nIdx) {
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    if (m == nullptr || nIdx < 0 || static_cast<size_t>(nIdx) >= m->ListPlayer().size()) return nullptr;
    return m->ListPlayer()[static_cast<size_t>(nIdx)];
}

std::string hpText(const QJGameData_Character& gd) {
    // Both values are rounded down for display only: 12.9 is shown as 12, and a member with 0.4
    // left shows 0 while still alive, because death is tested on the unrounded HP.
    return ZBBigDouble::Floor(gd.GetHP_Current()).ToString() + " / " +
           ZBBigDouble::Floor(gd.GetHP_Max()).ToString();
}

// An 8-bit alpha on a colour, the rest kept.
void setAlpha255(engine::Image* image, int nAlpha) {
    if (image == nullptr) return;
    engine::Color c = image->GetColor();
    c.a = static_cast<float>(nAlpha) / 255.0f;
    image->SetColor(c);
}

void setAlpha255(engine::Text* t, int nAlpha) {
    if (t == nullptr) return;
    engine::Color c = t->GetColor();
    c.a = static_cast<float>(nAlpha) / 255.0f;
    t->SetColor(c);
}

// The factor is not clamped, so callers must keep it between 0 and 1 to stay between the two
// colours.
engine::Color lerp(const engine::Color& a, const engine::Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// --- the member card -----------------------------------------------------------------------

void Card::Bind(engine::Binder<QJParallelVuzezuzo_BattleUI_Player>& b) {
    b.Field("m_Image_face", &Card::m_Image_face);
    b.Field("m_Text_Name", &Card::m_Text_Name);
    b.Field("m_Text_Level", &Card::m_Text_Level);
    b.Field("m_Text_HP", &Card::m_Text_HP);
    b.Field("m_Text_Def", &Card::m_Text_Def);
    b.Field("m_Text_HPSteal", &Card::m_Text_HPSteal);
    b.Field("m_Text_HPRegen", &Card::m_Text_HPRegen);
    b.Field("m_Text_Atk", &Card::m_Text_Atk);
    b.Field("m_Text_ASPD", &Card::m_Text_ASPD);
    b.Field("m_Text_CD", &Card::m_Text_CD);
    b.Field("m_Text_CP", &Card::m_Text_CP);
    b.Field("m_Text_SkillName", &Card::m_Text_SkillName);
    b.Field("m_Text_SkillTime_1", &Card::m_Text_SkillTime_1);
    b.Field("m_Text_SkillDesc", &Card::m_Text_SkillDesc);
    b.Field("m_Image_Attacked", &Card::m_Image_Attacked);
}

// Stores the index only; the record is looked up in StartUI, when the battle begins.
void Card::Initialize(int nPlayerIdx) {
    m_nPlayerIdx = nPlayerIdx;
    m_fDamageTime = 0.0f;
}

void Card::setFlash(float fAlpha) {
    if (engine::Image* flash = m_Image_Attacked.Get()) flash->SetColor({1.0f, 0.0f, 0.0f, fAlpha});
}

// Reads the party record again at each battle start. If there is none, m_gd is null and
// SetContent, OnHPChanged and Update all return at once.
void Card::StartUI() {
    m_gd = partyRecord(m_nPlayerIdx);
    if (m_gd == nullptr) return;
    if (engine::Image* face = m_Image_face.Get())
        face->SetSprite(QJParallelVuzezuzoManager::GetFaceSprite(m_gd->GetID()));
    m_fDamageTime = 0.0f;
    setFlash(0.0f);
    SetContent();
}

// Rewrites the whole card from the record, including the HP line. It runs at the start and again
// whenever the HUD reports changed stats.
void Card::SetContent() {
    if (m_gd == nullptr) return;
    ShowStatSheet(*this, *m_gd);
    OnHPChanged();
    if (engine::Text* t = m_Text_SkillDesc.Get()) {
        t->SetText(m_gd->GetSkillDescParallel());
        t->SetFontSize(14);
        t->SetLineSpacing(0.7f);
    }
}

void Card::OnHPChanged() {
    if (m_gd != nullptr) SetText(m_Text_HP, hpText(*m_gd));
}

// The amount and the critical flag do not matter to a card; a hit only lights the flash. A second
// hit during the fade restarts it at full strength instead of adding to it.
void Card::OnDamage(double, bool) {
    m_fDamageTime = DAMAGETIME;
    setFlash(DAMAGEALPHA);
}

void Card::Update(float dt) {
    if (m_gd == nullptr || m_fDamageTime <= 0.0f) return;
    m_fDamageTime -= dt;
    // The last step usually overshoots zero, so the timer and the alpha are set to exactly 0 here;
    // a negative time would give a negative sine below.
    if (m_fDamageTime <= 0.0f) {
        m_fDamageTime = 0.0f;
        setFlash(0.0f);
        return;
    }
    // The fade follows a quarter sine: full alpha at the start, about 0.71 of it at half time,
    // then a quick drop to 0 at the end.
    setFlash(DAMAGEALPHA * std::sin(kPi / 2.0f * m_fDamageTime / DAMAGETIME));
}

// --- the skill button ----------------------------------------------------------------------

void Skill::Bind(engine::Binder<QJParallelVuzezuzo_BattleUI_Skill>& b) {
    b.Field("m_Image_HPGauge_BGBlack", &Skill::m_Image_HPGauge_BGBlack);
    b.Field("m_Image_HPGauge_BG", &Skill::m_Image_HPGauge_BG);
    b.Field("m_Image_HPGauge", &Skill::m_Image_HPGauge);
    b.Field("m_Text_HPGauge", &Skill::m_Text_HPGauge);
    b.Field("m_Image_Face", &Skill::m_Image_Face);
    b.Field("m_Image_Button", &Skill::m_Image_Button);
    b.Field("m_Button_Skill", &Skill::m_Button_Skill);
    b.Field("m_RT_CoolTime", &Skill::m_RT_CoolTime);
    b.Field("m_Image_CoolTimeGaugeFrame", &Skill::m_Image_CoolTimeGaugeFrame);
    b.Field("m_Image_CoolTimeGauge", &Skill::m_Image_CoolTimeGauge);
    b.Field("m_Text_CoolTime", &Skill::m_Text_CoolTime);
    b.Field("m_Image_Attacked", &Skill::m_Image_Attacked);
    b.Field("m_Text_Damage", &Skill::m_Text_Damage);
    b.Field("m_Color_Damage", &Skill::m_Color_Damage);
    b.Field("m_Color_DamageCritical", &Skill::m_Color_DamageCritical);
    b.Field("m_Color_DamageHeal", &Skill::m_Color_DamageHeal);
    b.Field("m_Text_SkillName", &Skill::m_Text_SkillName);
    b.Field("m_AudioClipStartSkill", &Skill::m_AudioClipStartSkill);
    b.Method("OnButtonClick", &Skill::OnButtonClick);
}

void Skill::Initialize(int nPlayerIdx) {
    m_nPlayerIdx = nPlayerIdx;
    // Update slides this object, the one holding the button image, up and down; the rest of the
    // skill widget's own position is left to the HUD.
    m_rt = m_Image_Button ? m_Image_Button.Get()->GetObject() : nullptr;
    m_color_cooltime = {0.0f, 0.655f, 0.6f, 1.0f};
    m_color_skillusing = {0.5f, 0.5f, 1.0f, 1.0f};
    m_color_skillname = {0.5f, 0.5f, 1.0f, 1.0f};
    m_color_attacked = {1.0f, 0.0f, 0.0f, 0.5f};
    m_fShowSkillNameTime = 0.0f;
}

// Reads 0 when there is no button image, and Update then skips the move as well.
float Skill::ButtonY() const { return m_rt != nullptr ? m_rt->Rect().anchoredPosition.y : 0.0f; }

void Skill::StartUI() {
    m_gd = partyRecord(m_nPlayerIdx);
    if (m_gd == nullptr) return;
    if (engine::Image* face = m_Image_Face.Get())
        face->SetSprite(QJParallelVuzezuzoManager::GetFaceSprite(m_gd->GetID()));
    if (engine::Text* name = m_Text_SkillName.Get()) {
        name->SetText(m_gd->GetSkillName());
        name->GetObject()->SetActive(false);
    }
    m_fShowSkillNameTime = 0.0f;
    // The order matters: setAlive lights the button first, and OnHPChanged may then call setDead
    // for a member who starts with no HP. The other way round, a dead member would get an enabled
    // button.
    setAlive();
    OnHPChanged();
    m_color_attacked.a = 0.0f;
    m_fDamageTime = 0.0f;
    if (engine::Image* flash = m_Image_Attacked.Get()) flash->SetColor(m_color_attacked);
    Show(m_Text_Damage, false);
    m_fDamageTextTime = 0.0f;
}

void Skill::OnHPChanged() {
    if (m_gd == nullptr) return;
    if (engine::Image* gauge = m_Image_HPGauge.Get()) {
        // A maximum of zero would divide by zero, so the gauge is then empty. The clamp keeps the
        // fill valid when the current HP lies above the maximum or below zero.
        const double fill = m_gd->GetHP_Max() > ZBBigDouble::Zero
                                ? (m_gd->GetHP_Current() / m_gd->GetHP_Max()).ToDouble()
                                : 0.0;
        gauge->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
    }
    SetText(m_Text_HPGauge, hpText(*m_gd));
    // Death is noticed here, on every HP change, and not in OnDamage, so the HP must already be
    // lowered when the HUD passes the change on.
    if (m_gd->GetHP_Current() <= ZBBigDouble::Zero) setDead();
}

// Takes an alpha from 0 to 255 and drops its fraction; setDead's 120 becomes about 0.47. The
// damage flash, the damage number and the skill name are left out because they run their own
// alpha.
void Skill::setAlpha(float fAlpha) {
    const int a = static_cast<int>(fAlpha);
    setAlpha255(m_Image_HPGauge_BGBlack.Get(), a);
    setAlpha255(m_Image_HPGauge_BG.Get(), a);
    setAlpha255(m_Image_HPGauge.Get(), a);
    setAlpha255(m_Text_HPGauge.Get(), a);
    setAlpha255(m_Image_Face.Get(), a);
    setAlpha255(m_Image_Button.Get(), a);
}

void Skill::setAlive() {
    m_bDead = false;
    setAlpha(255.0f);
    if (ZBButton* b = m_Button_Skill.Get()) b->SetButtonEnable();
}

// Dims the widget and disables the button. OnButtonClick tests the HP itself too, so a click that
// still arrives does not start a skill.
void Skill::setDead() {
    m_bDead = true;
    setAlpha(120.0f);
    if (ZBButton* b = m_Button_Skill.Get()) b->SetButtonDisable();
}

void Skill::OnDamage(double dDamage, bool bIsCritical) {
    m_fDamageTime = DAMAGETIME;
    m_color_attacked.a = DAMAGEALPHA;
    if (engine::Image* flash = m_Image_Attacked.Get()) flash->SetColor(m_color_attacked);
    // A hit without damage still flashes but shows no number, and a number already on screen keeps
    // its remaining time.
    if (dDamage <= 0.0) return;
    m_fDamageTextTime = 0.5f;
    if (engine::Text* t = m_Text_Damage.Get()) {
        t->GetObject()->SetActive(true);
        t->SetText(ZBMath::ToIntNumber(dDamage));
        t->SetColor(bIsCritical ? m_Color_DamageCritical : m_Color_Damage);
    }
}

// Heals share the text and its timer with damage, so the latest event wins: a hit during the two
// seconds of a heal replaces the number and cuts the time to half a second.
void Skill::OnHeal(double dHeal) {
    m_fDamageTextTime = 2.0f;
    if (engine::Text* t = m_Text_Damage.Get()) {
        t->GetObject()->SetActive(true);
        t->SetText(ZBMath::ToIntNumber(dHeal));
        t->SetColor(m_Color_DamageHeal);
    }
}

void Skill::OnButtonClick(engine::Object* sender) {
    const QJParallelVuzezuzo_GameMain* battle = QJParallelVuzezuzo_GameMain::Instance;
    const HUD* hud = battle != nullptr ? battle->HUD() : nullptr;
    // Clicks count only while the stage is being played, not before the start or once the outcome
    // is decided.
    if (hud == nullptr || hud->GameStatus() != HUD::eStatus::Playing) return;
    // The button is recognised by its object's name, so renaming that object in the layout would
    // make the click do nothing.
    if (sender == nullptr || sender->Name() != "SkillButton" || m_gd == nullptr) return;
    // The member must be alive, with no cool time left and no skill still running; otherwise the
    // click is dropped without a message.
    if (!(m_gd->GetHP_Current() > ZBBigDouble::Zero) || m_gd->CurrentSkillCoolTime() > 0.0f ||
        m_gd->CurrentSkillDuration() > 0.0f)
        return;
    m_gd->StartSkill();
    if (QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance) b->StartEarthquake(1.0f);
    if (engine::Text* name = m_Text_SkillName.Get()) {
        engine::Object* o = name->GetObject();
        o->SetActive(true);
        o->Rect().anchoredPosition.x = 0.0f;
        o->Rect().anchoredPosition.y = 30.0f;
        // The name starts at scale zero, so it is active but invisible until Update makes it grow.
        o->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
        m_color_skillname = QJCharacter::GetSkillColor(m_gd->GetID());
        name->SetColor(m_color_skillname);
    }
    m_fSkillNameScale = 0.0f;
    // Update takes 1 minus the time left as its progress from 0 to 1, which is right only while
    // this starting value is 1. Another length needs a division there.
    m_fShowSkillNameTime = 1.0f;
    if (!m_AudioClipStartSkill.path.empty()) QJSoundManager::Instance().PlayFX(m_AudioClipStartSkill);
}

// Runs the timers one after another: flash, damage number, cool time or skill duration, then the
// skill name. The name part returns early in several places, so a new step that must run every
// frame belongs before it.
void Skill::Update(float dt) {
    if (m_gd == nullptr) return;
    if (m_fDamageTime > 0.0f) {
        m_fDamageTime -= dt;
        if (m_fDamageTime <= 0.0f) {
            m_fDamageTime = 0.0f;
            m_color_attacked.a = 0.0f;
        } else {
            // The same quarter-sine fade as on the card, kept in the colour member so that the
            // flash can be written once below.
            m_color_attacked.a = DAMAGEALPHA * std::sin(kPi / 2.0f * m_fDamageTime / DAMAGETIME);
        }
        if (engine::Image* flash = m_Image_Attacked.Get())
            flash->SetColor({1.0f, 0.0f, 0.0f, m_color_attacked.a});
    }
    if (m_fDamageTextTime > 0.0f) {
        m_fDamageTextTime -= dt;
        if (m_fDamageTextTime <= 0.0f) {
            m_fDamageTextTime = 0.0f;
            Show(m_Text_Damage, false);
        }
    }
    engine::Object* block = m_RT_CoolTime.Get();
    engine::Image* gauge = m_Image_CoolTimeGauge.Get();
    engine::Image* frame = m_Image_CoolTimeGaugeFrame.Get();
    engine::Image* face = m_Image_Button.Get();
    engine::Text* seconds = m_Text_CoolTime.Get();
    char digits[24];
    // Cool time is tested before duration, so if both were running, the cool time would be the one
    // shown.
    if (m_gd->CurrentSkillCoolTime() > 0.0f) {
        // The button sinks by 200 units a second, so a frame of 0.05 seconds moves it 10. The max
        // stops it at m_fLowY however long the frame is.
        if (m_rt != nullptr) m_rt->Rect().anchoredPosition.y = std::max(m_fLowY, ButtonY() - 200.0f * dt);
        Show(block, true);
        if (seconds != nullptr) {
            // The fraction is cut off, so 9.7 seconds read 09 and the last second reads 00.
            std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(m_gd->CurrentSkillCoolTime()));
            seconds->SetText(digits);
        }
        if (gauge != nullptr) {
            gauge->SetFillAmount(1.0f - m_gd->GetCurrentSkillCoolTimeRatio());
            gauge->SetColor(m_color_cooltime);
        }
        // Takes away the tint that a running skill left on the button, but keeps the alpha, since
        // setDead may have dimmed it.
        if (face != nullptr) face->SetColor({1.0f, 1.0f, 1.0f, face->GetColor().a});
        if (frame != nullptr) frame->SetColor(kWhite);
    } else {
        // With no cool time the button rises at the same speed, stopped at m_fHighY. This holds
        // while the skill is running too.
        if (m_rt != nullptr) m_rt->Rect().anchoredPosition.y = std::min(m_fHighY, ButtonY() + 200.0f * dt);
        if (m_gd->CurrentSkillDuration() > 0.0f) {
            Show(block, true);
            if (seconds != nullptr) {
                std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(m_gd->CurrentSkillDuration()));
                seconds->SetText(digits);
            }
            const double t = GetWorld()->GetTime().SinceStart();
            // Turns a sine of 1.5 cycles a second from the range -1 to 1 into 0 to 1, so the tint
            // swings between blue and white. It uses the world's time, so all buttons with a
            // running skill pulse in step.
            const float f = static_cast<float>((std::sin(t * kPi * 2.0 * 1.5) + 1.0) * 0.5);
            const engine::Color c = lerp(m_color_skillusing, kWhite, f);
            if (gauge != nullptr) {
                gauge->SetFillAmount(m_gd->GetCurrentSkillDurationRatio());
                gauge->SetColor(c);
            }
            if (face != nullptr) face->SetColor({c.r, c.g, c.b, face->GetColor().a});
            if (frame != nullptr) frame->SetColor(c);
        } else {
            Show(block, false);
        }
    }
    // From here on only the skill name is animated, during the one second after a click.
    if (m_fShowSkillNameTime <= 0.0f) return;
    engine::Text* name = m_Text_SkillName.Get();
    m_fShowSkillNameTime -= dt;
    if (m_fShowSkillNameTime <= 0.0f) {
        m_fShowSkillNameTime = 0.0f;
        if (name != nullptr) name->GetObject()->SetActive(false);
        return;
    }
    const float p = 1.0f - m_fShowSkillNameTime;
    float alpha = 1.0f;
    float scale = 1.0f;
    // Three phases of the name. In the first quarter it grows from 0 to full size (about 0.71 at p
    // = 0.125), then it stands still until 0.75. In the last quarter the alpha falls from 1 to 0
    // while the scale rises from 1 to 6; at p = 0.875 they are about 0.71 and 4.5.
    if (p < 0.25f) {
        scale = std::sin(p * 2.0f * kPi);
    } else if (p > 0.75f) {
        alpha = std::sin((p - 0.5f) * 2.0f * kPi);
        scale = 1.0f + 5.0f * std::sin((p - 0.75f) * 2.0f * kPi);
    }
    m_fSkillNameScale = scale;
    m_color_skillname.a = alpha;
    if (name == nullptr) return;
    name->SetColor(m_color_skillname);
    name->GetObject()->GetTransform().localScale = {scale, scale, 1.0f};
}

// --- the HUD -------------------------------------------------------------------------------

void HUD::Bind(engine::Binder<QJParallelVuzezuzo_BattleUI>& b) {
    // The base class binds its own fields first; m_Text_MapName, which StartUI fills, is not among
    // those listed here.
    QJBattleUI_Battle::BindBase(b);
    b.Field("m_Text_Time", &HUD::m_Text_Time);
    b.Field("m_RT_DistInfoMyPos", &HUD::m_RT_DistInfoMyPos);
    b.Field("m_UI_Player", &HUD::m_UI_Player);
    b.Field("m_GO_DummyPlayerUI", &HUD::m_GO_DummyPlayerUI);
    b.Field("m_UI_Skill", &HUD::m_UI_Skill);
    b.Field("m_GO_Result", &HUD::m_GO_Result);
    b.Field("m_Text_ResultTitle", &HUD::m_Text_ResultTitle);
    b.Field("m_GO_Result_InvaderLevel", &HUD::m_GO_Result_InvaderLevel);
    b.Field("m_Text_Result_InvaderLevel", &HUD::m_Text_Result_InvaderLevel);
    b.Field("m_GO_Result_Pignose", &HUD::m_GO_Result_Pignose);
    b.Field("m_Text_Result_Pignose", &HUD::m_Text_Result_Pignose);
    b.Field("m_GO_Result_Raidtoken", &HUD::m_GO_Result_Raidtoken);
    b.Field("m_Text_Result_Raidtoken", &HUD::m_Text_Result_Raidtoken);
    b.Field("m_GO_ResultSuccess", &HUD::m_GO_ResultSuccess);
    b.Field("m_GO_ResultSuccess_Doll", &HUD::m_GO_ResultSuccess_Doll);
    b.Field("m_Image_Result_Doll", &HUD::m_Image_Result_Doll);
    b.Field("m_Text_Result_Doll", &HUD::m_Text_Result_Doll);
    b.Field("m_Text_Result_DollMileage", &HUD::m_Text_Result_DollMileage);
    b.Field("m_GO_ResultFailed", &HUD::m_GO_ResultFailed);
    b.Field("m_Text_LivingPoint", &HUD::m_Text_LivingPoint);
    b.Method("OnButtonClick", &HUD::OnButtonClick);
}

// Builds the widgets from one card and one button in the layout. Those originals serve the first
// member and are cloned for the others, so the party list must be filled before this runs to get
// enough of them.
void HUD::InitializeUI() {
    QJBattleUI_Battle::InitializeUI();
    for (const auto& dummy : m_GO_DummyPlayerUI)
        Show(dummy.Get(), false);
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    // At least one, so the originals stay in use with an empty party or without a manager.
    const size_t size = m != nullptr ? std::max<size_t>(1, m->ListPlayer().size()) : 1;
    m_listUIPlayer.clear();
    m_listUISkill.clear();
    if (Card* card = m_UI_Player.Get()) {
        m_listUIPlayer.push_back(card);
        // Copies are numbered from 2 because the original is the first: a party of four makes
        // copies 2, 3 and 4. A copy that could not be made is left out of the list.
        for (size_t i = 2; i <= size; ++i)
            if (engine::Object* copy = QJMenuClone::CloneRow(card->GetObject(), static_cast<uint32_t>(i)))
                m_listUIPlayer.push_back(copy->GetComponent<Card>());
    }
    engine::Vec3 home{};
    if (Skill* skill = m_UI_Skill.Get()) {
        // Read before the placing loop below, which moves the original as well.
        home = skill->GetObject()->Rect().anchoredPosition;
        m_listUISkill.push_back(skill);
        for (size_t i = 2; i <= size; ++i)
            if (engine::Object* copy = QJMenuClone::CloneRow(skill->GetObject(), static_cast<uint32_t>(i)))
                m_listUISkill.push_back(copy->GetComponent<Skill>());
    }
    for (size_t i = 0; i < m_listUIPlayer.size(); ++i)
        m_listUIPlayer[i]->Initialize(static_cast<int>(i));
    for (size_t i = 0; i < m_listUISkill.size(); ++i) {
        Skill* s = m_listUISkill[i];
        s->Initialize(static_cast<int>(i));
        s->ChangeY(0.0f, -58.0f);
        engine::Vec3& p = s->GetObject()->Rect().anchoredPosition;
        // Lines the buttons up from right to left, 125 units apart: index 0 sits 500 to the right
        // of home, index 1 at 375 and index 4 at home itself.
        p = {home.x + 500.0f - 125.0f * static_cast<float>(i), home.y, home.z};
    }
    m_fPlayTime = 0.0f;
    m_fResultTime = -1.0f;
    m_eStatus = eStatus::None;
    Show(m_GO_Result.Get(), false);
}

// Prepares the screen with the stage's name but leaves the status at None, so the clock stands
// still until SetParallelStartUI.
void HUD::StartUI() {
    QJBattleUI_Battle::StartUI();
    const QJParallelVuzezuzo_GameMain* battle = QJParallelVuzezuzo_GameMain::Instance;
    const auto* row = battle != nullptr ? battle->MapTableData() : nullptr;
    // IDs above 10000 belong to special stages and are shown with their own number: 10003 appears
    // as 3, next to the map name.
    if (row != nullptr) {
        // The row's map name is the table's text already (the loader looked its key up).
        SetText(m_Text_MapName,
                row->m_ID > 10000
                    ? ZBStringFormat::Format(Text("pdd_specialstage"), row->m_ID - 10000, row->m_TEXT_MAPNAME)
                    : ZBStringFormat::Format(Text("pdd_stage"), row->m_ID, row->m_TEXT_MAPNAME));
    }
    SetMyPos(0.0f);
    m_fPlayTime = 0.0f;
    m_fResultTime = -1.0f;
    m_eStatus = eStatus::None;
    Show(m_GO_Result.Get(), false);
    if (engine::Text* t = m_Text_MapName.Get()) t->SetLineSpacing(0.7f);
    if (engine::Text* t = m_Text_LivingPoint.Get()) t->SetLineSpacing(0.8f);
}

// Starts the play itself. The cards and buttons fetch their records here, so the party must be
// ready by now.
void HUD::SetParallelStartUI() {
    for (Card* c : m_listUIPlayer)
        c->StartUI();
    for (Skill* s : m_listUISkill)
        s->StartUI();
    m_eStatus = eStatus::Playing;
    const QJParallelVuzezuzo_GameMain* battle = QJParallelVuzezuzo_GameMain::Instance;
    const auto* row = battle != nullptr ? battle->MapTableData() : nullptr;
    // The thousandth keeps the first tick from crossing a whole second. At 60 seconds the clock
    // starts at 59.999, shows 00 : 59, and the first regeneration comes about a second later
    // instead of at once. Without a table row the time is already below zero, and the first tick
    // ends the stage as failed.
    m_fPlayTime = (row != nullptr ? static_cast<float>(row->m_TIME) : 0.0f) - 0.001f;
    // No real second equals -1, so the call of setTimeText below is sure to write the text.
    m_lShownSeconds = -1;
    m_fResultTime = -1.0f;
    Show(m_GO_Result.Get(), false);
    setTimeText();
}

void HUD::setTimeText() {
    const int64_t s = m_fPlayTime > 0.0f ? static_cast<int64_t>(m_fPlayTime) : 0;
    if (s == m_lShownSeconds) return;
    m_lShownSeconds = s;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld : %02lld", static_cast<long long>(s / 60),
                  static_cast<long long>(s % 60));
    SetText(m_Text_Time, buf);
}

void HUD::onTick(float dt) {
    // After the outcome only the result panel's time runs. It stays at -1 until showResult sets
    // it, so waiting for the server's reply does not end the game.
    if (m_eStatus == eStatus::Win || m_eStatus == eStatus::Lose) {
        if (m_fResultTime > 0.0f) {
            m_fResultTime -= dt;
            if (m_fResultTime < 0.0f) {
                // Reset before the call so that later ticks do not end the game again.
                m_fResultTime = -1.0f;
                if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnGameEnd();
            }
        }
        return;
    }
    if (m_eStatus != eStatus::Playing) return;
    const float t0 = m_fPlayTime;
    m_fPlayTime -= dt;
    if (m_fPlayTime <= 0.0f) {
        // The time is set to exactly 0 before StageFailed, because outcome sends this value in the
        // finish packet and the clock should show zero.
        m_fPlayTime = 0.0f;
        setTimeText();
        StageFailed();
        return;
    }
    setTimeText();
    // Regeneration comes when the whole second changes: from 42.01 to 41.99 gives one tick. A long
    // frame that skips several seconds still gives one, and the frame that reaches zero returns
    // above without any.
    if (static_cast<int64_t>(t0) != static_cast<int64_t>(m_fPlayTime))
        if (QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance) b->OnHPRegenTick();
}

// Moves the marker by its anchors, so the ratio counts along the parent's width whatever its size:
// 0 is the left edge, 0.5 the middle, 1 the right edge. The offsets are zeroed to keep it exactly
// on the anchor. The ratio is not clamped.
void HUD::SetMyPos(float fPosRatio) {
    engine::Object* marker = m_RT_DistInfoMyPos.Get();
    if (marker == nullptr) return;
    engine::RectData& r = marker->Rect();
    r.anchorMin = {fPosRatio, 0.5f};
    r.anchorMax = {fPosRatio, 0.5f};
    r.anchoredPosition.x = 0.0f;
    r.anchoredPosition.y = 0.0f;
}

void HUD::StageClear() { outcome(true); }

void HUD::StageFailed() { outcome(false); }

void HUD::outcome(bool bClear) {
    // The first outcome wins. If the stage is cleared and the time runs out in the same frame, the
    // second call stops here and no second packet goes out.
    if (m_eStatus != eStatus::Playing) return;
    if (QJCommonUI* c = QJCommonUI::Instance) c->CancelAllMessageBox();
    // Set before sending: onTick stops the countdown from now on, and showResult later reads win
    // or loss from this status.
    m_eStatus = bClear ? eStatus::Win : eStatus::Lose;
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    if (m == nullptr) return;
    // The reply may come after the HUD is destroyed. The callback holds a raw this, so it checks
    // the token first and drops the reply if the object is gone.
    const auto life = GetObject()->LifeToken();
    QJNetwork::Instance().AddSendPacket_finishparalleldevildom(
        [this, life](bool ok, const Dict* d) {
            if (!life.expired()) onFinishedFinishGamePacket(ok, d);
        },
        m->CurrentStage(), m->StartedCheckID(), bClear ? 1u : 0u, m_fPlayTime,
        m->GetCharacterData_forfinishpacket());
}

// Takes the new totals from the reply first and then shows the rewards. A reply that fails, is no
// object or does not report a result falls through to the error box at the end.
void HUD::onFinishedFinishGamePacket(bool bSuccess, const Dict* pDict) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    int64_t failcode = 0;
    if (bSuccess && pDict != nullptr && pDict->is_object() && net != nullptr) {
        const Dict& d = *pDict;
        failcode = R::GetInt64(d, "failcode");
        // Totals are overwritten only when the reply carries them; a missing key leaves the old
        // value in place.
        if (R::Has(d, "totalPignose")) net->SetTotalPignose(d["totalPignose"]);
        const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        QJParallelVuzezuzoUI_Common* lobby = m != nullptr ? m->m_UI_Common.Get() : nullptr;
        if (R::Has(d, "totalRaidtoken")) {
            net->SetRaidToken(static_cast<int64_t>(R::GetUInt64(d, "totalRaidtoken")));
            if (lobby != nullptr) lobby->SetRaidTokenValue();
        }
        if (const Dict* p = R::FindDict(d, "parallelData")) {
            // The old stage must be read before SetParallelData replaces it, or the comparison
            // below would find no change and the bonus row would not learn of the newly cleared
            // stage.
            const uint64_t before = net->ParallelDD_LastClearStageID();
            net->SetParallelData(p);
            if (before != net->ParallelDD_LastClearStageID() && lobby != nullptr && lobby->m_StageList)
                if (auto* bonus = lobby->m_StageList.Get()->m_ContentBonus.Get())
                    bonus->OnLastClearStageChanged(before);
        }
        // Unlike the totals, a missing event list has a meaning: the stored events are cleared.
        if (const Dict* e = R::FindList(d, "eventlist"))
            net->SetEventList(e);
        else
            net->ClearEventData();
        // This flag covers lost stages as well, since showResult has a panel for both outcomes.
        if (R::GetBool(d, "result")) {
            const uint64_t invader = R::GetUInt64(d, "rewardInvaderLevel");
            const uint64_t pignose = R::GetUInt64(d, "rewardPignose");
            const uint64_t raidtoken = R::GetUInt64(d, "rewardRaidtoken");
            uint32_t doll = 0;
            // The doll counts only if its table ID and its own ID are both there and the equipment
            // data can take it. Otherwise it stays 0 and a won stage shows the mileage line
            // instead.
            if (R::Has(d, "rewardDoll") && R::Has(d, "rewardDoll_ID") && net->EquipData() != nullptr) {
                doll = R::GetUInt32(d, "rewardDoll");
                net->EquipData()->AddDoll(R::GetUInt64(d, "rewardDoll_ID"), doll, 0);
            }
            showResult(invader, pignose, raidtoken, doll, R::GetUInt64(d, "addedDollmileage"));
            if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnInvaderLevelChanged();
            return;
        }
    }
    QJCommonUI* common = QJCommonUI::Instance;
    QJUI_MessageBox* box = common != nullptr ? common->m_MessageBoxUI_Network.Get() : nullptr;
    // Without a box there is nothing to confirm, so the game ends right away. The result timer is
    // not running on this path, and the player would otherwise stay in the finished battle.
    if (box == nullptr) {
        engine::Log::Error("finishparalleldevildom failed : " + std::to_string(failcode));
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnGameEnd();
        return;
    }
    // Here the game ends when the player confirms. The callback looks the manager up again instead
    // of keeping a pointer that may be stale by then.
    box->ShowMessageBox_OneButton(Text("pdd_finishfail_title"),
                                  ZBStringFormat::Format(Text("pdd_finishfail_msg"), failcode), Text("Ok"),
                                  [] {
                                      if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance)
                                          m->OnGameEnd();
                                  });
}

// The unnamed argument is the raid token reward, which this panel does not show; its line is
// hidden at the end.
void HUD::showResult(uint64_t rewardInvaderLevel, uint64_t rewardPignose, uint64_t, uint32_t rewardDoll,
                     uint64_t addedDollMileage) {
    // Starts the countdown in onTick that closes the panel.
    m_fResultTime = kResultSeconds;
    Show(m_GO_Result.Get(), true);
    const QJParallelVuzezuzo_GameMain* battle = QJParallelVuzezuzo_GameMain::Instance;
    const auto* row = battle != nullptr ? battle->MapTableData() : nullptr;
    // Without a table row the title falls back to the normal text with stage 0.
    const uint32_t id = row != nullptr ? row->m_ID : 0;
    const bool win = m_eStatus == eStatus::Win;
    Show(m_GO_ResultSuccess.Get(), win);
    Show(m_GO_ResultFailed.Get(), !win);
    if (win) {
        SetText(m_Text_ResultTitle, StageTitle("pdd_stageclear", "pdd_specialstageclear", id));
        ShowRewardDoll(
            {m_GO_ResultSuccess_Doll, m_Image_Result_Doll, m_Text_Result_Doll, m_Text_Result_DollMileage},
            rewardDoll, addedDollMileage, "finishparalleldevildom");
    } else {
        SetText(m_Text_ResultTitle, StageTitle("pdd_stagefailed", "pdd_specialstagefailed", id));
    }
    // A reward of zero hides its whole line; the text is written anyway but cannot be seen.
    Show(m_GO_Result_InvaderLevel.Get(), rewardInvaderLevel != 0);
    SetText(m_Text_Result_InvaderLevel,
            ZBStringFormat::Format(Text("reward_invaderlevel"), rewardInvaderLevel));
    Show(m_GO_Result_Pignose.Get(), rewardPignose != 0);
    SetText(m_Text_Result_Pignose, ZBStringFormat::Format(Text("reward_pignose"), rewardPignose));
    Show(m_GO_Result_Raidtoken.Get(), false);
}

// Puts the status back to None, so later ticks, skill clicks and outcomes are ignored until the
// next start.
void HUD::EndUI() {
    QJBattleUI_Battle::EndUI();
    for (Card* c : m_listUIPlayer)
        c->EndUI();
    for (Skill* s : m_listUISkill)
        s->EndUI();
    m_fPlayTime = 0.0f;
    m_fResultTime = -1.0f;
    m_eStatus = eStatus::None;
    Show(m_GO_Result.Get(), false);
}

void HUD::OnButtonClick(engine::Object* sender) {
    // A click on the result panel ends the game without waiting for the timer; clicks from other
    // objects are ignored here.
    if (sender != nullptr && sender == m_GO_Result.Get())
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnGameEnd();
}

// Finds the member by comparing pointers, not IDs, so the caller must pass the very record held in
// the party list. Other character types, null and records outside the party give -1, and the
// events below then do nothing.
int HUD::partyIndex(const QJGameData_Character* gd) const {
    if (gd == nullptr ||
        (gd->GetCharacterType() != eType::Raider && gd->GetCharacterType() != eType::Defender))
        return -1;
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    if (m == nullptr) return -1;
    const auto& party = m->ListPlayer();
    for (size_t i = 0; i < party.size(); ++i)
        if (party[i] == gd) return static_cast<int>(i);
    return -1;
}

void HUD::OnHPChanged(QJGameData_Character* gd) {
    const int i = partyIndex(gd);
    if (i < 0) return;
    // Each list is checked on its own, because a failed clone can leave it shorter than the party.
    if (static_cast<size_t>(i) < m_listUIPlayer.size()) m_listUIPlayer[static_cast<size_t>(i)]->OnHPChanged();
    if (static_cast<size_t>(i) < m_listUISkill.size()) m_listUISkill[static_cast<size_t>(i)]->OnHPChanged();
}

void HUD::OnDamage(QJGameData_Character* gd, double dDamage, bool bIsCritical) {
    const int i = partyIndex(gd);
    if (i < 0) return;
    if (static_cast<size_t>(i) < m_listUIPlayer.size())
        m_listUIPlayer[static_cast<size_t>(i)]->OnDamage(dDamage, bIsCritical);
    if (static_cast<size_t>(i) < m_listUISkill.size())
        m_listUISkill[static_cast<size_t>(i)]->OnDamage(dDamage, bIsCritical);
}

// Heals go to the skill button alone, which has the number text for them; the HP itself is
// refreshed through OnHPChanged.
void HUD::OnHeal(QJGameData_Character* gd, double dHeal) {
    const int i = partyIndex(gd);
    if (i >= 0 && static_cast<size_t>(i) < m_listUISkill.size())
        m_listUISkill[static_cast<size_t>(i)]->OnHeal(dHeal);
}

// Refreshes all the cards without asking whose stats changed; those without a record skip the
// call.
void HUD::OnStatChanged() {
    for (Card* c : m_listUIPlayer)
        c->SetContent();
}
