// Balance and table values that would wrap an unsigned figure are refused at load with one error
// and a safe value: a time-over retreat of more than 9 waves, a bless cut above 100 %.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "BattleFixture.h"
#include "engine/PersistentData.h"
#include "tables/QJDataTableManager.h"

namespace {

// Swaps each line that starts with the prefix for the replacement and returns the whole text. The
// rest of a matched line is dropped, so the replacement has to repeat the prefix itself. When no
// line matches, the text comes back with its lines unchanged and nothing is reported here; the log
// checks in the test would then fail.
std::string replaceLines(const std::filesystem::path& file, const std::string& prefix,
                         const std::string& with) {
    std::ifstream in(file);
    std::stringstream out;
    for (std::string line; std::getline(in, line);)
        out << (line.rfind(prefix, 0) == 0 ? with : line) << '\n';
    return out.str();
}

}  // namespace

TEST_F(BattleTest, WrappingValuesAreRefusedAtLoad) {
    namespace fs = std::filesystem;
    const fs::path from = engine::TestDriver::DefaultDataDir();
    const fs::path to = engine::PersistentData::MakeTemporaryFolder();
    for (const char* dir : {"table", "text", "scenes"})
        fs::copy(from / dir, to / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The source is read from the original folder because opening the stream has already emptied
    // the copy. The temporary stream closes at the end of the statement, so the text is on disk
    // before the new driver loads it.
    std::ofstream(to / "text" / "TextCalc.txt") << replaceLines(
        from / "text" / "TextCalc.txt", "boss_timeover_returndist=", "boss_timeover_returndist=12");
    std::ofstream(to / "table" / "BlessOfPigTable.csv")
        << replaceLines(from / "table" / "BlessOfPigTable.csv", "5,10,bossfail_bosshpdown,",
                        "5,10,bossfail_bosshpdown,10;150,none,none,none,1,0,2,icon_bop_05,BOP_NAME_5,BOP_"
                        "DESC_5,none,BOP_DETAIL_5");

    // The old driver is destroyed before the new one is built; assignment alone would have both
    // alive during construction.
    m_driver.reset();
    engine::TestDriver::Options o;
    o.dataDir = to.string();
    m_driver = std::make_unique<engine::TestDriver>(o);
    QJDataTableManager::LoadDataTableScene();
    m_driver->Step(1);
    QJGameData_Calc calc;
    calc.Initialize();
    EXPECT_EQ(calc.GetBoss_TimeOver_ReturnDist(), 2u);
    EXPECT_TRUE(Driver().Log().Contains("boss_timeover_returndist out of range (0 to 9) : 12, using 2"));
    const auto* row = QJDataTableManager::Instance()->BlessOfPigTable()->GetBlessOfPigTableData_ByID(5);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->ArgBossHpDown(), nullptr);
    // The row is still loaded with its effect: only the figure is cut, from 150 to 100.
    EXPECT_EQ(row->ArgBossHpDown()->m_uiMaxDownPercent, 100u);
    EXPECT_TRUE(Driver().Log().Contains("bossfail_bosshpdown above 100"));
    // The calc object lives on this test's stack, so a global pointer to it must not outlast the
    // test. Another instance is left in place.
    if (QJGameData_Calc::Instance == &calc) QJGameData_Calc::Instance = nullptr;
}
