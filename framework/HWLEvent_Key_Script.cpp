/*
 * Mirrors the current script text into the scratch key; running the text is left to whoever asks
 * HWLEvent_Track::RunScript for it.
 */
#include "framework/HWLEvent_Key_Script.h"

HWLEvent_Key_Script HWLEvent_Key_Script::CreateKey(int frame, const std::string& script) {
    HWLEvent_Key_Script k;
    k.SetFrame(frame);
    k.SetScript(script);
    return k;
}

void HWLEvent_Key_Script::ApplyToTarget(engine::Object*, HWLEvent_Key& scratch, int frame) {
    auto* s = dynamic_cast<HWLEvent_Key_Script*>(&scratch);
    if (!s || s == this) return;
    // The first real key is also chosen for frames ahead of it, when its script is not yet due.
    if (frame < m_nFrameIdx) {
        s->m_Script.clear();
    } else {
        s->m_Script = m_Script;
    }
}

void HWLEvent_Key_Script::PasteKey(const HWLEvent_Key* from) {
    if (auto* k = dynamic_cast<const HWLEvent_Key_Script*>(from)) m_Script = k->m_Script;
}
