/*
 * Looks up design-table rows for the records through the one QJDataTableManager instance. Each
 * function fetches the holder anew and checks it, and the table where it uses one, before asking
 * for a row, so callers may run before the tables are loaded and need only handle an empty answer.
 * Nothing is cached here. Row pointers are lent by the tables: callers must not delete them.
 */
#include "gamedata/QJRecordTables.h"

#include "tables/QJDataTableManager.h"

namespace qjrecords {

namespace {

// May be null, so each caller tests the result before using it.
const QJDataTableManager* tables() { return QJDataTableManager::Instance(); }

}  // namespace

// Null can mean no holder, no raider table or no such row; the caller can't tell which.
const QJPlayerTableData* RaiderRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->RaiderTable() != nullptr ? t->RaiderTable()->GetRaiderTableData(uiID) : nullptr;
}

const QJPlayerTableData* DefenderRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->DefenderTable() != nullptr ? t->DefenderTable()->GetDefenderTableData(uiID)
                                                         : nullptr;
}

// The story and parallel lookups share one skill table and take the same character id, but use
// different getters, so they must not be swapped.
const QJDataTable_Skill::QJSkillTableData* SkillStoryRow(uint32_t uiCharacterID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->SkillTable() != nullptr
               ? t->SkillTable()->GetSkillTableData_story(uiCharacterID)
               : nullptr;
}

const QJDataTable_Skill::QJSkillTableData* SkillParallelRow(uint32_t uiCharacterID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->SkillTable() != nullptr
               ? t->SkillTable()->GetSkillTableData_parallel(uiCharacterID)
               : nullptr;
}

const QJDataTable_Monster::QJMonsterTableData* MonsterRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->MonsterTable() != nullptr ? t->MonsterTable()->GetMonsterTableData(uiID)
                                                        : nullptr;
}

// Returns a copy the caller owns, so it may be sorted or kept without touching the table.
std::vector<uint32_t> MonsterIDs() {
    std::vector<uint32_t> ids;
    const QJDataTableManager* t = tables();
    if (t == nullptr || t->MonsterTable() == nullptr) return ids;
    for (const auto& row : t->MonsterTable()->ListMonsterTableData())
        ids.push_back(row->m_ID);
    return ids;
}

const QJDataTable_Pet::QJPetTableData* PetRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->PetTable() != nullptr ? t->PetTable()->GetPetTableData(uiID) : nullptr;
}

const QJDataTable_Costume::QJCostumeTableData* CostumeRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->CostumeTable() != nullptr ? t->CostumeTable()->GetCostumeTableData(uiID)
                                                        : nullptr;
}

const QJDataTable_Costume::List& CostumeRowsByChar(uint32_t uiCharacterID) {
    // The result is returned by reference, so the empty list has to outlive the call; a local one
    // would dangle.
    static const QJDataTable_Costume::List kEmpty;
    const QJDataTableManager* t = tables();
    if (t == nullptr || t->CostumeTable() == nullptr) return kEmpty;
    return t->CostumeTable()->GetCostumeTableDataByCharID(uiCharacterID);
}

// The vector belongs to the caller, but the rows it points to are still the table's.
std::vector<const QJDataTable_Achievement::QJAchievementTableData*> AchievementRowsByMain(uint32_t uiMainID) {
    const QJDataTableManager* t = tables();
    if (t == nullptr || t->AchievementTable() == nullptr) return {};
    return t->AchievementTable()->GetAchievementTableDataList_ByMainID(uiMainID);
}

const QJDataTable_Achievement_daily::QJAchievementDailyTableData* AchievementDailyRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->AchievementDailyTable() != nullptr
               ? t->AchievementDailyTable()->GetAchievementDailyTableData(uiID)
               : nullptr;
}

const QJDataTable_Achievement_os::QJAchievementOsTableData* AchievementOsRow(uint32_t uiID) {
    const QJDataTableManager* t = tables();
    return t != nullptr && t->AchievementOsTable() != nullptr
               ? t->AchievementOsTable()->GetAchievementOsTableData(uiID)
               : nullptr;
}

std::vector<const QJDataTable_StoryBook::QJStoryBookTableData*> StoryBookRowsByChar(uint32_t uiCharacterID) {
    const QJDataTableManager* t = tables();
    if (t == nullptr || t->StoryBookTable() == nullptr) return {};
    return t->StoryBookTable()->GetStoryBookTableData_ByCharacterID(uiCharacterID);
}

std::string Text(const std::string& strKey) {
    const QJDataTableManager* t = tables();
    // Without a holder the text is empty and nothing is logged here; otherwise the holder decides
    // what a missing key gives.
    return t != nullptr ? t->GetText(strKey) : std::string();
}

}  // namespace qjrecords
