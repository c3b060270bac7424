// A player state made from the shipped tables, and its headless hour.
#include "StateFixture.h"

TEST_F(StateTest, ShippedDataMakesAWholeState) {
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{});
    EXPECT_FALSE(GD().ListRaider().empty());
    EXPECT_FALSE(GD().ListDefender().empty());
    EXPECT_EQ(GD().ListRealty_Season().size(), 1u);
    EXPECT_EQ(GD().DungeonStage(), 1u);
}
