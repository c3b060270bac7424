#pragma once
// The story-mode record of one raider, the fighters that walk the dungeon (save key "ra").

#include <cstdint>

#include "gamedata/QJGameData_CharacterStory.h"

class QJGameData_CharacterRaider : public QJGameData_CharacterStory {
public:
    // When this raider's skill runs and targets uiRaiderID (itself, or all players), its stats
    // fold into the scratch record of QJGameData_Calc.
    void CalcSkillAttackStats_forRaider(uint32_t uiRaiderID) { addRunningSkillStats(uiRaiderID); }

protected:
    const QJPlayerTableData* findRow(uint32_t uiID) const override;
    eCharacterType kindForID(uint32_t uiID) const override;
    const char* prefabFolder() const override { return "prefab/raiders/"; }
    void calcRealtyStatueAttackStats() override;
    void collectSkillStats() override;
    bool buffsApply() const override { return true; }
    void markSaveChanged() override;
};
