/*
 * Carries calls from the player state, the battle screen and the shell to the menu's panels and
 * counters, through three hook classes. Panels are looked up through their Instance when a call
 * arrives, so a missing one means the call is dropped, answered neutrally or handed on. Currency
 * changes go to the battle screen when there is one, and otherwise straight to the menu. Trophy,
 * travel-point and pause calls can continue to m_pNext, or to the base class when that is null.
 * The tutorial calls reach controls by tab index: 0 defenders, 1 raiders, 2 buildings.
 */
#include "ui/menu/QJMenuGameDataHooks.h"

#include "app/QJAdjust.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "engine/Object.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNetworkNoticeUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJBattleUIHost.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/menu/QJBattleUI_Counters.h"
#include "ui/menu/QJBattleUI_FighterContent.h"
#include "ui/menu/QJBattleUI_FighterContent_All.h"
#include "ui/menu/QJBattleUI_RealtyContent.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJBattleUI_View_Realty.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/menu/QJTravelPointPanelBase.h"

void QJMenuGameDataHooks::GameMain_SaveData(bool bCheckInterval, bool bShowWait, bool bShowRetry,
                                            bool bForce) {
    // The hook carries four flags; SaveData's fifth argument has no counterpart here and is passed
    // as null.
    if (QJGameMain* main = QJGameMain::Instance)
        main->SaveData(bCheckInterval, bShowWait, bShowRetry, bForce, nullptr);
}
void QJMenuGameDataHooks::GameMain_WaitSavePacket() {
    if (QJGameMain* main = QJGameMain::Instance) main->WaitSavePacket();
}
void QJMenuGameDataHooks::GameMain_FinishWaitSavePacket() {
    if (QJGameMain* main = QJGameMain::Instance) main->FinishWaitSavePacket();
}
void QJMenuGameDataHooks::GameMain_StartOfflineCalcMode() {
    if (QJGameMain* main = QJGameMain::Instance) main->StartOfflineCalcMode();
}
void QJMenuGameDataHooks::GameMain_EndOfflineCalcMode() {
    if (QJGameMain* main = QJGameMain::Instance) main->EndOfflineCalcMode();
}

namespace {
// Can return null, so each caller tests the result before using it.
QJBattleMenuUI* menu() { return QJBattleMenuUI::Instance; }
}  // namespace

bool QJMenuGameDataHooks::HaveBattleMain() {
    // Also true when only the menu exists, so a caller that asks this first still sends its
    // currency changes. The methods below must therefore ask the base class whether a real battle
    // screen is there.
    return QJBattleGameDataHooks::HaveBattleMain() || menu() != nullptr;
}
// Through the battle screen when it exists; a menu without it (its own tests) hears them directly.
void QJMenuGameDataHooks::BattleMain_OnGoldChanged() {
    // The qualified name matters: this class's own HaveBattleMain is also true for a menu alone,
    // which would send the change to a battle screen that does not exist. The return keeps the
    // menu from hearing the change twice, since the battle screen passes it on. The pigtail and
    // orb versions follow the same pattern.
    if (QJBattleGameDataHooks::HaveBattleMain()) return QJBattleGameDataHooks::BattleMain_OnGoldChanged();
    if (menu()) menu()->OnGoldChanged();
}
void QJMenuGameDataHooks::BattleMain_OnPigTailChanged() {
    if (QJBattleGameDataHooks::HaveBattleMain()) return QJBattleGameDataHooks::BattleMain_OnPigTailChanged();
    if (menu()) menu()->OnPigTailChanged();
}
void QJMenuGameDataHooks::BattleMain_OnMonsterOrbChanged() {
    if (QJBattleGameDataHooks::HaveBattleMain())
        return QJBattleGameDataHooks::BattleMain_OnMonsterOrbChanged();
    if (menu()) menu()->OnMonsterOrbChanged();
}
void QJMenuGameDataHooks::Menu_StartUI() {
    if (menu()) menu()->StartUI();
}
void QJMenuGameDataHooks::Menu_EndUI() {
    if (menu()) menu()->EndUI();
}
void QJMenuGameDataHooks::Menu_ChangeMenuTab(int32_t nTab) {
    if (menu()) menu()->ChangeMenuTab(nTab);
}
void QJMenuGameDataHooks::Menu_SetAutoLevelUpOnOff() {
    if (menu()) menu()->SetAutoLevelUpOnOff();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_defender() {
    if (menu()) menu()->OnAutoLevelup_defender();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_raider() {
    if (menu()) menu()->OnAutoLevelup_raider();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_realty() {
    if (menu()) menu()->OnAutoLevelup_realty();
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_defender(gd);
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_raider(gd);
}
void QJMenuGameDataHooks::Menu_OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) {
    if (menu()) menu()->OnAutoLevelup_ShowEffect_realty(gd);
}
// The counter calls go to static or free functions, so unlike the Menu_ calls they do not depend
// on a menu being present.
void QJMenuGameDataHooks::Counter_SetTextGold() { QJBattleUI_Component_Gold::SetTextGold(); }
void QJMenuGameDataHooks::Counter_SetTextOrbs() { QJBattleUI_Component_OrbCount::SetTextOrbs(); }
void QJMenuGameDataHooks::Counter_SetTextPigtail() { QJBattleUI_Component_Pigtail::SetTextPigtail(); }
void QJMenuGameDataHooks::Counter_OnGemChanged() { QJBattleUI_OnGemChanged(); }
void QJMenuGameDataHooks::Counter_OnPignoseChanged() { QJBattleUI_OnPignoseChanged(); }
void QJMenuGameDataHooks::Counter_SetTextPigcoin() { QJBattleUI_Component_Pigcoin::SetTextPigcoin(); }
void QJMenuGameDataHooks::Counter_SetTextRaidtoken() { QJBattleUI_Component_Raidtoken::SetTextRaidtoken(); }

// Asks about the menu alone: with a battle screen but no menu this is false while HaveBattleMain
// is true.
bool QJMenuGameDataHooks::HaveBattleMenu() { return menu() != nullptr; }
void QJMenuGameDataHooks::Menu_OnSkillStatChanged() {
    if (menu()) menu()->OnSkillStatChanged();
}
void QJMenuGameDataHooks::Menu_SetTextAP() {
    if (menu()) menu()->SetTextAP();
}
void QJMenuGameDataHooks::StoryBookView_SetContents() { QJMenuWindows::Get().StoryListRedraw(); }

void QJMenuGameDataHooks::SealBookView_SetContents() { QJMenuWindows::Get().SealListRedraw(); }

void QJMenuGameDataHooks::Menu_CheckChallgengeMenuNew() {
    // The menu and the settings panel are checked separately, so a missing menu does not stop the
    // badges below from being refreshed.
    if (menu()) menu()->CheckChallgengeMenuNew();
    // The settings panel's attendance and mail badges follow the same flags.
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) {
        settings->CheckNewAttendance();
        settings->CheckNewMails();
    }
}
void QJMenuGameDataHooks::GameService_ReportHighStage(uint32_t uiStage) {
    if (QJGameService* gs = QJGameService::Instance) gs->ReportHighStage(uiStage);
}
void QJMenuGameDataHooks::Adjust_TrackEvent(const std::string& strEvent) {
    if (QJAdjust* adjust = QJAdjust::Instance) adjust->TrackEvent(strEvent);
}
void QJMenuGameDataHooks::ShowNotify(const std::string& strTitle, const std::string& strText,
                                     eNotifyKind kind) {
    // The kind is converted by its number, so eNotifyKind and eNotifyType must keep matching
    // values; reordering one of them alone would show the wrong sort of notice without a compile
    // error.
    if (QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance)
        notify->ShowNotify(strTitle, strText, static_cast<QJBattleNotifyUI_Content::eNotifyType>(kind), 0.0f);
}

void QJMenuBattleHooks::Menu_OnStageDistChanged() {
    if (menu()) menu()->OnStageDistChanged();
}
void QJMenuBattleHooks::Menu_SetTextAP() {
    if (menu()) menu()->SetTextAP();
}
void QJMenuBattleHooks::Menu_OnSkillStatChanged() {
    if (menu()) menu()->OnSkillStatChanged();
}
// Returns a reference, so the picture has to outlive this call in whatever object supplies it.
// Without a menu the base class answers directly; m_pNext is not asked.
const engine::PictureAsset& QJMenuBattleHooks::FindFaceSprite(uint32_t uiFaceID, uint32_t uiCostumeSlot) {
    if (menu()) return menu()->FindFaceSprite(uiFaceID, uiCostumeSlot);
    return QJBattleHooks::FindFaceSprite(uiFaceID, uiCostumeSlot);
}
// Rewrites seven currency counters in one go, whichever of them changed. A new currency needs its
// line here as well as its own single-counter hook.
void QJMenuBattleHooks::Counters_Refresh() {
    QJBattleUI_Component_Gold::SetTextGold();
    QJBattleUI_Component_OrbCount::SetTextOrbs();
    QJBattleUI_Component_Pigtail::SetTextPigtail();
    QJBattleUI_Component_Gem::SetTextGem();
    QJBattleUI_Component_Pignose::SetTextPignose();
    QJBattleUI_Component_Pigcoin::SetTextPigcoin();
    QJBattleUI_Component_Raidtoken::SetTextRaidtoken();
}

void QJMenuBattleHooks::Trophy_StartUI() {
    // IsInstalled is asked before Get so that a scene without the trophy window falls through to
    // the next seam. Once the window is installed, the seam does not hear the call.
    if (QJMenuWindows::IsInstalled()) return QJMenuWindows::Get().TrophyStart();
    m_pNext ? m_pNext->Trophy_StartUI() : QJBattleHooks::Trophy_StartUI();
}

bool QJMenuGameDataHooks::Trophy_IsShowing() { return QJMenuWindows::Get().TrophyShowing(); }
void QJMenuGameDataHooks::Trophy_RefreshContents() { QJMenuWindows::Get().TrophyRefresh(); }

void QJMenuBattleHooks::Menu_StartUI() {
    const QJBattleUIHost* host = QJBattleUIHost::Instance;
    // Needs an initialized host as well as a menu, which the Menu_StartUI of QJMenuGameDataHooks
    // does not ask for. A call that comes too early is dropped, not kept for later.
    if (menu() && host != nullptr && host->IsInitialized()) menu()->StartUI();
}
void QJMenuBattleHooks::Menu_ChangeMenuTab(int nTab) {
    if (menu()) menu()->ChangeMenuTab(nTab);
}
void QJMenuBattleHooks::Menu_OnGoldChanged() {
    if (menu()) menu()->OnGoldChanged();
}
void QJMenuBattleHooks::Menu_OnPigTailChanged() {
    if (menu()) menu()->OnPigTailChanged();
}
void QJMenuBattleHooks::Menu_OnGemChanged() {
    if (menu()) menu()->OnGemChanged();
}
void QJMenuBattleHooks::Menu_OnPignoseChanged() {
    if (menu()) menu()->OnPignoseChanged();
}
void QJMenuBattleHooks::Menu_OnMonsterOrbChanged() {
    if (menu()) menu()->OnMonsterOrbChanged();
}
void QJMenuBattleHooks::Counters_SetTextGem() { QJBattleUI_Component_Gem::SetTextGem(); }
void QJMenuBattleHooks::Counters_SetTextPignose() { QJBattleUI_Component_Pignose::SetTextPignose(); }

void QJMenuBattleHooks::Panels_EndUI() {
    if (QJBattleUIHost* host = QJBattleUIHost::Instance) host->EndAllPanels();
}
void QJMenuBattleHooks::SharedPanels_EndAllUI() {
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->EndAllUI();
}

void QJMenuBattleHooks::Settings_StartUI() {
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) settings->StartUI();
}

void QJMenuBattleHooks::SharedPanels_Pause(bool b) {
    // There is no return here on purpose of the forwarding below: with b true the shared panels
    // pause first, and then the next seam is told true as well. The travel-point and trophy calls
    // differ, stopping at the first one that handles them.
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance)
        b ? shared->PauseBattle() : shared->ResumeBattle();
    m_pNext ? m_pNext->SharedPanels_Pause(b) : QJBattleHooks::SharedPanels_Pause(b);
}

bool QJMenuShellMenuHooks::HaveParallelCommonUI() {
    // The notice ticker alone is enough for a yes, because StartNotice works without the shared
    // panels. Callers cannot conclude from true that the shared panels exist.
    return QJBattleParallelCommonUI::Instance != nullptr || QJBattleNetworkNoticeUI::Instance != nullptr;
}

void QJMenuShellMenuHooks::StartNotice(std::function<void()> done) {
    // The callback is moved into the ticker, which from then on decides when it runs; done must
    // not be used after this line.
    if (QJBattleNetworkNoticeUI* notice = QJBattleNetworkNoticeUI::Instance)
        return notice->StartNotice(std::move(done));
    // Without a ticker the callback runs at once, before StartNotice returns, so a start-up chain
    // waiting on it still goes on. The test is needed because calling an empty std::function
    // throws.
    if (done) done();
}

void QJMenuShellMenuHooks::ResetNotice() {
    if (QJBattleNetworkNoticeUI* notice = QJBattleNetworkNoticeUI::Instance) notice->ResetNotice();
}

void QJMenuShellMenuHooks::EndAllParallelUI() {
    // With shared panels, their EndAllUI is the whole answer. The settings panel is closed
    // directly only when they are absent.
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) return shared->EndAllUI();
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) settings->EndUI();
}

void QJMenuShellMenuHooks::InitializeParallelCommonUI() {
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->Initialize();
}

namespace {
// Null in two cases, no shared panels or no travel-point panel set in them, so callers need just
// one test.
QJTravelPointPanelBase* travelPointPanel() {
    QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance;
    return shared != nullptr ? shared->m_RireruravTravelPoint.Get() : nullptr;
}
}  // namespace

void QJMenuShellMenuHooks::RefreshTravelPoint() {
    if (QJTravelPointPanelBase* panel = travelPointPanel()) panel->SetRireruravTravelPoint();
}

void QJMenuShellMenuHooks::SetActiveGacha(bool on) {
    if (QJTravelPointPanelBase* panel = travelPointPanel()) panel->SetActiveGacha(on);
}

void QJMenuBattleHooks::TravelPoint_SetEnable(bool b) {
    // A panel that is present handles the call alone; the return keeps the next seam from
    // receiving it too.
    if (QJTravelPointPanelBase* panel = travelPointPanel())
        return b ? panel->SetEnable() : panel->SetDisable();
    m_pNext ? m_pNext->TravelPoint_SetEnable(b) : QJBattleHooks::TravelPoint_SetEnable(b);
}

void QJMenuBattleHooks::TravelPoint_AddPoint(uint64_t ul) {
    if (QJTravelPointPanelBase* panel = travelPointPanel()) return panel->AddRireruravTravelPoint(ul);
    m_pNext ? m_pNext->TravelPoint_AddPoint(ul) : QJBattleHooks::TravelPoint_AddPoint(ul);
}

void QJMenuShellMenuHooks::PauseParallelCommonUI() {
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->PauseBattle();
}

void QJMenuShellMenuHooks::ResumeParallelCommonUI() {
    if (QJBattleParallelCommonUI* shared = QJBattleParallelCommonUI::Instance) shared->ResumeBattle();
}

void QJMenuShellMenuHooks::ClearCounters() { QJBattleUI_ClearAllCounterLists(); }

void QJMenuShellMenuHooks::ChangeNotifyPosition() {
    if (QJBattleMenuUI* m = menu()) m->ChangeNotifyPosition();
}

void QJMenuShellMenuHooks::RefreshCastleCrystal() {
    if (QJBattleUI_Battle_Castle_Crystal* crystal = QJBattleUI_Battle_Castle_Crystal::Instance)
        crystal->SetValues();
}

void QJMenuShellMenuHooks::StartSettingsUI() {
    if (QJBattleSettingsUI* s = QJBattleSettingsUI::Instance) s->StartUI();
}

// Finds the object the tutorial should point at. Null is a normal result, given when the menu,
// tab, view, row or button is not there, so the caller must be ready for it.
engine::Object* QJMenuShellMenuHooks::Tutorial_GetControl(eTutorialControl control) {
    QJBattleMenuUI* m = menu();
    if (m == nullptr) return nullptr;
    auto tabButton = [&](size_t i) -> engine::Object* {
        // The index is checked against the tab list first: with only two tabs, MenuTab2 asks for
        // index 2 and gets null instead of a read past the end.
        ZBButton* b = i < m->m_aTabMenus.size() ? m->m_aTabMenus[i].m_Button.Get() : nullptr;
        return b ? b->GetObject() : nullptr;
    };
    auto view = [&](size_t i) {
        return i < m->m_aTabMenus.size() ? m->m_aTabMenus[i].m_UIView.Get() : nullptr;
    };
    // Goes through view, so a tab that is out of range, a tab without a view and a view without a
    // close button all end in null.
    auto close = [&](size_t i) -> engine::Object* {
        QJBattleUI_View* v = view(i);
        return v && v->m_Button_Close.Get() ? v->m_Button_Close->GetObject() : nullptr;
    };
    using C = eTutorialControl;
    switch (control) {
        case C::MenuTab0:
            return tabButton(0);
        case C::MenuTab1:
            return tabButton(1);
        case C::MenuTab2:
            return tabButton(2);
        case C::RaidersClose:
            // The close cases are not listed in tab order: raiders are tab 1, buildings tab 2 and
            // defenders tab 0. The views fetched below use the same indices, so moving a tab means
            // changing them all.
            return close(1);
        case C::BuildingsClose:
            return close(2);
        case C::DefendersClose:
            return close(0);
        case C::RaiderLevelUp1:
        case C::RaiderLevelUp2: {
            // dynamic_cast gives null for a null view as well as for one of another type, so the
            // single test below covers both.
            auto* raiders = dynamic_cast<QJBattleUI_View_Fighters*>(view(1));
            // RaiderLevelUp2 means row index 1 and needs at least two rows; with one row, 1 >= 1
            // holds and the result is null.
            const size_t i = control == C::RaiderLevelUp1 ? 0 : 1;
            if (raiders == nullptr || i >= raiders->ListContent().size()) return nullptr;
            ZBButton* b = raiders->ListContent()[i]->m_Button_LevelUpButton.Get();
            return b ? b->GetObject() : nullptr;
        }
        case C::BuildingBuild1: {
            auto* realty = dynamic_cast<QJBattleUI_View_Realty*>(view(2));
            // The empty test has to come before element 0 is read, and the null test before the
            // list is asked for.
            if (realty == nullptr || realty->ListRealtyContent().empty()) return nullptr;
            ZBButton* b = realty->ListRealtyContent()[0]->m_Button_BuildNew.Get();
            return b ? b->GetObject() : nullptr;
        }
        case C::DefenderAllLevelUp: {
            auto* defenders = dynamic_cast<QJBattleUI_View_Fighters*>(view(0));
            // Each step passes null along, so a missing view, summary row or button reaches the
            // last line as a null b.
            QJBattleUI_FighterContent_All* all = defenders ? defenders->m_Content_All.Get() : nullptr;
            ZBButton* b = all ? all->m_Button_LevelUpButton.Get() : nullptr;
            return b ? b->GetObject() : nullptr;
        }
    }
    return nullptr;
}

void QJMenuShellMenuHooks::Tutorial_SetMenuEnable(int nTab, bool bEnable) {
    if (QJBattleMenuUI* m = menu())
        bEnable ? m->Tutotial_SetMenuEnable(nTab) : m->Tutotial_SetMenuDisable(nTab);
}

void QJMenuShellMenuHooks::Tutorial_SetUI(int nStep) {
    // The menu is not told the step; nStep only decides about the skill bar below. Step 0 leaves
    // the bar as it is rather than hiding it, and from step 1 on each call shows it again, even
    // without a menu.
    if (QJBattleMenuUI* m = menu()) m->TutorialSetUI();
    // The raiders' skill bar is hidden only during the tutorial's first step.
    if (nStep >= 1) QJBattleHooks::Get().Dungeon_ShowSkillUI(true);
}

void QJMenuShellMenuHooks::Tutorial_GiveDefenderGold() {
    QJBattleMenuUI* m = menu();
    // The menu and the tab list are tested before tab 0 is read, and the cast gives null if that
    // tab's view is not a fighters' view. In each of these cases no gold is given and the caller
    // is not told.
    auto* defenders = m && !m->m_aTabMenus.empty()
                          ? dynamic_cast<QJBattleUI_View_Fighters*>(m->m_aTabMenus[0].m_UIView.Get())
                          : nullptr;
    if (QJBattleUI_FighterContent_All* all = defenders ? defenders->m_Content_All.Get() : nullptr)
        all->TutorialGiveGold();
}
