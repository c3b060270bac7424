#pragma once
// The calls the shell makes up into the menus (which sit above it): the shared panels, the notice
// ticker and the currency counters. The menus install their own; until then nothing happens.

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

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJShellMenuHooks& Get();
    static void Install(QJShellMenuHooks* hooks);
    static bool IsInstalled();
};
