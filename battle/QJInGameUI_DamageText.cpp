/*
 * Runs up to three floating numbers at once, each with a timer that ShowDamageText sets to 1 and
 * tickOne counts down in seconds. While a timer is above 0 its text is active, may rise, and fades
 * near the end; at 0 it is hidden. In parallel mode Update hands the whole component back to the
 * pool when the last timer ends; otherwise it stays with its user.
 */
#include "battle/QJInGameUI_DamageText.h"

#include "battle/QJBattleMain.h"
#include "battle/QJObjectPool.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_DamageText);

void QJInGameUI_DamageText::Bind(engine::Binder<QJInGameUI_DamageText>& b) {
    b.Field("m_Text_DamageText", &QJInGameUI_DamageText::m_Text_DamageText);
    b.Field("m_Text_DamageTextCritical", &QJInGameUI_DamageText::m_Text_DamageTextCritical);
    b.Field("m_Text_DamageTextHeal", &QJInGameUI_DamageText::m_Text_DamageTextHeal);
}

namespace {

void hide(engine::Text* t) {
    if (t == nullptr) return;
    t->GetObject()->Rect().anchoredPosition = {};
    t->GetObject()->SetActive(false);
}

}  // namespace

void QJInGameUI_DamageText::Awake() {
    hide(m_Text_DamageText);
    hide(m_Text_DamageTextCritical);
    hide(m_Text_DamageTextHeal);
}

void QJInGameUI_DamageText::InitializeDamageText(float fHeight) {
    m_fHeight = fHeight;
    hide(m_Text_DamageText);
    hide(m_Text_DamageTextCritical);
    hide(m_Text_DamageTextHeal);
}

void QJInGameUI_DamageText::ShowDamageText(const std::string& strText, eType damageType) {
    engine::Text* t = nullptr;
    float* timer = nullptr;
    switch (damageType) {
        case eType::Normal:
            t = m_Text_DamageText, timer = &m_fTimeNormal;
            break;
        case eType::Critical:
            t = m_Text_DamageTextCritical, timer = &m_fTimeCritical;
            break;
        case eType::Heal:
            t = m_Text_DamageTextHeal, timer = &m_fTimeHeal;
            break;
        default:
            return;
    }
    // None and unknown kinds have returned already; an unbound text returns here before its timer
    // starts, so IsFinished never waits on a text that tickOne would skip.
    if (t == nullptr) return;
    t->SetText(strText);
    *timer = 1.0f;
    t->GetObject()->Rect().anchoredPosition = {};
    t->GetObject()->SetActive(true);
    // Undoes the fade that an earlier run left on the text.
    t->SetAlpha(1.0f);
}

void QJInGameUI_DamageText::tickOne(engine::Text* t, float& fTimer, float fRise, float dt) {
    if (fTimer <= 0.0f || t == nullptr) return;
    fTimer -= dt;
    if (fTimer <= 0.0f) {
        fTimer = 0.0f;
        t->GetObject()->SetActive(false);
        return;
    }
    if (fTimer < 0.3f) t->SetAlpha(fTimer / 0.3f);
    // With fRise 48 and 0.25 s left the text stands at 36 units, with an alpha of 0.25 / 0.3,
    // about 0.83.
    t->GetObject()->Rect().anchoredPosition = {0.0f, (1.0f - fTimer) * fRise, 0.0f};
}

void QJInGameUI_DamageText::Update(float dt) {
    // The state before the ticks is needed so the return happens once, on the frame the last timer
    // ends; after ForceStop this is false and nothing is returned.
    const bool bWasRunning = !IsFinished();
    tickOne(m_Text_DamageText, m_fTimeNormal, m_bParallelMode ? 48.0f : 0.0f, dt);
    tickOne(m_Text_DamageTextCritical, m_fTimeCritical, m_bParallelMode ? 48.0f : 16.0f, dt);
    tickOne(m_Text_DamageTextHeal, m_fTimeHeal, 48.0f, dt);
    if (m_bParallelMode && bWasRunning && IsFinished()) {
        if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ReturnUsedDamageText(this);
    }
}

bool QJInGameUI_DamageText::IsFinished() const {
    return m_fTimeNormal <= 0.0f && m_fTimeCritical <= 0.0f && m_fTimeHeal <= 0.0f;
}

void QJInGameUI_DamageText::ForceStop() {
    m_fTimeNormal = m_fTimeCritical = m_fTimeHeal = 0.0f;
    hide(m_Text_DamageText);
    hide(m_Text_DamageTextCritical);
    hide(m_Text_DamageTextHeal);
}

void QJInGameUI_DamageText::OnUpdatePosition(engine::Vec3 vLocalPosition) {
    engine::Object* holder = GetObject()->Parent();
    // m_fHeight is added before the conversion, so it is in the same units as the unit's local
    // position.
    const engine::Vec2 c =
        QJBattleMain::HolderToCanvas(holder, {vLocalPosition.x, vLocalPosition.y + m_fHeight, 0.0f});
    GetObject()->Rect().anchoredPosition = {c.x, c.y, 0.0f};
}
