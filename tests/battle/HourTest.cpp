// An hour of play on the headless driver (216,000 frames of 1/60 s) from a fresh player state with
// automatic level-up, and the same hour again with the same seed: the runs end in the same save
// dictionary. ZB_HOUR_REPORT=FILE writes the first run's figures (data/tools/balance.py --game
// compares them with its prediction).
#include "BattleFixture.h"

#include <fstream>

#include "battle/QJBattleReport.h"
#include "tables/QJDataTableManager.h"

namespace {

// The sanitizer build plays twenty minutes (an hour twice would take it over a minute and a half).
#ifdef NDEBUG
constexpr int kFrames = 216000;
#else
constexpr int kFrames = 72000;
#endif

struct HourResult {
    std::string save;
    nlohmann::ordered_json report;
};

}  // namespace

class HourTest : public BattleTest {
protected:
    HourTest() {
        // Automatic level-up is a bless item; the overlay's advert panel is not there (offers are
        // declined), as in the game until the menus come.
        m_onoff.Values().m_bBlessOfPig = true;
        QJBattleMenuSeam::Install(&m_neutralMenus);
        Restart();
    }
    void Restart() {
        m_driver.reset();
        m_driver = std::make_unique<engine::TestDriver>();
        QJDataTableManager::LoadDataTableScene();
        m_driver->Step(1);
    }
    HourResult Play() {
        StartScene();
        GD().AddBlessOfPigItem(12);  // automatic level-up
        Step(kFrames);
        HourResult r;
        r.report = QJBattleReport::MakeReport();
        r.save = GD().getSaveDict(false).dump();
        return r;
    }

    QJGameOnOff::cTestScope m_onoff;
    QJBattleMenuSeam m_neutralMenus;
};

TEST_F(HourTest, AnHourRepeatsExactlyWithTheSameSeed) {
    const HourResult a = Play();
    if (const char* out = std::getenv("ZB_HOUR_REPORT")) std::ofstream(out) << a.report.dump(1) << '\n';
    Restart();  // a second world with the same seed and clock
    m_shell = FakeShell();
    const HourResult b = Play();
    EXPECT_EQ(a.save, b.save);
    EXPECT_EQ(a.report, b.report);
    EXPECT_GT(a.report["stage"].get<uint32_t>(), 1u);
}
