#pragma once
// What the framework asks of the layers above it: the design tables' texts and event rows, the
// back-key stack, the tutorial's hold on cutscenes, the common message boxes, sound, and who hears
// that a standalone cutscene ended. Answered by the shell (app/QJShellFrameworkHooks), which extends
// the tables' answers (tables/QJTablesFrameworkHooks); the neutral defaults answer "no such thing".

#include <string>
#include <string_view>

#include "engine/AssetRef.h"

class ZBButton;

class ZBFrameworkHooks {
public:
    virtual ~ZBFrameworkHooks() = default;

    // The design tables: an interface text ("HOUR", "MINUTE", ...; the key stands for itself
    // without one), a cutscene text (empty when absent), and the template name (PREF_NAME) of an
    // event row (false without the row).
    virtual std::string GetText(std::string_view key) { return std::string(key); }
    virtual std::string GetEventText(std::string_view /*key*/) { return {}; }
    virtual bool FindEventPrefabName(unsigned /*eventId*/, std::string& /*prefabName*/) { return false; }

    // The back-key stack of open windows' close buttons.
    virtual void AddBackButton(ZBButton* /*button*/) {}
    virtual void RemoveBackButton(ZBButton* /*button*/) {}

    // The tutorial director.
    virtual bool TutorialExists() { return false; }
    virtual bool DoesHWLEventNeedToWait() { return false; }
    virtual void OnEventTuto(int /*step*/) {}

    // The common overlay's message boxes.
    virtual bool CommonUIExists() { return false; }
    virtual void CancelAllMessageBox() {}

    // Sound.
    virtual void PlayFX(const engine::SoundAsset& /*clip*/) {}
    // Fades the music out over 1 s and keeps it off.
    virtual void StopBGM() {}

    // The end of a standalone cutscene goes to the top controller, or else to the title.
    virtual bool GameMainExists() { return false; }
    virtual void GameMainEndStandaloneEvent() {}
    virtual bool TitleExists() { return false; }
    virtual void TitleEndStandaloneEvent() {}

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static ZBFrameworkHooks& Get();
    static void Install(ZBFrameworkHooks* hooks);
    static bool IsInstalled();
};
