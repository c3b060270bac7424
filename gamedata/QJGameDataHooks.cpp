/*
 * Instantiates the upward slot for the game data hooks in one translation unit.
 */
#include "gamedata/QJGameDataHooks.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJGameDataHooks)
