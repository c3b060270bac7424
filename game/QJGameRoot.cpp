#include "game/QJGameRoot.h"

#include "app/QJShellBattleHooks.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "framework/ZBUpwardSlot.h"
#include "modes/QJModesSeams.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJPointsWiring.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

// The server-state mirror's one answer: the shell's, the travel-point screens' (which extend it) and
// the side modes' day change.
class QJGameMirrorHooks final : public QJPointsMirrorHooks {
public:
    void Parallel_OnServerDateChanged() override { QJModesSeams::OnServerDateChanged(); }
    void Parallel_SetCrystalValues() override { QJModesSeams::SetCrystalValues(); }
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
