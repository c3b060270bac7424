/*
 * Turns a stored command word into body states. The setters mostly just store the word; it is read
 * when the machine ticks in Idle, or when the running state reports "Finished", so a new command
 * waits for the current state to end. Death and flinches come in by message instead and change the
 * state at once.
 */
#include "battle/QJCharacterSM.h"

#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterSMS_Attack.h"
#include "battle/QJCharacterSMS_Death.h"
#include "battle/QJCharacterSMS_DeathPlayer.h"
#include "battle/QJCharacterSMS_Fly.h"
#include "battle/QJCharacterSMS_Hit.h"
#include "battle/QJCharacterSMS_Idle.h"
#include "battle/QJCharacterSMS_Walk.h"
#include "engine/Log.h"

void QJCharacterSM::SetCommand_StopWalk() {
    m_strCurrentCommand = "Wait";
    if (auto* walk = dynamic_cast<QJCharacterSMS_Walk*>(GetCurrentState())) walk->m_bFinished = true;
}

// The flag lets a running swing play out; the attack state then reports "Finished", and the word
// "Wait" leads to Idle.
void QJCharacterSM::SetCommand_StopAttack() {
    m_strCurrentCommand = "Wait";
    if (auto* attack = dynamic_cast<QJCharacterSMS_Attack*>(GetCurrentState())) attack->m_bStopState = true;
}

void QJCharacterSM::ChangeStateToIdle_Force() { processChangeState("QJCharacterSMS_Idle"); }

bool QJCharacterSM::initSM() {
    auto* owner = m_owner ? m_owner->GetComponent<QJCharacter>() : nullptr;
    if (!owner) {
        engine::Log::Error(m_strStateMachineName + " InitStateMachine Error.\nm_owner is not QJCharacter");
        return false;
    }
    // The owner is stored before initSM_Sub runs, so a subclass can rely on it there.
    m_ownerCharacter = owner;
    owner->SetDirection(!owner->IsMonster());
    m_strCurrentCommand = "Wait";
    initSM_Sub();
    return true;
}

std::vector<ZBStateType> QJCharacterSM::getAddStateTypes() {
    return {ZBStateType::Of<QJCharacterSMS_Idle>(),       ZBStateType::Of<QJCharacterSMS_Walk>(),
            ZBStateType::Of<QJCharacterSMS_Attack>(),     ZBStateType::Of<QJCharacterSMS_Hit>(),
            ZBStateType::Of<QJCharacterSMS_Death>(),      ZBStateType::Of<QJCharacterSMS_Fly>(),
            ZBStateType::Of<QJCharacterSMS_DeathPlayer>()};
}

void QJCharacterSM::onTick(float dt) {
    (void)dt;
    if (GetCurrentStateName() != "QJCharacterSMS_Idle") return;
    if (m_strCurrentCommand == "Walk")
        processChangeState("QJCharacterSMS_Walk");
    else if (m_strCurrentCommand == "Attack")
        processChangeState("QJCharacterSMS_Attack");
    else if (m_strCurrentCommand == "Fly")
        processChangeState("QJCharacterSMS_Fly");
}

// A "Fly" command is not resumed here: it passes through Idle, where the next tick starts it.
// After the last hop the word must be reset, or that same tick would take off again.
void QJCharacterSM::processStateTickCommand(std::string_view command) {
    if (command == "Finished") {
        if (m_strCurrentCommand == "Walk")
            processChangeState("QJCharacterSMS_Walk");
        else if (m_strCurrentCommand == "Attack")
            processChangeState("QJCharacterSMS_Attack");
        else
            processChangeState("QJCharacterSMS_Idle");
    } else if (command == "FlyFinished") {
        m_strCurrentCommand = "Wait";
        processChangeState("QJCharacterSMS_Idle");
    }
}

bool QJCharacterSM::onZBMessage(const ZBMessage& msg) {
    if (msg.Command() == "Dead") {
        QJCharacter* const* dead = msg.ObjValueAs<QJCharacter*>();
        if (dead && *dead == m_ownerCharacter && m_ownerCharacter) {
            if (m_ownerCharacter->IsMonster()) {
                processChangeState("QJCharacterSMS_Death");
                QJCharacter* killer = nullptr;
                if (msg.HasParam("KilledBy"))
                    if (QJCharacter* const* k = msg.GetParamAs<QJCharacter*>("KilledBy")) killer = *k;
                // The killer is handed over after the state change because the death state's
                // OnBegin sets its own throw distance and would overwrite this one. Without a
                // killer the body drops where it stands.
                if (auto* death = dynamic_cast<QJCharacterSMS_Death*>(GetCurrentState()))
                    death->KilledBy(killer);
            } else {
                processChangeState("QJCharacterSMS_DeathPlayer");
            }
        }
        return true;
    }
    if (msg.Command() == "Damage") {
        // The current state decides whether it may be broken off for a flinch; Idle agrees, while
        // the attack state shows its own flinch between swings.
        if (QJBattleHooks::Get().GameMode() == eGameMode::Battle && GetStateValue_Bool("CanChangeStateToHit"))
            processChangeState("QJCharacterSMS_Hit");
        return false;
    }
    return false;
}
