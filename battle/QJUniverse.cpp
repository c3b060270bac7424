/*
 * Builds a hundred line objects under its own, slides them left on each update and sends each back
 * to the right once its whole length is past the left edge. Speed also sets a streak's length and
 * width. HideUniverse destroys the objects and empties the list, which lets the next show build
 * new ones.
 */
#include "battle/QJUniverse.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"

ENGINE_REGISTER_COMPONENT(QJUniverse);

void QJUniverse::Bind(engine::Binder<QJUniverse>& b) { b.Field("m_Material", &QJUniverse::m_Material); }

void QJUniverse::ShowUniverse() {
    if (!m_listLineRender.empty()) return;
    engine::Random& rnd = GetWorld()->GetRandom();
    for (int i = 0; i < 100; ++i) {
        cLineRender s;
        s.m_fSpeed = 500.0f + 15.0f * static_cast<float>(i);
        s.m_GameObject = GetWorld()->CreateObject("LineRender_" + std::to_string(i), GetObject());
        // The range reaches one tail length past the left edge, the same span Update moves in, so
        // the streaks start already spread out.
        const float x = rnd.Range(-s.m_fSpeed / 5.0f - SCREENHALF_X, SCREENHALF_X);
        const float y = rnd.Range(-SCREENHALF_Y, SCREENHALF_Y);
        s.m_GameObject->GetTransform().localPosition = {x, y, 0.0f};
        s.m_LineRenderer = s.m_GameObject->AddComponent<engine::LineRenderer>();
        s.m_LineRenderer->m_bUseWorldSpace = false;
        s.m_LineRenderer->m_strMaterial = m_Material;
        // The tail trails to the right by a fifth of the speed: 500 gives 100 units, 1985 gives
        // 397.
        s.m_LineRenderer->m_aPositions = {{0.0f, 0.0f, 0.0f}, {s.m_fSpeed / TAILSIZEDIVIDE, 0.0f, 0.0f}};
        const float r = rnd.Value(), g = rnd.Value(), b = rnd.Value();
        s.m_LineRenderer->m_StartColor = {r, g, b, 0.7f};
        s.m_LineRenderer->m_EndColor = {r, g, b, 0.0f};
        // The strip is drawn in pixels: widths scaled from the world-unit figures of the look.
        s.m_LineRenderer->m_fStartWidth = s.m_fSpeed / 20000.0f * 100.0f;
        s.m_LineRenderer->m_fEndWidth = 0.1f;
        s.m_LineRenderer->m_nSortingOrder = 101;
        m_listLineRender.push_back(s);
    }
}

void QJUniverse::HideUniverse() {
    for (const cLineRender& s : m_listLineRender)
        GetWorld()->Destroy(s.m_GameObject);
    m_listLineRender.clear();
}

void QJUniverse::Update(float dt) {
    engine::Random& rnd = GetWorld()->GetRandom();
    for (cLineRender& s : m_listLineRender) {
        engine::Vec3& p = s.m_GameObject->GetTransform().localPosition;
        if (p.x > -s.m_fSpeed / TAILSIZEDIVIDE - SCREENHALF_X) {
            p.x -= dt * s.m_fSpeed;
        } else {
            // Adding the full span keeps the overshoot: with a tail of 100, x = -615 becomes 509,
            // just inside the right edge at 512.
            p.x += s.m_fSpeed / TAILSIZEDIVIDE + 2.0f * SCREENHALF_X;
            p.y = rnd.Range(-SCREENHALF_Y, SCREENHALF_Y);
        }
    }
}
