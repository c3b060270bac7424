#pragma once
// The calls the fighter and play records make into screens and services that sit above the
// gamedata library (bottom menu, notices, museum views, game service, attribution, side modes).
// Every call is a no-op until the owning screen installs its implementation; tests install a fake.

#include <cstdint>
#include <string>

class QJRecordHooks {
public:
    // Kinds of the top notice (QJBattleNotifyUI::ShowNotify).
    enum class eNotifyKind : int32_t { Achievement = 1, AchievementDaily = 2, SealBook = 3, StoryBook = 4 };

    virtual ~QJRecordHooks() = default;

    // Bottom menu (QJBattleMenuUI). The records refresh it only while it exists.
    virtual bool HaveBattleMenu() { return false; }
    virtual void Menu_OnSkillStatChanged() {}
    virtual void Menu_SetTextAP() {}
    virtual void Menu_CheckChallgengeMenuNew() {}

    // QJBattleNotifyUI::ShowNotify.
    virtual void ShowNotify(const std::string& strTitle, const std::string& strText, eNotifyKind kind) {
        (void)strTitle, (void)strText, (void)kind;
    }

    // Museum views, redrawn when shown.
    virtual void StoryBookView_SetContents() {}
    virtual void SealBookView_SetContents() {}

    // Platform game service leaderboards (QJGameService) and attribution (QJAdjust). Platform
    // achievements report through their table row.
    virtual void GameService_ReportHighStage(uint32_t uiStage) { (void)uiStage; }
    virtual void GameService_ReportTotalStage(uint64_t ulTotal) { (void)ulTotal; }
    virtual void Adjust_TrackEvent(const std::string& strEvent) { (void)strEvent; }

    // Side modes: the manager, the stage battle and its screen.
    virtual void Parallel_CalcAllCharactersSkillAttackDamages() {}
    // Clears the scratch record and folds in every party member's running skill for uiPlayerID.
    virtual void Parallel_CalcSkillAttackStats(uint32_t uiPlayerID) { (void)uiPlayerID; }
    virtual void Parallel_OnHeal(float fPercent) { (void)fPercent; }
    virtual void Parallel_OnStatChanged() {}
    // Every monster of the stage battle drops its attack target.
    virtual void Parallel_ClearMonsterAttackTargets() {}

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJRecordHooks& Get();
    static void Install(QJRecordHooks* pHooks);
    static bool IsInstalled();
};
