/*
 * Stands in for the shell during UI tests. While a RecordingHooks object lives it is the installed
 * hook set: the framework's calls land in its public counters and lists, and its answers come from
 * public fields that a test fills in beforehand. CallRecorder does the same on the component side,
 * turning each bound handler call into one entry of an ordered log. UiTestDataDir picks the folder
 * that scenes and prefabs are loaded from.
 */
#pragma once
// A recording stand-in for what the framework calls out to (the shell and the tables), and
// a handler component that notes every call a button or cutscene makes on it.

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "framework/ZBFrameworkHooks.h"

class RecordingHooks : public ZBFrameworkHooks {
public:
    RecordingHooks() { ZBFrameworkHooks::Install(this); }
    // Uninstalls whatever is installed, not just this object, so two recorders must not overlap in
    // time.
    ~RecordingHooks() override { ZBFrameworkHooks::Install(nullptr); }

    void AddBackButton(ZBButton* b) override { backStack.push_back(b); }
    // The count rises even when the button is not in the stack. One call takes out one entry, the
    // oldest match, and the loop must stop there because erase invalidates the iterator.
    void RemoveBackButton(ZBButton* b) override {
        ++removedBackButtons;
        for (auto it = backStack.begin(); it != backStack.end(); ++it) {
            if (*it == b) {
                backStack.erase(it);
                break;
            }
        }
    }
    bool TutorialExists() override { return tutorial; }
    bool DoesHWLEventNeedToWait() override { return tutorialHolds; }
    // The step is noted and the hold is set before the callback runs, so a callback that stops the
    // cutscene already sees both.
    void OnEventTuto(int step) override {
        tutoSteps.push_back(step);
        if (holdOnTuto) tutorialHolds = true;
        if (onTuto) onTuto(step);
    }
    bool CommonUIExists() override { return commonUI; }
    void CancelAllMessageBox() override { ++cancelledBoxes; }
    void PlayFX(const engine::SoundAsset& clip) override { sounds.push_back(clip.path); }
    void StopBGM() override { ++stoppedBgm; }
    bool GameMainExists() override { return gameMain; }
    void GameMainEndStandaloneEvent() override { ++gameMainEnds; }
    bool TitleExists() override { return title; }
    void TitleEndStandaloneEvent() override { ++titleEnds; }
    // The tables' cutscene texts and event templates.
    std::string GetEventText(std::string_view key) override {
        // Misses count as lookups too; an unknown key yields an empty text.
        ++textLookups;
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string() : it->second;
    }
    // On a miss the caller's name is left untouched.
    bool FindEventPrefabName(unsigned id, std::string& name) override {
        auto it = events.find(id);
        if (it == events.end()) return false;
        name = it->second;
        return true;
    }

    std::vector<ZBButton*> backStack;
    int removedBackButtons = 0;
    bool tutorial = false;
    bool tutorialHolds = false;
    bool holdOnTuto = false;
    std::vector<int> tutoSteps;
    std::function<void(int)> onTuto;  // the director's answer to a step (it may stop the cutscene)
    bool commonUI = false;
    int cancelledBoxes = 0;
    std::vector<std::string> sounds;
    int stoppedBgm = 0;
    bool gameMain = false;
    int gameMainEnds = 0;
    bool title = false;
    int titleEnds = 0;
    std::map<std::string, std::string> texts;
    std::map<unsigned, std::string> events;
    int textLookups = 0;
};

// Notes each call by name with the sender's object name.
class CallRecorder : public engine::Component {
public:
    // One handler call; entries stay in the order they came.
    struct Call {
        std::string method;
        std::string sender;
        double time;  // world seconds when it came
    };
    std::vector<Call> calls;

    void OnButtonClick(engine::Object* s) { note("OnButtonClick", s); }
    void OnPress(engine::Object* s) { note("OnPress", s); }
    void OnPressFinished(engine::Object* s) { note("OnPressFinished", s); }
    void OnRepeat(engine::Object* s) { note("OnRepeat", s); }
    int Count(std::string_view method) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.method == method ? 1 : 0;
        return n;
    }

    // The bound names equal the strings passed to note, so Count takes the same name a button or
    // cutscene is set up with.
    static void Bind(engine::Binder<CallRecorder>& b) {
        b.Method("OnButtonClick", &CallRecorder::OnButtonClick);
        b.Method("OnPress", &CallRecorder::OnPress);
        b.Method("OnPressFinished", &CallRecorder::OnPressFinished);
        b.Method("OnRepeat", &CallRecorder::OnRepeat);
    }

private:
    void note(const char* method, engine::Object* s);
};

// Works without a world (time 0) and without a sender (empty name), so a handler may be called
// directly.
inline void CallRecorder::note(const char* method, engine::Object* s) {
    const double now = GetWorld() ? GetWorld()->GetTime().SinceStart() : 0.0;
    calls.push_back({method, s ? s->Name() : std::string(), now});
}

// The data folder of these tests: data/framework_ui_test.
inline std::string UiTestDataDir() {
    // A non-empty ZB_DATA_DIR wins over the path built in at compile time: /x gives
    // /x/framework_ui_test. A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("ZB_DATA_DIR"); dir && *dir)
        return std::string(dir) + "/framework_ui_test";
    return ZB_UI_TEST_DATA_DIR;
}
