/*
 * Builds a pet record from its table row and fills in stats that do not depend on that row, apart
 * from the radius. InitializeCharacter fetches the row, and the getters then read names and IDs
 * from it. The level affects only the hit points here; the attack values are constants.
 */
#include "gamedata/QJGameData_CharacterPet.h"

#include "engine/Log.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJRecordTables.h"

void QJGameData_CharacterPet::InitializeCharacter(uint32_t uiID, uint64_t ulLevel) {
    m_characterType = eCharacterType::Pet;
    m_bIsParallelMode = false;
    m_PetTableData = qjrecords::PetRow(uiID);
    // A missing row is logged but does not stop the setup: the radius becomes 0 and the getters
    // return 0 or empty text.
    if (m_PetTableData == nullptr) {
        engine::Log::Error("InitializeCharacter error : no pet row for ID " + std::to_string(uiID));
    }
    m_ulLevel = ulLevel;
    // Needs m_ulLevel from the line above. Without the calculator the pet has zero hit points.
    m_bdHP_Max = QJGameData_Calc::Instance != nullptr
                     ? ZBBigDouble::Floor(QJGameData_Calc::Instance->GetHPByLevel(m_ulLevel))
                     : ZBBigDouble::Zero;
    m_bdHP_Current = m_bdHP_Max;
    m_dDefence = 0.0;
    m_dHPSteal = 0.0;
    m_dHPRegen = 0.0;
    m_fScale = 1.0f;
    m_fSizeRadius = m_PetTableData != nullptr ? m_PetTableData->m_SIZERADIUS : 0.0f;
    m_fAttackRange = 1.0f;
    m_fViewRange = 1.0f;
    m_dParallelLevel = 1.0;
    // Runs last, when level, hit points and ranges are already in place.
    CalcAttackStat();
}

std::string QJGameData_CharacterPet::GetCharacterName() const {
    return m_PetTableData != nullptr ? std::string(m_PetTableData->m_TEXT_NAME) : std::string();
}

std::string QJGameData_CharacterPet::GetCharacterPrefabName() const {
    // Without a row this returns the bare folder, so testing for an empty string does not detect a
    // missing pet.
    return "prefab/pets/" +
           (m_PetTableData != nullptr ? std::string(m_PetTableData->m_PREFAB_NAME) : std::string());
}

uint32_t QJGameData_CharacterPet::GetID() const {
    return m_PetTableData != nullptr ? m_PetTableData->m_ID : 0;
}

uint32_t QJGameData_CharacterPet::GetFaceID() const {
    return m_PetTableData != nullptr ? m_PetTableData->m_FACE_ID : 0;
}

std::string QJGameData_CharacterPet::GetCharacterID() const {
    return m_PetTableData != nullptr ? std::string(m_PetTableData->m_CHARACTER_ID) : std::string();
}

void QJGameData_CharacterPet::setAttackStat_Level() {
    m_bdAttackDamage_Level = ZBBigDouble(1.0);
    m_fAttackSpeed_Level = 1.0f;
    m_fCriticalProbability_Level = 1.0f;
    m_bdCriticalDamage_Level = ZBBigDouble(100.0);
    m_fMoveSpeed_Level = 60.0f;
    m_fMultiTarget = 1.0f;
}
