#pragma once
// Small helpers on scene objects.

namespace engine {
class Object;
}

class ZBUtility {
public:
    // The top of the object's parent chain (the object itself when it has no parent); null for null.
    static engine::Object* GetRoot(engine::Object* obj);
};
