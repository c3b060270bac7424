// Travel points (the day's cap, the server's midnight and Monday), the point shop in the shape the
// point window reads, the two rankings with the world's other players and the weekly invader
// reward.

#include <ctime>

#include "DollServerTest.h"

namespace {

// The helpers give offsets in seconds for Restart. They count from the test's real clock, not from
// a server clock moved by an earlier Restart, and days are cut at multiples of 86400, which is
// midnight UTC.
class PointsTest : public DollServerTest {
protected:
    // Seconds from now to the next server midnight (and then to the next Monday's) plus a minute.
    static int64_t ToMidnight() { return 86400 - std::time(nullptr) % 86400 + 60; }
    // Lands a minute into the coming Monday. Called on a Monday it gives the one a week later,
    // never the same day.
    static int64_t ToMonday() {
        const int64_t day = std::time(nullptr) / 86400;
        // (day + 3) % 7 is 0 for Monday. On a Thursday it is 3, so days is 4: ToMidnight crosses
        // the first midnight and three full days are added. On a Sunday days is 1 and the result
        // equals ToMidnight.
        const int64_t days = 7 - (day + 3) % 7;  // day 0 (1970-01-01) was a Thursday
        return ToMidnight() + (days - 1) * 86400;
    }
    // The weekday at the shifted time, with 0 for Monday.
    static int64_t WeekdayAfter(int64_t lOffset) { return ((std::time(nullptr) + lOffset) / 86400 + 3) % 7; }
};

TEST_F(PointsTest, PigClicksEarnUpToTheDaysCapAndTheDayAndTheWeekStartAgain) {
    StartServer();
    LoginNewGuest();
    int clicks = 0;
    Json earned;
    // A hundred clicks of ten points reach 1,000 and click 101 adds nothing, which ends the loop.
    // The bound of 200 stops it if the cap never takes hold.
    do {
        earned = Ok("earnpoint", {{"pointtype", "pigclick"}})["earnPointData"];
        ++clicks;
    } while (earned["pointtoday_added"].get<int64_t>() > 0 && clicks < 200);
    EXPECT_EQ(clicks, 101) << "ten points a click up to 1,000";
    EXPECT_EQ(earned["pointtoday"], 1000);
    EXPECT_EQ(earned["pointtoday_3"], 1000) << "all from the pig";
    EXPECT_EQ(earned["pointtoday_1"], 0);
    EXPECT_EQ(earned["point"], 1000);

    Restart(ToMidnight());
    Json p = Ok("getpointdata")["pointData"];
    EXPECT_EQ(p["pointtoday"], 0);
    EXPECT_EQ(p["pointtoday_3"], 0);
    EXPECT_EQ(p["point"], 1000) << "points earned stay to be spent";
    // When the test runs on a Sunday, the next midnight also starts a new week and the weekly sum
    // is already 0; on other days it keeps the 1,000.
    EXPECT_EQ(p["pointweekly"], WeekdayAfter(ToMidnight()) == 0 ? 0 : 1000);
    EXPECT_EQ(Ok("earnpoint", {{"pointtype", "pigclick"}})["earnPointData"]["pointtoday_added"], 10);

    Restart(ToMonday());
    p = Ok("getpointdata")["pointData"];
    // Run on a Sunday, this restart lands on the same Monday as the one before, so the ten points
    // just earned still count for the week. On other days a new week has begun since that click.
    EXPECT_EQ(p["pointweekly"], WeekdayAfter(ToMidnight()) == 0 ? 10 : 0) << "Monday starts the week again";
    EXPECT_EQ(p["point"], 1010);
}

TEST_F(PointsTest, PointShopListsGemAndPigNoseOffersAndAnswersAnOldListWithTheNewOne) {
    StartServer();
    LoginNewGuest();
    const Json shop = Shaped("getpointshoplist", "getpointshoplist", {{"previd", 0}})["pointshop"];
    const int64_t list = shop["pointshoplistid"];
    const Json offer = shop["dedudavudo"][0];
    // The price plus 5 pays for exactly one purchase and leaves 5, so the same offer bought again
    // must be refused.
    Sql("UPDATE accounts SET point = " + std::to_string(offer["point"].get<int64_t>() + 5));
    const int64_t gems = Gems();
    Json r = Shaped("usepoint", "usepoint", {{"pointshoplistid", list}, {"id", offer["id"]}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["addedGem"], offer["dedudavudo"]);
    EXPECT_EQ(r["totalGem"], gems + offer["dedudavudo"].get<int64_t>());
    EXPECT_EQ(r["pointData"]["point"], 5);
    EXPECT_EQ(Sql("SELECT point FROM accounts"), "5");
    // Too few points, then a list the server no longer offers.
    EXPECT_FALSE(Ok("usepoint", {{"pointshoplistid", list}, {"id", offer["id"]}})["result"].get<bool>());
    // A list id that is not the current one buys nothing: the reply has no "result" and carries
    // the current shop instead.
    r = Ok("usepoint", {{"pointshoplistid", list - 1}, {"id", offer["id"]}});
    EXPECT_FALSE(r.contains("result"));
    EXPECT_EQ(r["pointshop"]["pointshoplistid"], list);
    EXPECT_EQ(r["pointshop"]["pignose"][0].value("pignose", 0), 5);
}

TEST_F(PointsTest, RankingsPageTenOtherPlayersAndTheWeeksRewardIsClaimedOnce) {
    StartServer();
    LoginNewGuest();
    // Best records: ten rows a page, ranks counted from 0 and never falling.
    Json r = Shaped("getrank_highstage", "getrank", {{"ranktype", "highstage"}, {"page", 0}});
    ASSERT_EQ(r["rankList"].size(), 10u);
    EXPECT_EQ(r["rankList"][0]["rank"], 0);
    EXPECT_EQ(r["myrank"], -1) << "no best record yet";
    bool markup = false;
    int64_t last = 0;
    Json tenth;
    for (int page : {0, 9, 40}) {
        r = Ok("getrank", {{"ranktype", "invader"}, {"page", page}});
        if (page == 9) tenth = r["rankList"];
        // Ranks go on rising from page 0 to page 9, but page 40 is answered with page 9 again, so
        // the lower bound has to start over.
        if (page == 40) last = 0;
        ASSERT_EQ(r["rankList"].size(), 10u) << page;
        for (const Json& row : r["rankList"]) {
            EXPECT_GE(row["rank"].get<int64_t>(), last);
            last = row["rank"];
            markup |= row["nickname"].get<std::string>().find("<color") != std::string::npos;
        }
    }
    // r still holds the last reply of the loop, the one for page 40.
    EXPECT_EQ(r["rankList"], tenth) << "page 40 is the tenth page";
    EXPECT_EQ(r["myrank"], -1);
    EXPECT_EQ(r["mygrade"], 5) << "no level this week: the last grade";

    // With the week's best level the player heads the board.
    Sql("UPDATE accounts SET invader_level = 100000");
    r = Shaped("getrank_invader", "getrank", {{"ranktype", "invader"}, {"page", 0}});
    EXPECT_EQ(r["myrank"], 0);
    EXPECT_EQ(r["mygrade"], 0);
    EXPECT_EQ(r["rankList"][0]["nickname"], "Tester");
    EXPECT_FALSE(Ok("getinvaderreward")["result"].get<bool>()) << "the week has not ended";
    // Looks through the first ten pages only if the pages read above showed no markup. The reply
    // is kept in the named variable page because the loop walks a list inside it, which must live
    // as long as the loop.
    for (int p = 0; p < 10 && !markup; ++p)
        for (const Json page = Ok("getrank", {{"ranktype", "invader"}, {"page", p}});
             const Json& row : page.at("rankList"))
            markup |= row["nickname"].get<std::string>().find("<color") != std::string::npos;
    EXPECT_TRUE(markup) << "one rival's name carries markup, sent as it is";

    // Monday: last week's level and its reward wait; the inventory has room for four more dolls.
    Restart(ToMonday());
    const Json parallel = Ok("getparalleldata")["parallelData"];
    EXPECT_EQ(parallel["invaderlevel"], 0);
    EXPECT_EQ(parallel["invaderlevel_lastweek"], 100000);
    EXPECT_TRUE(parallel["haveReward"].get<bool>());
    EXPECT_EQ(parallel["rewardRank"], 0);
    EXPECT_EQ(parallel["rewardGrade"], 0);
    const std::string have = Sql("SELECT COUNT(*) FROM dolls");
    // Fills the inventory to 496 dolls: with 3 owned, the recursion counts from 1 to 493 and
    // inserts one row for each. That leaves four places under the limit of 500.
    Sql("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " +
        std::to_string(496 - std::stoi(have)) + ") INSERT INTO dolls(account, doll_id) SELECT 1, 111 FROM n");
    const int64_t gems = Gems();
    r = Shaped("getinvaderreward", "getinvaderreward");
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["rewardDoll"], 10001);
    EXPECT_EQ(r["rewardCount"], 4) << "ten earned, four fit under the limit of 500";
    EXPECT_EQ(r["addedGem"], 300);
    EXPECT_EQ(r["totalGem"], gems + 300);
    // BETWEEN includes both ends, so first to first + 3 covers the four dolls granted.
    const uint64_t first = r["rewardDoll_ID"];
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM dolls WHERE doll_id = 10001 AND uid BETWEEN " +
                  std::to_string(first) + " AND " + std::to_string(first + 3)),
              "4")
        << "consecutive ids from the first";
    EXPECT_FALSE(Ok("getinvaderreward")["result"].get<bool>()) << "once a week";
    EXPECT_FALSE(Ok("getparalleldata")["parallelData"]["haveReward"].get<bool>());
}

}  // namespace
