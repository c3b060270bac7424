/*
 * Draws a rectangle in m_Color, filled with the m_UVRect part of a picture when a texture path is
 * set.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/PictureInfo.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

void RawImage::Bind(Binder<RawImage>& b) {
    b.Base<Graphic>();
    b.Field("m_Texture", &RawImage::m_Texture);
    b.Field("m_UVRect", &RawImage::m_UVRect);
}

void RawImage::SetNativeSize() {
    if (Object* o = GetObject()) {
        Vec2 size;
        PictureInfo::Size(m_Texture.file, &size);
        // Joined anchors span nothing, so sizeDelta alone is the size. A 512x256 picture with a UV
        // width of 0.5 becomes 256x256.
        o->Rect().anchorMax = o->Rect().anchorMin;
        o->Rect().sizeDelta = {size.x * m_UVRect.w, size.y * m_UVRect.h};
    }
}

void RawImage::Draw(DrawList& list, const Rect& r, float) const {
    DrawCommand& c = list.Add();
    c.rect = r;
    c.color = m_Color;
    if (m_Texture.path.empty()) return;
    c.kind = DrawKind::Picture;
    // These point into m_Texture, which must stay alive and unchanged while the command is in use.
    c.file = &m_Texture.file;
    c.name = &m_Texture.path;
    c.uv = m_UVRect;
}

}  // namespace engine
