#include "network/QJNetwork_GameDataHooks.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(QJNetwork_GameDataHooks)
