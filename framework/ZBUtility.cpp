/*
 * Climbs an object's parent links until it reaches one without a parent.
 */
#include "framework/ZBUtility.h"

#include "engine/Object.h"

engine::Object* ZBUtility::GetRoot(engine::Object* obj) {
    if (!obj) return nullptr;
    while (obj->Parent())
        obj = obj->Parent();
    return obj;
}
