#pragma once
// A full-screen picture's alpha blended from one value to another over a time, for the side
// modes' own black fades (the lobby's and the runner's).

#include "engine/render/Color.h"

namespace engine {
class Image;
}

class QJImageFade {
public:
    // Shows the picture in color at alpha fFrom and starts the blend to fTo over fTime seconds.
    void Start(engine::Image* image, const engine::Color& color, float fFrom, float fTo, float fTime);
    // One frame of the blend; nothing when no fade runs.
    void Tick(engine::Image* image, float dt);
    void Stop() { m_bFading = false; }

private:
    float m_fFrom = 0.0f, m_fTo = 0.0f, m_fTime = 0.0f, m_fElapsed = 0.0f;
    bool m_bFading = false;
};
