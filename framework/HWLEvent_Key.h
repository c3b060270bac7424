#pragma once
// One key of a cutscene track: a value placed at a frame. Each kind of key sets one property of the
// track's target; every key list keeps a scratch key of its own kind at element 0 that records what
// was applied last.

#include <cstdint>

#include "engine/Fields.h"
#include "framework/HWLEvent_Define.h"

namespace engine {
class Object;
}

class HWLEvent_Key {
public:
    int32_t m_nFrameIdx = 0;

    virtual ~HWLEvent_Key() = default;

    virtual HWLEvent_Define::eKeyType GetKeyType() const = 0;
    // Sets the target to this key's value and records it in the scratch key.
    virtual void ApplyToTarget(engine::Object* target, HWLEvent_Key& scratch, int frame) = 0;
    // The kinds that blend toward the next key override this; the rest hold their value.
    virtual void ApplyToTarget_Interp(engine::Object* target, const HWLEvent_Key& next, float ratio,
                                      HWLEvent_Key& scratch, int frame) {
        (void)next;
        (void)ratio;
        ApplyToTarget(target, scratch, frame);
    }
    // Copies the values (not the frame) of a key of the same kind; anything else changes nothing.
    virtual void PasteKey(const HWLEvent_Key* from) = 0;

    void SetFrame(int frame) { m_nFrameIdx = frame; }

    static void Bind(engine::Binder<HWLEvent_Key>& b) { b.Field("m_nFrameIdx", &HWLEvent_Key::m_nFrameIdx); }
};
