#pragma once
// The base of the behaviour states: their machine, its fighter and that fighter's body machine.

#include "framework/ZBStateMachineState.h"

class QJCharacter;
class QJCharacterSM;
class QJControllerSM;

class QJControllerSMS : public ZBStateMachineState {
public:
    void OnInit() override;
    QJCharacter* GetCharacter() const;
    QJCharacterSM* GetCharacterSM() const;

protected:
    QJControllerSM* m_ownerControllerSM = nullptr;
};
