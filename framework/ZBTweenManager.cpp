#include "framework/ZBTweenManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "framework/ZBTween.h"

engine::Handle<ZBTweenManager> ZBTweenManager::m_instance;

ZBTweenManager* ZBTweenManager::Instance() { return InstanceFor(engine::World::Current()); }

ZBTweenManager* ZBTweenManager::InstanceFor(engine::World* world) {
    if (!world) {
        engine::Log::Error("ZBTweenManager Instance error : no world");
        return nullptr;
    }
    if (ZBTweenManager* m = m_instance.Get(); m && m->GetWorld() == world) return m;
    ZBTweenManager* m = world->GetOrCreatePersistent<ZBTweenManager>("ZBTweenManager");
    m_instance = engine::Handle<ZBTweenManager>(m);
    return m;
}

void ZBTweenManager::Awake() {
    // A few dozen tweens live at once; growing past that is rare and happens outside the tick.
    m_listTween.reserve(64);
}

void ZBTweenManager::AddTween(std::shared_ptr<ZBTween> tween) {
    if (!tween) return;
    m_listTween.push_back(std::move(tween));
}

void ZBTweenManager::RemoveTween(const ZBTween* tween) {
    auto it = std::find_if(m_listTween.begin(), m_listTween.end(),
                           [tween](const std::shared_ptr<ZBTween>& t) { return t.get() == tween; });
    if (it != m_listTween.end()) m_listTween.erase(it);
}

void ZBTweenManager::Update(float dt) {
    std::size_t i = 0;
    while (i < m_listTween.size()) {
        ZBTween* t = m_listTween[i].get();
        if (!t->OwnerAlive()) {
            // The next tween moves into this place and is still visited this frame.
            m_listTween.erase(m_listTween.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t->OnTick(dt);
        ++i;
    }
}

void ZBTweenManager::OnDestroy() { m_listTween.clear(); }

ENGINE_REGISTER_COMPONENT(ZBTweenManager);
