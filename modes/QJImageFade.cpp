/*
 * Fades an image's alpha linearly from one value to another over time, with Start arming the fade
 * and each Tick advancing it.
 */
#include "modes/QJImageFade.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFade.h"

void QJImageFade::Start(engine::Image* image, const engine::Color& color, float fFrom, float fTo,
                        float fTime) {
    if (image == nullptr) return;
    engine::ScreenFade::Mark(image);
    image->GetObject()->SetActive(true);
    image->SetColor({color.r, color.g, color.b, fFrom});
    m_fFrom = fFrom;
    m_fTo = fTo;
    m_fTime = fTime;
    m_fElapsed = 0.0f;
    m_bFading = true;
}

void QJImageFade::Tick(engine::Image* image, float dt) {
    if (!m_bFading) return;
    m_fElapsed += dt;
    // Capped at 1 so a long frame can't overshoot; a zero or negative time ends the fade on its
    // first tick. From 0 to 1 over 2 s, 0.5 s elapsed gives alpha 0.25.
    const float t = m_fTime > 0.0f ? std::min(1.0f, m_fElapsed / m_fTime) : 1.0f;
    if (image != nullptr) image->SetAlpha(m_fFrom + (m_fTo - m_fFrom) * t);
    if (t >= 1.0f) m_bFading = false;
}
