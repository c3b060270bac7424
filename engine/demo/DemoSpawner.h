#pragma once
// Demonstration: makes copies of a template under a parent on a repeating timed callback, and
// lets the oldest copy go once there are more than the limit.

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {

class DemoSpawner : public Component {
public:
    TemplateRef m_Template;
    Object* m_Parent = nullptr;
    float m_fInterval = 1.0f;
    int m_nLimit = 3;
    int m_nSpawned = 0;

    void Start() override;
    void spawn();

    static void Bind(Binder<DemoSpawner>& b) {
        b.Field("m_Template", &DemoSpawner::m_Template);
        b.Field("m_Parent", &DemoSpawner::m_Parent);
        b.Field("m_fInterval", &DemoSpawner::m_fInterval);
        b.Field("m_nLimit", &DemoSpawner::m_nLimit);
        b.Method("spawn", &DemoSpawner::spawn);
    }

private:
    std::vector<Handle<Object>> m_live;
};

}  // namespace engine
