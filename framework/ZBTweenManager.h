#pragma once
// Advances every registered tween once per frame, on a service object that survives scene changes,
// and forgets the tweens whose owner object has been destroyed. A frame visits only the playing
// tweens (a tween tells its manager when it starts), in the order they were registered; the many
// resting ones (every button holds two) cost nothing per frame.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class World;
}

class ZBTween;

class ZBTweenManager : public engine::Component {
public:
    // The manager; a new persistent object "ZBTweenManager" carries it when there is none.
    // Null only when no world exists.
    static ZBTweenManager* Instance();
    // The manager of a given world (the owner's, for a new tween).
    static ZBTweenManager* InstanceFor(engine::World* world);

    void AddTween(std::shared_ptr<ZBTween> tween);
    // Drops a tween early; it is not ticked again.
    void RemoveTween(const ZBTween* tween);
    void RemoveTween(const std::shared_ptr<ZBTween>& tween) { RemoveTween(tween.get()); }
    // The tweens registered whose owner is alive.
    std::size_t TweenCount();

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    friend class ZBTween;
    // Puts a tween that has just started playing on the frame's list, in registration order.
    void wake(ZBTween* tween);
    // Drops the tweens whose owner is gone.
    void sweep();

    static engine::Handle<ZBTweenManager> m_instance;
    std::vector<std::shared_ptr<ZBTween>> m_listTween;  // registration order
    std::vector<ZBTween*> m_listPlaying;                // registration order; each also in m_listTween
    std::uint64_t m_nextSeq = 1;
    std::size_t m_sweptSize = 0;  // m_listTween's size after the last sweep
};
