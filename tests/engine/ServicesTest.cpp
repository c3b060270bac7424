// Resources, the persistent folder, preferences, random, clock, asynchronous operations and the
// command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/TestDriver.h"
#include "tests/engine/TestComponents.h"

namespace {

TEST(Resources, TextAssetsTryTheExtensionsInOrderAndRefuseUnsafePaths) {
    engine::TestDriver driver(enginetest::TestData());
    engine::Resources& res = driver.GetWorld().GetResources();
    EXPECT_EQ(res.LoadText("text/hello").Text(), "hello, world\n");
    EXPECT_EQ(res.LoadText("text/table").Name(), "table");
    EXPECT_EQ(res.LoadText("text/table").Bytes(), "a,b\n1,2\n");
    EXPECT_FALSE(res.LoadText("text/none"));
    // A missing text gives an empty asset and is not logged as an error.
    EXPECT_EQ(driver.Log().CountErrors(), 0);
    // An absolute path, a step up at the start, steps up from within, a backslash and a bare "..".
    for (const char* bad : {"/etc/passwd", "../CMakeLists.txt", "text/../../x", "text\\hello", ".."}) {
        // Cleared in each round, so that the message found below belongs to this path and not to
        // an earlier one.
        driver.Log().Clear();
        EXPECT_FALSE(res.LoadText(bad)) << bad;
        EXPECT_TRUE(driver.Log().Contains("Resources: refused path")) << bad;
    }
    // Two dots inside a longer name are harmless. Only a whole segment ".." steps up.
    EXPECT_TRUE(engine::Resources::IsSafePath("a/b..c/d"));
}

TEST(Resources, TemplatesAreCachedUntilUnused) {
    engine::TestDriver driver(enginetest::TestData());
    engine::Resources& res = driver.GetWorld().GetResources();
    engine::TemplateRef a = res.LoadTemplate("prefab/row");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "Row");
    EXPECT_EQ(res.LoadTemplate("prefab/row"), a);
    // The reference has to be dropped first, or the template would still count as used.
    a.reset();
    res.UnloadUnused();
    EXPECT_NE(res.LoadTemplate("prefab/row"), nullptr);
}

TEST(PersistentData, WritesAtomicallyAndRefusesNamesOutsideItsFolder) {
    engine::TestDriver driver;
    engine::PersistentData& data = driver.GetWorld().GetPersistentData();
    EXPECT_TRUE(data.WriteAtomic("save/game.dat", "first"));
    // Writing over an existing file has to work as well as creating one.
    EXPECT_TRUE(data.WriteAtomic("save/game.dat", "second"));
    std::string back;
    ASSERT_TRUE(data.Read("save/game.dat", back));
    EXPECT_EQ(back, "second");
    // The temporary file must not stay behind next to the finished one.
    EXPECT_FALSE(std::filesystem::exists(data.FullPath("save/game.dat") + ".tmp"));
    EXPECT_TRUE(data.DirectoryExists("save"));
    EXPECT_FALSE(data.WriteAtomic("../escape", "x"));
    EXPECT_FALSE(data.WriteAtomic("/tmp/escape", "x"));
    EXPECT_TRUE(driver.Log().Contains("PersistentData: refused name '../escape'"));
    EXPECT_TRUE(data.Delete("save/game.dat"));
    EXPECT_FALSE(data.Exists("save/game.dat"));
    EXPECT_TRUE(data.DeleteDirectory("save"));
    EXPECT_FALSE(data.DirectoryExists("save"));
}

TEST(PersistentData, EachDriverHasItsOwnFolder) {
    std::string first;
    {
        engine::TestDriver a;
        // Both drivers are alive at the same time, so their folders must differ even within one
        // process.
        engine::TestDriver b;
        first = a.GetWorld().GetPersistentData().Folder();
        EXPECT_NE(first, b.GetWorld().GetPersistentData().Folder());
        EXPECT_TRUE(std::filesystem::is_directory(first));
    }
    // The folder goes away with its driver, at the end of the scope above.
    EXPECT_FALSE(std::filesystem::exists(first));
}

TEST(PersistentData, AFailedTemporaryFolderIsNeverTheSharedTemporaryFolderItself) {
    // mkdtemp cannot make a folder in /proc, not even as root. The driver removes the folder it
    // was given when it ends, so handing back the parent folder would wipe it.
    if (!std::filesystem::is_directory("/proc")) GTEST_SKIP() << "no /proc";
    const char* old = std::getenv("TMPDIR");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("TMPDIR", "/proc", 1);
    engine::LogCapture log;
    const std::string folder = engine::PersistentData::MakeTemporaryFolder();
    // Restored before the checks, so that a failure cannot leave later tests with /proc as their
    // temporary folder.
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_NE(folder, "/proc");
    EXPECT_NE(folder, "/tmp");
    // Getting no folder at all is acceptable. One that is returned must be new and empty, and it
    // is removed here because no driver owns it.
    if (!folder.empty()) {
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(std::filesystem::is_empty(folder));
        std::filesystem::remove(folder);
    }
}

TEST(Resources, NumberBeyondADoubleIsABrokenFileNotACrash) {
    engine::LogCapture log;
    nlohmann::json out;
    // A double ends near 1.8e308, and the JSON library reports such an overflow with a different
    // exception from the syntax error in the third text. Both kinds have to end in the same
    // message and a false result.
    for (const char* text : {"[1e400]", "{\"m_f\": -1e400}", "{\"a\": 1"}) {
        log.Clear();
        EXPECT_FALSE(engine::Resources::ParseJson(text, "x.scene.json", out)) << text;
        EXPECT_TRUE(log.Contains("x.scene.json: not valid JSON")) << text;
    }
}

TEST(Resources, TemplateWithANonTextNameHasAnEmptyName) {
    const engine::Template t("prefab/x", "x.prefab.json", nlohmann::json{{"name", 5}});
    // The name is the number 5, and asking the JSON library for it as a string would throw.
    EXPECT_EQ(t.Name(), "");
}

TEST(Preferences, TextThatIsNotUtf8StillSaves) {
    engine::TestDriver driver;
    engine::Preferences& prefs = driver.GetWorld().GetPreferences();
    // The bytes FF and FE never occur in UTF-8, and the JSON library throws on them by default
    // when writing. Only the "g-" in front is checked later, as the bad bytes need not survive.
    prefs.SetString("guestID", "g-\xff\xfe");
    prefs.SetInt("n", 3);
    bool saved = false;
    EXPECT_NO_THROW(saved = prefs.Save());
    EXPECT_TRUE(saved);
    // A second object on the same folder has to read the file, so values held only in memory
    // cannot pass.
    engine::Preferences reread(driver.GetWorld().GetPersistentData());
    EXPECT_EQ(reread.GetInt("n"), 3);
    EXPECT_TRUE(reread.GetString("guestID").starts_with("g-"));
}

TEST(Preferences, KeepTypedValuesAcrossASave) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    engine::Preferences& prefs = w.GetPreferences();
    prefs.SetString("guestID", "g-123");
    prefs.SetInt("n", 7);
    prefs.SetFloat("volume", 0.5f);
    EXPECT_EQ(prefs.GetInt("guestID", -1), -1);  // wrong kind gives the fallback
    ASSERT_TRUE(prefs.Save());
    engine::Preferences reread(w.GetPersistentData());
    EXPECT_EQ(reread.GetString("guestID"), "g-123");
    EXPECT_EQ(reread.GetInt("n"), 7);
    // 0.5 is exact in binary, so plain equality holds after the trip through text.
    EXPECT_EQ(reread.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(reread.HasKey("missing"));
    reread.DeleteKey("n");
    EXPECT_FALSE(reread.HasKey("n"));
}

TEST(Preferences, BrokenFileIsKeptAsideAndStartsEmpty) {
    engine::TestDriver driver;
    engine::PersistentData& data = driver.GetWorld().GetPersistentData();
    // Must be written before prefs is built, because the file is read on construction.
    ASSERT_TRUE(data.WriteAtomic(engine::Preferences::kFileName, "{not json"));
    engine::Preferences prefs(data);
    EXPECT_FALSE(prefs.HasKey("guestID"));
    EXPECT_TRUE(driver.Log().Contains("Preferences: 'preferences.json' is broken"));
    std::string kept;
    // The unreadable text is kept under a second name, so a later save does not destroy it.
    ASSERT_TRUE(data.Read(std::string(engine::Preferences::kFileName) + ".broken", kept));
    EXPECT_EQ(kept, "{not json");
}

TEST(Random, RangesHonourTheirEndsAndRepeatUnderASeed) {
    engine::Random r(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        // The upper end is excluded for integers, giving 2006 to 2014, while the float version
        // below may return both of its ends.
        const int v = r.Range(2006, 2015);
        ASSERT_GE(v, 2006);
        ASSERT_LT(v, 2015);
        sawLow |= v == 2006;
        sawHigh |= v == 2014;
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // With nine possible values and 20000 draws, missing either end is practically impossible.
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 3), 5);

    engine::Random a(7), b(7), c(8);
    std::vector<uint32_t> va, vb, vc;
    for (int i = 0; i < 8; ++i) {
        va.push_back(a.NextU32());
        vb.push_back(b.NextU32());
        vc.push_back(c.NextU32());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
}

TEST(Random, FloatRangeReachesBothEnds) {
    // 24-bit draws over 2^24 - 1 steps: 0 and 1 are both possible values of Value().
    engine::Random r(1);
    // Each starts at the opposite end, so the first draw already replaces them.
    float lo = 1.0f, hi = 0.0f;
    // About a million draws, of which some ten should fall within 1e-5 of each end. The fixed seed
    // makes the outcome the same in every run.
    for (int i = 0; i < 1 << 20; ++i) {
        const float v = r.Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-5f);
    EXPECT_GT(hi, 1.0f - 1e-5f);
    EXPECT_LE(hi, 1.0f);
}

TEST(Clock, TicksCountFromYearOneAndTheDriverClockMovesWithFrames) {
    // 719162 days of 86400 seconds lie between year one and the Unix epoch, at ten million ticks a
    // second.
    EXPECT_EQ(engine::Clock::FromUnixSeconds(0.0), 621355968000000000LL);
    engine::SystemClock system;
    const int64_t now = system.UtcNowTicks();
    EXPECT_GT(now, engine::Clock::FromUnixSeconds(1.7e9));

    engine::TestDriver driver;
    engine::Clock& clock = driver.GetWorld().GetClock();
    const int64_t start = clock.UtcNowTicks();
    // The driver's clock starts at a fixed moment and not at the machine's time, which keeps runs
    // repeatable.
    EXPECT_EQ(start, engine::Clock::FromUnixSeconds(1'767'225'600.0));
    // Local time runs nine hours ahead of UTC here, whatever the zone of the machine.
    EXPECT_EQ(clock.LocalNowTicks() - start, 9 * 3600 * engine::Clock::kTicksPerSecond);
    driver.Step(60);
    // Sixty steps of a sixtieth of a second add up rounding, so 100 ticks, or 10 microseconds, are
    // allowed.
    EXPECT_NEAR(static_cast<double>(clock.UtcNowTicks() - start), 1.0 * engine::Clock::kTicksPerSecond,
                100.0);
    driver.GetClock().AdvanceSeconds(3600);
    // The start plus one second of frames plus 3600 gives 1767229201.
    EXPECT_NEAR(engine::Clock::ToUnixSeconds(clock.UtcNowTicks()), 1'767'229'201.0, 1e-3);
    const engine::Time& t = driver.GetWorld().GetTime();
    // Advancing the clock by an hour leaves the frame time alone: still 60 frames and one second.
    EXPECT_EQ(t.FrameCount(), 60);
    EXPECT_NEAR(t.SinceStart(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(t.UnscaledDeltaTime(), 1.0f / 60.0f);
}

class CountingOperation : public engine::AsyncOperation {
public:
    explicit CountingOperation(int polls) : left(polls) {}
    // Counts down before comparing, so 3 is done on the third poll and anything up to 1 on the
    // first.
    bool Poll() override { return --left <= 0; }
    int left;
};

TEST(Async, CompletionRunsOnTheMainThreadWhenPolledDoneUnlessTheOwnerIsGone) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    int done = 0;
    auto op = std::make_shared<CountingOperation>(3);
    w.StartAsync(op, [&](engine::AsyncOperation& o) {
        EXPECT_TRUE(o.IsDone());
        ++done;
    });
    // One poll a frame: two steps bring the count from 3 to 1, and the third ends it.
    driver.Step(2);
    EXPECT_EQ(done, 0);
    driver.Step();
    EXPECT_EQ(done, 1);
    // Further frames must not run the completion again.
    driver.Step(3);
    EXPECT_EQ(done, 1);

    engine::Object* owner = w.CreateObject("Owner");
    auto* c = owner->AddComponent<enginetest::Recorder>();
    w.StartAsync(
        std::make_shared<CountingOperation>(2), [&](engine::AsyncOperation&) { ++done; }, c);
    // Destroyed before the first poll. The five steps are more than the two polls needed, so only
    // the missing owner can keep the completion from running.
    w.Destroy(owner);
    driver.Step(5);
    EXPECT_EQ(done, 1);
}

TEST(EngineArgs, ReadsTheGameOptionsAndRefusesBadOnes) {
    const char* good[] = {"game", "--headless", "--frames", "600", "--data", "d", "--seed", "9"};
    engine::EngineOptions o;
    std::string error;
    // The cast is needed because the parser takes its arguments as main receives them. The count
    // of 8 includes the program name.
    ASSERT_TRUE(engine::ParseEngineArgs(8, const_cast<char**>(good), o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 9u);
    // In turn: a missing value, a value that is no number, a negative frame count, a negative seed
    // and an unknown option.
    for (std::vector<const char*> bad : {std::vector<const char*>{"game", "--frames"},
                                         {"game", "--frames", "x"},
                                         {"game", "--frames", "-3"},
                                         {"game", "--seed", "-1"},
                                         {"game", "--what"}}) {
        // New options in each round, so nothing parsed from one list reaches the next.
        engine::EngineOptions b;
        EXPECT_FALSE(
            engine::ParseEngineArgs(static_cast<int>(bad.size()), const_cast<char**>(bad.data()), b, error))
            << bad.back();
    }
}

}  // namespace
