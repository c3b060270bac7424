/*
 * Registers a fixed list of component types in one call, each named explicitly so that this
 * function refers to it. Widgets come first, then the camera, the renderers and the skeleton
 * types.
 */
#include "engine/ui/UiComponents.h"

#include "engine/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/BezierPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenFade.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// Slider and Text also carry a registration macro in their own sources, so a type can be
// registered by both routes. A new component that must be creatable by name in every build needs
// its header and a line here.
void RegisterUiComponents() {
    RegisterComponent<Canvas>();
    RegisterComponent<Image>();
    RegisterComponent<RawImage>();
    RegisterComponent<Text>();
    RegisterComponent<LayoutGroup>();
    RegisterComponent<LayoutElement>();
    RegisterComponent<ScrollView>();
    RegisterComponent<PageList>();
    RegisterComponent<InputField>();
    RegisterComponent<Slider>();
    RegisterComponent<BezierPath>();
    RegisterComponent<ScreenFade>();
    RegisterComponent<Camera>();
    RegisterComponent<SpriteRenderer>();
    RegisterComponent<LineRenderer>();
    RegisterComponent<SkeletonAnimation>();
    RegisterComponent<SkeletonGraphic>();
}

}  // namespace engine
