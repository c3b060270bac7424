/*
 * Supplies the raider's side of the story-mode calculation: which row to read, which statues and
 * skills count, and which save part to flag. The base class calls these hooks while it
 * initializes, levels up or recalculates. Bonuses travel through the shared scratch record in
 * QJGameData_Calc, which the base applies after each hook.
 */
#include "gamedata/QJGameData_CharacterRaider.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"

const QJPlayerTableData* QJGameData_CharacterRaider::findRow(uint32_t uiID) const {
    return qjrecords::RaiderRow(uiID);
}

QJGameData_Character::eCharacterType QJGameData_CharacterRaider::kindForID(uint32_t uiID) const {
    (void)uiID;
    return eCharacterType::Raider;
}

void QJGameData_CharacterRaider::calcRealtyStatueAttackStats() {
    // Statues of this raider, in every season of the player.
    QJGameData_Calc::cAttackStats& s = QJGameData_Calc::Instance->m_AttackStats;
    // The scratch record still holds the costume bonuses, which would otherwise be applied twice.
    s.ClearDatas();
    const uint32_t uiID = GetID();
    for (const auto& season : QJGameData::Instance->ListRealty_Season()) {
        // Plots are numbered from 1 to 10, not from 0.
        for (uint32_t plot = 1; plot <= 10; ++plot) {
            const auto* stage = season->GetStage(plot);
            if (stage == nullptr || !stage->IsStatue()) continue;
            const auto* building = stage->GetDataTable();
            if (building == nullptr || building->m_OWNER != uiID) continue;
            // Statues compound: levels 50 and 20 multiply ATK by 1.5 * 1.2 = 1.8.
            s.m_fATK *= 1.0f + static_cast<float>(stage->GetBuildingLevel()) / 100.0f;
        }
    }
}

void QJGameData_CharacterRaider::collectSkillStats() {
    // Uses the instance unchecked; the base calls this hook only after testing it.
    QJGameData::Instance->CalcSkillAttackStats_forRaider(GetID());
}

void QJGameData_CharacterRaider::markSaveChanged() {
    // The check is needed here because AddLevel and the skill timers call this hook without one.
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_ra();
}
