// QJCharacter: whom to attack, and who is in reach.
#include <cmath>

#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJVector.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {
using eCharacterType = QJGameData_Character::eCharacterType;
using eBattleType = QJBattleUnitHost::eBattleType;

// Missing game data, or data that is not a monster's, fails the cast and counts as no boss.
bool isBoss(const QJCharacter* unit) {
    const auto* monster = dynamic_cast<const QJGameData_CharacterMonster*>(unit->GetGameData());
    return monster && monster->IsBoss();
}

bool usable(const QJCharacter* unit) { return unit && unit->Initialized() && unit->CanFight(); }
}  // namespace

// Castle defenders that shoot and raid bosses draw at random, others in a raid take the first
// monster, and the rest search by distance. The check of m_OwnerBattle here also covers
// findNearest and checkSameTargetExists, which use it untested.
QJCharacter* QJCharacter::FindTarget() {
    if (!m_bInitialized || !m_bCanFight || !m_OwnerBattle) return nullptr;
    const eBattleType type = m_OwnerBattle->BattleType();
    if (type == eBattleType::Castle) {
        if (CharacterType() == eCharacterType::Defender && m_bIsProjectileShooter) {
            const auto& monsters = m_OwnerBattle->ListMonsters();
            if (monsters.empty()) return nullptr;
            // A doomed draw is not repeated, so the shooter may get no target although other
            // monsters live. The index relies on Range leaving out its upper bound.
            QJCharacter* drawn =
                monsters[static_cast<size_t>(Rand().Range(0, static_cast<int>(monsters.size())))];
            // A dead monster is as doomed as a pre-dead one (its HP may have fallen to a shot that
            // was never announced, so its prediction still stands above zero).
            const bool doomed = !drawn || !drawn->Initialized() || !drawn->GetStatus() ||
                                !drawn->GetStatus()->IsAlive() || drawn->GetStatus()->IsPreDead();
            return doomed ? nullptr : drawn;
        }
        return findNearest();
    }
    if (type == eBattleType::Raid) {
        if (IsMonster() && isBoss(this)) {
            QJCharacter* pick = nullptr;
            int count = 0;
            // One uniform draw over the raiders that have reached the boss, without a scratch list.
            for (QJCharacter* u : m_OwnerBattle->ListRaiders()) {
                if (!usable(u) || !u->GetControllerSM()) continue;
                if (u->GetControllerSM()->GetCurrentStateName() != "QJControllerSMS_ChaseAttack") continue;
                if (!u->GetControllerSM()->GetStateValue_Bool("AttackStarted")) continue;
                ++count;
            }
            if (count == 0) return nullptr;
            int k = Rand().Range(0, count);
            // This pass must apply the same tests as the counting pass, or k would land on another
            // raider or run out. With count 3 and k 1, the first match lowers k to 0 and the
            // second is picked.
            for (QJCharacter* u : m_OwnerBattle->ListRaiders()) {
                if (!usable(u) || !u->GetControllerSM()) continue;
                if (u->GetControllerSM()->GetCurrentStateName() != "QJControllerSMS_ChaseAttack") continue;
                if (!u->GetControllerSM()->GetStateValue_Bool("AttackStarted")) continue;
                if (k-- == 0) {
                    pick = u;
                    break;
                }
            }
            return pick && !pick->GetStatus()->IsPreDead() ? pick : nullptr;
        }
        const auto& monsters = m_OwnerBattle->ListMonsters();
        if (monsters.empty()) return nullptr;
        QJCharacter* first = monsters.front();
        // View range plays no part here, and when the first monster is dead no later one is tried.
        if (first && first->GetControllerSM() &&
            first->GetControllerSM()->GetCurrentStateName() == "QJControllerSMS_Dead")
            return nullptr;
        return first;
    }
    return findNearest();
}

// Keeps three winners in one pass. With a pre-dead unit at distance 3, one that a comrade already
// attacks at 4 and a free one at 5, the free one wins; without it the unit at 4 does, and the unit
// at 3 is the last resort. Equal distances keep the earlier entry.
QJCharacter* QJCharacter::findNearest() {
    const bool castle = m_OwnerBattle->BattleType() == eBattleType::Castle;
    const float view = m_Status ? m_Status->GetViewRange() : 0.0f;
    const float view2 = view * view;
    const engine::Vec3 me = GetPosition();
    QJCharacter* nearestAny = nullptr;
    float dAny = 0.0f;
    QJCharacter* nearestLiving = nullptr;
    float dLiving = 0.0f;
    QJCharacter* preferred = nullptr;
    float dPreferred = 0.0f;
    auto consider = [&](QJCharacter* c) {
        if (!c || !c->Initialized() || !c->GetStatus() || !c->GetStatus()->IsAlive()) return;
        const float d = qj::SqrDistance2D(c->GetPosition(), me);
        // Both sides are squares. A unit without status has view 0 and finds nobody, and the
        // negated test also turns away a NaN distance.
        if (!(d < view2)) return;
        if (!nearestAny || d < dAny) nearestAny = c, dAny = d;
        if (c->GetStatus()->IsPreDead()) return;
        if (!nearestLiving || d < dLiving) nearestLiving = c, dLiving = d;
        // Distance is tested first because checkSameTargetExists walks whole unit lists; it runs
        // only for a candidate that could still win. Shooters in a castle skip it and may share a
        // target.
        if ((!preferred || d < dPreferred) &&
            ((castle && m_bIsProjectileShooter) || !checkSameTargetExists(c)))
            preferred = c, dPreferred = d;
    };
    if (IsMonster()) {
        if (m_OwnerBattle->IsParallelStageBattle() && !m_OwnerBattle->ListRaiders().empty()) {
            // A taunt overrides the search below, view range included.
            QJCharacter* tanker = m_OwnerBattle->ListRaiders().front();
            if (tanker && tanker->GetStatus() && tanker->GetStatus()->IsAlive() &&
                m_OwnerBattle->IsPlayerTankerTaunt(this))
                return tanker;
        }
        for (QJCharacter* c : m_OwnerBattle->ListRaiders())
            consider(c);
        for (QJCharacter* c : m_OwnerBattle->ListDefenders())
            if (usable(c) && !c->IsProjectileShooter()) consider(c);
    } else {
        for (QJCharacter* c : m_OwnerBattle->ListMonsters())
            consider(c);
    }
    if (preferred) return preferred;
    // A castle defender goes without a target rather than double up; other units accept a shared
    // one, then a pre-dead one.
    if (castle && CharacterType() == eCharacterType::Defender) return nullptr;
    return nearestLiving ? nearestLiving : nearestAny;
}

// A monster also counts its fellow monsters. In a castle, shooting raiders and defenders do not
// count, so what they aim at stays free for others.
bool QJCharacter::checkSameTargetExists(QJCharacter* candidate) const {
    const bool castle = m_OwnerBattle->BattleType() == eBattleType::Castle;
    auto takenBy = [&](const std::vector<QJCharacter*>& list, bool skipRangedInCastle) {
        for (QJCharacter* u : list) {
            if (u == this || !usable(u) || !u->GetControllerSM()) continue;
            if (skipRangedInCastle && castle && u->IsProjectileShooter()) continue;
            if (u->GetControllerSM()->GetAttackTarget() == candidate) return true;
        }
        return false;
    };
    if (IsMonster() && takenBy(m_OwnerBattle->ListMonsters(), false)) return true;
    return takenBy(m_OwnerBattle->ListRaiders(), true) || takenBy(m_OwnerBattle->ListDefenders(), true);
}

// Measures between centres: radii 20 and 30 with range 100 give a reach of 150, or 200 for a multi
// target, which adds half the range. A target exactly at the reach is outside.
bool QJCharacter::Check_IsInAttackRange(QJCharacter* targetCharacter, bool bIsMultiTarget) const {
    if (!targetCharacter || !m_CharacterGameData || !targetCharacter->GetGameData()) return false;
    const float range = qj::NonNegative(m_CharacterGameData->GetAttackRange());
    float reach = qj::NonNegative(m_CharacterGameData->GetSizeRadius()) +
                  qj::NonNegative(targetCharacter->GetGameData()->GetSizeRadius()) + range;
    if (bIsMultiTarget) reach += range * 0.5f;
    return qj::Distance2D(GetPosition(), targetCharacter->GetPosition()) < reach;
}

bool QJCharacter::Check_Near(engine::Vec3 vPos) const {
    return qj::SqrDistance2D(GetPosition(), vPos) < 0.01f;
}

bool QJCharacter::check_IsInMultiAttackRange(QJCharacter* mainTargetCharacter,
                                             QJCharacter* checkCharacter) const {
    if (m_bIsProjectileShooter) return true;
    if (IsMonster() && m_OwnerBattle && m_OwnerBattle->BattleType() == eBattleType::Raid) return true;
    // Must stay ahead of the touch test: it rejects a null unit or one without game data, which
    // the next lines dereference.
    if (!Check_IsInAttackRange(checkCharacter, true)) return false;
    const float touch = qj::NonNegative(checkCharacter->GetGameData()->GetSizeRadius()) +
                        qj::NonNegative(mainTargetCharacter->GetGameData()->GetSizeRadius());
    return qj::Distance2D(checkCharacter->GetPosition(), mainTargetCharacter->GetPosition()) <= touch;
}

// Returns the extra targets without the main one. The list is a member that the next call clears,
// so the reference is for use at once, not for keeping.
const std::vector<QJCharacter*>& QJCharacter::getMultiTargetList(QJCharacter* crMainTarget) {
    m_listMultiTarget.clear();
    // A main target its battle has already taken back (a kill hook that releases at once) has no
    // neighbours left to measure against.
    if (!m_OwnerBattle || !crMainTarget || !crMainTarget->Initialized()) return m_listMultiTarget;
    for (QJCharacter* u : m_OwnerBattle->ListAllCharacters()) {
        if (!usable(u) || u == crMainTarget || u->Team() != crMainTarget->Team()) continue;
        if (!isEnemy(u->CharacterType()) || u->CharacterType() == eCharacterType::Pet) continue;
        if (!u->GetStatus() || !u->GetStatus()->IsAlive()) continue;
        if (!check_IsInMultiAttackRange(crMainTarget, u)) continue;
        m_listMultiTarget.push_back(u);
    }
    // The table's number includes the main target: 3 leaves 2 extras, 2.5 rounds up to the same 2,
    // and 1 or less leaves none.
    const float m = m_CharacterGameData->GetMultiTarget();
    // A damaged table (NaN, huge) still leaves a whole count between 0 and the list's length.
    const double extra = std::isfinite(m) ? std::ceil(static_cast<double>(m)) - 1.0 : 0.0;
    const size_t n =
        extra <= 0.0 ? 0 : static_cast<size_t>(std::min<double>(extra, m_listMultiTarget.size()));
    // Dropping random entries until n remain makes the choice independent of list order.
    while (m_listMultiTarget.size() > n)
        m_listMultiTarget.erase(m_listMultiTarget.begin() +
                                Rand().Range(0, static_cast<int>(m_listMultiTarget.size())));
    return m_listMultiTarget;
}
