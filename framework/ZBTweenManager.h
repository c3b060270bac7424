#pragma once
// Advances every registered tween once per frame, on a service object that survives scene changes,
// and forgets the tweens whose owner object has been destroyed.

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
    std::size_t TweenCount() const { return m_listTween.size(); }

    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    static engine::Handle<ZBTweenManager> m_instance;
    std::vector<std::shared_ptr<ZBTween>> m_listTween;
};
