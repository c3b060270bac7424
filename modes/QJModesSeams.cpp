/*
 * Connects the lower layers' hook interfaces to the side modes' live singletons. Two hook classes,
 * private to this source, override the menus' answers, and the seams class hands out one shared
 * object of each. A call forwards to the manager, the running stage battle or the anti-macro
 * window, whichever it concerns. The hooks hold no state of their own, and a call whose target
 * does not exist does nothing or returns a default.
 */
#include "modes/QJModesSeams.h"

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJMenuGameDataHooks.h"

namespace {

// The manager is looked up afresh on each call instead of being kept as a pointer, so these hooks
// can be installed before it exists and can outlive it.
class ModesShellHooks : public QJMenuShellMenuHooks {
public:
    // Only with the feature on and the manager with its lobby placed in the scene: switching into
    // side modes that are not there would leave a black, empty screen.
    bool HaveSideModes() override {
        const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        return QJGameOnOff::Instance().ParallelVuzezUzo() && m != nullptr && m->m_UI_Common.Get() != nullptr;
    }
    void InitializeManager() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->InitializeManager();
    }
    void StartParallelVuzezuzoMode() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance)
            m->StartParallelVuzezuzoMode();
    }
    void EndParallelVuzezuzoMode() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->EndParallelVuzezuzoMode();
    }
    void OnDollEquipChanged() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnDollEquipChanged();
    }
    // Without a manager the answer is true, the same as when the lobby rests on its list.
    bool IsOnStageList() override {
        const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        return m == nullptr ||
               m->CurrentMode() == QJParallelVuzezuzoManager::eParallelVuzezuzoMode::StageList;
    }
    void InitializeCheckMacroUI() override {
        const QJCommonUI* common = QJCommonUI::Instance;
        // The common UI holds the window as a plain object, so the component is fetched from it; a
        // gap anywhere in that chain skips the set-up.
        engine::Object* o = common != nullptr ? common->m_CheckMacroUI.Get() : nullptr;
        if (QJUI_CheckMacro* macro = o != nullptr ? o->GetComponent<QJUI_CheckMacro>() : nullptr)
            macro->InitializeUI();
    }
};

class ModesGameDataHooks : public QJMenuGameDataHooks {
public:
    void Parallel_CalcAllCharactersSkillAttackDamages() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance)
            m->CalcAllCharactersSkillAttackDamages();
    }
    void Parallel_CalcSkillAttackStats(uint32_t uiPlayerID) override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance)
            m->CalcSkillAttackStats(uiPlayerID);
    }
    // Heals, stat changes and target clearing go to the battle, not the manager, so outside a
    // battle they have no effect.
    void Parallel_OnHeal(float fPercent) override {
        if (QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance) b->OnHeal(fPercent);
    }
    void Parallel_OnStatChanged() override {
        const QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance;
        // A battle may exist without a HUD, hence the second null test.
        if (QJParallelVuzezuzo_BattleUI* hud = b != nullptr ? b->HUD() : nullptr) hud->OnStatChanged();
    }
    void Parallel_ClearMonsterAttackTargets() override {
        if (QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance)
            b->ClearMonsterAttackTargets();
    }
};

}  // namespace

void QJModesSeams::OnServerDateChanged() {
    if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->OnServerDateChanged();
}

void QJModesSeams::SetCrystalValues() {
    const QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    // Reached every second from the mirror, so a missing manager or lobby has to be an ordinary
    // case here.
    if (QJParallelVuzezuzoUI_Common* lobby = m != nullptr ? m->m_UI_Common.Get() : nullptr)
        lobby->SetCrystalValues();
}

QJGameDataHooks& QJModesSeams::GameDataHooks() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for whoever stores it.
    static ModesGameDataHooks hooks;
    return hooks;
}

QJShellMenuHooks& QJModesSeams::ShellHooks() {
    static ModesShellHooks hooks;
    return hooks;
}
