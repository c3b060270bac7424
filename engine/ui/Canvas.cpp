/*
 * Enters each canvas in a shared instance list for its lifetime and installs the layout pass that
 * runs at frame end. Sizes are worked out from the current screen at each call, so a resized
 * window needs no notice here.
 */
#include "engine/ui/Canvas.h"

#include "engine/World.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

Canvas::Canvas() {
    InstanceList<Canvas>::Add(this);
    World::SetFrameEndPass(&UiSystem::Layout);
}
Canvas::~Canvas() { InstanceList<Canvas>::Remove(this); }

void Canvas::Bind(Binder<Canvas>& b) {
    b.Field("m_vReferenceResolution", &Canvas::m_vReferenceResolution);
    b.Field("m_fMatchWidthOrHeight", &Canvas::m_fMatchWidthOrHeight);
    b.Field("m_nSortingOrder", &Canvas::m_nSortingOrder);
}

float Canvas::ScaleFactor() const {
    return RectLayout::ScaleFactor(
        {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, m_vReferenceResolution,
        m_fMatchWidthOrHeight);
}

Rect Canvas::CanvasRect() const {
    const float s = ScaleFactor();
    // At a scale of 1.5, a 1080 x 1920 screen is 720 x 1280 canvas units.
    return Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()) / s,
                static_cast<float>(Screen::Height()) / s);
}

}  // namespace engine
