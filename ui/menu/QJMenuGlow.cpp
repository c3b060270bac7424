/*
 * Runs one colour tween for two images: Create hides the glow and stores its opaque colour as the
 * tween's default, Play shows the glow and starts the fade, and Tick copies the current colour to
 * both.
 */
#include "ui/menu/QJMenuGlow.h"

#include "engine/Object.h"

void QJMenuGlow::Create(engine::Object* owner, engine::Image* glow, engine::Image* mark) {
    m_glow = glow;
    m_mark = mark;
    m_tween = ZBTween_Color::CreateInstance(owner);
    if (glow != nullptr) {
        ZBColor32 c = ZBColor32::FromColor(glow->GetColor());
        // Full alpha here gives each Play the same opaque start, whatever alpha the scene gave the
        // image.
        c.a = 255;
        m_tween->SetDefaultValue(c);
        glow->GetObject()->SetActive(false);
    }
}

void QJMenuGlow::Play() {
    engine::Image* glow = m_glow.Get();
    if (!m_tween || glow == nullptr) return;
    glow->GetObject()->SetActive(true);
    ZBColor32 to = m_tween->GetDefaultValue();
    to.a = 0;
    m_tween->StartTween(m_tween->GetDefaultValue(), to, 0.8f, false);
    // Colours the images in the same call that shows the glow, not only at the next frame's Tick.
    Tick();
}

void QJMenuGlow::Tick() {
    engine::Image* glow = m_glow.Get();
    if (!m_tween || glow == nullptr || !glow->GetObject()->ActiveSelf()) return;
    const engine::Color c = m_tween->CurrentValue().ToColor();
    glow->SetColor(c);
    if (engine::Image* mark = m_mark.Get()) mark->SetColor(c);
}

bool QJMenuGlow::IsPlaying() const {
    const engine::Image* glow = m_glow.Get();
    return glow != nullptr && glow->GetObject()->ActiveSelf();
}
