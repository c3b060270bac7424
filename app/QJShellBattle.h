#pragma once
// What the shell asks of the battle screen and the player state it drives (QJBattleMain,
// QJGameData): prepare, start, pause and resume the screen, write and reset the save. The player
// state's calls go to QJGameData when it exists; the battle screen's calls do nothing until the
// battle screen is linked in and its adapter installed. Tests install a recording fake.

#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

class QJShellBattle {
public:
    using Dict = nlohmann::ordered_json;

    virtual ~QJShellBattle() = default;

    virtual bool HaveBattleMain() { return false; }
    virtual bool IsBattleMainActive() { return false; }
    virtual void CameraMode_Init() {}
    virtual void PrepareBattleMain() {}
    virtual void StartBattleMain() {}
    virtual void SetBattleMainActive(bool /*active*/) {}
    virtual void PauseBattle() {}
    virtual void ResumeBattle() {}
    virtual void PlayBGM() {}

    // The player state (QJGameData); absent until PrepareBattleMain.
    virtual bool HaveGameData();
    // "sc" of the current load dictionary, 0 without one.
    virtual uint64_t GetLoadDataSaveCount();
    virtual void SetIsResetData(bool reset);
    virtual void LoadGameDataFromServer(const Dict& dict);
    virtual void SaveGameDataNew();
    virtual void AddPlayTime();
    virtual void StartPlayTime();
    // Reset by a restart: reloading the local file, or keeping the current state (saving first).
    virtual void DoResetGame_step1(bool bSaveFirst, bool bReloadLocalFile);
    virtual void DoResetGame_step2();
    virtual void DoStopGame();
    virtual void DoResumeGame();
    // Credits the time since the UTC tick count as time away.
    virtual void CheckTimeSpan(int64_t utcTicks);
    // The simulated offline run: the player state prepares and steps it; the dungeon and the
    // castle (battle screen calls) make ready for it and leave it.
    virtual void OnStartOfflineCalc();
    virtual void DoProcessOfflineCalc();
    virtual void ReadyOfflineCalcMode() {}
    virtual void EndOfflineCalcMode() {}
    // Achievements and platform achievements of every kind, new seal-book entries.
    virtual void CheckAchievements();

    // The tutorial's calls into the battle screen.
    virtual void TutorialCloseAllWindows() {}
    virtual void TutorialShowRealty() {}
    virtual void TutorialShowCastle() {}
    virtual void TutotialShowSkillUI() {}
    // The top display: its menu and trophy buttons off while a tutorial plays; the orb and
    // pig-tail counters shown as the first tutorial reaches them.
    virtual void CommonUI_OnTutorialStart() {}
    virtual void CommonUI_OnTutorialEnd() {}
    virtual void CommonUI_TutorialShowOrb() {}
    virtual void CommonUI_TutorialShowPigTail() {}
    // The dungeon's first skill button (a UI rectangle); null without one.
    virtual engine::Object* GetSkillButton1() { return nullptr; }
    // Height of one battle strip in canvas units.
    virtual float GetGameViewSize() { return 400.0f; }
    // Takes back every pooled fighter, projectile, effect, gauge and damage text (the side modes
    // run their own battles between the main screen's).
    virtual void ClearObjectPool();

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJShellBattle& Get();
    static void Install(QJShellBattle* battle);
    static bool IsInstalled();
};
