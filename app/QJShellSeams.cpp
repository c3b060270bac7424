/*
 * Defines the slots that let lower code call upward.
 */
#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJShellBattle)
ZB_DEFINE_UPWARD_SLOT(QJShellMenuHooks)
