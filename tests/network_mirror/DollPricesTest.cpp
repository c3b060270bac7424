// Indexes the doll screens compute from what the server sent (a doll's family, a grade, a power,
// an invader grade, a reward count) are checked against the server's lists: past the end, one
// logged error and 0, never a read beyond a list.

#include "MirrorFixture.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

TEST_F(MirrorTest, DollPriceAndRewardIndexesPastTheServersListsGiveZeroWithOneError) {
    // The recording's lists are short: two normal prices, one forced, three power-up steps, five
    // rewards without gems, a doll limit of 300.
    const Dict reply = Reply("getparalleldata");
    Net().ApplyParallelDataReply(&reply);
    ASSERT_EQ(Log().CountErrors(), 0);
    struct cCase {
        const char* what;
        uint64_t got;
        uint64_t want;
        int errors;  // new logged errors
    };
    const cCase cases[] = {
        {"pinky 10003 changes at element 2", Net().GetDollChangePrice(10003), 200, 0},
        {"kkuri 10009 changes at element 3", Net().GetDollChangePrice(10009), 400, 0},
        {"10005 has no change", Net().GetDollChangePrice(10005), 0, 0},
        {"normal grade 2", Net().GetDollEvolutionPrice(0, 2), 20, 0},
        {"normal grade 3 is past the list", Net().GetDollEvolutionPrice(0, 3), 0, 1},
        {"and logs once", Net().GetDollEvolutionPrice(0, 4), 0, 0},
        {"forced grade 0", Net().GetDollEvolutionPrice(1, 0), 0, 1},
        {"an unknown kind", Net().GetDollEvolutionPrice(7, 1), 0, 0},
        {"power-up from power 2", Net().GetDollPowerUpPrice(2), 70, 0},
        {"power-up from power 3", Net().GetDollPowerUpPrice(3), 0, 1},
        {"pig dolls of power 3", Net().GetDollPowerUpPigCount(3), 0, 1},
        {"reward of grade 4", Net().GetInvaderReward(4), 500, 0},
        {"reward of grade 10^9", Net().GetInvaderReward(1000000000), 0, 1},
        {"gems of grade 4 (absent: zeros)", Net().GetInvaderRewardDS(4), 0, 0},
        {"raid doll damage before any list", static_cast<uint64_t>(Net().GetRaidDollDamage(0)), 0, 1},
        {"a reward count within the limit", Net().CapDollCount(12, "getinvaderreward"), 12, 0},
        {"a reward count of 10^9", Net().CapDollCount(1000000000, "getinvaderreward"), 300, 1},
    };
    // Each case notes the errors it adds: one per list, however often it is read past its end.
    int errors = 0;
    for (const cCase& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
        errors += c.errors;
    }
    EXPECT_EQ(Log().CountErrors(), errors);
}

}  // namespace
