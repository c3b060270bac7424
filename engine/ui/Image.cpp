/*
 * Turns an image's fields into one draw command, or none when a filled image is empty. Draw picks
 * the kind from the sprite path, then fits the rectangle, then adds the options of the fill, tile
 * or slice type.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PictureInfo.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::Bind(Binder<Image>& b) {
    b.Base<Graphic>();
    b.Field("m_Sprite", &Image::m_Sprite);
    b.Field("m_nType", &Image::m_nType);
    b.Field("m_nFillMethod", &Image::m_nFillMethod);
    b.Field("m_nFillOrigin", &Image::m_nFillOrigin);
    b.Field("m_fFillAmount", &Image::m_fFillAmount);
    b.Field("m_bFillClockwise", &Image::m_bFillClockwise);
    b.Field("m_bPreserveAspect", &Image::m_bPreserveAspect);
    b.Field("m_aBorder", &Image::m_aBorder);
}

void Image::SetFillAmount(float amount) {
    m_fFillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Vec2 Image::NativeSize() const {
    Vec2 size;
    PictureInfo::Size(m_Sprite.file, &size);
    return size;
}

void Image::SetNativeSize() {
    if (Object* o = GetObject()) {
        const Vec2 size = NativeSize();
        RectData& rd = o->Rect();
        // A native size means a fixed size: stretching anchors collapse onto their lower corner.
        rd.anchorMax = rd.anchorMin;
        rd.sizeDelta = size;
    }
}

Vec2 Image::PreferredSize() const { return m_Sprite.path.empty() ? Vec2{-1.0f, -1.0f} : NativeSize(); }

void Image::Draw(DrawList& list, const Rect& r, float canvasScale) const {
    // Clamped again because the public field can be set without SetFillAmount.
    const float amount = std::isnan(m_fFillAmount) ? 0.0f : std::clamp(m_fFillAmount, 0.0f, 1.0f);
    if (m_nType == Filled && amount <= 0.0f) return;
    DrawCommand& c = list.Add();
    c.rect = r;
    c.color = m_Color;
    if (m_Sprite.path.empty()) {
        c.kind = DrawKind::Rect;
    } else {
        c.kind = DrawKind::Picture;
        // The command keeps pointers into this image, so the image must outlive the use of the
        // list.
        c.file = &m_Sprite.file;
        c.name = &m_Sprite.path;
    }
    if (m_bPreserveAspect && !m_Sprite.path.empty()) {
        const Vec2 n = NativeSize();
        // The smaller ratio makes the whole picture fit, centred: 200 x 100 in a 100 x 100
        // rectangle gives s = 0.5, a size of 100 x 50 and a 25 margin below and above.
        const float s = std::min(r.w / n.x, r.h / n.y);
        c.rect = Rect(r.x + (r.w - n.x * s) * 0.5f, r.y + (r.h - n.y * s) * 0.5f, n.x * s, n.y * s);
    }
    // A full amount needs no fill data and draws like a simple image.
    if (m_nType == Filled && amount < 1.0f) {
        c.filled = true;
        c.fillMethod = static_cast<FillMethod>(std::clamp(m_nFillMethod, 0, 4));
        c.fillOrigin = m_nFillOrigin;
        c.fillAmount = amount;
        c.fillClockwise = m_bFillClockwise;
    }
    if (m_nType == Tiled) {
        c.tiled = true;
        c.scale = canvasScale;
    }
    // Without exactly four border values the command isn't marked sliced.
    if (m_nType == Sliced && m_aBorder.size() == 4) {
        c.sliced = true;
        for (int i = 0; i < 4; ++i)
            c.border[i] = m_aBorder[i];
        c.scale = canvasScale;
    }
}

}  // namespace engine
