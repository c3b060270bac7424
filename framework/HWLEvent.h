#pragma once
// The cutscene player on the root of every cutscene: advances a playing time each frame, runs the
// script keys of each cutscene frame the time passes (waits, tutorial steps, hidden slots) and sets
// every track to the fractional frame of the time. Skip and tap buttons, looping and a background
// that scrolls on the engine's clock.

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Vector.h"
#include "framework/HWLEvent_Define.h"
#include "framework/HWLEvent_Track.h"

class ZBButton;

class HWLEvent : public engine::Component {
public:
    enum class eAutoStart { None = 0, AutoStart = 1, AutoStartLooping = 2 };

    // Cutscene data.
    int32_t m_nTotalFrame = 200;
    int32_t m_nFPS = 10;
    bool m_bLoopInterpolation = false;
    std::vector<HWLEvent_Track> m_listTracks;
    engine::Handle<ZBButton> m_Button_BG;
    engine::Handle<ZBButton> m_Button_Skip;
    engine::Handle<engine::Object> m_RT_BGScroll;
    engine::Vec2 m_ScrollFrom{0.0f, 0.0f};
    engine::Vec2 m_ScrollTo{-512.0f, -512.0f};
    float m_fScrollTime = 10.0f;
    eAutoStart m_AutoStart = eAutoStart::None;

    // Playing state.
    bool m_bInitialized = false;
    bool m_bIsPlaying = false;
    float m_fPlayingTime = 0.0f;
    bool m_bPlayLoop = false;
    int32_t m_nCurrentFrame = -1;
    float m_fWaitTime = 0.0f;

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    // Starts from time 0; the skip button goes on the back-key stack.
    void PlayEvent(bool bLoop);
    // Stops where it is; the tracks keep what they show.
    void Stop();
    // Sets every track to frame 0, then stops.
    void ResetAndStop();
    bool IsPlaying() const { return m_bIsPlaying; }
    bool IsInitialized() const { return m_bInitialized; }
    float GetTotalTime() const;

    void setNewWaitTime(float seconds) { m_fWaitTime = seconds; }
    void clearWaitTime() { m_fWaitTime = 0.0f; }
    void changePlayTime(int frame);
    // A negative index sets every track.
    void setCurrentFloatFrame(int nTrackIdx, HWLEvent_Define::eKeyType keyType, float frame);

    // The skip button stops the cutscene; any other sender (the tap button) ends a running wait.
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<HWLEvent>& b);

private:
    void advance(float dt);
    void showCurrentFrame();
    void setAllTracks(float frame);
    bool parseScript(std::string_view script, HWLEvent_Track& track);
    bool parseLine(std::string_view line, HWLEvent_Track& track);
    void hideSlot(std::string_view slotName, HWLEvent_Track& track);
    void scroll();
    void pushSkipButton();
    void popSkipButton();

    // The skip button as it went on the back-key stack, so it comes off even if it is gone first.
    ZBButton* m_pushedSkip = nullptr;
};
