/*
 * Stores the name and machine before OnInit, so overrides can use both.
 */
#include "framework/ZBStateMachineState.h"

void ZBStateMachineState::InitState(std::string_view name, ZBStateMachine* owner) {
    m_strStateName = std::string(name);
    m_owner = owner;
    OnInit();
}
