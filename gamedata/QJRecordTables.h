#pragma once
// The design-table lookups the fighter and play records make, in one place. Each answers null
// (or an empty list) when the table holder or the row is missing.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/QJDataTable_Achievement.h"
#include "tables/QJDataTable_Achievement_daily.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJDataTable_Costume.h"
#include "tables/QJDataTable_Defender.h"
#include "tables/QJDataTable_Monster.h"
#include "tables/QJDataTable_Pet.h"
#include "tables/QJDataTable_Raider.h"
#include "tables/QJDataTable_SealBook.h"
#include "tables/QJDataTable_Skill.h"
#include "tables/QJDataTable_StoryBook.h"
#include "tables/QJPlayerTableData.h"

namespace qjrecords {

const QJPlayerTableData* RaiderRow(uint32_t uiID);
const QJPlayerTableData* DefenderRow(uint32_t uiID);
const QJDataTable_Skill::QJSkillTableData* SkillStoryRow(uint32_t uiCharacterID);
const QJDataTable_Skill::QJSkillTableData* SkillParallelRow(uint32_t uiCharacterID);
const QJDataTable_Monster::QJMonsterTableData* MonsterRow(uint32_t uiID);
// Every monster id in table order.
std::vector<uint32_t> MonsterIDs();
const QJDataTable_Pet::QJPetTableData* PetRow(uint32_t uiID);
const QJDataTable_Costume::QJCostumeTableData* CostumeRow(uint32_t uiID);
// The character's costume rows in table order (an empty list without the table).
const QJDataTable_Costume::List& CostumeRowsByChar(uint32_t uiCharacterID);
std::vector<const QJDataTable_Achievement::QJAchievementTableData*> AchievementRowsByMain(uint32_t uiMainID);
const QJDataTable_Achievement_daily::QJAchievementDailyTableData* AchievementDailyRow(uint32_t uiID);
const QJDataTable_Achievement_os::QJAchievementOsTableData* AchievementOsRow(uint32_t uiID);
std::vector<const QJDataTable_StoryBook::QJStoryBookTableData*> StoryBookRowsByChar(uint32_t uiCharacterID);
// The interface text of the key (empty and logged by the holder when missing).
std::string Text(const std::string& strKey);

}  // namespace qjrecords
