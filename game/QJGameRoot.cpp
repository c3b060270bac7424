#include "game/QJGameRoot.h"

#include "app/QJShellBattleLink.h"
#include "app/QJShellFrameworkHooks.h"
#include "app/QJShellMirrorHooks.h"
#include "app/QJShellNetworkLink.h"
#include "app/QJShellSideModes.h"
#include "framework/ZBUpwardSlot.h"
#include "modes/QJModesSeams.h"
#include "ui/dolls/QJDollsInstall.h"
#include "ui/menu/QJMenuGameDataHooks.h"
#include "ui/windows/QJWindowsInstall.h"

void QJGameRoot::Install() {
    // framework -> the shell: back key, tutorial hold, message boxes, sound.
    static QJShellFrameworkHooks s_framework;
    ZBFrameworkHooks::Install(&s_framework);
    // network -> the shell and the player state: boxes, wait overlay, restart, platform; the
    // mirror's daily resets and refreshes.
    QJNetwork_ShellHooks::Install(QJShellNetworkLink::ShellHooks());
    // gamedata -> the battle screen and the menus (the menus' answers extend the battle screen's).
    static QJMenuGameDataHooks s_gameData;
    QJGameDataHooks::Install(&s_gameData);
    // gamedata records -> the menus, and the party skills -> the stage battle.
    QJRecordHooks::Install(&QJModesSeams::RecordHooks());
    // battle -> the shell and the menus' overlays.
    QJBattleShellSeam::Install(&QJShellBattleLink::Shell());
    static QJMenuBattleMenuSeam s_battleMenus;
    QJBattleMenuSeam::Install(&s_battleMenus);
    // app -> the connection and the battle screen it drives, the menus and the side modes.
    QJShellNetwork::Install(&QJShellNetworkLink::Network());
    QJShellBattle::Install(&QJShellBattleLink::Battle());
    static QJMenuShellMenuHooks s_shellMenus;
    QJShellMenuHooks::Install(&s_shellMenus);
    // ui/menu -> the reward and record windows the settings panel opens.
    QJWindows::Install();
    // ui/dolls -> the doll and travel-point screens; their answers to the mirror extend the shell's.
    QJDolls::Install();
    // The mirror's answers: the side modes' extend the travel-point screens' (which QJDolls put in
    // the slot just now), so they go in last.
    QJNetwork_GameDataHooks::Install(&QJModesSeams::MirrorHooks());
    // app -> the side modes: the switch into them, the anti-macro window's set-up.
    QJShellSideModes::Install(&QJModesSeams::SideModes());
}

std::vector<std::string> QJGameRoot::ReportEmptySlots() { return ZBUpwardSlots::ReportEmpty(); }
