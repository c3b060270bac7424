#pragma once
// The level-up glow of a row: the glow image fades from its colour to transparent in 0.8 s and
// the level-up mark follows it.

#include <memory>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "framework/ZBTween_Color.h"

class QJMenuGlow {
public:
    void Create(engine::Object* owner, engine::Image* glow, engine::Image* mark);
    void Play();
    // Per frame: both images take the tween's colour while the glow shows.
    void Tick();
    bool IsPlaying() const;

private:
    std::shared_ptr<ZBTween_Color> m_tween;
    engine::Handle<engine::Image> m_glow, m_mark;
};
