#pragma once
// The story-mode record of one castle fighter: a defender (save key "df") or one of the castle's
// two NPCs, the pig king 1100 and the pig 1101.

#include <cstdint>

#include "gamedata/QJGameData_CharacterStory.h"

class QJGameData_CharacterDefender : public QJGameData_CharacterStory {
public:
    struct stPosition {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    void CalcSkillAttackStats_forDefender(uint32_t uiDefenderID) { addRunningSkillStats(uiDefenderID); }
    // Factor on the castle's orbs while this defender's ORB_UP skill runs, else 1.
    float CurrentSkill_OrbUP() const { return m_fCurrentSkill_OrbUP; }
    // Factor on building gold while this defender's BUILDINGGOLD_UP skill runs, else 1.
    float CurrentSkill_BuildingGoldUP() const { return m_fCurrentSkill_BuildingGoldUP; }
    stPosition GetStartPosition() const;

protected:
    const QJPlayerTableData* findRow(uint32_t uiID) const override;
    eCharacterType kindForID(uint32_t uiID) const override;
    const char* prefabFolder() const override { return "prefab/defenders/"; }
    void resetSkillFactors() override;
    void calcRealtyStatueAttackStats() override;
    void collectSkillStats() override;
    bool buffsApply() const override;
    void markSaveChanged() override;
    void applyOwnSkillStat(int32_t nType, float fBonus) override;

private:
    float m_fCurrentSkill_OrbUP = 1.0f;
    float m_fCurrentSkill_BuildingGoldUP = 1.0f;
};
