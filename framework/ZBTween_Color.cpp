/*
 * Builds a colour tween that the caller and the manager both own; with no manager it is still
 * returned, but nothing ticks it.
 */
#include "framework/ZBTween_Color.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "framework/ZBTweenManager.h"

std::shared_ptr<ZBTween_Color> ZBTween_Color::CreateInstance(engine::Object* owner) {
    auto tween = std::make_shared<ZBTween_Color>();
    tween->setOwner(owner);
    engine::World* world = owner ? owner->GetWorld() : engine::World::Current();
    if (ZBTweenManager* manager = ZBTweenManager::InstanceFor(world)) manager->AddTween(tween);
    tween->ResetTween();
    return tween;
}
