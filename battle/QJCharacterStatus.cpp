/*
 * Keeps two views of a unit's health: the real HP in its game data record, and a prediction
 * lowered as soon as a hit is announced. PreHurtDamage lowers the prediction, HurtDamage later
 * lowers the real HP, and OnUpdate brings the two together again once no new hit has been
 * announced for a while. The same class rolls the damage of a swing and counts down to the next
 * one. SetCharacterGameData must come first, as without a record the getters give zero and hits
 * change nothing.
 */
#include "battle/QJCharacterStatus.h"

#include <cmath>

#include "battle/QJBattleHooks.h"
#include "battle/QJBattleUnitHost.h"
#include "battle/QJCharacter.h"
#include "battle/QJControllerSM.h"
#include "battle/QJVector.h"
#include "engine/Log.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Character.h"
#include "gamedata/QJGameData_Statistics.h"

namespace {
using eCharacterType = QJGameData_Character::eCharacterType;
// An attack interval a damaged table cannot give (0, negative, NaN, infinite) is one second.
constexpr float kFallbackAttackDelay = 1.0f;

// The finite test is needed besides the sign test, because infinity is above zero and would leave
// the unit waiting forever.
float safeAttackDelay(float fDelay) {
    return std::isfinite(fDelay) && fDelay > 0.0f ? fDelay : kFallbackAttackDelay;
}

bool dungeonInOnePunch() {
    QJBattleUnitHost* dungeon = QJBattleUnitHost::Dungeon();
    return dungeon && dungeon->GetCurrentOnePunchMode() != QJBattleUnitHost::eOnePunchMode::None;
}
}  // namespace

// Clears what the previous fighter left behind, since the object outlives a single use of the
// unit. This also ends the raid mode, so SetRaidOtherUserMode has to be called after it.
void QJCharacterStatus::SetCharacterGameData(QJGameData_Character* characterData) {
    m_CharacterGameData = characterData;
    m_bdPreHP = characterData ? characterData->GetHP_Current() : ZBBigDouble::Zero;
    m_fCheckTimePreHP = 0.0f;
    m_fCurrentAttackDelay = 0.0f;
    m_bCritical = false;
    m_bdCurrentDamage = ZBBigDouble::Zero;
    m_bRaidOtherUserMode = false;
    if (characterData) {
        const float delay = characterData->GetAttackDelay();
        const float speed = characterData->GetMoveSpeed();
        // Only reports the bad values. The record stays as it is, and the getters and
        // safeAttackDelay replace them at each read.
        if (!(std::isfinite(delay) && delay > 0.0f) || !(std::isfinite(speed) && speed >= 0.0f) ||
            !std::isfinite(characterData->GetAttackRange()) || !std::isfinite(characterData->GetViewRange()))
            engine::Log::Error("QJCharacterStatus : bad fighter values of " +
                               std::to_string(characterData->GetID()) + " (attack delay " +
                               std::to_string(delay) + ", move speed " + std::to_string(speed) +
                               "); using safe values");
    }
    // Runs after the raid flag is cleared, so the interval comes from the new record. The unit
    // waits one full interval before its first swing.
    StartAttackDelay();
}

void QJCharacterStatus::SetRaidOtherUserMode() {
    m_bRaidOtherUserMode = true;
    const float level = m_CharacterGameData ? m_CharacterGameData->GetAttackSpeed_Level() : 0.0f;
    // Level 2 gives 1 / 4 = 0.25 s between swings. Level 0, also used without a record, divides to
    // infinity and so becomes one second.
    m_fAttackDelay_RaidOtherUserMode = safeAttackDelay(1.0f / (2.0f * level));
    StartAttackDelay();
}

const ZBBigDouble& QJCharacterStatus::GetHP_Current() const {
    return m_CharacterGameData ? m_CharacterGameData->GetHP_Current() : ZBBigDouble::Zero;
}

const ZBBigDouble& QJCharacterStatus::GetHP_Max() const {
    return m_CharacterGameData ? m_CharacterGameData->GetHP_Max() : ZBBigDouble::Zero;
}

float QJCharacterStatus::GetViewRange() const {
    return m_CharacterGameData ? qj::NonNegative(m_CharacterGameData->GetViewRange()) : 0.0f;
}

// A pet that is not roaming takes the first raider's speed so that it neither lags nor runs ahead.
// With no raiders, or while roaming, it uses its own.
float QJCharacterStatus::GetMoveSpeed() const {
    if (!m_CharacterGameData) return 0.0f;
    if (m_ownerCharacter && m_CharacterGameData->GetCharacterType() == eCharacterType::Pet) {
        QJControllerSM* controller = m_ownerCharacter->GetControllerSM();
        const bool roaming = controller && controller->GetCurrentStateName() == "QJControllerSMS_Wander_Pet";
        if (!roaming && QJGameData::Instance && !QJGameData::Instance->ListRaider().empty())
            return qj::NonNegative(QJGameData::Instance->ListRaider().front()->GetMoveSpeed());
    }
    return qj::NonNegative(m_CharacterGameData->GetMoveSpeed());
}

// Takes the first raider's one-punch speed, whichever unit asks; outside that mode or with no
// raiders it falls back to the normal speed.
float QJCharacterStatus::GetMoveSpeed_BodyAttack() const {
    QJBattleUnitHost* dungeon = QJBattleUnitHost::Dungeon();
    if (dungeon && dungeon->GetCurrentOnePunchMode() == QJBattleUnitHost::eOnePunchMode::OnePunch &&
        QJGameData::Instance && !QJGameData::Instance->ListRaider().empty())
        return qj::NonNegative(QJGameData::Instance->ListRaider().front()->GetMoveSpeed_OnePunch());
    return GetMoveSpeed();
}

// The roll is stored, so whoever asks for the damage or the critical flag before the next call
// sees the same swing.
void QJCharacterStatus::MakeNewDamage() {
    if (!m_CharacterGameData) return;
    engine::Random& rnd = qj::Rand();
    const float r = rnd.Range(0.0f, 100.0f);
    // The probability is in percent: at 25, a roll of 24.9 is critical and one of 25 is not. At 0
    // no roll can be.
    m_bCritical = r < m_CharacterGameData->GetCriticalProbability();
    m_bdCurrentDamage = m_bCritical ? m_CharacterGameData->GetAttackDamage_Critical()
                                    : m_CharacterGameData->GetAttackDamage();
    // Spreads the hit by a tenth either way, so 200 becomes 180 to 220. It scales the member's own
    // value and leaves the record's damage alone.
    m_bdCurrentDamage.Multiply(static_cast<double>(rnd.Range(0.9f, 1.1f)));
}

float QJCharacterStatus::StartAttackDelay() {
    const float length = m_bRaidOtherUserMode
                             ? m_fAttackDelay_RaidOtherUserMode
                             : safeAttackDelay(m_CharacterGameData ? m_CharacterGameData->GetAttackDelay()
                                                                   : kFallbackAttackDelay);
    m_fCurrentAttackDelay = length;
    return length;
}

// The swing countdown stops at exactly zero, which CheckCanAttack accepts.
void QJCharacterStatus::OnUpdate(float fDeltaTime) {
    if (m_fCurrentAttackDelay > 0.0f)
        m_fCurrentAttackDelay = std::max(0.0f, m_fCurrentAttackDelay - fDeltaTime);
    if (m_fCheckTimePreHP > 0.0f) {
        m_fCheckTimePreHP -= fDeltaTime;
        // The announced hits had their time to land. Resetting to the real HP drops those that
        // missed, so a unit wrongly counted as dying becomes a target again.
        if (m_fCheckTimePreHP <= 0.0f) {
            m_fCheckTimePreHP = 0.0f;
            if (m_CharacterGameData && m_bdPreHP != m_CharacterGameData->GetHP_Current())
                m_bdPreHP = m_CharacterGameData->GetHP_Current();
        }
    }
}

bool QJCharacterStatus::IsAlive() const {
    if (!m_CharacterGameData) return false;
    // An invulnerable unit counts as alive whatever its HP says, and IsPreDead likewise never
    // reports it as dying.
    if (m_CharacterGameData->IsNoDamage()) return true;
    return m_CharacterGameData->GetHP_Current() > ZBBigDouble::Zero;
}

bool QJCharacterStatus::IsPreDead() const {
    if (!m_CharacterGameData || m_CharacterGameData->IsNoDamage()) return false;
    return m_bdPreHP <= ZBBigDouble::Zero;
}

// Side-mode defence: hits above 1 lose the defence but never fall below 1.
bool QJCharacterStatus::parallelDefence(ZBBigDouble& bdDamage) const {
    // With a defence of 4 a hit of 10 becomes 6; with a defence of 15 it becomes 1. A hit of 0.5
    // passes unchanged. The argument is altered even when the result is false, which tells the
    // caller that the stage is not playing and HP must stay.
    if (bdDamage > ZBBigDouble::One) {
        bdDamage = bdDamage - m_CharacterGameData->GetDefence();
        if (bdDamage < ZBBigDouble::One) bdDamage = ZBBigDouble::One;
    }
    QJBattleUnitHost* stage = QJBattleUnitHost::ParallelStage();
    return !stage || stage->IsParallelPlaying();
}

void QJCharacterStatus::PreHurtDamage(ZBBigDouble bdDamage, std::string_view strAttackedBy) {
    (void)strAttackedBy;
    if (!m_CharacterGameData || m_CharacterGameData->IsNoDamage()) return;
    if (m_CharacterGameData->IsParallelMode() && !parallelDefence(bdDamage)) return;
    // May fall below zero: 100 HP with hits of 60 and 50 announced gives -10, so IsPreDead is true
    // while IsAlive still is too.
    m_bdPreHP = m_bdPreHP - bdDamage;
    // Each announced hit restarts the three seconds, so a steady stream of hits keeps the
    // prediction in force.
    m_fCheckTimePreHP = 3.0f;
}

// The checks run in order, and their results differ: an invulnerable record or the tutorial
// returns the full damage without losing HP, while skill protection returns zero. The prediction
// is not touched here, as PreHurtDamage has its own call.
ZBBigDouble QJCharacterStatus::HurtDamage(ZBBigDouble bdDamage, QJCharacter* attackedBy) {
    if (!m_CharacterGameData || m_CharacterGameData->IsNoDamage()) return bdDamage;
    if (m_CharacterGameData->IsSkillNoDamage()) return ZBBigDouble::Zero;
    if (QJBattleHooks::Get().Tutorial_IsNoDamage()) return bdDamage;
    if (m_CharacterGameData->IsParallelMode() && !parallelDefence(bdDamage)) return bdDamage;
    ZBBigDouble taken = m_CharacterGameData->SubtractHP_Current(bdDamage);
    // A hit without an attacker counts as an NPC's, so it enters neither statistic.
    const eCharacterType attackerType = attackedBy ? attackedBy->CharacterType() : eCharacterType::NPC;
    if (QJGameData::Instance) {
        if (attackerType == eCharacterType::Defender)
            QJGameData::Instance->Statistics().AddDamageDefender(taken);
        if (attackerType == eCharacterType::Raider) QJGameData::Instance->Statistics().AddDamageRaider(taken);
    }
    // In one-punch mode a defender's hit kills outright. The HP is forced to zero after the
    // booking, so the statistics and the returned value hold the ordinary damage.
    if (QJBattleHooks::Get().GameMode() == eGameMode::Battle && dungeonInOnePunch() &&
        attackerType == eCharacterType::Defender)
        m_CharacterGameData->ForceSetHP_Current(ZBBigDouble::Zero);
    return taken;
}

void QJCharacterStatus::OnHeal(double dHeal) {
    if (m_CharacterGameData) m_CharacterGameData->AddHP_Current(dHeal);
}
