#pragma once
// Builders of the messages the battles send to their units' machines.

#include "engine/Vector.h"
#include "framework/ZBMessage.h"

namespace qjbattle {

// "StartFly" / "AddFly" to a point, with its time and height.
ZBMessagePtr FlyMessage(const char* strCommand, engine::Vec3 vTo, float fTime, float fHeight);
// "StartMove" to a point, optionally walking on to a second one ("NextMoveTo").
ZBMessagePtr MoveMessage(engine::Vec3 vTo);
ZBMessagePtr MoveMessage(engine::Vec3 vTo, engine::Vec3 vNext);
// A message with only a command ("ChangeStateToWait", "StopFight"); one shared object per command.
const ZBMessagePtr& CommandMessage(const char* strCommand);

}  // namespace qjbattle
