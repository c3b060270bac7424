#include "battle/QJLineRender.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/UiFields.h"

ENGINE_REGISTER_COMPONENT(QJLineRender);

void QJLineRender::Bind(engine::Binder<QJLineRender>& b) {
    b.Field("c1", &QJLineRender::c1);
    b.Field("c2", &QJLineRender::c2);
    b.Field("lengthOfLineRenderer", &QJLineRender::lengthOfLineRenderer);
}

void QJLineRender::Start() {
    m_line = GetObject()->AddComponent<engine::LineRenderer>();
    m_line->m_bUseWorldSpace = false;
    m_line->m_strMaterial = "Particles/Additive";
    m_line->m_StartColor = c1;
    m_line->m_EndColor = c2;
    // The strips are drawn in pixels: the width is the look's world-unit figure scaled like the
    // star streaks'.
    m_line->m_fStartWidth = 0.08f * 100.0f;
    m_line->m_fEndWidth = 0.08f * 100.0f;
    m_line->m_nSortingOrder = 32700;
    // A broken count in the scene gives no line rather than a huge one.
    m_line->SetPositionCount(std::clamp(lengthOfLineRenderer, 0, 1024));
    Update(0.0f);
}

void QJLineRender::Update(float dt) {
    (void)dt;
    if (m_line == nullptr) return;
    const float t = static_cast<float>(GetWorld()->GetTime().SinceStart());
    const int n = m_line->PositionCount();
    if (n > 0) m_line->SetPosition(0, {0.0f, 0.0f, 0.0f});
    for (int i = 1; i < n; ++i) {
        const float fi = static_cast<float>(i);
        m_line->SetPosition(i, {20.0f * fi, 10.0f * std::cos(t + fi), 0.0f});
    }
}
