#pragma once
// Plays one cutscene, chosen by its event-table id, full screen over everything else: loads its
// template under the event root, lets it play once with the music off, and reports the end to the
// top controller or the title, which fade out and tear it down. Hiding the manager freezes it.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

class HWLEvent;

class QJStandaloneEventManager : public engine::Component {
public:
    engine::Handle<engine::Object> m_GO_EventRoot;
    engine::Handle<engine::Object> m_goCurrentEvent;
    engine::Handle<HWLEvent> m_currentEvent;

    // Hides the manager; no cutscene runs.
    void InitializeManager();
    void StartStandaloneEventMode(uint32_t uiEventId);
    // Destroys the cutscene, lets go of what it loaded and hides the manager.
    void EndStandaloneEventMode();
    void PauseStandaloneEvent();
    // Shows the manager again, only while a cutscene is loaded.
    void ResumeStandaloneEvent();
    // Tells the top controller (or else the title) that the cutscene has ended.
    void onFinishedEventPlaying();

    void Update(float dt) override;

    static void Bind(engine::Binder<QJStandaloneEventManager>& b);

private:
    bool startEvent(uint32_t uiEventId);
};
