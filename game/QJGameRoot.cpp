#include "game/QJGameRoot.h"

#include "app/QJShellBattleLink.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "app/QJShellNetworkLink.h"
#include "framework/ZBUpwardSlot.h"
#include "modes/QJModesSeams.h"
#include "ui/dolls/QJPointsWiring.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

// The mirror's one answer: the travel-point screens' (which extend the shell's and the player
// state's) and the side modes' day change, which sit in libraries that do not see each other.
class GameMirrorHooks : public QJPointsMirrorHooks {
public:
    void Parallel_OnServerDateChanged() override {
        QJModesSeams::MirrorHooks().Parallel_OnServerDateChanged();
    }
};

}  // namespace

void QJGameRoot::Install() {
    // framework -> the shell: back key, tutorial hold, message boxes, sound.
    static QJShellFrameworkHooks s_framework;
    ZBFrameworkHooks::Install(&s_framework);
    // network -> the shell and the player state: boxes, wait overlay, restart, platform; the
    // mirror's daily resets and refreshes (the travel-point screens and the side modes among them).
    QJNetwork_ShellHooks::Install(QJShellNetworkLink::ShellHooks());
    static GameMirrorHooks s_mirror;
    QJNetwork_GameDataHooks::Install(&s_mirror);
    // gamedata -> the battle screen, the menus, the shell's saves and services, and the side
    // modes' stage battle (each answer extends the one below it).
    QJGameDataHooks::Install(&QJModesSeams::GameDataHooks());
    // battle -> the shell and the menus' overlays.
    QJBattleShellSeam::Install(&QJShellBattleLink::Shell());
    static QJMenuBattleMenuSeam s_battleMenus;
    QJBattleMenuSeam::Install(&s_battleMenus);
    // app -> the connection and the battle screen it drives.
    QJShellNetwork::Install(&QJShellNetworkLink::Network());
    QJShellBattle::Install(&QJShellBattleLink::Battle());
    // app -> the menus and the side modes (the switch into them, the anti-macro window's set-up).
    QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
    // ui/menu -> the reward and record windows the settings panel opens.
    QJWindows::Install();
}

std::vector<std::string> QJGameRoot::ReportEmptySlots() { return ZBUpwardSlots::ReportEmpty(); }
