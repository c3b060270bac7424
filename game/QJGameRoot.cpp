#include "game/QJGameRoot.h"

#include "app/QJShellBattleHooks.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "battle/QJBattleCastle.h"
#include "framework/ZBUpwardSlot.h"
#include "modes/QJModesSeams.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJPointsWiring.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/windows/QJBattleUI_MailBox.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

// The server-state mirror's one answer: the shell's, the travel-point screens' (which extend it),
// the side modes' day change and crystals, the bottom menu's redraws and the mailbox.
class QJGameMirrorHooks final : public QJPointsMirrorHooks {
public:
    void Parallel_OnServerDateChanged() override { QJModesSeams::OnServerDateChanged(); }
    void Parallel_SetCrystalValues() override { QJModesSeams::SetCrystalValues(); }
    // A doll, pet or invader-level change redraws the open menu tab's figures (the building rows'
    // income, the bless items counted by invader level).
    void Menu_OnStageDistChanged() override {
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnStageDistChanged();
    }
    void Menu_OnRealtyUi_CurrentSeasonChanged() override {
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnRealtyUi_CurrentSeasonChanged();
    }
    void Menu_OnInvaderLevelChanged() override {
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnInvaderLevelChanged();
    }
    // The mirror's crystal count on each clock tick in battle mode: the castle's counter, while
    // the castle battle runs.
    void Castle_Crystal_SetValues() override {
        if (QJBattleCastle::Instance == nullptr) return;
        if (QJBattleUI_Battle_Castle_Crystal* crystal = QJBattleUI_Battle_Castle_Crystal::Instance)
            crystal->SetValues();
    }
    // The notice request asks the server to check mail only while the mailbox is closed.
    bool MailBox_IsShowing() override {
        return QJBattleUI_MailBox::Instance != nullptr && QJBattleUI_MailBox::Instance->IsShowing();
    }
};

// The battle screen's one answer: the shell's over the menus', with the doll pictures (projectiles,
// the side modes' stage list) from the doll window, which neither the menus nor the battle link.
class QJGameBattleHooks final : public QJShellBattleHooks<QJMenuBattleHooks> {
public:
    engine::PictureAsset FindToySpriteByName(const std::string& strName) override {
        if (const QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
            return view->FindToySpriteByName(strName);
        return QJShellBattleHooks<QJMenuBattleHooks>::FindToySpriteByName(strName);
    }
};

}  // namespace

void QJGameRoot::Install() {
    // framework -> the shell: back key, tutorial hold, message boxes, sound.
    static QJShellFrameworkHooks s_framework;
    ZBFrameworkHooks::Install(&s_framework);
    // network -> the shell, the player state and the screens: boxes, wait overlay, restart,
    // sign-ins; the mirror's daily resets and refreshes.
    static QJGameMirrorHooks s_mirror;
    QJNetworkHooks::Install(&s_mirror);
    // gamedata -> the battle screen, the menus, the shell's saves and services, and the side
    // modes' stage battle (each answer extends the one below it).
    QJGameDataHooks::Install(&QJModesSeams::GameDataHooks());
    // battle -> the shell and the menus' overlays: the shell's answers over the menus', the doll
    // pictures from the doll window.
    static QJGameBattleHooks s_battle;
    QJBattleHooks::Install(&s_battle);
    // app -> the menus and the side modes (the switch into them, the anti-macro window's set-up).
    QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
    // ui/menu -> the reward and record windows the settings panel opens.
    static QJWindowsAnswers s_windows;
    QJMenuWindows::Install(&s_windows);
}

std::vector<std::string> QJGameRoot::ReportEmptySlots() { return ZBUpwardSlots::ReportEmpty(); }
