/*
 * Supplies the castle fighters' own answers to steps that their story-mode base class declares:
 * the table row, the kind for an ID, the statue and skill bonuses and the save mark. The statue
 * step returns nothing; it leaves its product in the shared scratch stats of QJGameData_Calc, so
 * it has to be read before another source clears them. The two skill factors live on the record
 * itself and last until they are reset.
 */
#include "gamedata/QJGameData_CharacterDefender.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"

const QJPlayerTableData* QJGameData_CharacterDefender::findRow(uint32_t uiID) const {
    return qjrecords::DefenderRow(uiID);
}

// The NPC range starts at 1100, so 1004 gives Defender and 1101 gives NPC.
QJGameData_Character::eCharacterType QJGameData_CharacterDefender::kindForID(uint32_t uiID) const {
    return uiID >= 1100 ? eCharacterType::NPC : eCharacterType::Defender;
}

// applyOwnSkillStat overwrites these factors and does not undo them, so without a reset an ended
// skill would go on counting; 1 is neutral.
void QJGameData_CharacterDefender::resetSkillFactors() {
    m_fCurrentSkill_OrbUP = 1.0f;
    m_fCurrentSkill_BuildingGoldUP = 1.0f;
}

void QJGameData_CharacterDefender::calcRealtyStatueAttackStats() {
    // Every statue of a defender raises every defender.
    QJGameData_Calc::cAttackStats& s = QJGameData_Calc::Instance->m_AttackStats;
    s.ClearDatas();
    for (const auto& season : QJGameData::Instance->ListRealty_Season()) {
        for (uint32_t plot = 1; plot <= 10; ++plot) {
            const auto* stage = season->GetStage(plot);
            if (stage == nullptr || !stage->IsStatue()) continue;
            const auto* building = stage->GetDataTable();
            // Defender IDs start above 1000, so statues with a lower owner ID are passed over.
            if (building == nullptr || building->m_OWNER <= 1000) continue;
            // Statues compound: levels 10 and 20 give 1.1 * 1.2 = 1.32, not 1.30.
            s.m_fATK *= 1.0f + static_cast<float>(stage->GetBuildingLevel()) / 100.0f;
        }
    }
}

void QJGameData_CharacterDefender::collectSkillStats() {
    QJGameData::Instance->CalcSkillAttackStats_forDefender(GetID());
}

bool QJGameData_CharacterDefender::buffsApply() const {
    return QJGameData::Instance != nullptr &&
           QJGameData::Instance->HaveBlessOfPigItemType(QJDataTable_BlessOfPig::eType::buff_to_defender);
}

void QJGameData_CharacterDefender::markSaveChanged() {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_df();
}

void QJGameData_CharacterDefender::applyOwnSkillStat(int32_t nType, float fBonus) {
    // The factor belongs to the defender whose skill runs.
    if (nType == static_cast<int32_t>(QJStatBonusType::ORB_UP)) m_fCurrentSkill_OrbUP = fBonus;
    if (nType == static_cast<int32_t>(QJStatBonusType::BUILDINGGOLD_UP)) {
        m_fCurrentSkill_BuildingGoldUP = fBonus;
    }
}

QJGameData_CharacterDefender::stPosition QJGameData_CharacterDefender::GetStartPosition() const {
    switch (GetID()) {
        case 1001:
            return {-238.0f, -135.0f, 170.0f};
        case 1002:
            return {5.0f, -142.0f, 0.0f};
        case 1003:
            return {-68.0f, -22.0f, 100.0f};
        case 1004:
            return {30.0f, -30.0f, 0.0f};
        case 1100:
            return {-280.0f, -78.0f, 0.0f};
        case 1101:
            return {-217.0f, -78.0f, 0.0f};
        default:
            return {15.0f, -80.0f, 0.0f};
    }
}
