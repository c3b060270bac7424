#pragma once
// A small reusable state machine, a plain object owned by a scene component that initialises it
// and calls OnUpdate once per frame. States are classes registered by type and keyed by their class
// name. Messages are queued for the next update (ZBSendMessage) or handled at once
// (ZBSendMessageImmediately); the base understands one command, "ChangeState", whose value is the
// name of the state to change to. Misuse is logged with the machine's class name and skipped.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/TypeInfo.h"
#include "engine/Vector.h"
#include "framework/ZBMessage.h"
#include "framework/ZBStateMachineState.h"

// A state class as getAddStateTypes lists it: its name and how to make one. A class that is not a
// state (or the base class itself) has no factory and is refused when the machine adds it.
struct ZBStateType {
    std::string name;
    std::unique_ptr<ZBStateMachineState> (*create)() = nullptr;

    template <typename T>
    static ZBStateType Of() {
        ZBStateType t;
        t.name = engine::detail::ReadableTypeName(typeid(T).name());
        if constexpr (std::is_base_of_v<ZBStateMachineState, T> && !std::is_same_v<ZBStateMachineState, T> &&
                      std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            t.create = []() -> std::unique_ptr<ZBStateMachineState> { return std::make_unique<T>(); };
        }
        return t;
    }
};

class ZBStateMachine {
public:
    ZBStateMachine() = default;
    virtual ~ZBStateMachine() = default;
    ZBStateMachine(const ZBStateMachine&) = delete;
    ZBStateMachine& operator=(const ZBStateMachine&) = delete;

    // Once, before the first update: registers the states, runs initSM, enters the initial state.
    // False when a state could not be added (then nothing else runs) or when initSM says so.
    bool InitStateMachine(engine::Object* owner);
    // Drains the queue (messages queued while draining included), then onTick, then the current
    // state's OnTick, whose command goes to processStateTickCommand.
    void OnUpdate(float dt);

    void ZBSendMessage(ZBMessagePtr msg);
    void ZBSendMessage(ZBMessage msg) { ZBSendMessage(std::make_shared<const ZBMessage>(std::move(msg))); }
    void ZBSendMessageImmediately(const ZBMessage& msg) { processMessage(msg); }
    void ZBSendMessageImmediately(const ZBMessagePtr& msg) {
        if (msg) processMessage(*msg);
    }

    // Changes to the registered state named name (ending the current one, even when it is the same).
    void processChangeState(std::string_view name);

    ZBStateMachineState* GetCurrentState() const { return m_CurrentState; }
    const std::string& GetCurrentStateName() const { return m_strCurrentState; }
    const std::string& GetStateMachineName() const { return m_strStateMachineName; }
    engine::Object* GetOwnerObject() const { return m_owner; }
    size_t QueuedMessageCount() const { return m_queueMsg.size(); }

    // The current state's named values; defaults without a current state.
    virtual bool GetStateValue_Bool(std::string_view name);
    virtual int GetStateValue_Int(std::string_view name);
    virtual float GetStateValue_Float(std::string_view name);
    virtual std::string GetStateValue_String(std::string_view name);
    virtual engine::Vec3 GetVector3Value(std::string_view name);
    virtual engine::Object* GetStateValue_GO(std::string_view name);

protected:
    // The subclass's own set-up, after its states were added; the result of InitStateMachine.
    virtual bool initSM() = 0;
    virtual std::vector<ZBStateType> getAddStateTypes() { return {}; }
    virtual std::string getInitStateName() { return {}; }
    virtual void onTick(float /*dt*/) {}
    virtual void processStateTickCommand(std::string_view /*command*/) {}
    virtual void onStateChanged() {}
    // True when the machine consumed the message; otherwise it goes to the current state.
    virtual bool onZBMessage(const ZBMessage& /*msg*/) { return false; }

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    engine::Object* m_owner = nullptr;
    std::string m_strStateMachineName;
    std::unordered_map<std::string, std::unique_ptr<ZBStateMachineState>, Hash, std::equal_to<>> m_dictState;
    std::string m_strCurrentState;
    ZBStateMachineState* m_CurrentState = nullptr;
    std::deque<ZBMessagePtr> m_queueMsg;

private:
    bool addState(const ZBStateType& type);
    void processMessage(const ZBMessage& msg);
};
