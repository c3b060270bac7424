/*
 * Puts a key's picture on the target's engine::RawImage, the counterpart of the sprite key for
 * that component, and records it in the scratch key.
 */
#include "framework/HWLEvent_Key_Texture.h"

#include "engine/Object.h"
#include "engine/ui/RawImage.h"

HWLEvent_Key_Texture HWLEvent_Key_Texture::CreateKey(int frame, const engine::PictureAsset& value) {
    HWLEvent_Key_Texture k;
    k.SetFrame(frame);
    k.SetTexture(value);
    return k;
}

void HWLEvent_Key_Texture::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    engine::RawImage* raw = target ? target->GetComponent<engine::RawImage>() : nullptr;
    // Nothing was shown without the component, so the scratch key keeps its old picture.
    if (!raw) return;
    if (!(raw->Texture() == m_Texture)) raw->SetTexture(m_Texture);
    if (auto* s = dynamic_cast<HWLEvent_Key_Texture*>(&scratch);
        s && s != this && !(s->m_Texture == m_Texture)) {
        s->m_Texture = m_Texture;
    }
}

// Takes the picture alone and not the frame; null or another kind does nothing.
void HWLEvent_Key_Texture::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Texture*>(from)) m_Texture = k->m_Texture;
}
