#pragma once
// The behaviour machine of every fighter: decides whether it waits, wanders, walks a given path,
// chases and hits a target, flies along hops or lies dead, and steers the body machine by its
// command word. It holds the attack target. Five controllers choose the state set per kind of
// fighter; each set-up of a unit makes a fresh one.

#include <string>
#include <string_view>
#include <vector>

#include "battle/QJUnitMessageQueue.h"
#include "framework/ZBStateMachine.h"

class QJCharacter;
class QJCharacterSM;

class QJControllerSM : public ZBStateMachine {
public:
    QJCharacter* OwnerCharacter() const { return m_ownerCharacter; }
    void SetOwnerCharacter(QJCharacter* owner) { m_ownerCharacter = owner; }
    QJCharacterSM* GetCharacterSM() const;

    virtual void OnAttackTargetFound(QJCharacter* attackTarget);
    virtual QJCharacter* GetAttackTarget() const { return m_AttackTarget; }
    virtual void SetAttackTarget(QJCharacter* attackTarget);
    virtual void ClearAttackTarget() { m_AttackTarget = nullptr; }

    std::string InitStateName() { return getInitStateName(); }
    std::string AttackStateName() { return getAttackStateName(); }

    // Queued for the next update, without allocating once the queue has grown.
    void ZBSendMessage(ZBMessagePtr msg) { m_queue.Push(std::move(msg)); }
    void OnUpdate(float dt);

protected:
    bool initSM() override;
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string getInitStateName() override { return "QJControllerSMS_Wait"; }
    void processStateTickCommand(std::string_view command) override;
    bool onZBMessage(const ZBMessage& msg) override;
    virtual std::string getAttackStateName() { return "QJControllerSMS_ChaseAttack"; }
    virtual void initSM_Sub() = 0;

    QJCharacter* m_ownerCharacter = nullptr;
    QJCharacter* m_AttackTarget = nullptr;

private:
    QJUnitMessageQueue m_queue;
};
