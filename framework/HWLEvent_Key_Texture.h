/*
 * Carries one picture for a raw image. Like the sprite key it has no curve, because the picture
 * changes in a single step.
 */
#pragma once
// A texture key: the UI raw image's picture from its frame on, never blended.

#include "engine/AssetRef.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Texture : public HWLEvent_Key {
public:
    engine::PictureAsset m_Texture;

    static HWLEvent_Key_Texture CreateKey(int frame, const engine::PictureAsset& value);
    void SetTexture(const engine::PictureAsset& value) { m_Texture = value; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Texture; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // Ties the picture to its stored name; the base class binds its own part through Base.
    static void Bind(engine::Binder<HWLEvent_Key_Texture>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Texture", &HWLEvent_Key_Texture::m_Texture);
    }
};
