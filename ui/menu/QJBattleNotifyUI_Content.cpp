/*
 * Animates one toast from its own clock and the position of the box beneath it. StartNotify resets
 * the clock and ProcessUpdate, called each frame by the stack's owner, picks the phase: swing in,
 * rest, or slide out. The end is only flagged here; the owner reads IsFinished and takes the box
 * away.
 */
#include "ui/menu/QJBattleNotifyUI_Content.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJBattleNotifyUI_Content);

void QJBattleNotifyUI_Content::Bind(engine::Binder<QJBattleNotifyUI_Content>& b) {
    b.Field("m_Image_Box", &QJBattleNotifyUI_Content::m_Image_Box);
    b.Field("m_Text_Title", &QJBattleNotifyUI_Content::m_Text_Title);
    b.Field("m_Text_Msg", &QJBattleNotifyUI_Content::m_Text_Msg);
    b.Method("OnButtonClick", &QJBattleNotifyUI_Content::OnButtonClick);
}

void QJBattleNotifyUI_Content::StartNotify(const std::string& strTitle, const std::string& strMsg,
                                           engine::Vec3 vPrevPos, eNotifyType notiType, float fTime,
                                           const engine::Color* tint) {
    m_notifyType = notiType;
    if (engine::Text* t = m_Text_Title.Get()) t->SetText(strTitle);
    if (engine::Text* t = m_Text_Msg.Get()) t->SetText(strMsg);
    if (engine::Image* box = m_Image_Box.Get(); box && tint) box->SetColor(*tint);
    // Zero or less means 3 seconds, and 0.4 becomes 1, so the half-second swing and the
    // half-second slide never overlap.
    m_fTotalTime = std::max(fTime <= 0 ? 3.0f : fTime, 1.0f);
    m_fTime = 0;
    m_bFinished = false;
    // A zero step sets the first pose at once, so a reused box does not appear with its last
    // rotation.
    ProcessUpdate(0, vPrevPos);
}

void QJBattleNotifyUI_Content::ProcessUpdate(float dt, engine::Vec3 p) {
    engine::Transform& tr = GetObject()->GetTransform();
    m_fTime += dt;
    const float T = m_fTotalTime;
    if (m_fTime <= T - 0.5f) {
        const float place = p.y + 60.0f;
        // Boxes only sink, at 600 units a second: a gap of 60 closes in 0.1 s.
        if (tr.localPosition.y > place)
            tr.localPosition.y = std::max(place, tr.localPosition.y - 600.0f * dt);
        if (m_fTime <= 0.5f) {
            const double t = m_fTime;
            const double c = std::cos(std::numbers::pi * t);
            // Swings from 90 degrees at t = 0 through 45 at t = 0.25 to 0 at t = 0.5, with the
            // squared cosine damping the swing.
            tr.localRotationZ = static_cast<float>(
                90.0 * std::fabs(std::cos(std::numbers::pi * std::tan(std::numbers::pi * t)) * c * c));
        } else {
            tr.localRotationZ = 0;
        }
        return;
    }
    tr.localRotationZ = 0;
    m_fTime = std::min(m_fTime, T);
    // Starts 0.5 * 120 = 60 above the box below, its resting place, and ends level with it.
    tr.localPosition = {p.x, p.y + (T - m_fTime) * 120.0f, p.z};
    if (m_fTime >= T) m_bFinished = true;
}

void QJBattleNotifyUI_Content::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Image_InBox") m_bFinished = true;
}
