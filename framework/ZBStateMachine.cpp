/*
 * Runs a set of named states of which one at most is current. Initialisation registers the states
 * and enters the first one; after that each update drains the message queue, ticks the machine and
 * then ticks the current state. State changes, whether from initialisation or from a message, go
 * through one routine that ends the old state, begins the new one and then records its name. The
 * value getters pass their question on to the current state.
 */
#include "framework/ZBStateMachine.h"

#include "engine/Log.h"

bool ZBStateMachine::InitStateMachine(engine::Object* owner) {
    m_owner = owner;
    // Set before any state is added because the error texts of addState begin with it.
    m_strStateMachineName = engine::detail::ReadableTypeName(typeid(*this).name());
    for (const ZBStateType& type : getAddStateTypes()) {
        // One rejected state stops the set-up here: initSM is not called and no state is entered.
        if (!addState(type)) return false;
    }
    bool result = initSM();
    // The first state is entered whatever initSM returned; its result only goes back to the
    // caller.
    processChangeState(getInitStateName());
    return result;
}

bool ZBStateMachine::addState(const ZBStateType& type) {
    if (type.create == nullptr) {
        engine::Log::Error(m_strStateMachineName +
                           " AddState Error.\nState is not subclass of ZBStateMachineState : " + type.name);
        return false;
    }
    if (m_dictState.find(type.name) != m_dictState.end()) {
        engine::Log::Error(m_strStateMachineName + " AddState Error.\nState already exists : " + type.name);
        return false;
    }
    std::unique_ptr<ZBStateMachineState> state = type.create();
    ZBStateMachineState* raw = state.get();
    // The map takes ownership before InitState runs, so the state is already registered when it is
    // handed the machine. The raw pointer is needed because the unique_ptr is empty after the
    // move.
    m_dictState.emplace(type.name, std::move(state));
    raw->InitState(type.name, this);
    return true;
}

void ZBStateMachine::OnUpdate(float dt) {
    // Messages queued by handlers during the drain are handled in this same drain.
    while (!m_queueMsg.empty()) {
        // Taken off the queue before it is handled, since a handler may add to the queue
        // meanwhile.
        ZBMessagePtr msg = std::move(m_queueMsg.front());
        m_queueMsg.pop_front();
        if (msg) processMessage(*msg);
    }
    onTick(dt);
    // Read after onTick, so if that changed the state, the new one is ticked in this same update.
    if (m_CurrentState != nullptr) {
        // The command is only a view, so the text a state returns must stay alive until it has
        // been processed.
        std::string_view command = m_CurrentState->OnTick(dt);
        processStateTickCommand(command);
    }
}

// Only queues the message; handling waits for the drain in OnUpdate.
void ZBStateMachine::ZBSendMessage(ZBMessagePtr msg) { m_queueMsg.push_back(std::move(msg)); }

void ZBStateMachine::processMessage(const ZBMessage& msg) {
    // A state change is consumed here and reaches neither onZBMessage nor the current state. The
    // name may be held as a string, a view or a C string; any other payload is looked up as an
    // empty name.
    if (msg.Command() == "ChangeState") {
        const std::string* name = msg.ObjValueAs<std::string>();
        if (name != nullptr) {
            processChangeState(*name);
        } else if (const std::string_view* view = msg.ObjValueAs<std::string_view>()) {
            processChangeState(*view);
        } else if (const char* const* cname = msg.ObjValueAs<const char*>()) {
            processChangeState(*cname != nullptr ? std::string_view(*cname) : std::string_view());
        } else {
            processChangeState({});
        }
        return;
    }
    // The machine sees the message first, and returning true keeps it from the current state.
    if (onZBMessage(msg)) return;
    if (m_CurrentState != nullptr) m_CurrentState->OnZBMessage(msg);
}

void ZBStateMachine::processChangeState(std::string_view name) {
    auto it = m_dictState.find(name);
    // An unknown name is logged and the current state goes on, without an OnEnd.
    if (it == m_dictState.end()) {
        engine::Log::Error(m_strStateMachineName +
                           " ChangeState Error.\nState not found : " + std::string(name));
        return;
    }
    // The name is copied first: a handler below may change the state again.
    std::string next(name);
    // Changing to the state that is already current is not skipped: it gets OnEnd and then OnBegin
    // like any other.
    if (m_CurrentState != nullptr) m_CurrentState->OnEnd(next);
    ZBStateMachineState* entered = it->second.get();
    m_CurrentState = entered;
    // Copied because a nested change inside OnBegin overwrites the member while the state may
    // still be using the name. Going from A to B, A gets OnEnd("B") and B gets OnBegin("A").
    std::string previous = m_strCurrentState;
    entered->OnBegin(previous);
    // A state that changed the state again from its OnBegin has had that change completed (name
    // and notification); writing our name now would leave the name naming a state no longer current.
    if (m_CurrentState != entered) return;
    m_strCurrentState = next;
    onStateChanged();
}

// With no current state, this and the getters below answer with false, zero, empty text or null.
bool ZBStateMachine::GetStateValue_Bool(std::string_view name) {
    return m_CurrentState != nullptr && m_CurrentState->GetBoolValue(name);
}
int ZBStateMachine::GetStateValue_Int(std::string_view name) {
    return m_CurrentState != nullptr ? m_CurrentState->GetIntValue(name) : 0;
}
float ZBStateMachine::GetStateValue_Float(std::string_view name) {
    return m_CurrentState != nullptr ? m_CurrentState->GetFloatValue(name) : 0.0f;
}
std::string ZBStateMachine::GetStateValue_String(std::string_view name) {
    return m_CurrentState != nullptr ? m_CurrentState->GetStringValue(name) : std::string();
}
engine::Vec3 ZBStateMachine::GetVector3Value(std::string_view name) {
    return m_CurrentState != nullptr ? m_CurrentState->GetVector3Value(name) : engine::Vec3{};
}
engine::Object* ZBStateMachine::GetStateValue_GO(std::string_view name) {
    return m_CurrentState != nullptr ? m_CurrentState->GetGOValue(name) : nullptr;
}
