/*
 * Starts the shared pointer as null until Awake fills it.
 */
#include "app/QJAdjust.h"

QJAdjust* QJAdjust::Instance = nullptr;
