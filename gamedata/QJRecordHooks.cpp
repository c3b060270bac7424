/*
 * Defines the slot behind QJRecordHooks' static members, using the framework macro.
 */
#include "gamedata/QJRecordHooks.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJRecordHooks)
