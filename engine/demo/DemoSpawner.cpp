/*
 * Keeps handles to its copies in order of creation, so the front of m_live is the one to destroy
 * when the limit is passed.
 */
#include "engine/demo/DemoSpawner.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void DemoSpawner::Start() {
    if (!m_Template) {
        Log::Error("DemoSpawner: no template on '" + GetObject()->Path() + "'");
        return;
    }
    InvokeRepeating("spawn", m_fInterval, m_fInterval);
}

void DemoSpawner::spawn() {
    World* world = GetWorld();
    Object* copy = world->Instantiate(*m_Template, m_Parent ? m_Parent : GetObject());
    if (!copy) return;
    ++m_nSpawned;
    // The counter does not go down when copies are destroyed, so numbers are not reused.
    copy->SetName(copy->Name() + "_" + std::to_string(m_nSpawned));
    copy->GetTransform().localPosition.x = static_cast<float>(world->GetRandom().Range(-100, 101));
    m_live.emplace_back(copy);
    // With a limit of 3, the fourth copy pushes out the first.
    if (static_cast<int>(m_live.size()) > m_nLimit) {
        world->Destroy(m_live.front().Get());
        m_live.erase(m_live.begin());
    }
}

}  // namespace engine
