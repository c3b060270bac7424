// Dolls held by the server: every fighter's slots, equipping by equip type, selling, the three
// evolution kinds, automatic evolution, power-up and the family change, priced by the server's
// rules and checked against what the database stored.

#include <algorithm>

#include "DollServerTest.h"

namespace {

class DollsTest : public DollServerTest {};

constexpr uint64_t kAbove63 = 9223372036854775813ull;  // 2^63 + 5

TEST_F(DollsTest, EveryFighterHasSlotsAndBuysTheNextAtOnePrice) {
    StartServer();
    LoginNewGuest();
    Json equip = Ok("getequipdata2");
    EXPECT_EQ(equip["slot_3_price"], 100) << equip.dump();
    EXPECT_EQ(equip["slot_5_price"], 300);
    // Raiders, listed defenders and the pig, two slots each from the start.
    for (int c : {1, 9, 1001, 1004, 1101}) {
        EXPECT_EQ(equip["equip"]["c_" + std::to_string(c)], 2) << c;
        EXPECT_EQ(equip["equip"]["d_" + std::to_string(c)],
                  c == 1 ? std::to_string(Uids(111)[0]) + "_0" : "0_0");
    }
    EXPECT_FALSE(equip["equip"].contains("c_1100")) << "the king wears no dolls";

    // The pig had no slot row stored: its third slot is priced and counted as any other's.
    const int64_t gems = Gems();
    Json r = Shaped("buyequipslot", "buyequipslot", {{"characterid", 1101}, {"ds", 100}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["equip"]["c_1101"], 3);
    EXPECT_EQ(r["totalGem"], gems - 100);
    r = Ok("buyequipslot", {{"characterid", 1101}, {"ds", 200}});
    EXPECT_EQ(r["equip"]["c_1101"], 4);
    EXPECT_EQ(Sql("SELECT value FROM owned WHERE kind = 'slots' AND item = 1101"), "4");
    EXPECT_FALSE(Ok("buyequipslot", {{"characterid", 1100}, {"ds", 100}})["result"].get<bool>());
    EXPECT_FALSE(Ok("buyequipslot", {{"characterid", 1004}, {"ds", 200}})["result"].get<bool>())
        << "the third slot costs 100";
    EXPECT_EQ(Gems(), gems - 300);
}

TEST_F(DollsTest, EquipFollowsTheEquipTypeAndIdsAbove63BitsRoundTrip) {
    StartServer();
    LoginNewGuest();
    const uint64_t pinky = Uids(10001)[0];
    const uint64_t kkuri = Uids(10006)[0];
    // The pig's own dolls go on the pig only, evolution materials on nobody.
    Json r = Ok("equipdoll", {{"characterid", 1}, {"doll", pinky}});
    EXPECT_FALSE(r["result"].get<bool>());
    EXPECT_EQ(r["failcode"], 5);
    r = Shaped("equipdoll", "equipdoll", {{"characterid", 1101}, {"doll", pinky}});
    EXPECT_EQ(r["equipData"]["d_1101"], std::to_string(pinky) + "_0");
    EXPECT_FALSE(Ok("equipdoll", {{"characterid", 1101}, {"doll", kkuri}})["result"].get<bool>());

    // A doll seeded with an id above 2^63 is listed, worn and sold by that id.
    const uint64_t plain = Uids(121)[0];
    Sql("UPDATE dolls SET uid = " + std::to_string(static_cast<int64_t>(kAbove63)) +
        " WHERE uid = " + std::to_string(plain));
    ASSERT_EQ(Uids(121), std::vector<uint64_t>{kAbove63});
    r = Ok("equipdoll", {{"characterid", 1001}, {"doll", kAbove63}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["equipData"]["d_1001"], std::to_string(kAbove63) + "_0");
    EXPECT_FALSE(Ok("selldoll_2", {{"doll", kAbove63}})["result"].get<bool>()) << "worn";
    ASSERT_TRUE(Ok("unequipdoll", {{"characterid", 1001}, {"doll", kAbove63}})["result"].get<bool>());
    ASSERT_TRUE(Ok("selldoll_2", {{"doll", kAbove63}})["result"].get<bool>());
    EXPECT_TRUE(Uids(121).empty());
    // New ids stay unique and below 2^63 beside the seeded one.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM dolls WHERE uid < 0"), "0");
}

TEST_F(DollsTest, SellingSeveralAtOnceIsPricedByTheirSumAndRefusedWithAWornOne) {
    StartServer();
    LoginNewGuest();
    const uint64_t worn = Uids(111)[0];
    const std::vector<uint64_t> twos = Uids(111);
    const uint64_t a = twos[1];
    const uint64_t b = Uids(211)[0];
    const int64_t gems = Gems();
    const std::string both = std::to_string(a) + "_" + std::to_string(b);
    // 111 sells for 10 and 211 (the second stage) for 20.
    EXPECT_FALSE(Ok("selldoll_multi", {{"dolls", both + "_" + std::to_string(worn)}, {"ds", 40}})["result"]
                     .get<bool>());
    EXPECT_FALSE(Ok("selldoll_multi", {{"dolls", both}, {"ds", 31}})["result"].get<bool>());
    const Json r = Shaped("selldoll_multi", "selldoll_multi", {{"dolls", both}, {"ds", 30}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["totalGem"], gems + 30);
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM dolls WHERE uid IN (" + std::to_string(a) + "," + std::to_string(b) + ")"),
        "0");
    EXPECT_EQ(Sql("SELECT wearer FROM dolls WHERE uid = " + std::to_string(worn)), "1");
}

TEST_F(DollsTest, NormalForcedByKkuriAndAutomaticEvolution) {
    StartServer();
    LoginNewGuest();
    const std::vector<uint64_t> ones = Uids(111);  // the first is worn
    ASSERT_EQ(ones.size(), 3u);
    const int64_t gems = Gems();

    // Normal: the same doll, 100 gems at grade 1; a wrong price is refused and logged.
    EXPECT_FALSE(Ok("evolvedoll", {{"doll_host", ones[1]}, {"doll_material", ones[2]}, {"ds", 300}})["result"]
                     .get<bool>());
    Json r =
        Shaped("evolvedoll", "evolvedoll", {{"doll_host", ones[1]}, {"doll_material", ones[2]}, {"ds", 100}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["evolvedDollId"], 112);
    // Forced: a doll of the same stage, 300 gems; the worn host stays worn.
    r = Ok("evolvedoll", {{"doll_host", ones[0]}, {"doll_material", Uids(121)[0]}, {"ds", 300}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(Sql("SELECT doll_id || ' ' || wearer FROM dolls WHERE uid = " + std::to_string(ones[0])),
              "112 1");
    // Different grades never evolve; a grade-5 doll has no evolved form.
    EXPECT_FALSE(
        Ok("evolvedoll", {{"doll_host", ones[0]}, {"doll_material", Uids(10006)[0]}, {"ds", 100}})["result"]
            .get<bool>());
    EXPECT_FALSE(Ok("evolvedoll",
                    {{"doll_host", Uids(145)[0]}, {"doll_material", Uids(10001)[0]}, {"ds", 1600}})["result"]
                     .get<bool>());
    // Automatic: a grade-1 host takes one kkuri doll at the first by-kkuri price; two are refused.
    const std::vector<uint64_t> kkuri = Uids(10006);
    const uint64_t host = Uids(211)[0];
    const std::string two = std::to_string(kkuri[0]) + "_" + std::to_string(kkuri[1]);
    EXPECT_FALSE(Ok("evolvedoll_kkuri",
                    {{"doll_host", host}, {"doll_materials", two}, {"ds", 100}, {"grade", 2}})["result"]
                     .get<bool>());
    r = Ok("evolvedoll_kkuri",
           {{"doll_host", host}, {"doll_materials", std::to_string(kkuri[0])}, {"ds", 50}, {"grade", 2}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["evolvedDollId"], 212);
    // By kkuri: an evolution material of the host's grade.
    r = Ok("evolvedoll", {{"doll_host", Uids(10001)[0]}, {"doll_material", kkuri[1]}, {"ds", 50}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["evolvedDollId"], 10002);
    EXPECT_EQ(r["totalGem"], gems - 100 - 300 - 50 - 50);

    EXPECT_EQ(Sql("SELECT COUNT(*) FROM dolls WHERE doll_id = 10006"), "1");
    EXPECT_EQ(Sql("SELECT group_concat(item) FROM (SELECT item FROM owned WHERE kind = 'collected' "
                  "AND item IN (112, 212, 10002) ORDER BY item)"),
              "112,212,10002");
    EXPECT_EQ(LedgerRows("evolvedoll"), 3);
}

TEST_F(DollsTest, PowerUpTakesPigDollsAndChangesStayInTheirFamily) {
    StartServer();
    LoginNewGuest();
    const uint64_t gold = Uids(145)[0];
    const std::vector<uint64_t> pigs = Uids(10001);
    const int64_t gems = Gems();
    // The first step takes one pig doll and 100 gems, and only a pig doll.
    EXPECT_FALSE(Ok("powerupdoll", {{"doll_host", gold},
                                    {"doll_materials", std::to_string(Uids(121)[0])},
                                    {"ds", 100},
                                    {"power", 1}})["result"]
                     .get<bool>());
    EXPECT_FALSE(
        Ok("powerupdoll", {{"doll_host", gold},
                           {"doll_materials", std::to_string(pigs[0]) + "_" + std::to_string(pigs[1])},
                           {"ds", 100},
                           {"power", 1}})["result"]
            .get<bool>());
    Json r =
        Ok("powerupdoll",
           {{"doll_host", gold}, {"doll_materials", std::to_string(pigs[0])}, {"ds", 100}, {"power", 1}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(Sql("SELECT power FROM dolls WHERE uid = " + std::to_string(gold)), "1");
    EXPECT_EQ(Uids(10001), std::vector<uint64_t>{pigs[1]});

    // Pinky X and kkuri X + 5 change into each other at the price of their grade; nothing else.
    const uint64_t kkuri = Uids(10006)[0];
    EXPECT_FALSE(Ok("changedoll",
                    {{"doll", kkuri}, {"doll_id_from", 10006}, {"doll_id_to", 10002}, {"ds", 20}})["result"]
                     .get<bool>());
    EXPECT_FALSE(
        Ok("changedoll",
           {{"doll", Uids(111)[1]}, {"doll_id_from", 111}, {"doll_id_to", 112}, {"ds", 20}})["result"]
            .get<bool>());
    r = Shaped("changedoll", "changedoll",
               {{"doll", kkuri}, {"doll_id_from", 10006}, {"doll_id_to", 10001}, {"ds", 20}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(r["newDollId"], 10001);
    r = Ok("changedoll", {{"doll", pigs[1]}, {"doll_id_from", 10001}, {"doll_id_to", 10006}, {"ds", 20}});
    ASSERT_TRUE(r["result"].get<bool>()) << r.dump();
    EXPECT_EQ(Sql("SELECT doll_id FROM dolls WHERE uid = " + std::to_string(kkuri)), "10001");
    EXPECT_EQ(Gems(), gems - 100 - 20 - 20);
}

TEST_F(DollsTest, PetsAreSummonedAndRaisedForPiecesAndPigClicksFindPieces) {
    StartServer();
    LoginNewGuest();
    const int64_t gems = Gems();
    Json r = Shaped("pet_levelup", "pet_levelup", {{"petid", 3001}});
    EXPECT_EQ(r["failcode"], 0);
    EXPECT_EQ(r["petdata"]["lv_3001"], 2);
    EXPECT_EQ(r["petdata"]["piece_3001"], 2);
    // A refusal carries no pet data: the game takes pet data alone as success.
    r = Ok("pet_levelup", {{"petid", 3001}});
    EXPECT_EQ(r["failcode"], 1);
    EXPECT_FALSE(r.contains("petdata"));
    EXPECT_FALSE(Ok("pet_levelup", {{"petid", 9999}}).contains("petdata"));
    // A pet of level 0 with the pieces is summoned.
    r = Ok("pet_levelup", {{"petid", 3002}});
    EXPECT_EQ(r["petdata"]["lv_3002"], 1);
    EXPECT_EQ(r["totalGem"], gems - 200);
    EXPECT_EQ(Sql("SELECT value FROM owned WHERE kind = 'pet' AND item = 3002"), "1");

    // Every tenth pig click that earns points finds a piece of the next pet.
    Json last;
    for (int i = 0; i < 10; ++i)
        last = Ok("earnpoint", {{"pointtype", "pigclick"}});
    ASSERT_TRUE(last.contains("petdata")) << last.dump();
    EXPECT_EQ(last["petdata"]["piece_3001"], 3);
    EXPECT_EQ(Ok("pet_getlist")["petdata"]["piece_3001"], 3);
}

}  // namespace
