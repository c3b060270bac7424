/*
 * Puts a key's picture on the target's engine::Image and notes it in the scratch key, touching
 * either one only when its picture differs.
 */
#include "framework/HWLEvent_Key_Sprite.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"

HWLEvent_Key_Sprite HWLEvent_Key_Sprite::CreateKey(int frame, const engine::PictureAsset& value) {
    HWLEvent_Key_Sprite k;
    k.SetFrame(frame);
    k.SetSprite(value);
    return k;
}

void HWLEvent_Key_Sprite::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    engine::Image* image = target ? target->GetComponent<engine::Image>() : nullptr;
    // With no target or no image component the scratch key is not updated either.
    if (!image) return;
    if (!(image->Sprite() == m_Sprite)) image->SetSprite(m_Sprite);
    if (auto* s = dynamic_cast<HWLEvent_Key_Sprite*>(&scratch);
        s && s != this && !(s->m_Sprite == m_Sprite)) {
        s->m_Sprite = m_Sprite;
    }
}

// The frame stays; null or another kind is ignored.
void HWLEvent_Key_Sprite::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Sprite*>(from)) m_Sprite = k->m_Sprite;
}
