/*
 * Connects a skeleton's playback state to the component system and the draw list. Load fetches the
 * shared model and hands it to the state, then applyInitial puts the component's own settings on
 * top. Update moves the state's clock, and drawing only reads it: DrawWorld turns the object's
 * world position into a screen point and a pixel scale, and DrawFigure emits the rectangles.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Bind(Binder<SkeletonAnimation>& b) {
    b.Field("m_strSkeleton", &SkeletonAnimation::m_strSkeleton);
    b.Field("m_strInitialSkin", &SkeletonAnimation::m_strInitialSkin);
    b.Field("m_strAnimationName", &SkeletonAnimation::m_strAnimationName);
    b.Field("m_bLoop", &SkeletonAnimation::m_bLoop);
    b.Field("m_fTimeScale", &SkeletonAnimation::m_fTimeScale);
    b.Field("m_nSortingOrder", &SkeletonAnimation::m_nSortingOrder);
    b.Field("m_fScale", &SkeletonAnimation::m_fScale);
}

bool SkeletonAnimation::Load(std::string_view path) {
    World* w = GetWorld();
    if (!w) w = World::Current();
    if (!w || path.empty()) return false;
    // Stored before the load, so the field names the requested path even when loading fails; the
    // state then keeps its former model.
    m_strSkeleton.assign(path);
    auto data = SkeletonLibrary::Load(w->GetResources(), path);
    if (!data) return false;
    m_state.SetData(std::move(data));
    applyInitial();
    return true;
}

// Must follow SetData, which resets the track and puts on the default skin. An unknown initial
// skin only logs a warning, and the skin worn before stays.
void SkeletonAnimation::applyInitial() {
    // Copied here and nowhere else in this class, so a later change to m_fTimeScale has no effect
    // until the next Load.
    m_state.timeScale = m_fTimeScale;
    if (!m_strInitialSkin.empty()) {
        std::string error;
        if (!m_state.SetSkin(m_strInitialSkin, &error))
            Log::Warning("Skeleton " + m_strSkeleton + ": " + error);
    }
    m_state.SetLoop(m_bLoop);
    if (!m_strAnimationName.empty()) m_state.SetAnimation(0, m_strAnimationName, m_bLoop);
}

void SkeletonAnimation::Awake() {
    // A model already set by an earlier Load is kept, with its current pose and track.
    if (!m_state.HasData() && !m_strSkeleton.empty()) Load(m_strSkeleton);
}

void SkeletonAnimation::Update(float dt) { m_state.Update(dt); }

void SkeletonAnimation::DrawWorld(DrawList& list, const Camera& camera) const {
    // A figure shown in a menu panel is drawn there, by its graphic.
    if (GetComponent<SkeletonGraphic>()) return;
    if (!m_state.Data()) return;
    const Object* o = GetObject();
    const Vec3 scale = o->LossyScale();
    const Vec3 feet = camera.WorldToScreenPoint(o->WorldPosition());
    // With a perspective camera, a point at or behind the camera has no usable projection. An
    // orthographic one may give a negative depth, hence the fabs below.
    if (!camera.m_bOrthographic && feet.z <= 0.0f) return;
    // Pixels per world unit at the depth of the feet. At 0.01 units per pixel this is 100, so an
    // m_fScale of 0.01 at object scale 1 draws one pixel per model unit.
    const float ppx = 1.0f / camera.UnitsPerPixel(std::fabs(feet.z));
    DrawFigure(list, {feet.x, feet.y}, m_fScale * scale.x * ppx, m_fScale * scale.y * ppx);
}

void SkeletonAnimation::DrawFigure(DrawList& list, Vec2 feet, float sx, float sy) const {
    const SkeletonData* data = m_state.Data();
    if (!data || m_state.tint.a <= 0.0f) return;
    const auto& slots = data->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (m_state.Attachment(static_cast<int>(i)).empty()) continue;
        const SkeletonData::Slot& s = slots[i];
        // Facing left (negative x scale) mirrors the figure about its feet.
        const float x0 = feet.x + s.rect.x * sx;
        const float x1 = feet.x + (s.rect.x + s.rect.w) * sx;
        DrawCommand& c = list.Add();
        c.kind = DrawKind::Rect;
        // With feet.x 100, sx -1 and a slot at x 10, width 20, x0 is 90 and x1 is 70; min and fabs
        // give a rectangle from 70 with width 20.
        c.rect = Rect(std::min(x0, x1), feet.y + s.rect.y * sy, std::fabs(x1 - x0), s.rect.h * sy);
        c.color = s.color * m_state.tint;
    }
}

}  // namespace engine
