#pragma once
// The shell's calls into the side modes (the side-mode manager and the anti-macro window), which
// sit above it and install their own when they come. Until then there are no side modes: the
// switch into them is refused (logged, not an error) and the other calls do nothing.

class QJShellSideModes {
public:
    virtual ~QJShellSideModes() = default;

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
    static QJShellSideModes& Get();
    static void Install(QJShellSideModes* sideModes);
    static bool IsInstalled();
};
