// Dolls held by the server: slots, equipping, selling and evolving, priced by the server's rules.

#include <map>

#include "ServerTest.h"

namespace {

class DollsTest : public ServerTest {
protected:
    // The new player's dolls: unique id by table id.
    std::map<int, uint64_t> dolls() {
        std::map<int, uint64_t> out;
        const Json equip = Ok("getequipdata2");
        for (const auto& d : equip["dolls"]) {
            const std::string s = d;
            const size_t a = s.find('_');
            const size_t b = s.find('_', a + 1);
            out[std::stoi(s.substr(a + 1, b - a - 1))] = std::stoull(s.substr(0, a));
        }
        return out;
    }
};

TEST_F(DollsTest, SlotsEquipSellAndEvolve) {
    StartServer();
    LoginNewGuest();
    auto owned = dolls();
    ASSERT_EQ(owned.size(), 3u);
    const int64_t gems = Gems();

    Json r = Ok("buyequipslot", {{"characterid", 1}, {"ds", 100}});
    EXPECT_TRUE(r["result"].get<bool>());
    EXPECT_EQ(r["equip"]["c_1"], 3);
    // The worn doll cannot be sold; once taken off it can.
    EXPECT_FALSE(Ok("selldoll_2", {{"doll", owned[1]}})["result"].get<bool>());
    r = Ok("unequipdoll", {{"characterid", 1}, {"doll", owned[1]}});
    EXPECT_TRUE(r["result"].get<bool>());
    EXPECT_EQ(r["equipData"]["d_1"], "0_0_0");
    r = Ok("equipdoll", {{"characterid", 1}, {"doll", owned[3]}});
    EXPECT_EQ(r["equipData"]["d_1"], std::to_string(owned[3]) + "_0_0");
    r = Ok("selldoll_2", {{"doll", owned[3]}});
    EXPECT_FALSE(r["result"].get<bool>()) << "worn now";

    // Doll 2 is related to doll 1 (same collection stage): the forced price of grade 1.
    r = Ok("evolvedoll", {{"doll_host", owned[1]}, {"doll_material", owned[2]}, {"ds", 100}});
    EXPECT_FALSE(r["result"].get<bool>());
    r = Ok("evolvedoll", {{"doll_host", owned[1]}, {"doll_material", owned[2]}, {"ds", 300}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["evolvedDollId"], 11);
    EXPECT_EQ(r["totalGem"], gems - 100 - 300);
    owned = dolls();
    EXPECT_EQ(owned.size(), 2u);
    EXPECT_TRUE(owned.count(11));
    EXPECT_NE(server.Log().find("validation: evolvedoll: \"ds\" is 100, the price is 300"),
              std::string::npos);
}

}  // namespace
