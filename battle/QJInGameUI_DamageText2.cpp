/*
 * Shows a normal and a critical number without touching the active state of their objects: an
 * empty string is what hides a text. ShowDamageText sets a timer to 1; tick counts it down, fades
 * the text and blanks it at 0. Only the critical text moves, and Update does that when tick
 * reports it as still running.
 */
#include "battle/QJInGameUI_DamageText2.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_DamageText2);

void QJInGameUI_DamageText2::Bind(engine::Binder<QJInGameUI_DamageText2>& b) {
    b.Field("m_Text_DamageText", &QJInGameUI_DamageText2::m_Text_DamageText);
    b.Field("m_Text_DamageTextCritical", &QJInGameUI_DamageText2::m_Text_DamageTextCritical);
    b.Field("m_fTimeNormal", &QJInGameUI_DamageText2::m_fTimeNormal);
    b.Field("m_fTimeCritical", &QJInGameUI_DamageText2::m_fTimeCritical);
}

void QJInGameUI_DamageText2::Awake() {
    for (engine::Text* t : {m_Text_DamageText, m_Text_DamageTextCritical})
        if (t != nullptr) t->SetText("");
}

void QJInGameUI_DamageText2::SetRenderOrder(int nRenderOrder) {
    // For an order of 5 the texts get 105 and 106. These values are kept for the getters, while
    // the sibling index set below is what changes the objects' order.
    m_nRenderOrder_Normal = nRenderOrder + 100;
    m_nRenderOrder_Critical = nRenderOrder + 101;
    // Texts draw in sibling order under one holder: the critical one goes after the normal one.
    if (m_Text_DamageText != nullptr && m_Text_DamageTextCritical != nullptr &&
        m_Text_DamageText->GetObject()->Parent() == m_Text_DamageTextCritical->GetObject()->Parent() &&
        m_Text_DamageTextCritical->GetObject()->SiblingIndex() <
            m_Text_DamageText->GetObject()->SiblingIndex())
        m_Text_DamageTextCritical->GetObject()->SetSiblingIndex(
            m_Text_DamageText->GetObject()->SiblingIndex());
}

void QJInGameUI_DamageText2::ShowDamageText(const std::string& strText, eType damageType) {
    engine::Text* t = nullptr;
    float* timer = nullptr;
    if (damageType == eType::Normal) {
        t = m_Text_DamageText, timer = &m_fTimeNormal;
    } else if (damageType == eType::Critical) {
        t = m_Text_DamageTextCritical, timer = &m_fTimeCritical;
    }
    // None matches neither branch and leaves both pointers null, so this return also guards the
    // timer write.
    if (t == nullptr) return;
    t->SetText(strText);
    *timer = 1.0f;
    t->GetObject()->Rect().anchoredPosition = {};
    t->SetAlpha(1.0f);
}

bool QJInGameUI_DamageText2::tick(engine::Text* t, float& fTimer, float dt) {
    if (fTimer <= 0.0f || t == nullptr) return false;
    fTimer -= dt;
    if (fTimer <= 0.0f) {
        fTimer = 0.0f;
        t->SetText("");
        return false;
    }
    if (fTimer < 0.3f) t->SetAlpha(fTimer / 0.3f);
    return true;
}

void QJInGameUI_DamageText2::Update(float dt) {
    tick(m_Text_DamageText, m_fTimeNormal, dt);
    // tick is false on the frame the timer ends, so the blanked text is not moved again. With 0.25
    // s left the height is 0.75 * 24 = 18.
    if (tick(m_Text_DamageTextCritical, m_fTimeCritical, dt))
        m_Text_DamageTextCritical->GetObject()->Rect().anchoredPosition = {
            0.0f, (1.0f - m_fTimeCritical) * 24.0f, 0.0f};
}
