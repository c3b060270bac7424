#pragma once
// Widens the 3D camera's vertical field of view on screens narrower than 16:9 (60 degrees at 16:9,
// at most 70), once, when it starts. The layout rectangles are scene data it does not read.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Camera.h"

class ZBCamera : public engine::Component {
public:
    engine::Handle<engine::Camera> m_3DCamera;
    engine::Handle<engine::Object> m_RectTransform_Canvas;
    engine::Handle<engine::Object> m_RectTransform_Game;
    engine::Handle<engine::Object> m_RectTransform_BG;

    // The field of view for a screen of this width / height.
    static float FieldOfViewFor(float aspect);

    void Start() override;

    static void Bind(engine::Binder<ZBCamera>& b) {
        b.Field("m_3DCamera", &ZBCamera::m_3DCamera);
        b.Field("m_RectTransform_Canvas", &ZBCamera::m_RectTransform_Canvas);
        b.Field("m_RectTransform_Game", &ZBCamera::m_RectTransform_Game);
        b.Field("m_RectTransform_BG", &ZBCamera::m_RectTransform_BG);
    }
};
