/*
 * Runs one skill button: it shows a fighter's face, starts the skill on a click, and turns the
 * times held in the fighter's game data into position, text, fill and colour.
 * InitializeSkillContent has to come first, since it stores the game data pointer and the owner
 * that later calls read. A click goes through UseSkill, which starts the skill and, on the high
 * effect setting, arms the name timer. Update then polls the game data, so the button keeps no
 * cool-down clock of its own, and hands the frame time to tickSkillName.
 */
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill_Content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/QJBattle.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"
#include "ui/menu/QJMenuOverlayEnv.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Dungeon_Skill_Content);

namespace {
constexpr float kPi = 3.14159265f;
// Blends channel by channel, alpha included: t = 0 gives a, t = 1 gives b. t is not clamped, so
// the caller has to keep it between 0 and 1.
engine::Color lerp(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void QJBattleUI_Battle_Dungeon_Skill_Content::Bind(
    engine::Binder<QJBattleUI_Battle_Dungeon_Skill_Content>& b) {
    using C = QJBattleUI_Battle_Dungeon_Skill_Content;
    b.Field("m_Image_Face", &C::m_Image_Face);
    b.Field("m_Image_Button", &C::m_Image_Button);
    b.Field("m_RT_CoolTime", &C::m_RT_CoolTime);
    b.Field("m_Image_CoolTimeGaugeFrame", &C::m_Image_CoolTimeGaugeFrame);
    b.Field("m_Image_CoolTimeGauge", &C::m_Image_CoolTimeGauge);
    b.Field("m_Text_CoolTime", &C::m_Text_CoolTime);
    b.Field("m_Text_SkillName", &C::m_Text_SkillName);
    b.Field("m_AudioClipStartSkill", &C::m_AudioClipStartSkill);
    b.Method("OnButtonClick", &C::OnButtonClick);
    b.Method("OnButtonPress", &C::OnButtonPress);
    b.Method("OnButtonPressFinished", &C::OnButtonPressFinished);
}

// The game data is looked up before StartSkillUI runs because the face and the visibility both
// depend on it. Without it the name is set empty and the button hides itself. The initialized flag
// goes up last, and Update does nothing until then.
void QJBattleUI_Battle_Dungeon_Skill_Content::InitializeSkillContent(uint32_t uiCharacterID,
                                                                     QJBattleUI_Battle_Dungeon_Skill* owner) {
    m_uiCharacterID = uiCharacterID;
    m_ownerSkill = owner;
    const QJGameData* gd = QJGameData::Instance;
    m_gameData = gd != nullptr ? gd->GetRaiderDefenderGameData(uiCharacterID) : nullptr;
    if (engine::Text* t = m_Text_SkillName.Get())
        t->SetText(m_gameData ? m_gameData->GetSkillName() : std::string());
    m_color_cooltime = {0.0f, 0.655f, 0.6f, 1.0f};
    m_color_skillusing = {0.5f, 0.5f, 1.0f, 1.0f};
    m_color_skillname = {0.5f, 0.5f, 1.0f, 1.0f};
    m_fShowSkillNameTime = 0.0f;
    StartSkillUI();
    m_bInitialized = true;
}

void QJBattleUI_Battle_Dungeon_Skill_Content::StartSkillUI() {
    if (engine::Text* t = m_Text_SkillName.Get()) t->GetObject()->SetActive(false);
    m_fShowSkillNameTime = 0.0f;
    SetFaceSprite();
    SetActiveDeactive();
}

void QJBattleUI_Battle_Dungeon_Skill_Content::SetActiveDeactive() {
    if (m_gameData == nullptr || m_gameData->GetLevel() == 0) {
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    GetObject()->Rect().anchoredPosition.y = kLowY;
}

void QJBattleUI_Battle_Dungeon_Skill_Content::SetFaceSprite() {
    engine::Image* face = m_Image_Face.Get();
    QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    if (face == nullptr || menu == nullptr || m_gameData == nullptr) return;
    face->SetSprite(menu->FindFaceSprite(m_gameData->GetFaceID(), m_gameData->GetCurrentCostumeSlotID()));
}

bool QJBattleUI_Battle_Dungeon_Skill_Content::IsReady() const {
    return m_gameData != nullptr && m_gameData->GetLevel() > 0 &&
           m_gameData->CurrentSkillCoolTime() <= 0.0f && m_gameData->CurrentSkillDuration() <= 0.0f;
}

// Starts the skill but plays no sound and does not tell the owner; OnButtonClick adds both. When
// the skill is not ready it returns false with nothing changed.
bool QJBattleUI_Battle_Dungeon_Skill_Content::UseSkill() {
    if (!IsReady()) return false;
    m_gameData->StartSkill();
    if (QJBattle* battle = m_ownerSkill ? m_ownerSkill->OwnerBattle() : nullptr)
        battle->StartEarthquake(1.0f);
    if (QJMenuOverlayEnv::IsEffectHigh()) {
        if (engine::Text* t = m_Text_SkillName.Get()) {
            engine::Object* o = t->GetObject();
            o->SetActive(true);
            o->Rect().anchoredPosition = {0.0f, 30.0f, 0.0f};
            // Scale zero keeps the name from appearing at full size before tickSkillName begins to
            // grow it.
            o->GetTransform().localScale = {0.0f, 0.0f, 1.0f};
            m_fShowSkillNameTime = 1.0f;
            m_color_skillname = QJCharacter::GetSkillColor(m_uiCharacterID);
            t->SetColor(m_color_skillname);
        }
    }
    return true;
}

void QJBattleUI_Battle_Dungeon_Skill_Content::OnButtonClick(engine::Object*) {
    if (!UseSkill()) return;
    QJMenuOverlayEnv::PlayFX(m_AudioClipStartSkill);
    if (m_ownerSkill) m_ownerSkill->CheckSkillAllState();
}

void QJBattleUI_Battle_Dungeon_Skill_Content::OnButtonPress(engine::Object*) {
    if (m_ownerSkill) m_ownerSkill->ShowSkillInfo(m_uiCharacterID);
}

void QJBattleUI_Battle_Dungeon_Skill_Content::OnButtonPressFinished(engine::Object*) {
    if (m_ownerSkill) m_ownerSkill->HideSkillInfo();
}

// A negative nSecond means seconds alone. A cool-down of 125.7 arrives as 2 and 5 and reads 02:05;
// a running skill with 7.9 seconds left arrives as 7 and -1 and reads 07.
void QJBattleUI_Battle_Dungeon_Skill_Content::setTimeText(int nFirst, int nSecond) {
    if (nFirst == m_nShownA && nSecond == m_nShownB) return;
    m_nShownA = nFirst, m_nShownB = nSecond;
    engine::Text* t = m_Text_CoolTime.Get();
    if (t == nullptr) return;
    char buf[24];
    if (nSecond < 0)
        std::snprintf(buf, sizeof buf, "%02d", nFirst);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", nFirst, nSecond);
    t->SetText(buf);
}

void QJBattleUI_Battle_Dungeon_Skill_Content::Update(float dt) {
    if (!m_bInitialized || m_gameData == nullptr) return;
    engine::RectData& rt = GetObject()->Rect();
    engine::Object* panel = m_RT_CoolTime.Get();
    engine::Image* gauge = m_Image_CoolTimeGauge.Get();
    engine::Image* button = m_Image_Button.Get();
    engine::Image* frame = m_Image_CoolTimeGaugeFrame.Get();
    const float cool = m_gameData->CurrentSkillCoolTime();
    // The cool-down is tested first, so it wins if some duration is left as well. The max and min
    // on the position stop a long frame from carrying the button past either end.
    if (cool > 0.0f) {
        rt.anchoredPosition.y = std::max(kLowY, rt.anchoredPosition.y - kSlideSpeed * dt);
        if (panel) panel->SetActive(true);
        const int c = static_cast<int>(cool);
        setTimeText(c / 60, c % 60);
        if (gauge) {
            // The ratio is inverted, so 0.75 fills a quarter and the gauge grows as the ratio
            // falls; the running skill below uses its ratio as it is.
            gauge->SetFillAmount(1.0f - m_gameData->GetCurrentSkillCoolTimeRatio());
            gauge->SetColor(m_color_cooltime);
        }
        if (button) button->SetColor(engine::Color::White());
        if (frame) frame->SetColor(engine::Color::White());
    } else {
        rt.anchoredPosition.y = std::min(kHighY, rt.anchoredPosition.y + kSlideSpeed * dt);
        const float duration = m_gameData->CurrentSkillDuration();
        if (duration > 0.0f) {
            if (panel) panel->SetActive(true);
            setTimeText(static_cast<int>(duration), -1);
            const float time = QJMenuOverlayEnv::RealTime(this);
            // The sine swings between -1 and 1 at 1.5 beats a second; adding 1 and halving gives
            // the 0 to 1 that lerp expects. Gauge, button and frame share the one value and so
            // stay in step.
            const engine::Color pulse = lerp(m_color_skillusing, engine::Color::White(),
                                             (std::sin(time * 2.0f * kPi * 1.5f) + 1.0f) / 2.0f);
            if (gauge) {
                gauge->SetFillAmount(m_gameData->GetCurrentSkillDurationRatio());
                gauge->SetColor(pulse);
            }
            if (button) button->SetColor(pulse);
            if (frame) frame->SetColor(pulse);
        } else if (panel) {
            panel->SetActive(false);
        }
    }
    tickSkillName(dt);
}

void QJBattleUI_Battle_Dungeon_Skill_Content::tickSkillName(float dt) {
    if (m_fShowSkillNameTime <= 0.0f) return;
    engine::Text* t = m_Text_SkillName.Get();
    m_fShowSkillNameTime -= dt;
    if (m_fShowSkillNameTime <= 0.0f || t == nullptr) {
        m_fShowSkillNameTime = 0.0f;
        if (t) t->GetObject()->SetActive(false);
        return;
    }
    engine::Object* name = t->GetObject();
    // Over the fighter while it stands on the strip (the button's rect and the point both in the
    // battle canvas's units); where it was otherwise.
    QJBattle* battle = m_ownerSkill ? m_ownerSkill->OwnerBattle() : nullptr;
    QJCharacter* unit = battle ? battle->FindCharacter(m_uiCharacterID) : nullptr;
    engine::Image* button = m_Image_Button.Get();
    // The position below is an offset from the button's centre, so it fits just when the button is
    // the name's parent. A unit found implies a battle, and that implies an owner, which is why
    // m_ownerSkill is used here without a check.
    if (unit != nullptr && button != nullptr && button->GetObject() == name->Parent()) {
        engine::Object* body = unit->GetObject();
        // A copy, so raising the point to the collider's top does not move the fighter. Offset 20,
        // height 60 and scale 1.5 add (20 + 30) * 1.5 = 75.
        engine::Vec3 local = body->GetTransform().localPosition;
        if (const QJBoxCollider2D* box = body->GetComponent<QJBoxCollider2D>())
            local.y += (box->m_vOffset.y + box->m_vSize.y / 2.0f) * unit->GetCurrentScale();
        const engine::Vec2 p = QJBattleMain::StripToCanvas(
            m_ownerSkill->CharacterType() == QJGameData_Character::eCharacterType::Raider, body->Parent(),
            local);
        const engine::Rect& r = button->LayoutRect();
        // With p at (300, 200) and an 80 by 80 button rect at (250, 100), the centre is (290, 140)
        // and the name lands at (10, 85), 25 of it the extra lift.
        name->Rect().anchoredPosition = {p.x - (r.x + r.w * 0.5f), p.y - (r.y + r.h * 0.5f) + 25.0f, 0.0f};
    }
    // u runs from 0 to 1 over the second. In the first quarter the name grows from 0 to full size,
    // then it holds, and in the last quarter the alpha falls from 1 to 0 while the scale climbs
    // from 1 towards 6.
    const float u = 1.0f - m_fShowSkillNameTime;
    float alpha = 1.0f, scale = 1.0f;
    if (u < 0.25f) {
        scale = std::sin(2.0f * kPi * u);
    } else if (u > 0.75f) {
        alpha = std::sin(2.0f * kPi * (u - 0.5f));
        scale = 1.0f + 5.0f * std::sin(2.0f * kPi * (u - 0.75f));
    }
    engine::Color c = m_color_skillname;
    c.a = alpha;
    t->SetColor(c);
    name->GetTransform().localScale = {scale, scale, 1.0f};
}
