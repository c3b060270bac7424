#pragma once
// The game's design tables as the server reads them for prices and rewards: the same table
// classes the game loads, from the shipped table folder, so both sides price a thing alike.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "tables/QJDataTable_Achievement.h"
#include "tables/QJDataTable_Achievement_daily.h"
#include "tables/QJDataTable_Attendance.h"
#include "tables/QJDataTable_BlessOfPig.h"
#include "tables/QJDataTable_Costume.h"
#include "tables/QJDataTable_Doll.h"
#include "tables/QJDataTable_GloryOfPig.h"
#include "tables/QJDataTable_GraceOfPig.h"
#include "tables/QJDataTable_ParallelVuzezuzo.h"
#include "tables/QJDataTable_Pet.h"
#include "tables/QJDataTable_SealBook.h"
#include "tables/QJDataTable_Store.h"
#include "tables/QJDataTable_StoryBook.h"

class QJServer_Rules {
public:
    // Loads every table from dir (files "CostumeTable.csv" and so on); false names the first failure.
    bool Load(const std::filesystem::path& dir, std::string& strError);

    const QJDataTable_Costume& Costume() const { return *m_costume; }
    const QJDataTable_GraceOfPig& Grace() const { return *m_grace; }
    const QJDataTable_BlessOfPig& Bless() const { return *m_bless; }
    const QJDataTable_GloryOfPig& Glory() const { return *m_glory; }
    const QJDataTable_Store& Store() const { return *m_store; }
    const QJDataTable_Achievement& Achievement() const { return *m_achievement; }
    const QJDataTable_Achievement_daily& Daily() const { return *m_daily; }
    const QJDataTable_StoryBook& StoryBook() const { return *m_storyBook; }
    const QJDataTable_SealBook& SealBook() const { return *m_sealBook; }
    const QJDataTable_Attendance& Attendance() const { return *m_attendance; }
    const QJDataTable_Doll& Doll() const { return *m_doll; }
    const QJDataTable_Pet& Pet() const { return *m_pet; }
    const QJDataTable_ParallelVuzezuzo& Parallel() const { return *m_parallel; }

    // The gem price of raising a gem grace node from level to level + 1 (0 for a node without one).
    uint64_t GraceGemPrice(uint32_t uiGopID, uint32_t uiLevel) const;
    uint32_t GraceMaxLevel(uint32_t uiGopID) const;

private:
    std::unique_ptr<QJDataTable_Costume> m_costume;
    std::unique_ptr<QJDataTable_GraceOfPig> m_grace;
    std::unique_ptr<QJDataTable_BlessOfPig> m_bless;
    std::unique_ptr<QJDataTable_GloryOfPig> m_glory;
    std::unique_ptr<QJDataTable_Store> m_store;
    std::unique_ptr<QJDataTable_Achievement> m_achievement;
    std::unique_ptr<QJDataTable_Achievement_daily> m_daily;
    std::unique_ptr<QJDataTable_StoryBook> m_storyBook;
    std::unique_ptr<QJDataTable_SealBook> m_sealBook;
    std::unique_ptr<QJDataTable_Attendance> m_attendance;
    std::unique_ptr<QJDataTable_Doll> m_doll;
    std::unique_ptr<QJDataTable_Pet> m_pet;
    std::unique_ptr<QJDataTable_ParallelVuzezuzo> m_parallel;
};
