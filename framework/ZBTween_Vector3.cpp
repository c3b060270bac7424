#include "framework/ZBTween_Vector3.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "framework/ZBTweenManager.h"

// The owner's world picks the manager, and the current world stands in for a null owner.
// ResetTween runs last, leaving the vector stopped at its default.
std::shared_ptr<ZBTween_Vector3> ZBTween_Vector3::CreateInstance(engine::Object* owner) {
    auto tween = std::make_shared<ZBTween_Vector3>();
    tween->setOwner(owner);
    engine::World* world = owner ? owner->GetWorld() : engine::World::Current();
    if (ZBTweenManager* manager = ZBTweenManager::InstanceFor(world)) manager->AddTween(tween);
    tween->ResetTween();
    return tween;
}
