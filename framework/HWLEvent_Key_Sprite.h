/*
 * Carries one picture for a UI image. It has no blending override and no curve, since a picture
 * switches at once.
 */
#pragma once
// A sprite key: the UI image's picture from its frame on, never blended.

#include "engine/AssetRef.h"
#include "framework/HWLEvent_Key.h"

class HWLEvent_Key_Sprite : public HWLEvent_Key {
public:
    engine::PictureAsset m_Sprite;

    static HWLEvent_Key_Sprite CreateKey(int frame, const engine::PictureAsset& value);
    void SetSprite(const engine::PictureAsset& value) { m_Sprite = value; }

    HWLEvent_Define::eKeyType GetKeyType() const override { return HWLEvent_Define::eKeyType::Sprite; }
    void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) override;
    void PasteKey(const HWLEvent_Key* from) override;

    // Stored data refers to the picture by this name, so the string has to stay in step with saved
    // templates.
    static void Bind(engine::Binder<HWLEvent_Key_Sprite>& b) {
        b.template Base<HWLEvent_Key>();
        b.Field("m_Sprite", &HWLEvent_Key_Sprite::m_Sprite);
    }
};
