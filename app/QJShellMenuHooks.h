#pragma once
// The app library's one upward interface: the calls the shell makes up into the menus and the side
// modes (which sit above it): the shared panels, the notice ticker, the currency counters, the
// switch into the side modes and the anti-macro window's set-up. The composition root installs the
// one answer (the side modes' extension of the menus' class); without it nothing happens and the
// switch into the side modes is refused (logged, not an error).

#include <functional>

namespace engine {
class Object;
}

class QJShellMenuHooks {
public:
    virtual ~QJShellMenuHooks() = default;

    virtual bool HaveParallelCommonUI() { return false; }
    // Starts the server notice ticker; done runs when its first poll ends.
    virtual void StartNotice(std::function<void()> done) { done(); }
    virtual void ResetNotice() {}
    virtual void InitializeParallelCommonUI() {}
    virtual void RefreshTravelPoint() {}
    virtual void SetActiveGacha(bool /*on*/) {}
    virtual void PauseParallelCommonUI() {}
    virtual void ResumeParallelCommonUI() {}
    virtual void EndAllParallelUI() {}
    // The static lists of live currency counters die with the game scene.
    virtual void ClearCounters() {}
    virtual void SetEnergySaveModeShow() {}
    // The settings panel, opened from above the menus (the side modes' lobby).
    virtual void StartSettingsUI() {}

    // The tutorial's handles on the menus and the battle HUD.
    enum class eTutorialControl {
        MenuTab0,
        MenuTab1,
        MenuTab2,
        RaiderLevelUp1,
        RaiderLevelUp2,
        RaidersClose,
        BuildingBuild1,
        BuildingsClose,
        DefenderAllLevelUp,
        DefendersClose
    };
    virtual engine::Object* Tutorial_GetControl(eTutorialControl) { return nullptr; }
    virtual void Tutorial_SetMenuEnable(int /*tab*/, bool /*enable*/) {}
    virtual void Tutorial_SetUI(int /*step*/) {}
    virtual void Tutorial_GiveDefenderGold() {}

    // Back on the main screen from the side modes: the bottom menu's toast area back to its
    // place, the castle's crystal panel redrawn with the crystals the side modes spent.
    virtual void ChangeNotifyPosition() {}
    virtual void RefreshCastleCrystal() {}

    // The side modes (their manager and the anti-macro window).
    virtual bool HaveSideModes() { return false; }
    // Once, at the main screen's first start.
    virtual void InitializeManager() {}
    virtual void StartParallelVuzezuzoMode() {}
    virtual void EndParallelVuzezuzoMode() {}
    virtual void OnDollEquipChanged() {}
    // False while a side-mode fade or battle runs (the manager is not on its stage list).
    virtual bool IsOnStageList() { return true; }
    // One-time set-up of the anti-macro window when the common overlay starts.
    virtual void InitializeCheckMacroUI() {}

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJShellMenuHooks& Get();
    static void Install(QJShellMenuHooks* hooks);
    static bool IsInstalled();
};
