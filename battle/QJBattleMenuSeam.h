#pragma once
// What the battles ask of the main screen's menus and strip overlays (the bottom menu, the dungeon
// and building-strip overlays, the castle crystal counter, the shared panels, the face pictures).
// The menus install their own when they come; until then every call is a no-op and the overlays'
// state that tests read back is kept here.

#include <cstdint>
#include <string>

#include "engine/AssetRef.h"

namespace engine {
class Object;
}

class QJBattleMenuSeam {
public:
    virtual ~QJBattleMenuSeam() = default;

    // Bottom menu (QJBattleMenuUI).
    virtual void Menu_OnStageDistChanged() {}
    virtual void Menu_SetTextAP() {}
    virtual void Menu_OnSkillStatChanged() {}
    // Starts the bottom menu once the loaded state is applied (its tab buttons follow the
    // tutorial step); nothing while the menus are not set up yet (they start themselves then).
    virtual void Menu_StartUI() {}
    // Opens a tab, or closes the open one with -1 (the layout follows the tab).
    virtual void Menu_ChangeMenuTab(int nTab) { (void)nTab; }
    // Counter changes, handed to the open tab's view.
    virtual void Menu_OnGoldChanged() {}
    virtual void Menu_OnPigTailChanged() {}
    virtual void Menu_OnGemChanged() {}
    virtual void Menu_OnPignoseChanged() {}
    virtual void Menu_OnMonsterOrbChanged() {}
    // By reference: a balloon asks on every line change, and a copy of the paths would allocate.
    virtual const engine::PictureAsset& FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) {
        (void)uiFaceID, (void)uiCostumeSlot;
        static const engine::PictureAsset none;
        return none;
    }

    // The doll projectile's picture (QJBattleMenuUI::FindToySpriteByName).
    virtual engine::PictureAsset FindToySpriteByName(const std::string& strName) {
        (void)strName;
        return {};
    }

    // Strip overlays of the castle and the dungeon: set up at the first start, started at every
    // start, ended with the battle.
    virtual void Castle_StartUI() {}
    virtual void Castle_EndUI() {}
    virtual void Dungeon_StartUI() {}
    virtual void Dungeon_EndUI() {}

    // Dungeon overlay (QJBattleUI_Battle_Dungeon).
    virtual void Dungeon_SetMyPos(float fRatio) { m_fDungeonPos = fRatio; }
    virtual void Dungeon_SetMapName() {}
    virtual void Dungeon_ShowMapStart() {}
    virtual void Dungeon_ShowBoss() { m_bBossBanner = true; }
    virtual void Dungeon_HideShowBoss() { m_bBossBanner = false; }
    virtual void Dungeon_ShowBossTime() { m_bBossTime = true; }
    virtual void Dungeon_HideBossTime() { m_bBossTime = false; }
    virtual void Dungeon_SetBossTime_Clear() {}
    virtual void Dungeon_SetBossTime_TimeOver() {}
    virtual void Dungeon_ShowOnePunchMode() {}
    virtual void Dungeon_CheckBuffIcon() {}
    virtual void Dungeon_OnRaidersHired(uint32_t uiID) { (void)uiID; }
    virtual void Dungeon_OnHPChanged(float fFill) { m_fBossHP = fFill; }
    virtual void Dungeon_ShowSkillUI(bool bShow) { (void)bShow; }
    // The first skill button's picture (the tutorial points at it); null without the skill bar.
    virtual engine::Object* Dungeon_GetSkillButton1() { return nullptr; }
    // Opens the advert offer; the panel calls QJBattleDungeon::OkAskAds or CancelAskAds. False
    // when there is no panel to show it (the offer is then declined at once).
    virtual bool Dungeon_StartShowAdsBroker() {
        ++m_nAdsOffers;
        return false;
    }

    // Building strip overlay (QJBattleUI_Battle_Realty).
    virtual void Realty_InitializeUI() {}
    virtual void Realty_StartUI() {}
    virtual void Realty_EndUI() {}
    virtual void Realty_SetMapPos(float fRatio) { (void)fRatio; }
    virtual void Realty_OnCurrentStageChanged() {}

    // The strips' covers (the overlays' wipe): black at the given alpha. The floor change wipes the
    // dungeon to black and back; the tutorial keeps the castle and building strips covered.
    enum class eStrip { Castle = 0, Dungeon = 1, Realty = 2 };
    virtual void Strip_FadeOut(eStrip strip, float fAlpha, float fSeconds) {
        (void)strip, (void)fAlpha, (void)fSeconds;
    }
    virtual void Strip_FadeIn(eStrip strip, float fAlpha, float fSeconds) {
        (void)strip, (void)fAlpha, (void)fSeconds;
    }
    virtual void Strip_SetScreenHide(eStrip strip, float fAlpha) { (void)strip, (void)fAlpha; }
    virtual void Strip_SetScreenShow(eStrip strip) { (void)strip; }
    // True while the strip's cover shows (a wipe running, or one that has finished covering).
    virtual bool Strip_IsCovered(eStrip strip) {
        (void)strip;
        return false;
    }

    // Castle crystal counter and the shared panels.
    virtual void Castle_InitializeCrystal() {}
    virtual void Castle_CheckCurrentIsInEvent() {}
    virtual void TravelPoint_SetEnable(bool bEnable) { (void)bEnable; }
    virtual void TravelPoint_AddPoint(uint64_t ulPoints) { (void)ulPoints; }
    virtual void Settings_StartUI() {}
    virtual void Trophy_StartUI() {}
    virtual void Counters_Refresh() {}
    virtual void Counters_SetTextGem() {}
    virtual void Counters_SetTextPignose() {}
    // The battle screen's description panels and windows all close (each one's EndUI).
    virtual void Panels_EndUI() {}
    // The shared panels close their point, doll, pig-shop and settings windows.
    virtual void SharedPanels_EndAllUI() {}
    virtual void SharedPanels_Pause(bool bPause) { (void)bPause; }

    float DungeonPos() const { return m_fDungeonPos; }
    bool BossBanner() const { return m_bBossBanner; }
    bool BossTime() const { return m_bBossTime; }
    float BossHP() const { return m_fBossHP; }
    int32_t AdsOffers() const { return m_nAdsOffers; }

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJBattleMenuSeam& Get();
    static void Install(QJBattleMenuSeam* pSeam);
    static bool IsInstalled();

private:
    float m_fDungeonPos = 0.0f;
    bool m_bBossBanner = false;
    bool m_bBossTime = false;
    float m_fBossHP = 1.0f;
    int32_t m_nAdsOffers = 0;
};
