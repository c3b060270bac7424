/*
 * Defines the slot behind QJBattleHooks' static Get, Install and IsInstalled.
 */
#include "battle/QJBattleHooks.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJBattleHooks)
