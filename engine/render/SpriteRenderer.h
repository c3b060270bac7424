#pragma once
// A picture placed in the 2D world (backgrounds, effects, the battle strips' props), sized from its
// pixels at m_fPixelsPerUnit and the object's world scale, turned by its z rotation.

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class SpriteRenderer : public Component, public WorldDrawable {
public:
    PictureAsset m_Sprite;
    Color m_Color = Color::White();
    int m_nSortingOrder = 0;
    bool m_bFlipX = false;
    float m_fPixelsPerUnit = 100.0f;

    static void Bind(Binder<SpriteRenderer>& b);

    const PictureAsset& Sprite() const { return m_Sprite; }
    void SetSprite(const PictureAsset& sprite) { m_Sprite = sprite; }
    // Size in world units before the object's scale.
    Vec2 SpriteSize() const;

    const Component* AsComponent() const override { return this; }
    int SortingOrder() const override { return m_nSortingOrder; }
    void DrawWorld(DrawList& list, const Camera& camera) const override;
};

}  // namespace engine
