#include "battle/QJBattleShellSeam.h"

namespace {
QJBattleShellSeam g_neutralShell;
QJBattleShellSeam* g_shell = &g_neutralShell;
}  // namespace

QJBattleShellSeam& QJBattleShellSeam::Get() { return *g_shell; }

void QJBattleShellSeam::Install(QJBattleShellSeam* pSeam) {
    g_shell = pSeam != nullptr ? pSeam : &g_neutralShell;
    if (pSeam == nullptr) g_neutralShell = QJBattleShellSeam();
}
