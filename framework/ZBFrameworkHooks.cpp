/*
 * Defines the slot that holds the installed ZBFrameworkHooks, using the shared macro.
 */
#include "framework/ZBFrameworkHooks.h"

#include "framework/ZBUpwardSlot.h"

ZB_DEFINE_UPWARD_SLOT(ZBFrameworkHooks)
