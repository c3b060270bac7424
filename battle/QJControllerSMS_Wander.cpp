/*
 * Alternates a random wait with a walk to a random point of the battle's wander area. OnBegin
 * chooses the first phase; after that OnTick ends a wait by starting a walk, and the
 * "WalkFinished" message ends a walk by starting a wait. The goal is stored in m_vTargetPos before
 * the walk command goes to the body, and is handed out as "WalkTo". The request for a target comes
 * from the Wait base class.
 */
#include "battle/QJControllerSMS_Wander.h"

#include <string>

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {
using eBattleType = QJBattleUnitHost::eBattleType;
// Caps the random picks, so an area that rejects each candidate cannot hold up the frame without
// end.
constexpr int kTries = 101;

std::string boxText(const QJBattleUnitHost::cAreaBox& b) {
    return "(" + std::to_string(b.left) + ", " + std::to_string(b.bottom) + ") - (" +
           std::to_string(b.right) + ", " + std::to_string(b.top) + ")";
}
std::string posText(engine::Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
// Gives null when the fighter's data is not a monster record, so callers also use it as a monster
// test.
const QJGameData_CharacterMonster* monsterRecord(const QJCharacter* c) {
    return dynamic_cast<const QJGameData_CharacterMonster*>(c->GetGameData());
}
}  // namespace

void QJControllerSMS_Wander::OnInit() {
    QJControllerSMS_Wait::OnInit();
    m_bInited = false;
}

void QJControllerSMS_Wander::OnBegin(const std::string& prev) {
    QJControllerSMS_Wait::OnBegin(prev);
    QJCharacter* owner = GetCharacter();
    if (!owner) return;
    if (!m_bInited) {
        // Set on the first entry with an owner, whatever the battle type, so the walk-in is chosen
        // at most once until OnInit or OnRestart clears the flag.
        m_bInited = true;
        QJBattleUnitHost* battle = owner->OwnerBattle();
        // Without a battle the type counts as Castle, which rules out the walk-in.
        const eBattleType type = battle ? battle->BattleType() : eBattleType::Castle;
        if (owner->IsMonster() && (type == eBattleType::Dungeon || type == eBattleType::ParallelVuzezuzo)) {
            changeState_WalkLeft();
            return;
        }
    }
    changeStage_Start();
}

void QJControllerSMS_Wander::changeStage_Start() {
    QJCharacter* owner = GetCharacter();
    QJBattleUnitHost* battle = owner->OwnerBattle();
    // A monster in a raid gets no new phase or command here. After OnRestart it holds Wait with
    // 1.0 left, so OnTick still sends it walking later unless it is a boss.
    if (monsterRecord(owner) && battle && battle->BattleType() == eBattleType::Raid) return;
    if (owner->Rand().Range(0.0f, 1.0f) < 0.5f)
        changeState_Wait();
    else
        changeState_Walk();
}

void QJControllerSMS_Wander::changeState_Wait() {
    QJCharacter* owner = GetCharacter();
    m_currentState = eState::Wait;
    m_fTime = owner->Rand().Range(0.1f, 1.0f);
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Wait();
}

// Reads the battle without a null test, so callers check for one first.
void QJControllerSMS_Wander::logWalkFailed(const char* what) {
    QJCharacter* owner = GetCharacter();
    engine::Log::Warning(std::string(what) + owner->GetObject()->Name());
    engine::Log::Warning("bound = " + boxText(owner->OwnerBattle()->GetWanderAreaBoxCollider()));
    engine::Log::Warning("postioin = " + posText(owner->GetPosition()));
}

void QJControllerSMS_Wander::changeState_Walk() {
    QJCharacter* owner = GetCharacter();
    QJBattleUnitHost* battle = owner->OwnerBattle();
    m_currentState = eState::Walk;
    bool found = false;
    for (int i = 0; i < kTries && battle; ++i) {
        // Candidates are drawn around the clipped position, not the raw one. From a clipped point
        // (100, 50), x falls between 10 and 190 and y between -40 and 140.
        const engine::Vec3 p = battle->ClipAreaBoxCollider(owner->GetPosition());
        const engine::Vec3 candidate{p.x + owner->Rand().Range(-90.0f, 90.0f),
                                     p.y + owner->Rand().Range(-90.0f, 90.0f), p.z};
        if (battle->GetWanderAreaBoxColliderCheck(candidate)) {
            m_vTargetPos = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        if (battle) logWalkFailed("changeState_Walk find next positino failed... ");
        // With no point found the goal becomes the current position, so "WalkTo" does not keep the
        // goal of an earlier walk.
        m_vTargetPos = owner->GetPosition();
    }
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Walk();
}

void QJControllerSMS_Wander::changeState_WalkLeft() {
    QJCharacter* owner = GetCharacter();
    QJBattleUnitHost* battle = owner->OwnerBattle();
    m_currentState = eState::Walk;
    bool found = false;
    for (int i = 0; i < kTries && battle; ++i) {
        // Only x is random, from the background's current x to 150 beyond it; y stays the
        // fighter's own, so it enters along its own row.
        const engine::Vec3 candidate{battle->GetBGCurrentX() + owner->Rand().Range(0.0f, 150.0f),
                                     owner->GetPosition().y, 0.0f};
        if (battle->GetWanderAreaBoxColliderCheck(candidate)) {
            m_vTargetPos = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        if (battle) logWalkFailed("changeState_WalkLeft find next positino failed... ");
        m_vTargetPos = owner->GetPosition();
    }
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Walk();
}

std::string_view QJControllerSMS_Wander::OnTick(float dt) {
    QJCharacter* owner = GetCharacter();
    if (!owner) return {};
    const auto* monster = monsterRecord(owner);
    // A boss's wait is not counted down, so this tick does not turn it into a walk.
    if (monster && monster->IsBoss()) return {};
    if (m_currentState == eState::Wait) {
        m_fTime -= dt;
        if (m_fTime <= 0.0f) {
            m_fTime = 0.0f;
            changeState_Walk();
        }
    }
    return {};
}

void QJControllerSMS_Wander::OnZBMessage(const ZBMessage& msg) {
    // The phase test ignores an arrival reported during a wait, which would otherwise draw a new
    // wait time.
    if (msg.Command() == "WalkFinished" && m_currentState == eState::Walk) changeState_Wait();
}

void QJControllerSMS_Wander::OnEnd(const std::string& next) {
    (void)next;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_StopWalk();
}

engine::Vec3 QJControllerSMS_Wander::GetVector3Value(std::string_view name) {
    return name == "WalkTo" ? m_vTargetPos : engine::Vec3{};
}
