#pragma once
// A picture on a canvas by resource path: drawn simple, sliced (corners kept, middle stretched),
// tiled, or filled (a part shown by fill method, origin, amount and direction, for gauges and timers).
// Without a picture it is a plain rectangle of its colour; with a missing file, the drawn stand-in.

#include <vector>

#include "engine/AssetRef.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum eType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial ones 0 bottom, 1 right,
    // 2 top, 3 left (Radial90: 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right corner).
    PictureAsset m_Sprite;
    int m_nType = Simple;
    int m_nFillMethod = static_cast<int>(FillMethod::Horizontal);
    int m_nFillOrigin = 0;
    float m_fFillAmount = 1.0f;
    bool m_bFillClockwise = true;
    bool m_bPreserveAspect = false;
    std::vector<float> m_aBorder;  // sliced: left, bottom, right, top in picture pixels

    static void Bind(Binder<Image>& b);

    const PictureAsset& Sprite() const { return m_Sprite; }
    void SetSprite(const PictureAsset& sprite) { m_Sprite = sprite; }
    float FillAmount() const { return m_fFillAmount; }
    void SetFillAmount(float amount);
    // Resizes the rectangle to the picture's own pixel size (the stand-in's when it has no file).
    void SetNativeSize();
    Vec2 NativeSize() const;

    void Draw(DrawList& list, const Rect& screenRect, float canvasScale) const override;
    Vec2 PreferredSize() const override;
};

}  // namespace engine
