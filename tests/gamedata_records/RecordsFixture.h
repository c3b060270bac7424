#pragma once
// A small design-data set for the record tests (three raiders, the castle's defenders, the 25
// monsters, skills, costumes and play-record tables), loaded through the table holder, plus the
// balance formulas with their built-in constants, a fixed clock and a recording hook fake.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

// One comma-separated table: columns (id, type word) and rows of cells by column id; a missing
// cell is "none". Every text cell's value is also its own key in the string table.
struct FixtureTable {
    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<std::map<std::string, std::string>> rows;
    std::string Csv() const;
    std::string Strings() const;
};

// Records every call the records make on the screens and services above them (the player state's
// other calls get the neutral answers).
class RecordingHooks : public QJGameDataHooks {
public:
    struct Notice {
        std::string title;
        std::string text;
        eNotifyKind kind;
    };
    bool HaveBattleMenu() override { return battleMenu; }
    void Menu_OnSkillStatChanged() override { ++skillStatChanged; }
    void Menu_SetTextAP() override { ++setTextAP; }
    void Menu_CheckChallgengeMenuNew() override { ++badges; }
    void ShowNotify(const std::string& t, const std::string& s, eNotifyKind k) override {
        notices.push_back({t, s, k});
    }
    void StoryBookView_SetContents() override { ++storyView; }
    void SealBookView_SetContents() override { ++sealView; }
    void GameService_ReportHighStage(uint32_t ui) override { highStages.push_back(ui); }
    void GameService_ReportTotalStage(uint64_t ul) override { totalStages.push_back(ul); }
    void Adjust_TrackEvent(const std::string& s) override { events.push_back(s); }
    void Parallel_CalcAllCharactersSkillAttackDamages() override { ++partyRebuilds; }
    void Parallel_CalcSkillAttackStats(uint32_t uiPlayerID) override;
    void Parallel_OnHeal(float f) override { heals.push_back(f); }
    void Parallel_OnStatChanged() override { ++partyCards; }
    void Parallel_ClearMonsterAttackTargets() override { ++targetClears; }

    bool battleMenu = true;
    int skillStatChanged = 0, setTextAP = 0, badges = 0, storyView = 0, sealView = 0;
    int partyRebuilds = 0, partyCards = 0, targetClears = 0;
    std::vector<Notice> notices;
    std::vector<uint32_t> highStages;
    std::vector<uint64_t> totalStages;
    std::vector<std::string> events;
    std::vector<float> heals;
    // The side-mode party whose running skills Parallel_CalcSkillAttackStats folds in.
    std::vector<class QJGameData_CharacterParallelPlayer*> party;
};

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest();
    ~RecordsTest() override;

    // The design tables of the fixture; tests may change them before MakeGameData.
    static std::map<std::string, FixtureTable> DefaultTables();
    // Loads the tables, makes the formulas and the player state (with every record).
    void MakeGameData();
    // The same from the shipped data set (ZB_DATA_DIR) with its balance constants; false when
    // the data folder is missing.
    bool MakeShippedGameData();

    QJGameData& GD() { return *m_gameData; }
    QJGameData_Calc& Calc() { return *m_calc; }
    QJNetwork_GameData& Net() { return m_net; }
    QJGameData_CharacterRaider& Raider(uint32_t id) { return *GD().GetRaiderGameData(id); }
    QJGameData_CharacterDefender& Defender(uint32_t id) { return *GD().GetDefenderGameData(id); }

    engine::ManualClock m_clock;
    std::unique_ptr<engine::World> m_world;
    QJGameOnOff::cTestScope m_onOff;
    QJGameOnOff::cValues m_shippedOnOff;  // the build's own switches, before the fixture's
    std::map<std::string, FixtureTable> m_tables;
    std::unique_ptr<QJDataTableManager> m_holder;
    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gameData;
    QJNetwork_GameData m_net;
    RecordingHooks m_hooks;
};

// The built-in attack damage of a fighter level, walked as the balance formula walks it: attack
// level 3L - 2, one band factor per attack level.
double AttackDamageOfLevel(uint64_t ulLevel);
// The built-in level-up gold of a level up to 1000: 200 x 1.404928^(L - 1), floored.
double LevelUpGoldOfLevel(uint64_t ulLevel);
