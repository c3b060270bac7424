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
    // A few dozen tweens play at once; growing past that is rare and happens outside the tick.
    m_listTween.reserve(64);
    m_listPlaying.reserve(64);
}

void ZBTweenManager::AddTween(std::shared_ptr<ZBTween> tween) {
    if (!tween) return;
    if (ZBTweenManager* other = tween->m_manager.Get(); other && other != this)
        other->RemoveTween(tween.get());
    tween->m_manager = engine::Handle<ZBTweenManager>(this);
    tween->m_nSeq = m_nextSeq++;
    ZBTween* raw = tween.get();
    m_listTween.push_back(std::move(tween));
    if (raw->IsPlaying()) wake(raw);
}

void ZBTweenManager::RemoveTween(const ZBTween* tween) {
    auto it = std::find_if(m_listTween.begin(), m_listTween.end(),
                           [tween](const std::shared_ptr<ZBTween>& t) { return t.get() == tween; });
    if (it == m_listTween.end()) return;
    ZBTween* t = it->get();
    if (t->m_bListedPlaying) {
        std::erase(m_listPlaying, t);
        t->m_bListedPlaying = false;
    }
    t->m_manager = {};
    m_listTween.erase(it);
}

void ZBTweenManager::wake(ZBTween* tween) {
    if (tween->m_bListedPlaying) return;
    tween->m_bListedPlaying = true;
    const auto at = std::lower_bound(m_listPlaying.begin(), m_listPlaying.end(), tween->m_nSeq,
                                     [](const ZBTween* t, std::uint64_t seq) { return t->m_nSeq < seq; });
    m_listPlaying.insert(at, tween);
}

void ZBTweenManager::sweep() {
    std::erase_if(m_listPlaying, [](ZBTween* t) {
        if (t->OwnerAlive()) return false;
        t->m_bListedPlaying = false;
        return true;
    });
    std::erase_if(m_listTween, [](const std::shared_ptr<ZBTween>& t) {
        if (t->OwnerAlive()) return false;
        t->m_manager = {};
        return true;
    });
    m_sweptSize = m_listTween.size();
}

std::size_t ZBTweenManager::TweenCount() {
    sweep();
    return m_listTween.size();
}

void ZBTweenManager::Update(float dt) {
    std::size_t i = 0;
    while (i < m_listPlaying.size()) {
        ZBTween* t = m_listPlaying[i];
        if (t->OwnerAlive()) t->OnTick(dt);
        if (!t->OwnerAlive() || !t->IsPlaying()) {
            // Finished, or its owner is gone: off the list until it starts again (the sweep below
            // drops a gone owner's tween for good).
            t->m_bListedPlaying = false;
            m_listPlaying.erase(m_listPlaying.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Tweens of gone owners that rest are forgotten once the list has doubled since the last sweep,
    // so the sweep's cost is spread over the registrations that made it needed.
    if (m_listTween.size() >= 2 * m_sweptSize + 64) sweep();
}

void ZBTweenManager::OnDestroy() {
    for (const auto& t : m_listTween) {
        t->m_manager = {};
        t->m_bListedPlaying = false;
    }
    m_listPlaying.clear();
    m_listTween.clear();
}

ENGINE_REGISTER_COMPONENT(ZBTweenManager);
