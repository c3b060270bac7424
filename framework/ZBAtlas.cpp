/*
 * Registers the component; its settings and their binding are in the header.
 */
#include "framework/ZBAtlas.h"

#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(ZBAtlas);
