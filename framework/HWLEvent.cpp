/*
 * Plays a cutscene on a clock of seconds: Update moves the playing time, the scripts of the whole
 * frames passed run in order, and then the tracks are set to the fractional frame. A script line
 * can ask for a wait, which puts the time on its own frame and ends the run of scripts there. The
 * playing time, the wait time and m_nCurrentFrame (the last frame whose scripts ran) therefore
 * depend on each other and have to be changed together. PlayEvent has to come first, as it checks
 * the frame rate that the later steps divide by.
 */
#include "framework/HWLEvent.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBParse.h"
#include "framework/ZBRound.h"
#include "framework/ZBString.h"

// Only the authored data and the click handler are bound; the playing state is not.
void HWLEvent::Bind(engine::Binder<HWLEvent>& b) {
    b.Field("m_nTotalFrame", &HWLEvent::m_nTotalFrame);
    b.Field("m_nFPS", &HWLEvent::m_nFPS);
    b.Field("m_bLoopInterpolation", &HWLEvent::m_bLoopInterpolation);
    b.Field("m_listTracks", &HWLEvent::m_listTracks);
    b.Field("m_Button_BG", &HWLEvent::m_Button_BG);
    b.Field("m_Button_Skip", &HWLEvent::m_Button_Skip);
    b.Field("m_RT_BGScroll", &HWLEvent::m_RT_BGScroll);
    b.Field("m_ScrollFrom", &HWLEvent::m_ScrollFrom);
    b.Field("m_ScrollTo", &HWLEvent::m_ScrollTo);
    b.Field("m_fScrollTime", &HWLEvent::m_fScrollTime);
    b.Field("m_AutoStart", &HWLEvent::m_AutoStart);
    b.Method("OnButtonClick", &HWLEvent::OnButtonClick);
}

void HWLEvent::Start() {
    m_bInitialized = true;
    if (m_AutoStart == eAutoStart::AutoStartLooping) {
        PlayEvent(true);
    } else if (m_AutoStart == eAutoStart::AutoStart) {
        PlayEvent(false);
    }
}

void HWLEvent::Update(float dt) {
    // Outside the playing test, so the background moves even when the cutscene is stopped.
    scroll();
    if (m_bIsPlaying) advance(dt);
}

void HWLEvent::OnDestroy() {
    // A cutscene torn down while playing must not leave its skip button on the back-key stack.
    if (m_pushedSkip) popSkipButton();
    m_bIsPlaying = false;
}

float HWLEvent::GetTotalTime() const {
    // Needs m_nFPS above 0, which PlayEvent checks before playing begins. The default 200 frames
    // at 10 per second last 20 seconds.
    return static_cast<float>(m_nTotalFrame) / static_cast<float>(m_nFPS);
}

void HWLEvent::PlayEvent(bool bLoop) {
    if (m_nFPS <= 0) {
        // No rate means no end: refuse rather than leave the caller waiting for ever.
        engine::Log::Error("HWLEvent PlayEvent error : m_nFPS(" + std::to_string(m_nFPS) + ") <= 0");
        return;
    }
    m_bIsPlaying = true;
    m_fPlayingTime = 0.0f;
    m_bPlayLoop = bLoop;
    // showCurrentFrame starts at m_nCurrentFrame + 1, so -1 makes the scripts of frame 0 run.
    m_nCurrentFrame = -1;
    m_fWaitTime = 0.0f;
    // Frame 0 shows at once, without waiting for the next Update.
    showCurrentFrame();
    pushSkipButton();
}

void HWLEvent::pushSkipButton() {
    ZBButton* skip = m_Button_Skip.Get();
    if (!skip) return;
    // Playing again while playing must not stack the button twice.
    if (m_pushedSkip) popSkipButton();
    m_pushedSkip = skip;
    ZBFrameworkHooks::Get().AddBackButton(skip);
}

void HWLEvent::popSkipButton() {
    // The pointer recorded at the push comes first, as the handle may by now give another button
    // or none. With nothing recorded, the handle's button is taken off instead.
    ZBButton* skip = m_pushedSkip ? m_pushedSkip : m_Button_Skip.Get();
    m_pushedSkip = nullptr;
    if (skip) ZBFrameworkHooks::Get().RemoveBackButton(skip);
}

void HWLEvent::Stop() {
    m_fWaitTime = 0.0f;
    m_bIsPlaying = false;
    popSkipButton();
}

void HWLEvent::ResetAndStop() {
    // Index -1 reaches every track. The playing time and m_nCurrentFrame keep their values until
    // the next PlayEvent resets them.
    setCurrentFloatFrame(-1, HWLEvent_Define::eKeyType::None, 0.0f);
    Stop();
}

void HWLEvent::changePlayTime(int frame) {
    if (m_nFPS <= 0) return;
    // The time at which the frame is exactly reached: frame 25 at 10 per second gives 2.5 seconds.
    m_fPlayingTime = static_cast<float>(frame) / static_cast<float>(m_nFPS);
}

void HWLEvent::setCurrentFloatFrame(int nTrackIdx, HWLEvent_Define::eKeyType keyType, float frame) {
    if (nTrackIdx < 0) {
        for (HWLEvent_Track& track : m_listTracks)
            track.SetCurrentFrame(keyType, frame, this);
        return;
    }
    if (static_cast<std::size_t>(nTrackIdx) < m_listTracks.size()) {
        m_listTracks[static_cast<std::size_t>(nTrackIdx)].SetCurrentFrame(keyType, frame, this);
        return;
    }
    // An index past the end is logged and changes no track.
    engine::Log::Error("SetCurrentFrame error : nTrackIdx(" + std::to_string(nTrackIdx) +
                       ") >= m_listTracks.Count");
}

void HWLEvent::OnButtonClick(engine::Object* sender) {
    ZBButton* skip = m_Button_Skip.Get();
    if (skip && sender && sender == skip->GetObject()) {
        Stop();
        return;
    }
    // The time already stands on the waiting frame, so play goes on from there at the next Update.
    // A hold by the tutorial is not ended here, since it depends on the hooks and not on
    // m_fWaitTime.
    m_fWaitTime = 0.0f;
}

void HWLEvent::advance(float dt) {
    ZBFrameworkHooks& hooks = ZBFrameworkHooks::Get();
    if (m_fWaitTime > 0.0f) {
        m_fWaitTime -= dt;
        // What is left of dt when the wait runs out is not played: with 0.25 seconds to wait and a
        // dt of 0.5, the clock still stands in this Update and moves from the next one.
        if (m_fWaitTime < 0.0f) m_fWaitTime = 0.0f;
    } else if (hooks.TutorialExists() && hooks.DoesHWLEventNeedToWait()) {
        // The tutorial holds the clock until its step is done.
    } else {
        m_fPlayingTime += dt;
        const float total = GetTotalTime();
        if (m_fPlayingTime >= total) {
            if (m_bPlayLoop) {
                // A loop carries the overshoot into the next round: with a total of 20 seconds,
                // 20.5 becomes 0.5. A total of 0 is kept away from fmod, which would give NaN. The
                // frame goes back to -1 so that the scripts run again from frame 0.
                m_fPlayingTime = total > 0.0f ? std::fmod(m_fPlayingTime, total) : 0.0f;
                m_nCurrentFrame = -1;
                m_fWaitTime = 0.0f;
            } else {
                m_fPlayingTime = total;
                m_bIsPlaying = false;
                popSkipButton();
            }
        }
    }
    // Also called during a wait or a tutorial hold, so the tracks are set again on every Update
    // while playing.
    showCurrentFrame();
}

void HWLEvent::setAllTracks(float frame) {
    for (HWLEvent_Track& track : m_listTracks)
        track.SetCurrentFrame(HWLEvent_Define::eKeyType::None, frame, this);
}

void HWLEvent::showCurrentFrame() {
    if (!m_bIsPlaying) return;
    const float fps = static_cast<float>(m_nFPS);
    for (;;) {
        // The nearest frame, not the one below: the scripts of frame 3 run once the time passes
        // about 2.5 frames.
        const int end = ZBRound::RoundToInt(m_fPlayingTime * fps);
        // Also ends the second pass after a wait: frame 3 at 10 per second has put the time at
        // 0.3, which rounds to 3 again.
        if (end == m_nCurrentFrame) break;
        bool waited = false;
        // One long step can pass several frames, and none may lose its script: from frame 3 to an
        // end of 6 this runs 4, 5 and 6, unless one of them waits.
        for (int i = m_nCurrentFrame + 1; i <= end; ++i) {
            // Has to be set before the scripts run, because parseLine moves the time to
            // m_nCurrentFrame.
            m_nCurrentFrame = i;
            bool wait = false;
            // Every track's script of this frame runs before the frame's wait takes hold.
            for (HWLEvent_Track& track : m_listTracks) {
                const std::string& script = track.RunScript(i);
                if (!script.empty() && parseScript(script, track)) wait = true;
            }
            // A script's step stopped the cutscene (the tutorial's last): it stays as the stop
            // left it, not at this frame.
            if (!m_bIsPlaying) return;
            if (wait) {
                waited = true;
                break;
            }
        }
        // A wait has moved the time back to its frame; look again from there.
        if (!waited) break;
    }
    // Tracks get the fraction too: 0.25 seconds at 10 per second sets frame 2.5.
    setAllTracks(m_fPlayingTime * fps);
}

bool HWLEvent::parseScript(std::string_view script, HWLEvent_Track& track) {
    bool wait = false;
    std::size_t start = 0;
    // With <= an empty script, or the end after a last line break, still gives one empty line,
    // which parseLine ignores.
    while (start <= script.size()) {
        std::size_t end = script.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = script.size();
        // The lines after a wait still run in the same pass. Of several valid wait lines the last
        // one sets the wait time.
        if (parseLine(script.substr(start, end - start), track)) wait = true;
        // A \r\n pair counts as one line break.
        if (end < script.size() && script[end] == '\r' && end + 1 < script.size() && script[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return wait;
}

bool HWLEvent::parseLine(std::string_view line, HWLEvent_Track& track) {
    // Words are split at single blanks, so doubled blanks make empty words (and no command).
    std::string_view words[3];
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = line.find(' ', start);
        const std::string_view word =
            line.substr(start, blank == std::string_view::npos ? line.npos : blank - start);
        // Words after the third are counted but not stored, so the count tests below still reject
        // "wait 1 2", and also "wait 1" with a trailing blank.
        if (count < 3) words[count] = word;
        ++count;
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (count == 0) return false;
    ZBFrameworkHooks& hooks = ZBFrameworkHooks::Get();
    if (ZBString::EqualsIgnoreCase(words[0], "wait")) {
        float seconds = 0.0f;
        if (count != 2 || !ZBParse::TryParseFloat(words[1], seconds)) return false;
        // Puts the clock on this frame, so that later frames passed in the same step run only
        // after the wait.
        changePlayTime(m_nCurrentFrame);
        m_fWaitTime = seconds;
        return true;
    }
    if (ZBString::EqualsIgnoreCase(words[0], "tuto")) {
        int32_t step = 0;
        // Without a tutorial the line does nothing and the frame does not wait.
        if (count != 2 || !ZBParse::TryParseInt32(words[1], step) || !hooks.TutorialExists()) return false;
        changePlayTime(m_nCurrentFrame);
        hooks.OnEventTuto(step);
        // No wait time is set: true only stops the run of scripts at this frame, and how long the
        // clock then stands is up to DoesHWLEventNeedToWait in advance.
        return true;
    }
    if (ZBString::EqualsIgnoreCase(words[0], "hideslot")) {
        if (count >= 2 && !words[1].empty() &&
            track.GetTrackType() == HWLEvent_Define::eTrackType::SkeletonAnimation) {
            hideSlot(words[1], track);
        }
        return false;
    }
    return false;
}

void HWLEvent::hideSlot(std::string_view slotName, HWLEvent_Track& track) {
    const std::string name(slotName);
    engine::Object* target = track.GetTarget();
    // Each failure from here on logs the slot name and leaves the skeleton as it is.
    if (!target) return engine::Log::Error("HWLEvent hideslot error : no target : " + name);
    auto* skeleton = target->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) return engine::Log::Error("HWLEvent hideslot error : no skeleton : " + name);
    if (!skeleton->IsLoaded())
        return engine::Log::Error("HWLEvent hideslot error : skeleton not loaded : " + name);
    const int slot = skeleton->State().FindSlot(slotName);
    if (slot < 0) return engine::Log::Error("HWLEvent hideslot error : slot not found : " + name);
    skeleton->State().SetAttachment(slot, "");
}

void HWLEvent::scroll() {
    engine::Object* rt = m_RT_BGScroll.Get();
    if (!rt) return;
    // Overwrites the field itself, so the division and fmod below get a divisor above 0.
    if (m_fScrollTime <= 0.0f) m_fScrollTime = 0.01f;
    const engine::World* world = GetWorld();
    const double now = world ? world->GetTime().SinceStart() : 0.0;
    // Runs from 0 towards 1 and then starts over: at 23 seconds with a scroll time of 10, u is
    // 0.3, and the default range puts x at -153.6. The remainder is taken in double, before the
    // cast to float.
    const float u = static_cast<float>(std::fmod(now, static_cast<double>(m_fScrollTime))) / m_fScrollTime;
    rt->Rect().anchoredPosition.x = m_ScrollFrom.x + (m_ScrollTo.x - m_ScrollFrom.x) * u;
    rt->Rect().anchoredPosition.y = m_ScrollFrom.y + (m_ScrollTo.y - m_ScrollFrom.y) * u;
}

ENGINE_REGISTER_COMPONENT(HWLEvent);
