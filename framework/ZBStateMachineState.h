#pragma once
// The base of every state of a ZBStateMachine. A state is known by its class name, is created once
// when its machine registers it and lives as long as the machine. Named values let other objects ask
// the current state about itself ("CanAttack", "WalkFinished") without knowing its class.

#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace engine {
class Object;
}
class ZBMessage;
class ZBStateMachine;

class ZBStateMachineState {
public:
    ZBStateMachineState() = default;
    virtual ~ZBStateMachineState() = default;
    ZBStateMachineState(const ZBStateMachineState&) = delete;
    ZBStateMachineState& operator=(const ZBStateMachineState&) = delete;

    const std::string& StateName() const { return m_strStateName; }
    void SetStateName(std::string_view name) { m_strStateName = std::string(name); }
    ZBStateMachine* GetOwner() const { return m_owner; }

    // Sets the name and the machine, then calls OnInit.
    void InitState(std::string_view name, ZBStateMachine* owner);

    virtual void OnInit() {}
    // The machine is set up again for a new owner (a reused machine): forget what the last owner
    // left, as a newly made state would.
    virtual void OnRestart() {}
    virtual void OnBegin(const std::string& /*prevStateName*/) {}
    virtual void OnEnd(const std::string& /*nextStateName*/) {}
    // A command for the machine's processStateTickCommand ("" = nothing). The text must outlive the
    // call: a literal or a member.
    virtual std::string_view OnTick(float /*dt*/) { return {}; }
    // Messages the machine itself did not consume.
    virtual void OnZBMessage(const ZBMessage& /*msg*/) {}

    virtual bool GetBoolValue(std::string_view /*name*/) { return false; }
    virtual int GetIntValue(std::string_view /*name*/) { return 0; }
    virtual float GetFloatValue(std::string_view /*name*/) { return 0.0f; }
    virtual std::string GetStringValue(std::string_view /*name*/) { return {}; }
    virtual engine::Vec3 GetVector3Value(std::string_view /*name*/) { return {}; }
    virtual engine::Object* GetGOValue(std::string_view /*name*/) { return nullptr; }

protected:
    std::string m_strStateName;
    ZBStateMachine* m_owner = nullptr;
};
