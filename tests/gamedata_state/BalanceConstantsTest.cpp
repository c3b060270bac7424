// Reading the balance constants from a copy of the shipped data whose balance dictionary has
// been damaged: a missing scalar, a short array, a bad array piece and a block step of 0.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "StateFixture.h"
#include "engine/PersistentData.h"

namespace {

// The data scene with its tables and texts, copied, with the balance lines replaced.
std::string damagedDataFolder(const std::string& strFolder) {
    namespace fs = std::filesystem;
    const fs::path from = engine::TestDriver::DefaultDataDir();
    const fs::path to = strFolder;
    for (const char* dir : {"table", "text", "scenes"})
        fs::copy(from / dir, to / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ifstream in(from / "text" / "TextCalc.txt");
    std::stringstream out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("hp_1=", 0) == 0) continue;
        if (line.rfind("hp_arg=", 0) == 0) line = "hp_arg=1.5,1.5";
        if (line.rfind("attackdamage_arg=", 0) == 0)
            line = "attackdamage_arg=1.14,x,1.08,1.06,1.06,1.04,1.04,1.04,1.04,1.04";
        if (line.rfind("levelupgold_ex_step=", 0) == 0) line = "levelupgold_ex_step=0";
        out << line << '\n';
    }
    in.close();
    std::ofstream(to / "text" / "TextCalc.txt") << out.str();
    return strFolder;
}

}  // namespace

TEST_F(StateTest, DamagedBalanceConstantsFallBackAsTheyShould) {
    const std::string folder = engine::PersistentData::MakeTemporaryFolder();
    ReloadTables(damagedDataFolder(folder));
    const auto errors = Log().Errors();
    auto logged = [&](const std::string& s) {
        return std::find(errors.begin(), errors.end(), s) != errors.end();
    };
    EXPECT_TRUE(logged("setTextCalc_double Error : hp_1"));
    EXPECT_TRUE(logged("setTextCalc_doubleArray Error (length different) : hp_arg"));
    EXPECT_TRUE(logged("setTextCalc_doubleArray Error (1) : attackdamage_arg x"));
    // A missing scalar is 0; a short array keeps its built-in values; a bad piece is 0.
    EXPECT_EQ(Calc().CalcValues().hp_1, 0.0);
    EXPECT_EQ(Calc().GetHPByLevel(5), ZBBigDouble::Zero);
    EXPECT_EQ(Calc().CalcValues().hp_arg[9], 1.05);
    EXPECT_EQ(Calc().CalcValues().attackdamage_arg[1], 0.0);
    EXPECT_EQ(Calc().CalcValues().attackdamage_arg[2], 1.08);
    // A block step of 0 would never end the price walk: it counts as 1, with one error.
    Log().Clear();
    const ZBBigDouble price = Calc().GetLevelUpGoldByLevel(1500);
    Calc().GetLevelUpGoldByLevel(2500);
    EXPECT_EQ(Log().CountErrors(), 1);
    Calc().MutableCalcValues().levelupgold_ex_step = 1;
    EXPECT_EQ(price, Calc().GetLevelUpGoldByLevel(1500));
    std::filesystem::remove_all(folder);
}
