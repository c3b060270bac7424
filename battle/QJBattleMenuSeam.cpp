#include "battle/QJBattleMenuSeam.h"

namespace {
QJBattleMenuSeam g_neutralMenus;
QJBattleMenuSeam* g_menus = &g_neutralMenus;
}  // namespace

QJBattleMenuSeam& QJBattleMenuSeam::Get() { return *g_menus; }

void QJBattleMenuSeam::Install(QJBattleMenuSeam* pSeam) {
    g_menus = pSeam != nullptr ? pSeam : &g_neutralMenus;
    if (pSeam == nullptr) g_neutralMenus = QJBattleMenuSeam();
}
