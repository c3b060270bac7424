#pragma once
// The body machine of a battle unit: it idles, walks to a point, swings at the target, flies along
// hops, flinches and plays the two death sequences, and tells the behaviour machine when a walk or
// a hop has ended. The behaviour machine steers it by a command word; units and battles talk to it
// by messages. Made at every set-up of its unit and dropped at its release.

#include <string>
#include <string_view>
#include <vector>

#include "battle/QJUnitStateMachine.h"

class QJCharacter;

class QJCharacterSM : public QJUnitStateMachine {
public:
    QJCharacter* OwnerCharacter() const { return m_ownerCharacter; }
    void SetOwnerCharacter(QJCharacter* owner) { m_ownerCharacter = owner; }
    std::string_view CurrentCommand() const { return m_strCurrentCommand; }

    void SetCommand_Wait() { m_strCurrentCommand = "Wait"; }
    void SetCommand_Walk() { m_strCurrentCommand = "Walk"; }
    void SetCommand_Attack() { m_strCurrentCommand = "Attack"; }
    void SetCommand_Fly() { m_strCurrentCommand = "Fly"; }
    void SetCommand_StopWalk();
    void SetCommand_StopAttack();
    void ChangeStateToIdle_Force();

protected:
    bool initSM() override;
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string getInitStateName() override { return "QJCharacterSMS_Idle"; }
    void onTick(float dt) override;
    void processStateTickCommand(std::string_view command) override;
    bool onZBMessage(const ZBMessage& msg) override;
    virtual void initSM_Sub() = 0;

private:
    QJCharacter* m_ownerCharacter = nullptr;
    std::string_view m_strCurrentCommand;  // always one of the four literals, or empty
};
