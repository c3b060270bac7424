/*
 * Switches the target on or off as the key says and notes the value in the scratch key.
 */
#include "framework/HWLEvent_Key_Active.h"

#include "engine/Object.h"

HWLEvent_Key_Active HWLEvent_Key_Active::CreateKey(int frame, bool active) {
    HWLEvent_Key_Active k;
    k.SetFrame(frame);
    k.SetActive(active);
    return k;
}

void HWLEvent_Key_Active::ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int) {
    if (!target) return;
    // The setter runs only on a change, so applying the same key again costs one comparison.
    if (target->ActiveSelf() != m_Active) target->SetActive(m_Active);
    if (auto* s = dynamic_cast<HWLEvent_Key_Active*>(&scratch)) s->m_Active = m_Active;
}

void HWLEvent_Key_Active::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Active*>(from)) m_Active = k->m_Active;
}
