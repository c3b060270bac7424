/*
 * Registers the guide box with the engine through its component macro.
 */
#include "framework/ZBDrawGizmoBox.h"

#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(ZBDrawGizmoBox);
