/*
 * Turns a sprite into one Picture command centred on the object's projected position. Pixel size
 * over pixels per unit gives the world size, which the object's scale and the camera's resolution
 * at that depth turn into screen size.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/PictureInfo.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Binder<SpriteRenderer>& b) {
    b.Field("m_Sprite", &SpriteRenderer::m_Sprite);
    b.Field("m_Color", &SpriteRenderer::m_Color);
    b.Field("m_nSortingOrder", &SpriteRenderer::m_nSortingOrder);
    b.Field("m_bFlipX", &SpriteRenderer::m_bFlipX);
    b.Field("m_fPixelsPerUnit", &SpriteRenderer::m_fPixelsPerUnit);
}

Vec2 SpriteRenderer::SpriteSize() const {
    Vec2 px;
    PictureInfo::Size(m_Sprite.file, &px);
    const float ppu = m_fPixelsPerUnit > 0.0f ? m_fPixelsPerUnit : 100.0f;
    return {px.x / ppu, px.y / ppu};
}

void SpriteRenderer::DrawWorld(DrawList& list, const Camera& camera) const {
    if (m_Sprite.path.empty() || m_Color.a <= 0.0f) return;
    const Object* o = GetObject();
    const Vec3 pos = o->WorldPosition();
    const Vec3 scale = o->LossyScale();
    const Vec2 size = SpriteSize();
    const Vec3 centre = camera.WorldToScreenPoint(pos);
    // Under perspective, a centre level with or behind the camera has no usable projection.
    if (!camera.m_bOrthographic && centre.z <= 0.0f) return;
    const float ppx = 1.0f / camera.UnitsPerPixel(std::fabs(centre.z));
    const float w = std::fabs(size.x * scale.x) * ppx;
    const float h = std::fabs(size.y * scale.y) * ppx;
    DrawCommand& c = list.Add();
    c.kind = DrawKind::Picture;
    c.rect = Rect(centre.x - w * 0.5f, centre.y - h * 0.5f, w, h);
    c.color = m_Color;
    c.file = &m_Sprite.file;
    c.name = &m_Sprite.path;
    c.rotation = o->WorldRotationZ();
    // The size above drops the sign of the scale, so a negative x scale becomes a mirror here;
    // with m_bFlipX also set, the two cancel.
    c.flipX = m_bFlipX != (scale.x < 0.0f);
}

}  // namespace engine
