// The point shop's list: rows alternate gem and pig-nose offers while both last, pig noses only
// with their switch on, and the list is fetched again only when none came yet or an hour passed
// since the last reply that carried "result".

#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "gamedata/QJPointShopList.h"

namespace {

using Dict = QJNetwork_Reply::Dict;
using Type = QJPointShopList::eItemType;

ZBDateTime at(int minutes) {
    ZBDateTime t;
    EXPECT_TRUE(ZBDateTime::TryParse("2026-12-28T10:00:00", t));
    return t.Add(ZBTimeSpan::FromSeconds(minutes * 60.0));
}

const Dict kReply = Dict::parse(R"({"result": true, "pointshop": {"pointshoplistid": 20450,
    "dedudavudo": [{"id": 1, "dedudavudo": 10, "point": 100}, {"id": 2, "dedudavudo": 50, "point": 450}],
    "pignose": [{"id": 101, "pignose": 5, "point": 150}]}})");

TEST(PointShopListTest, RowsAlternateAndPigNosesNeedTheirSwitch) {
    engine::TestDriver driver;
    QJPointShopList list(at(0));
    EXPECT_TRUE(list.NeedsFetch(at(0))) << "no list yet";
    list.OnListReply(kReply, true, at(0));
    EXPECT_EQ(list.ListID(), 20450u);
    ASSERT_EQ(list.Offers().size(), 3u);
    const Type order[] = {Type::dedudavudo, Type::pignose, Type::dedudavudo};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list.Offers()[i].type, order[i]) << i;
    EXPECT_EQ(list.Offers()[1].ulAmount, 5u);
    EXPECT_EQ(list.Offers()[2].uiID, 2u);
    EXPECT_TRUE(list.Offers()[0].CanBuy(100));
    EXPECT_FALSE(list.Offers()[0].CanBuy(99));

    list.Make(kReply["pointshop"], false);
    ASSERT_EQ(list.Offers().size(), 2u);
    EXPECT_EQ(list.Offers()[1].type, Type::dedudavudo);
}

TEST(PointShopListTest, AListIsFetchedAgainAfterAnHourAndAReplyWithoutResultOnlyEmptiesTheRows) {
    engine::TestDriver driver;
    QJPointShopList list(at(0));
    list.OnListReply(kReply, true, at(0));
    EXPECT_FALSE(list.NeedsFetch(at(59)));
    EXPECT_TRUE(list.NeedsFetch(at(60)));
    // No "result" at minute 30: rows gone, id and time kept.
    list.OnListReply(Dict::parse(R"({"pointshop": {"pointshoplistid": 7}})"), true, at(30));
    EXPECT_TRUE(list.Offers().empty());
    EXPECT_EQ(list.ListID(), 20450u);
    EXPECT_TRUE(list.NeedsFetch(at(60)));
    // A refused list still counts as an answer for the hour.
    list.OnListReply(Dict::parse(R"({"result": false})"), true, at(61));
    EXPECT_FALSE(list.NeedsFetch(at(120)));
    list.OnListFailed();
    EXPECT_TRUE(list.Offers().empty());
}

}  // namespace
