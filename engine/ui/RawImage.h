#pragma once
// A texture by resource path with the part of it shown (UV rectangle, 0..1), for pictures loaded at
// run time and scrolling backgrounds.

#include "engine/AssetRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    PictureAsset m_Texture;
    Rect m_UVRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void Bind(Binder<RawImage>& b);

    const PictureAsset& Texture() const { return m_Texture; }
    void SetTexture(const PictureAsset& texture) { m_Texture = texture; }
    const Rect& UVRect() const { return m_UVRect; }
    void SetUVRect(const Rect& uv) { m_UVRect = uv; }
    void SetNativeSize();

    void Draw(DrawList& list, const Rect& screenRect, float canvasScale) const override;
};

}  // namespace engine
