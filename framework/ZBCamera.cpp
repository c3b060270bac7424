#include "framework/ZBCamera.h"

#include <algorithm>

#include "engine/TypeInfo.h"

float ZBCamera::FieldOfViewFor(float aspect) {
    const float fov = 60.0f * (1.0f + 0.5f * ((16.0f / 9.0f) / aspect - 1.0f));
    return std::clamp(fov, 60.0f, 70.0f);
}

void ZBCamera::Start() {
    engine::Camera* camera = m_3DCamera.Get();
    if (!camera) return;
    const int w = camera->PixelWidth();
    const int h = camera->PixelHeight();
    // A camera without a drawing area yet has no shape to fit.
    if (w <= 0 || h <= 0) return;
    camera->m_fFieldOfView = FieldOfViewFor(static_cast<float>(w) / static_cast<float>(h));
}

ENGINE_REGISTER_COMPONENT(ZBCamera);
