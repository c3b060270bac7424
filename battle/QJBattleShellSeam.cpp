/*
 * Defines the slot behind the seam's static Get and Install.
 */
#include "battle/QJBattleShellSeam.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJBattleShellSeam)
