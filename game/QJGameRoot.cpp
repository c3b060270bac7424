#include "game/QJGameRoot.h"

#include "app/QJShellBattleLink.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "framework/ZBUpwardSlot.h"
#include "modes/QJModesSeams.h"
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
    // battle -> the shell and the menus' overlays.
    QJBattleShellSeam::Install(&QJShellBattleLink::Shell());
    static QJMenuBattleMenuSeam s_battleMenus;
    QJBattleMenuSeam::Install(&s_battleMenus);
    // app -> the battle screen it drives.
    QJShellBattle::Install(&QJShellBattleLink::Battle());
    // app -> the menus and the side modes (the switch into them, the anti-macro window's set-up).
    QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
    // ui/menu -> the reward and record windows the settings panel opens.
    static QJWindowsAnswers s_windows;
    QJMenuWindows::Install(&s_windows);
}

std::vector<std::string> QJGameRoot::ReportEmptySlots() { return ZBUpwardSlots::ReportEmpty(); }
