#pragma once
// The combat status of one battle unit: the damage rolled for the current swing, the countdown to
// the next swing, and a predicted HP that already counts the hits on their way (so searches skip
// units about to die). It applies hits to the record's real HP and books them in the statistics.
// Made at the unit's first set-up and kept while the pool reuses the unit.

#include <string_view>

#include "framework/ZBBigDouble.h"

class QJCharacter;
class QJGameData_Character;

class QJCharacterStatus {
public:
    void SetCharacterGameData(QJGameData_Character* characterData);
    void SetCRCharacter(QJCharacter* ownerCharacter) { m_ownerCharacter = ownerCharacter; }
    void SetRaidOtherUserMode();

    const ZBBigDouble& GetHP_Current() const;
    const ZBBigDouble& GetHP_Max() const;
    float GetViewRange() const;
    // Walking speed in px per second; a following pet keeps the first raider's pace.
    float GetMoveSpeed() const;
    // The dungeon's scroll speed in one-punch mode.
    float GetMoveSpeed_BodyAttack() const;

    void MakeNewDamage();
    const ZBBigDouble& GetCurrentAttackDamage() const { return m_bdCurrentDamage; }
    bool IsCurrentAttackCritical() const { return m_bCritical; }
    bool CheckCanAttack() const { return m_fCurrentAttackDelay <= 0.0f; }
    float StartAttackDelay();
    float CurrentAttackDelay() const { return m_fCurrentAttackDelay; }
    const ZBBigDouble& GetPreHP() const { return m_bdPreHP; }

    void OnUpdate(float fDeltaTime);

    bool IsAlive() const;
    bool IsPreDead() const;
    void PreHurtDamage(ZBBigDouble bdDamage, std::string_view strAttackedBy);
    // Returns the damage to show.
    ZBBigDouble HurtDamage(ZBBigDouble bdDamage, QJCharacter* attackedBy);
    void OnHeal(double dHeal);

    QJGameData_Character* GetGameData() const { return m_CharacterGameData; }

private:
    bool parallelDefence(ZBBigDouble& bdDamage) const;

    QJGameData_Character* m_CharacterGameData = nullptr;
    ZBBigDouble m_bdPreHP = ZBBigDouble::Zero;
    float m_fCheckTimePreHP = 0.0f;
    float m_fCurrentAttackDelay = 0.0f;
    bool m_bCritical = false;
    ZBBigDouble m_bdCurrentDamage = ZBBigDouble::Zero;
    bool m_bRaidOtherUserMode = false;
    float m_fAttackDelay_RaidOtherUserMode = 1.0f;
    QJCharacter* m_ownerCharacter = nullptr;
};
