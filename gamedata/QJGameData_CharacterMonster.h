#pragma once
// The record of one monster: a dungeon wave monster or boss, a castle attacker, a side-mode stage
// monster or a world-raid boss. Hit points from the monster-HP formula, the rest from its row.

#include <cstdint>
#include <string>

#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTable_Monster.h"

class QJGameData_CharacterMonster : public QJGameData_Character {
public:
    void InitializeCharacter(uint32_t uiID, uint64_t ulLevel) override;
    std::string GetCharacterName() const override;
    std::string GetCharacterPrefabName() const override;
    std::string GetProjectilePrefabName() const override;
    uint32_t GetID() const override;
    uint32_t GetFaceID() const override;
    uint32_t GetTableDataBoss() const override;
    std::string GetCharacterID() const override;
    bool IsNoDamage() const override { return false; }
    void SetParallelScale(float fScale) override;

    void SetBoss();
    void SetParallelMode();
    void SetRaidMode();
    void SetParallelMultiTarget(float fMultiTarget) { m_fMultiTarget = fMultiTarget; }
    bool IsBoss() const { return m_bIsBoss; }
    void SetIsBoss(bool bValue) { m_bIsBoss = bValue; }
    const QJDataTable_Monster::QJMonsterTableData* GetDataTable() const { return m_MonsterTableData; }

protected:
    void setAttackStat_Level() override;
    void makeParallelStats() override;
    float getOrgSizeRadius() const override;

private:
    const QJDataTable_Monster::QJMonsterTableData* m_MonsterTableData = nullptr;
    bool m_bIsBoss = false;
};
