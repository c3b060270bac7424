#pragma once
// One track of a cutscene: the object it drives and its keys, one list per kind of key. Element 0
// of every list is that list's scratch key; the real keys follow in ascending frame order. Setting
// the track to a fractional frame applies, per key kind the track kind plays, the key at or before it.
//
// Stored in a cutscene template as one entry of the player's "m_listTracks":
//   {"m_strName": "hero", "m_TrackType": 9, "m_GO_Target": {"ref": "Event_1/Hero"},
//    "m_listKey_Position": [{"m_nFrameIdx": -1}, {"m_nFrameIdx": 0, "m_Position": [0, 0, 0],
//                           "m_Interpolation": 1}, ...],
//    "m_listKey_Script": [{"m_nFrameIdx": -1, "m_Script": ""}, {"m_nFrameIdx": 30, "m_Script": "wait 2"}]}
// Lists a track does not use may be left out. Our scratch keys carry frame -1, which no play reaches.

#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "framework/HWLEvent_Define.h"
#include "framework/HWLEvent_Key_Active.h"
#include "framework/HWLEvent_Key_ChangeAnimation.h"
#include "framework/HWLEvent_Key_Color.h"
#include "framework/HWLEvent_Key_Position.h"
#include "framework/HWLEvent_Key_RectTransform.h"
#include "framework/HWLEvent_Key_Resource.h"
#include "framework/HWLEvent_Key_Rotation.h"
#include "framework/HWLEvent_Key_Scale.h"
#include "framework/HWLEvent_Key_Script.h"
#include "framework/HWLEvent_Key_Sprite.h"
#include "framework/HWLEvent_Key_Text.h"
#include "framework/HWLEvent_Key_Texture.h"

namespace engine {
class Object;
}
class HWLEvent;

class HWLEvent_Track {
public:
    engine::Handle<engine::Object> m_GO_Target;
    std::string m_strName;
    HWLEvent_Define::eTrackType m_TrackType = HWLEvent_Define::eTrackType::None;
    std::vector<HWLEvent_Key_RectTransform> m_listKey_RectTransform;
    std::vector<HWLEvent_Key_Position> m_listKey_Position;
    std::vector<HWLEvent_Key_Rotation> m_listKey_Rotation;
    std::vector<HWLEvent_Key_Scale> m_listKey_Scale;
    std::vector<HWLEvent_Key_Sprite> m_listKey_Sprite;
    std::vector<HWLEvent_Key_Texture> m_listKey_Texture;
    std::vector<HWLEvent_Key_Text> m_listKey_Text;
    std::vector<HWLEvent_Key_Resource> m_listKey_Resource;
    std::vector<HWLEvent_Key_Color> m_listKey_Color;
    std::vector<HWLEvent_Key_ChangeAnimation> m_listKey_ChangeAnimation;
    std::vector<HWLEvent_Key_Active> m_listKey_Active;
    std::vector<HWLEvent_Key_Script> m_listKey_Script;
    HWLEvent* m_owner = nullptr;

    // Key kind None applies every kind the track kind plays, in order; any other kind just that one.
    void SetCurrentFrame(HWLEvent_Define::eKeyType keyType, float frame, HWLEvent* owner);
    void setCurrentFrame_keytype(HWLEvent_Define::eKeyType keyType, float frame);

    // The last real key at or before frame (the first real key before it), and the key after it
    // (the first real key again across the loop end when the player blends loops). A list of only
    // its scratch key yields the scratch key; an empty list yields none.
    template <class T>
    T* findNearKey(std::vector<T>& list, float frame, T*& next) const;

    // The script of the first key in the list (scratch key included) placed exactly at frame.
    const std::string& RunScript(int frame) const;

    HWLEvent_Define::eTrackType GetTrackType() const { return m_TrackType; }
    engine::Object* GetTarget() const { return m_GO_Target.Get(); }

    static void Bind(engine::Binder<HWLEvent_Track>& b) {
        b.Field("m_GO_Target", &HWLEvent_Track::m_GO_Target);
        b.Field("m_strName", &HWLEvent_Track::m_strName);
        b.Field("m_TrackType", &HWLEvent_Track::m_TrackType);
        b.Field("m_listKey_RectTransform", &HWLEvent_Track::m_listKey_RectTransform);
        b.Field("m_listKey_Position", &HWLEvent_Track::m_listKey_Position);
        b.Field("m_listKey_Rotation", &HWLEvent_Track::m_listKey_Rotation);
        b.Field("m_listKey_Scale", &HWLEvent_Track::m_listKey_Scale);
        b.Field("m_listKey_Sprite", &HWLEvent_Track::m_listKey_Sprite);
        b.Field("m_listKey_Texture", &HWLEvent_Track::m_listKey_Texture);
        b.Field("m_listKey_Text", &HWLEvent_Track::m_listKey_Text);
        b.Field("m_listKey_Resource", &HWLEvent_Track::m_listKey_Resource);
        b.Field("m_listKey_Color", &HWLEvent_Track::m_listKey_Color);
        b.Field("m_listKey_ChangeAnimation", &HWLEvent_Track::m_listKey_ChangeAnimation);
        b.Field("m_listKey_Active", &HWLEvent_Track::m_listKey_Active);
        b.Field("m_listKey_Script", &HWLEvent_Track::m_listKey_Script);
    }

private:
    bool loopInterpolation() const;
    int totalFrame() const;
    template <class T>
    void applyList(std::vector<T>& list, float frame);
};
