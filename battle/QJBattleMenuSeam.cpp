/*
 * Defines the slot behind the seam's Get, Install and IsInstalled.
 */
#include "battle/QJBattleMenuSeam.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJBattleMenuSeam)
