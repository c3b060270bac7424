// An hour of play on the headless driver (216,000 frames of 1/60 s) from a fresh player state with
// automatic level-up: it ends within 10 % of the stage, the gold earned and the kills that the
// balance simulator (data/tools/balance.py --game) predicts for the same time, and the same hour
// again with the same seed ends in the same save dictionary. ZB_HOUR_REPORT=FILE writes the first
// run's figures (balance.py --game SECONDS FILE prints them beside its prediction), ZB_HOUR_SAVE=FILE
// its save dictionary (to compare a change that must not alter play).
#include "BattleFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "battle/QJBattleReport.h"
#include "tables/QJDataTableManager.h"

namespace {

// The sanitizer build plays twenty minutes (an hour twice would take it over a minute and a half);
// both builds play the same frames alike, so the shorter run is the longer one's beginning.
#ifdef NDEBUG
constexpr int kFrames = 216000;
#else
constexpr int kFrames = 72000;
#endif

struct HourResult {
    std::string save;
    nlohmann::ordered_json report;
};

// The simulator's prediction for the same number of seconds, or null (with the reason) when it
// cannot be run.
nlohmann::json Simulate(int nSeconds, std::string& strWhy) {
    const char* src = std::getenv("ZB_SOURCE_DIR");
    const std::string root = src != nullptr ? src : ZB_SOURCE_ROOT;
    const std::string cmd = "/usr/bin/python3 '" + root + "/data/tools/balance.py' --game " +
                            std::to_string(nSeconds) + " --json";
    FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) {
        strWhy = "cannot start: " + cmd;
        return nullptr;
    }
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p))
        out.append(buf, n);
    const int rc = pclose(p);
    if (rc != 0) {
        strWhy = "failed (" + std::to_string(rc) + "): " + cmd + "\n" + out;
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        strWhy = "no JSON from: " + cmd + "\n" + out;
        return nullptr;
    }
    return j;
}

double Figure(const nlohmann::json& v) {
    return v.is_string() ? std::stod(v.get<std::string>()) : v.get<double>();
}

}  // namespace

class HourTest : public BattleTest {
protected:
    HourTest() {
        // Automatic level-up is a bless item; the overlay's advert panel is not there (offers are
        // declined), as in the game until the menus come.
        m_onoff.Values().m_bBlessOfPig = true;
        m_shell.SetNext(&m_neutralMenus);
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
    QJBattleHooks m_neutralMenus;
};

TEST_F(HourTest, AnHourAgreesWithTheSimulatorAndRepeatsExactly) {
    const HourResult a = Play();
    if (const char* out = std::getenv("ZB_HOUR_REPORT")) std::ofstream(out) << a.report.dump(1) << '\n';
    if (const char* out = std::getenv("ZB_HOUR_SAVE")) std::ofstream(out) << a.save << '\n';

    // The gold on hand is a sawtooth (every five seconds the level-up spends it), so the gold
    // compared is what was earned.
    std::string why;
    const nlohmann::json sim = Simulate(kFrames / 60, why);
    ASSERT_FALSE(sim.is_null()) << why;
    for (const char* key : {"stage", "goldEarned", "kills"}) {
        const double game = Figure(a.report[key]);
        const double predicted = Figure(sim[key]);
        EXPECT_LE(std::abs(predicted - game), 0.1 * game)
            << key << ": game " << game << ", simulator " << predicted << " after " << kFrames / 60 << " s";
    }

    Restart();  // a second world with the same seed and clock
    m_shell = FakeShell();
    const HourResult b = Play();
    EXPECT_EQ(a.save, b.save);
    EXPECT_EQ(a.report, b.report);
    EXPECT_GT(a.report["stage"].get<uint32_t>(), 1u);
}
