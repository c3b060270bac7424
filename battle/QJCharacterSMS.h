#pragma once
// The base of the seven body states: their machine, its unit and that unit's behaviour machine.

#include <string>

#include "framework/ZBStateMachineState.h"

class QJCharacter;
class QJCharacterSM;
class QJControllerSM;

class QJCharacterSMS : public ZBStateMachineState {
public:
    void OnInit() override;
    QJCharacter* GetCharacter() const;
    QJControllerSM* GetControllerSM() const;
    QJCharacterSM* GetCharacterSM() const { return m_ownerCharacterSM; }
    // The Attack and Hit states: the animation they played has ended.
    virtual void OnAnimationStateEnd() {}
    // A skeleton completion, for the state that registered for it (QJCharacter forwards them).
    virtual void OnAnimationComplete(const std::string& name) { (void)name; }

protected:
    QJCharacterSM* m_ownerCharacterSM = nullptr;
};
