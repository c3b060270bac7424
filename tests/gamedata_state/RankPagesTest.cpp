// The rankings' page cache: a page is served for 300 s and refreshable from 30 s, holds at most
// its ten rows, keeps what a reply leaves out, and goes stale on a level change and the week's end.

#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "gamedata/QJRankPages.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

// A reply of n entries with ranks from lFirst; the time "2026-12-28T10:00:00Z".
Dict reply(int n, int64_t lFirst = 0) {
    Dict list = Dict::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"rank", lFirst + i},
                        {"score", 1000 - i},
                        {"grade", i / 3},
                        {"nickname", "P" + std::to_string(i)}});
    return {{"rankList", list}, {"now_servertime", "2026-12-28T10:00:00Z"}, {"myrank", 3}};
}

ZBDateTime at(int seconds) {
    ZBDateTime t;
    EXPECT_TRUE(ZBDateTime::TryParse("2026-12-28T10:00:00", t));
    return t.Add(ZBTimeSpan::FromSeconds(seconds));
}

class RankPagesTest : public ::testing::Test {
protected:
    RankPagesTest() { QJNetwork_Reply::ForgetLoggedErrors(); }
    engine::TestDriver driver;
    QJRankPages pages;
};

TEST_F(RankPagesTest, APageIsServedFor300SecondsAndRefreshableFrom30) {
    EXPECT_EQ(pages.Page(0), nullptr);
    EXPECT_FALSE(pages.IsFresh(0, at(0)));
    EXPECT_FALSE(pages.CanRefresh(0, at(0)));
    ASSERT_TRUE(pages.Fill(0, reply(10)));
    struct cCase {
        int seconds;
        bool fresh, refresh;
    } cases[] = {
        {0, true, false}, {29, true, false}, {30, true, true}, {299, true, true}, {300, false, true}};
    for (const cCase& c : cases) {
        EXPECT_EQ(pages.IsFresh(0, at(c.seconds)), c.fresh) << c.seconds;
        EXPECT_EQ(pages.CanRefresh(0, at(c.seconds)), c.refresh) << c.seconds;
    }
    // A level change: the page is fetched again at its next visit, however young.
    pages.MarkAllStale();
    EXPECT_FALSE(pages.IsFresh(0, at(1)));
    EXPECT_EQ(pages.Page(0)->aUserRank[9]->strNickname, "P9") << "stale, not emptied";
    EXPECT_EQ(QJRankPages::ClampPage(-1), 0);
    EXPECT_EQ(QJRankPages::ClampPage(12), 9);
}

TEST_F(RankPagesTest, ARepliesEntriesFillAtMostTenSlotsAndTheRestAreEmptied) {
    ASSERT_TRUE(pages.Fill(2, reply(10, 20)));
    ASSERT_TRUE(pages.Fill(2, reply(7, 20)));
    const QJRankPages::cPage* p = pages.Page(2);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->aUserRank[6].has_value());
    EXPECT_FALSE(p->aUserRank[7].has_value()) << "a reply of seven shows rows 1-7";
    EXPECT_EQ(p->aUserRank[0]->lRank, 20);
    EXPECT_EQ(p->aUserRank[4]->lGrade, 1);
    // Twelve entries fill the ten slots with one logged error; a missing nickname is none and
    // markup is kept as text, for the row to draw with markup off.
    Dict big = reply(12);
    big["rankList"][1].erase("nickname");
    big["rankList"][2]["nickname"] = 5;
    big["rankList"][3]["nickname"] = "<color=#FF0000>Rosa</color>";
    ASSERT_TRUE(pages.Fill(0, big));
    ASSERT_TRUE(pages.Fill(0, big));
    EXPECT_EQ(driver.Log().CountErrors(), 1);
    EXPECT_EQ(pages.Page(0)->aUserRank[9]->lRank, 9);
    EXPECT_FALSE(pages.Page(0)->aUserRank[1]->strNickname);
    EXPECT_FALSE(pages.Page(0)->aUserRank[2]->strNickname);
    EXPECT_EQ(*pages.Page(0)->aUserRank[3]->strNickname, "<color=#FF0000>Rosa</color>");
}

TEST_F(RankPagesTest, RepliesWithoutTheirKeysChangeNothingAndTheWeeksEndEmptiesEveryPage) {
    ASSERT_TRUE(pages.Fill(1, reply(10, 10)));
    Dict noTime = reply(3);
    noTime.erase("now_servertime");
    EXPECT_FALSE(pages.Fill(1, noTime));
    EXPECT_FALSE(pages.Fill(1, Dict{{"now_servertime", "2026-12-28T10:00:00Z"}}));
    EXPECT_TRUE(pages.Page(1)->aUserRank[9].has_value());
    // A time that does not parse leaves the page stale, with one error.
    Dict badTime = reply(2);
    badTime["now_servertime"] = "yesterday";
    EXPECT_TRUE(pages.Fill(3, badTime));
    EXPECT_FALSE(pages.IsFresh(3, at(0)));
    EXPECT_EQ(driver.Log().CountErrors(), 1);

    pages.ResetWeek();
    for (int n : {1, 3}) {
        ASSERT_NE(pages.Page(n), nullptr);
        EXPECT_TRUE(pages.Page(n)->dtTime.IsMinValue());
        for (const auto& u : pages.Page(n)->aUserRank)
            EXPECT_FALSE(u.has_value());
    }
    EXPECT_EQ(pages.Page(5), nullptr);
}

}  // namespace
