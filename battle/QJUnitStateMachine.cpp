#include "battle/QJUnitStateMachine.h"

#include "engine/Log.h"

namespace {
// Longer than every state name, so the two name texts never grow again.
constexpr size_t kNameRoom = 48;
}  // namespace

QJUnitStateMachine::QJUnitStateMachine() {
    m_strCurrentState.reserve(kNameRoom);
    m_strPreviousState.reserve(kNameRoom);
}

void QJUnitStateMachine::DropQueuedMessages() {
    m_queue.Clear();
    m_queueMsg.clear();
}

bool QJUnitStateMachine::StartStateMachine(engine::Object* owner) {
    if (m_dictState.empty()) {
        m_strInitState = getInitStateName();
        return InitStateMachine(owner);
    }
    m_owner = owner;
    m_queue.Clear();
    m_queueMsg.clear();
    m_CurrentState = nullptr;
    m_strCurrentState.clear();
    m_strPreviousState.clear();
    for (auto& [name, state] : m_dictState)
        state->OnRestart();
    const bool result = initSM();
    processChangeState(restartStateName());
    return result;
}

void QJUnitStateMachine::OnUpdate(float dt) {
    m_queue.Drain(*this);
    ZBStateMachine::OnUpdate(dt);
}

void QJUnitStateMachine::processChangeState(std::string_view name) {
    auto it = m_dictState.find(name);
    if (it == m_dictState.end()) {
        engine::Log::Error(m_strStateMachineName +
                           " ChangeState Error.\nState not found : " + std::string(name));
        return;
    }
    // The registry's key names the next state for as long as the machine lives.
    const std::string& next = it->first;
    if (m_CurrentState != nullptr) m_CurrentState->OnEnd(next);
    ZBStateMachineState* entered = it->second.get();
    m_CurrentState = entered;
    m_strPreviousState.assign(m_strCurrentState);
    entered->OnBegin(m_strPreviousState);
    // A state that changed the state again from its OnBegin has had that change completed.
    if (m_CurrentState != entered) return;
    m_strCurrentState.assign(next);
    onStateChanged();
}
