// The parts of the server-state and equipment mirrors that the fighter and play records read.

#include <gtest/gtest.h>

#include <locale>

#include "engine/Clock.h"
#include "engine/LogCapture.h"
#include "engine/World.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"

namespace {

// Awake and OnDestroy are called by hand on a stack object, so the test must end with OnDestroy
// itself: both static Instance pointers would otherwise outlive net.
TEST(ServerMirror, DollMultipliersAreNeutralUntilTheEquipmentReply) {
    // A failed or refused equipment request must not zero every fighter's damage.
    QJNetwork_GameData net;
    net.Awake();
    ASSERT_EQ(QJNetwork_GameData::Instance, &net);
    QJNetwork_GameDataEquip* equip = net.EquipData();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(QJNetwork_GameDataEquip::Instance, equip);
    // Attack and critical damage are multiplied by doll factors, so the value that leaves a
    // fighter alone before any reply is 1.0, not 0.
    EXPECT_EQ(equip->StoryATK(), 1.0);
    EXPECT_EQ(equip->StoryCollectionATK(), 1.0);
    EXPECT_EQ(equip->StoryCD(), 1.0);
    EXPECT_EQ(equip->StoryOrb(), 1.0);
    EXPECT_EQ(equip->StoryGold(), 1.0);
    EXPECT_EQ(equip->StoryPigtail(), 1.0);
    const QJNetwork_GameDataEquip::stParallelStatData d = equip->GetParallelStats(1);
    EXPECT_EQ(d.uiHp + d.uiAtk + d.uiDef + d.uiHPSteal + d.uiHPRegen + d.uiLevel, 0u);

    net.OnDestroy();
    EXPECT_EQ(QJNetwork_GameData::Instance, nullptr);
    EXPECT_EQ(QJNetwork_GameDataEquip::Instance, nullptr);
}

TEST(ServerMirror, LivesAsAComponentOfThePersistentObject) {
    engine::World world;
    engine::Object* obj = world.CreateObject("QJNetwork");
    // Instance is set by the time AddComponent returns, with no Tick in between, so the mirror can
    // be read at once.
    QJNetwork_GameData* net = obj->AddComponent<QJNetwork_GameData>();
    EXPECT_EQ(QJNetwork_GameData::Instance, net);
    ASSERT_NE(QJNetwork_GameDataEquip::Instance, nullptr);
    EXPECT_EQ(QJNetwork_GameDataEquip::Instance->StoryATK(), 1.0);
    world.Destroy(obj);
    // Destroy is followed by one tick before the pointers are checked; the test does not require
    // them to be cleared any earlier.
    world.Tick(0.0f);
    EXPECT_EQ(QJNetwork_GameData::Instance, nullptr);
    EXPECT_EQ(QJNetwork_GameDataEquip::Instance, nullptr);
}

TEST(ServerMirror, PetBonusesAndPigLandCountStartNeutral) {
    QJNetwork_GameData net;
    net.Awake();
    EXPECT_EQ(net.PetATK(), 1.0);
    EXPECT_EQ(net.PetOrb(), 1.0);
    EXPECT_EQ(net.PetGold(), 1.0);
    EXPECT_EQ(net.PetPigTail(), 1.0);
    EXPECT_EQ(net.PetOnePunchSpeed(), 1.0f);
    EXPECT_EQ(net.PetRaidAttackAdd(), 0u);
    // Unlike the counts around them, these two do not start at zero: they read 10 and 100 before
    // any server data.
    EXPECT_EQ(net.PetLevelup_piece(), 10u);
    EXPECT_EQ(net.PetLevelup_ds(), 100u);
    EXPECT_EQ(net.GetPetLevel(12), 0u);
    EXPECT_EQ(net.piglandcount(), 0u);
    net.OnDestroy();
}

// A numeric facet that writes dates and numbers the way some device cultures do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, meaning groups of three digits, so a stream using
    // this facet writes 2026 as "2.026" and would spoil a date built that way.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ServerMirror, TodayIsOneFixedFormWhateverTheCulture) {
    // The clock stands at 2026-01-01 00:00 UTC with a nine-hour offset and never advances, so the
    // time span at the end can be compared tick for tick.
    engine::ManualClock clock(engine::Clock::FromUnixSeconds(1'767'225'600.0),
                              9 * 3600 * engine::Clock::kTicksPerSecond);
    engine::WorldOptions options;
    options.clock = &clock;
    engine::World world(options);

    // The global locale is process-wide, so the old one is kept for restoring; the new locale owns
    // the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    QJNetwork_GameData net;
    net.Awake();
    struct Case {
        const char* now;
        const char* today;
    };
    // Between them the cases cover "T" and space separators, dashes and slashes, an optional "Z",
    // a seven-digit fraction and a leap day.
    const Case cases[] = {
        {"2026-12-26T23:59:58Z", "2026/12/26"},
        {"2026-12-27 00:00:00", "2026/12/27"},
        {"2027/01/05 08:30:00", "2027/01/05"},
        {"2028-02-29T12:00:00.1234567Z", "2028/02/29"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(net.Set_ServerNow(c.now)) << c.now;
        EXPECT_EQ(net.GetToday(), c.today) << c.now;
        // The daily missions' token is this stamp, a space, then the state characters ("2026/12/26
        // z2000"), so a space inside the stamp would shift the split.
        EXPECT_EQ(net.GetToday().find(' '), std::string::npos);
    }
    std::locale::global(previous);

    // The next midnight follows the server's date, and the "Z" is only dropped.
    ASSERT_TRUE(net.Set_ServerNow("2026-12-26T23:59:58Z"));
    EXPECT_EQ(net.ServerTomorrow().ToString("yyyy/MM/dd HH:mm:ss"), "2026/12/27 00:00:00");
    // Server 23:59:58 against local 2026-01-01 09:00 (UTC 00:00 + 9 h).
    ZBDateTime local;
    ASSERT_TRUE(ZBDateTime::TryParse("2026-01-01 09:00:00", local));
    ZBDateTime server;
    ASSERT_TRUE(ZBDateTime::TryParse("2026-12-26 23:59:58", server));
    // The span is server minus local, here 359 days 14:59:58, so adding it to local time gives
    // server time.
    EXPECT_EQ(net.ServerClientTimeSpan().Ticks(), (server - local).Ticks());
    net.OnDestroy();
}

// A failed parse changes nothing in either state: with no time yet there is still none, and after
// a good one the earlier date stays.
TEST(ServerMirror, UnreadableServerTimeKeepsTheClock) {
    QJNetwork_GameData net;
    net.Awake();
    engine::LogCapture log;
    EXPECT_FALSE(net.Set_ServerNow("26.12.2026 10:00"));
    EXPECT_FALSE(net.HaveServerNow());
    EXPECT_TRUE(log.Contains("Set_ServerNow error : could not parse [26.12.2026 10:00]"));
    ASSERT_TRUE(net.Set_ServerNow("2026-12-26 10:00:00"));
    EXPECT_FALSE(net.Set_ServerNow(""));
    EXPECT_TRUE(net.HaveServerNow());
    EXPECT_EQ(net.GetToday(), "2026/12/26");
    net.OnDestroy();
}

}  // namespace
