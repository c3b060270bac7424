#pragma once
// The behaviour machine of every fighter: decides whether it waits, wanders, walks a given path,
// chases and hits a target, flies along hops or lies dead, and steers the body machine by its
// command word. It holds the attack target. Five controllers choose the state set per kind of
// fighter; each set-up of a unit makes a fresh one.

#include <string>
#include <string_view>
#include <vector>

#include "battle/QJUnitStateMachine.h"

class QJCharacter;
class QJCharacterSM;

class QJControllerSM : public QJUnitStateMachine {
public:
    QJCharacter* OwnerCharacter() const { return m_ownerCharacter; }
    void SetOwnerCharacter(QJCharacter* owner) { m_ownerCharacter = owner; }
    QJCharacterSM* GetCharacterSM() const;

    virtual void OnAttackTargetFound(QJCharacter* attackTarget);
    // The target while it lives the life it was taken in: a unit gone back to the pool (or out
    // again as another fighter) is no one's target, whatever message may have been missed.
    virtual QJCharacter* GetAttackTarget() const;
    virtual void SetAttackTarget(QJCharacter* attackTarget);
    virtual void ClearAttackTarget() { m_AttackTarget = nullptr; }

    // The first state's and the attack state's names, as literals (a change allocates nothing).
    virtual std::string_view initStateName() { return "QJControllerSMS_Wait"; }
    virtual std::string_view attackStateName() { return "QJControllerSMS_ChaseAttack"; }

protected:
    bool initSM() override;
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string getInitStateName() override { return std::string(initStateName()); }
    std::string_view restartStateName() override { return initStateName(); }
    void processStateTickCommand(std::string_view command) override;
    bool onZBMessage(const ZBMessage& msg) override;
    virtual std::string getAttackStateName() { return std::string(attackStateName()); }
    virtual void initSM_Sub() = 0;

    QJCharacter* m_ownerCharacter = nullptr;
    QJCharacter* m_AttackTarget = nullptr;
    uint32_t m_uiAttackTargetLife = 0;
};
