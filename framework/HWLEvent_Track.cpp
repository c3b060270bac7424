/*
 * Plays a track at a given frame. SetCurrentFrame stores the owner and goes through the key kinds;
 * for each one, applyList has findNearKey pick the current and next key, works out how far the
 * frame lies between them, and calls the plain or the blending apply method. The first element of
 * each list is where the keys record what they applied, so it is overwritten during play. The
 * owner supplies the loop setting and length, and must be set before a lookup that should wrap.
 */
#include "framework/HWLEvent_Track.h"

#include <cmath>
#include <cstdint>

#include "framework/HWLEvent.h"

namespace {

// The whole frame handed to the keys: cut toward zero, kept inside the int range.
int wholeFrame(float frame) {
    // NaN is the one value that differs from itself; it is caught first because both range tests
    // below would let it through to the cast.
    if (!(frame == frame)) return 0;
    // This is the largest float below 2 to the power 31. Casting a float outside the int range is
    // undefined, so larger values stop here.
    if (frame >= 2147483520.0f) return 2147483520;
    if (frame <= -2147483520.0f) return -2147483520;
    return static_cast<int>(frame);
}

}  // namespace

// A track without an owner does not loop, so lookups work on a track that stands alone.
bool HWLEvent_Track::loopInterpolation() const { return m_owner && m_owner->m_bLoopInterpolation; }

int HWLEvent_Track::totalFrame() const { return m_owner ? m_owner->m_nTotalFrame : 0; }

// Scans from element 1, since element 0 is the scratch key, and stops at the first key whose
// successor lies after the frame. With real keys at 0, 30 and 60, frame 40 gives 30 with 60 as
// next; frame 60 gives the last key. The returned pointers lead into the list and are void once it
// is resized.
template <class T>
T* HWLEvent_Track::findNearKey(std::vector<T>& list, float frame, T*& next) const {
    next = nullptr;
    const std::size_t n = list.size();
    if (n == 0) return nullptr;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (frame < static_cast<float>(list[i + 1].m_nFrameIdx)) {
            next = &list[i + 1];
            return &list[i];
        }
    }
    // Needs at least two real keys, as a single one would only blend with itself.
    if (loopInterpolation() && n > 2) next = &list[1];
    return &list[n - 1];
}

template <class T>
void HWLEvent_Track::applyList(std::vector<T>& list, float frame) {
    T* next = nullptr;
    T* key = findNearKey(list, frame, next);
    // Must come before list[0] is touched, because an empty list has no scratch key.
    if (!key) return;
    T& scratch = list[0];
    // May be null; it is passed on because script and resource keys update the scratch key even
    // without a target.
    engine::Object* target = m_GO_Target.Get();
    const int whole = wholeFrame(frame);
    if (next) {
        // In 64 bits: keys far apart in broken data must not overflow the frame numbers.
        const int64_t nextFrame = next->m_nFrameIdx;
        const int64_t keyFrame = key->m_nFrameIdx;
        float gap = static_cast<float>(nextFrame - keyFrame);
        if (loopInterpolation() && nextFrame < keyFrame) {
            // Across the loop end the next key counts as one loop later: keys at 10 and 50 in a
            // loop of 60 leave a gap of 10 + 60 - 50 = 20.
            gap = static_cast<float>(nextFrame + totalFrame() - keyFrame);
        }
        // Keys must stand in ascending order; two at one frame (or a loop shorter than its keys)
        // leave no gap to blend across, so the earlier key simply holds.
        if (gap > 0.0f) {
            // With keys at 10 and 30, frame 15 gives 5 / 20 = 0.25. The fractional frame is used
            // here, while the keys get the whole one.
            const float ratio = (frame - static_cast<float>(key->m_nFrameIdx)) / gap;
            key->ApplyToTarget_Interp(target, *next, ratio, scratch, whole);
            return;
        }
    }
    key->ApplyToTarget(target, scratch, whole);
}

void HWLEvent_Track::setCurrentFrame_keytype(HWLEvent_Define::eKeyType keyType, float frame) {
    using K = HWLEvent_Define::eKeyType;
    // A new key kind needs its own case, or setting the track passes over it silently.
    switch (keyType) {
        case K::Script:
            return applyList(m_listKey_Script, frame);
        case K::Active:
            return applyList(m_listKey_Active, frame);
        case K::Rotation:
            return applyList(m_listKey_Rotation, frame);
        case K::Scale:
            return applyList(m_listKey_Scale, frame);
        case K::RectTransform:
            return applyList(m_listKey_RectTransform, frame);
        case K::Sprite:
            return applyList(m_listKey_Sprite, frame);
        case K::Texture:
            return applyList(m_listKey_Texture, frame);
        case K::Text:
            return applyList(m_listKey_Text, frame);
        case K::Resource:
            return applyList(m_listKey_Resource, frame);
        case K::Color:
            return applyList(m_listKey_Color, frame);
        case K::Position:
            return applyList(m_listKey_Position, frame);
        case K::ChangeAnimation:
            return applyList(m_listKey_ChangeAnimation, frame);
        case K::None:
            return;
    }
}

void HWLEvent_Track::SetCurrentFrame(HWLEvent_Define::eKeyType keyType, float frame, HWLEvent* owner) {
    // Stored first, since the lookups below read the loop setting and length through it.
    m_owner = owner;
    if (keyType != HWLEvent_Define::eKeyType::None) return setCurrentFrame_keytype(keyType, frame);
    for (HWLEvent_Define::eKeyType k : HWLEvent_Define::GetAvailableKeyTypes(m_TrackType)) {
        setCurrentFrame_keytype(k, frame);
    }
}

// Matches the exact frame, so a caller that skips a frame misses its script. Of several keys at
// one frame the first wins. The reference points into the list or to the shared empty string.
const std::string& HWLEvent_Track::RunScript(int frame) const {
    static const std::string empty;
    for (const HWLEvent_Key_Script& k : m_listKey_Script) {
        if (k.m_nFrameIdx == frame) return k.m_Script;
    }
    return empty;
}

// The generic lookup serves every key kind; tests and authoring call it directly.
template HWLEvent_Key_RectTransform* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_RectTransform>&,
                                                                 float, HWLEvent_Key_RectTransform*&) const;
// The template body lives in this source file, so other sources can link only to the kinds
// instantiated here.
template HWLEvent_Key_Position* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Position>&, float,
                                                            HWLEvent_Key_Position*&) const;
template HWLEvent_Key_Rotation* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Rotation>&, float,
                                                            HWLEvent_Key_Rotation*&) const;
template HWLEvent_Key_Scale* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Scale>&, float,
                                                         HWLEvent_Key_Scale*&) const;
template HWLEvent_Key_Sprite* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Sprite>&, float,
                                                          HWLEvent_Key_Sprite*&) const;
template HWLEvent_Key_Texture* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Texture>&, float,
                                                           HWLEvent_Key_Texture*&) const;
template HWLEvent_Key_Text* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Text>&, float,
                                                        HWLEvent_Key_Text*&) const;
template HWLEvent_Key_Resource* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Resource>&, float,
                                                            HWLEvent_Key_Resource*&) const;
template HWLEvent_Key_Color* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Color>&, float,
                                                         HWLEvent_Key_Color*&) const;
template HWLEvent_Key_ChangeAnimation* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_ChangeAnimation>&,
                                                                   float,
                                                                   HWLEvent_Key_ChangeAnimation*&) const;
template HWLEvent_Key_Active* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Active>&, float,
                                                          HWLEvent_Key_Active*&) const;
template HWLEvent_Key_Script* HWLEvent_Track::findNearKey(std::vector<HWLEvent_Key_Script>&, float,
                                                          HWLEvent_Key_Script*&) const;
