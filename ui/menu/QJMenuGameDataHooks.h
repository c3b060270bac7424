#pragma once
// The menus' side of the player state's, the records' and the battles' calls upward: currency
// counters, the bottom menu's hooks, automatic level-up marks and toasts. The player state's hooks
// extend the battle screen's (strips, top display), so installing them keeps the battles' answers.

#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleGameDataHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "gamedata/QJRecordHooks.h"

class QJMenuGameDataHooks : public QJBattleGameDataHooks {
public:
    // The battle screen passes currency changes on to the menu; while the menu stands alone it
    // takes them itself.
    bool HaveBattleMain() override;
    void BattleMain_OnGoldChanged() override;
    void BattleMain_OnPigTailChanged() override;
    void BattleMain_OnMonsterOrbChanged() override;
    void Menu_StartUI() override;
    void Menu_EndUI() override;
    void Menu_ChangeMenuTab(int32_t nTab) override;
    void Menu_SetAutoLevelUpOnOff() override;
    void Menu_OnAutoLevelup_defender() override;
    void Menu_OnAutoLevelup_raider() override;
    void Menu_OnAutoLevelup_realty() override;
    void Menu_OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) override;
    void Menu_OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) override;
    void Menu_OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) override;
    void Counter_SetTextGold() override;
    void Counter_SetTextOrbs() override;
    void Counter_SetTextPigtail() override;
};

class QJMenuRecordHooks : public QJRecordHooks {
public:
    bool HaveBattleMenu() override;
    void Menu_OnSkillStatChanged() override;
    void Menu_SetTextAP() override;
    void Menu_CheckChallgengeMenuNew() override;
    void ShowNotify(const std::string& strTitle, const std::string& strText, eNotifyKind kind) override;
};

// The battles' calls into the menus: the menu's own answers here, everything else (the strip
// overlays' calls, until the menus draw those) passed on to the seam installed before.
class QJMenuBattleMenuSeam : public QJBattleMenuSeam {
public:
    void SetNext(QJBattleMenuSeam* pNext) { m_pNext = pNext; }

    void Menu_OnStageDistChanged() override;
    void Menu_SetTextAP() override;
    void Menu_OnSkillStatChanged() override;
    const engine::PictureAsset& FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) override;
    void Counters_Refresh() override;
    void Settings_StartUI() override;

    engine::PictureAsset FindToySpriteByName(const std::string& s) override {
        return m_pNext ? m_pNext->FindToySpriteByName(s) : QJBattleMenuSeam::FindToySpriteByName(s);
    }
    void Dungeon_SetMyPos(float f) override {
        m_pNext ? m_pNext->Dungeon_SetMyPos(f) : QJBattleMenuSeam::Dungeon_SetMyPos(f);
    }
    void Dungeon_SetMapName() override {
        m_pNext ? m_pNext->Dungeon_SetMapName() : QJBattleMenuSeam::Dungeon_SetMapName();
    }
    void Dungeon_ShowMapStart() override {
        m_pNext ? m_pNext->Dungeon_ShowMapStart() : QJBattleMenuSeam::Dungeon_ShowMapStart();
    }
    void Dungeon_ShowBoss() override {
        m_pNext ? m_pNext->Dungeon_ShowBoss() : QJBattleMenuSeam::Dungeon_ShowBoss();
    }
    void Dungeon_HideShowBoss() override {
        m_pNext ? m_pNext->Dungeon_HideShowBoss() : QJBattleMenuSeam::Dungeon_HideShowBoss();
    }
    void Dungeon_ShowBossTime() override {
        m_pNext ? m_pNext->Dungeon_ShowBossTime() : QJBattleMenuSeam::Dungeon_ShowBossTime();
    }
    void Dungeon_HideBossTime() override {
        m_pNext ? m_pNext->Dungeon_HideBossTime() : QJBattleMenuSeam::Dungeon_HideBossTime();
    }
    void Dungeon_SetBossTime_Clear() override {
        m_pNext ? m_pNext->Dungeon_SetBossTime_Clear() : QJBattleMenuSeam::Dungeon_SetBossTime_Clear();
    }
    void Dungeon_SetBossTime_TimeOver() override {
        m_pNext ? m_pNext->Dungeon_SetBossTime_TimeOver() : QJBattleMenuSeam::Dungeon_SetBossTime_TimeOver();
    }
    void Dungeon_ShowOnePunchMode() override {
        m_pNext ? m_pNext->Dungeon_ShowOnePunchMode() : QJBattleMenuSeam::Dungeon_ShowOnePunchMode();
    }
    void Dungeon_CheckBuffIcon() override {
        m_pNext ? m_pNext->Dungeon_CheckBuffIcon() : QJBattleMenuSeam::Dungeon_CheckBuffIcon();
    }
    void Dungeon_OnRaidersHired(uint32_t ui) override {
        m_pNext ? m_pNext->Dungeon_OnRaidersHired(ui) : QJBattleMenuSeam::Dungeon_OnRaidersHired(ui);
    }
    void Dungeon_OnHPChanged(float f) override {
        m_pNext ? m_pNext->Dungeon_OnHPChanged(f) : QJBattleMenuSeam::Dungeon_OnHPChanged(f);
    }
    void Dungeon_ShowSkillUI(bool b) override {
        m_pNext ? m_pNext->Dungeon_ShowSkillUI(b) : QJBattleMenuSeam::Dungeon_ShowSkillUI(b);
    }
    bool Dungeon_StartShowAdsBroker() override {
        return m_pNext ? m_pNext->Dungeon_StartShowAdsBroker()
                       : QJBattleMenuSeam::Dungeon_StartShowAdsBroker();
    }
    void Realty_InitializeUI() override {
        m_pNext ? m_pNext->Realty_InitializeUI() : QJBattleMenuSeam::Realty_InitializeUI();
    }
    void Realty_StartUI() override {
        m_pNext ? m_pNext->Realty_StartUI() : QJBattleMenuSeam::Realty_StartUI();
    }
    void Realty_EndUI() override { m_pNext ? m_pNext->Realty_EndUI() : QJBattleMenuSeam::Realty_EndUI(); }
    void Realty_SetMapPos(float f) override {
        m_pNext ? m_pNext->Realty_SetMapPos(f) : QJBattleMenuSeam::Realty_SetMapPos(f);
    }
    void Realty_OnCurrentStageChanged() override {
        m_pNext ? m_pNext->Realty_OnCurrentStageChanged() : QJBattleMenuSeam::Realty_OnCurrentStageChanged();
    }
    void Castle_InitializeCrystal() override {
        m_pNext ? m_pNext->Castle_InitializeCrystal() : QJBattleMenuSeam::Castle_InitializeCrystal();
    }
    void Castle_CheckCurrentIsInEvent() override {
        m_pNext ? m_pNext->Castle_CheckCurrentIsInEvent() : QJBattleMenuSeam::Castle_CheckCurrentIsInEvent();
    }
    void TravelPoint_SetEnable(bool b) override {
        m_pNext ? m_pNext->TravelPoint_SetEnable(b) : QJBattleMenuSeam::TravelPoint_SetEnable(b);
    }
    void TravelPoint_AddPoint(uint64_t ul) override {
        m_pNext ? m_pNext->TravelPoint_AddPoint(ul) : QJBattleMenuSeam::TravelPoint_AddPoint(ul);
    }
    void Trophy_StartUI() override {
        m_pNext ? m_pNext->Trophy_StartUI() : QJBattleMenuSeam::Trophy_StartUI();
    }
    // The shared panels pause with the battle screen (the boss advert).
    void SharedPanels_Pause(bool b) override;

private:
    // Without a seam before it, the base's neutral answers.
    QJBattleMenuSeam* m_pNext = nullptr;
};

// The shell's calls into the menus: the notice ticker of its start-up chain, closing the panels,
// the counters' lists at the scene's end, and the tutorial's handles on the bottom menu.
class QJMenuShellMenuHooks : public QJShellMenuHooks {
public:
    bool HaveParallelCommonUI() override;
    void StartNotice(std::function<void()> done) override;
    void ResetNotice() override;
    void EndAllParallelUI() override;
    void InitializeParallelCommonUI() override;
    void PauseParallelCommonUI() override;
    void ResumeParallelCommonUI() override;
    void ClearCounters() override;
    engine::Object* Tutorial_GetControl(eTutorialControl control) override;
    void Tutorial_SetMenuEnable(int nTab, bool bEnable) override;
    void Tutorial_SetUI(int nStep) override;
    void Tutorial_GiveDefenderGold() override;
};

class QJMenuHooks {
public:
    // Installs the menus' hooks for the player state, the records and the battles (one each).
    static void Install();
    static void Uninstall();
};
