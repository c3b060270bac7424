// The equipment mirror and the doll records on small doll tables: slots, collection bitmaps and
// stages, the multipliers, the side-mode stats, the sorts, the inventory changes, and the sweep rule.

#include <algorithm>
#include <numeric>
#include <random>

#include "MirrorFixture.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

// The factor of a stat of v percent, as the mirror makes it.
double F(int v) { return 1.0 + 0.01 * v; }

class EquipmentTest : public MirrorTest {
protected:
    // Uses the table for every later doll; returns the equipment mirror.
    QJNetwork_GameDataEquip& With(std::unique_ptr<QJDataTable_Doll> table) {
        m_table = std::move(table);
        Equip().SetDollTable(m_table.get());
        return Equip();
    }
    void Init(const std::string& dolls, const std::string& equip) {
        const Dict d = Json(("{\"slot_3_price\": 1, \"slot_4_price\": 2, \"slot_5_price\": 3, \"dolls\": [" +
                             dolls + "], \"equip\": {" + equip + "}}")
                                .c_str());
        Equip().InitializeEquip(d);
    }
    std::vector<uint64_t> Ids(const std::vector<QJNetwork_GameDataEquip::DollPtr>& list) {
        std::vector<uint64_t> out;
        for (const auto& d : list)
            out.push_back(d->ID());
        return out;
    }
    std::unique_ptr<QJDataTable_Doll> m_table;
};

// Ten normal dolls: 1-5 in collection stage 1, 6-10 in stage 2.
std::vector<std::string> TenDolls() {
    std::vector<std::string> rows;
    for (int id = 1; id <= 10; ++id)
        rows.push_back(std::to_string(id) + ",1," + std::to_string(id) + "," + (id <= 5 ? "1" : "2") +
                       ",0,10,ATK 10,P_ATK 5,PIGTAIL 5,all");
    return rows;
}

TEST_F(EquipmentTest, SlotsFromTheEquipDictionary) {
    With(MakeDollTable(TenDolls()));
    Init(R"("12_1", "7_2", "3_3", "4_4")", R"("c_1": 3, "d_1": "12_0_7", "c_2": 3, "d_2": "12_3_7_4")");
    const auto& e = Equip();
    // Character 2's four ids for three slots: three filled, the fourth refused. Doll 12 sits in
    // the slot the last key gave it.
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>{
                  "QJNetwork_GameDataEquip.makeEquips error : character_2 slotdata length error"});
    EXPECT_EQ(e.FindDoll(12)->EquippedCharacter(), 2u);
    EXPECT_EQ(e.FindDoll(7)->EquippedSlotIdx(), 2u);
    EXPECT_EQ((*e.FindSlots(2))[1]->ID(), 3u);
    EXPECT_EQ(e.FindDoll(4)->EquippedCharacter(), 0u);
    EXPECT_EQ(e.FindUnequippedDollsByDollID(4).size(), 1u);

    Log().Clear();
    Init(R"("12_1", "7_2")",
         R"("c_1": 3, "d_1": "12_x_99", "d_5": "12", "c_6": -2, "c_7": 1000000, "d_8": null)");
    EXPECT_EQ(Log().Errors(),
              (std::vector<std::string>{
                  "QJNetwork_GameDataEquip.makeEquips error : character_1 doll parse error - x",
                  "QJNetwork_GameDataEquip.makeEquips error : character_1 doll not found - 99",
                  "QJNetwork_GameDataEquip.makeEquips error : character_5 has no slots",
                  "QJNetwork_GameDataEquip.makeEquips error : character_6 slot count out of range - -2",
                  "QJNetwork_GameDataEquip.makeEquips error : character_7 slot count out of range - "
                  "1000000",
              }));
    EXPECT_EQ((*e.FindSlots(1))[0]->ID(), 12u);
    EXPECT_EQ((*e.FindSlots(1))[1], nullptr);
    EXPECT_EQ(e.FindSlots(6)->size(), 0u);
    EXPECT_EQ(e.FindSlots(7)->size(), 64u);

    // A change unequips the character's dolls first, then applies the new slots.
    Hooks().Take();
    Equip().ChangeEquipData(Json(R"({"c_1": 3, "d_1": "0_7_0", "result": true})"));
    EXPECT_EQ(e.FindDoll(12)->EquippedCharacter(), 0u);
    EXPECT_EQ(e.FindDoll(7)->EquippedSlotIdx(), 1u);
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"CalcAllCharactersAttackDamages", "SetTextAP", "OnSkillStatChanged",
                                        "OnStageDistChanged", "OnRealtyUi_CurrentSeasonChanged",
                                        "OnDollEquipChanged"}));
}

TEST_F(EquipmentTest, CollectionBitmaps) {
    With(MakeDollTable(TenDolls()));
    Init("", R"("collection": "3", "collection_s": "")");
    const auto& e = Equip();
    EXPECT_EQ(e.Collection(), "300");  // padded to the ten normal ids
    EXPECT_TRUE(e.HaveCollection(1));
    EXPECT_TRUE(e.HaveCollection(2));
    EXPECT_FALSE(e.HaveCollection(3));
    EXPECT_FALSE(e.HaveCollection(10001));
    EXPECT_FALSE(e.HaveCollection(0));
    Hooks().Take();
    Equip().AddDoll(50, 6, 0);
    EXPECT_EQ(e.Collection(), "320");
    EXPECT_TRUE(e.HaveCollection(6));
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"CalcAllCharactersAttackDamages", "SetTextAP", "OnSkillStatChanged",
                                        "OnStageDistChanged", "OnDollEquipChanged"}));
    Equip().AddDoll(51, 6, 0);
    EXPECT_EQ(e.Collection(), "320");
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"OnDollEquipChanged"});
    // Digits are read in either case; the client writes lower case.
    Init("", R"("collection": "A0F")");
    EXPECT_TRUE(e.HaveCollection(2));
    EXPECT_TRUE(e.HaveCollection(4));
    EXPECT_FALSE(e.HaveCollection(3));
    Equip().AddDoll(52, 5, 0);
    EXPECT_EQ(e.Collection(), "A1F");
    // Without a bitmap text no doll counts as newly collected.
    Init("", "");
    Equip().AddDoll(53, 1, 0);
    EXPECT_EQ(e.Collection(), "");
    EXPECT_FALSE(e.HaveCollection(1));
}

TEST_F(EquipmentTest, CollectionStagesAndTheirAttackMultiplier) {
    // 21 dolls of stage 1, 20 of stage 2, one of stage 3, one without a stage, nine specials.
    std::vector<std::string> rows;
    for (int id = 1; id <= 43; ++id) {
        const int slot = id <= 21 ? 1 : (id <= 41 ? 2 : (id == 42 ? 3 : 0));
        rows.push_back(std::to_string(id) + ",1,1," + std::to_string(slot) + ",0,10,none,none,none,all");
    }
    for (int id = 10001; id <= 10009; ++id)
        rows.push_back(std::to_string(id) + ",3,1,1,0,50,none,none,none,all");
    auto& e = With(MakeDollTable(rows));
    Init("", R"("collection": "", "collection_s": "")");
    EXPECT_EQ(e.Collection(), std::string(11, '0'));
    EXPECT_EQ(e.Collection_s(), "000");
    ASSERT_EQ(e.GetMaxCollectionStage(), 4u);
    EXPECT_EQ(e.GetCollectionStage_Max(0), 20u);
    EXPECT_EQ(e.GetCollectionStage_Max(3), 9u);
    uint64_t ulID = 1;
    for (uint32_t id = 1; id <= 20; ++id)
        e.AddDoll(ulID++, id, 0);
    EXPECT_TRUE(e.IsCollectionStageCompleted(0));
    EXPECT_EQ(e.StoryCollectionATK(), 4.0);
    e.AddDoll(ulID++, 21, 0);  // a 21st adds nothing to the count
    EXPECT_EQ(e.GetCollectionStage_Cur(0), 20u);
    for (uint32_t id = 22; id <= 41; ++id)
        e.AddDoll(ulID++, id, 0);
    EXPECT_EQ(e.GetCompletedCollectionStage(), 2u);
    EXPECT_EQ(e.StoryCollectionATK(), 16.0);
    e.AddDoll(ulID++, 43, 0);  // no stage
    EXPECT_EQ(e.GetCollectionStage_Cur(2), 0u);
    for (uint32_t id = 10001; id <= 10009; ++id)
        e.AddDoll(ulID++, id, 0);
    EXPECT_EQ(e.GetCollectionStage_Cur(3), 9u);
    EXPECT_EQ(e.StoryCollectionATK(), 64.0);
    // A new equipment reply recounts the same stages from the bitmaps.
    const std::string strBits = e.Collection(), strBitsS = e.Collection_s();
    Init("", "\"collection\": \"" + strBits + "\", \"collection_s\": \"" + strBitsS + "\"");
    EXPECT_EQ(e.GetCollectionStage_Cur(0), 20u);
    EXPECT_EQ(e.GetCollectionStage_Cur(1), 20u);
    EXPECT_EQ(e.GetCollectionStage_Cur(3), 9u);
    EXPECT_EQ(e.StoryCollectionATK(), 64.0);
}

TEST_F(EquipmentTest, StoryMultipliersAreProductsInTheReplysOrder) {
    auto& e =
        With(MakeDollTable({"1,1,1,1,0,10,ATK 1,none,none,all", "2,1,2,1,0,10,ATK 2;CD 10,none,none,all",
                            "3,1,3,1,0,10,ATK 3;gold 5,none,none,all", "4,5,4,1,0,10,orb 10,none,none,all",
                            "5,5,5,1,0,10,ATK 30,none,PIGTAIL 50,only_1101"}));
    Init(R"("1_1", "2_2", "3_3", "4_4_2", "5_5")",
         R"("c_1": 1, "d_1": "1", "c_2": 1, "d_2": "2", "c_3": 2, "d_3": "3_4", "c_1101": 1, "d_1101": "5")");
    const double dForward = (F(1) * F(2)) * F(3);
    EXPECT_EQ(e.StoryATK(), dForward);
    EXPECT_EQ(e.StoryCD(), F(10));
    EXPECT_EQ(e.StoryGold(), F(5));
    EXPECT_EQ(e.StoryOrb(), F(14));  // 10 at power 2: 10 + 20 / 5
    // The pig king's doll counts only its time-slip value.
    EXPECT_EQ(e.StoryPigtail(), 1.0 * (1.0 + 0.01 * 50));
    // The same dolls listed in the other order multiply in that order.
    Init(R"("1_1", "2_2", "3_3")", R"("c_3": 1, "d_3": "3", "c_2": 1, "d_2": "2", "c_1": 1, "d_1": "1")");
    const double dBackward = (F(3) * F(2)) * F(1);
    ASSERT_NE(dForward, dBackward);
    EXPECT_EQ(e.StoryATK(), dBackward);
    EXPECT_EQ(e.StoryPigtail(), 1.0);
}

TEST_F(EquipmentTest, ParallelStatsOfTheWornDolls) {
    auto& e =
        With(MakeDollTable({"1,1,1,1,0,10,none,P_HP 10;P_DEF 3,none,all",
                            "2,5,2,1,0,10,none,P_ATK 10;P_HPSTEAL 4;P_HPREGEN 2;P_LEVEL 1;ATK 9,none,all"}));
    Init(R"("1_1", "2_2_3", "3_1")", R"("c_1": 3, "d_1": "1_2_3")");
    auto s = e.GetParallelStats(1);
    EXPECT_EQ(s.uiHp, 20u);
    EXPECT_EQ(s.uiDef, 6u);
    EXPECT_EQ(s.uiAtk, 16u);  // 10 + 30 / 5
    EXPECT_EQ(s.uiHPSteal, 6u);
    EXPECT_EQ(s.uiHPRegen, 3u);
    EXPECT_EQ(s.uiLevel, 1u);  // 1 + 3 / 5
    // A doll in a slot that does not count itself as worn adds nothing.
    e.FindDoll(3)->OnEquipped(0, 0);
    EXPECT_EQ(e.GetParallelStats(1).uiHp, 10u);
    const auto none = e.GetParallelStats(9);
    EXPECT_EQ(none.uiHp + none.uiAtk + none.uiDef + none.uiHPSteal + none.uiHPRegen + none.uiLevel, 0u);
}

TEST_F(EquipmentTest, ASoldOrConsumedDollLeavesItsSlotAndTheSortedCopy) {
    auto& e = With(MakeDollTable({"1,1,1,1,0,10,ATK 10,P_ATK 5,none,all"}));
    Init(R"("1_1", "2_1")", R"("c_1": 2, "d_1": "1_2")");
    e.SortDolls(0);
    EXPECT_EQ(e.StoryATK(), F(10) * F(10));
    Hooks().Take();
    e.DeleteDoll(2);
    EXPECT_EQ(e.FindDoll(2), nullptr);
    EXPECT_EQ(Ids(e.ListSortedDolls()), std::vector<uint64_t>{1});
    EXPECT_EQ((*e.FindSlots(1))[1], nullptr);
    EXPECT_EQ(e.GetParallelStats(1).uiAtk, 5u);
    EXPECT_EQ(e.StoryATK(), F(10));
    EXPECT_EQ(Hooks().Take().back(), "OnDollEquipChanged");
    e.DeleteDoll(77);  // no such doll: nothing removed
    EXPECT_EQ(e.ListDolls().size(), 1u);
}

TEST_F(EquipmentTest, DollSortsAreATotalOrder) {
    // Story order: equip type, first story stat, grade and power descending, table id, unique id.
    // The rows mix dolls with and without stats, which a rule that compares stats only when both
    // have them cannot order consistently.
    auto& e = With(MakeDollTable({
        "1,4,1,1,0,10,ATK 10,P_ATK 5;P_DEF 1,none,all",
        "2,5,2,1,0,10,ATK 10,P_ATK 5,none,all",
        "3,5,3,1,0,10,none,none,none,all",
        "4,4,4,1,0,10,CD 10,P_HP 5;P_ATK 1,none,all",
        "5,6,5,1,0,10,gold 10,P_ATK 5;P_HP 1,none,all",
        "6,5,6,1,0,10,none,none,none,evolution",
        "7,5,7,1,0,10,ATK 1,P_ATK 1,none,only_1101",
    }));
    Init(R"("30_1", "10_1", "20_2_2", "21_2_4", "40_3", "50_4", "60_5", "70_6", "80_7", "11_2_4")", "");
    e.SortDolls(1);
    const std::vector<uint64_t> story = {40, 11, 21, 20, 10, 30, 50, 60, 80, 70};
    EXPECT_EQ(Ids(e.ListSortedDolls()), story);
    e.SortDolls(2);
    // Side-mode order: then the first side-mode stat, their number and the second one.
    const std::vector<uint64_t> parallel = {40, 50, 11, 21, 20, 60, 10, 30, 80, 70};
    EXPECT_EQ(Ids(e.ListSortedDolls()), parallel);
    e.SortDolls(0);
    EXPECT_EQ(Ids(e.ListSortedDolls()), (std::vector<uint64_t>{10, 11, 20, 21, 30, 40, 50, 60, 70, 80}));
    e.SortDolls(9);  // another value: the owned order
    EXPECT_EQ(Ids(e.ListSortedDolls()), Ids(e.ListDolls()));
    // Whatever order the dolls arrived in, the sorted copy is the same.
    std::vector<std::string> entries = {"30_1", "10_1", "20_2_2", "21_2_4", "40_3",
                                        "50_4", "60_5", "70_6",   "80_7",   "11_2_4"};
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(entries.begin(), entries.end(), rng);
        std::string dolls;
        for (const auto& s : entries)
            dolls += (dolls.empty() ? "\"" : ", \"") + s + "\"";
        Init(dolls, "");
        e.SortDolls(1);
        EXPECT_EQ(Ids(e.ListSortedDolls()), story);
        e.SortDolls(2);
        EXPECT_EQ(Ids(e.ListSortedDolls()), parallel);
    }
}

TEST_F(EquipmentTest, EvolutionPowerUpAndTheDollRecord) {
    With(MakeDollTable({
        "1,4,1,1,11,10,ATK 10,P_ATK 5,PIGTAIL 5,all",
        "2,4,2,1,12,10,CD 10,P_HP 5,PIGTAIL 5,all",
        "3,4,1,2,0,10,ATK 10,P_ATK 5,PIGTAIL 5,all",
        "4,5,4,1,14,100,ATK 10,P_ATK 12,PIGTAIL 50,all",
        "5,5,5,1,0,100,gold 20,P_HP 10,none,only_1101",
        "6,5,6,1,0,100,none,none,none,evolution",
        "7,4,7,1,0,5,none,none,none,evolution",
        "8,4,8,3,0,10,ATK 10,none,none,all",
        "10001,4,9,1,0,50,ATK 20,P_ATK 10,PIGTAIL 10,all",
    }));
    const QJDataTable_Doll* t = m_table.get();
    using Doll = QJNetwork_GameDataDoll;
    const Doll host(1, 1, 3, t);
    EXPECT_EQ(host.Power(), 0u);  // grade 4 keeps no power
    struct Case {
        uint64_t ulID;
        uint32_t uiDollID;
        int nKind;
    };
    const Case cases[] = {
        {1, 1, -1},      // the same doll
        {2, 4, -1},      // another grade
        {3, 6, -1},      // an evolution material of another grade
        {4, 7, 2},       // an evolution material
        {5, 1, 0},       // the same kind
        {6, 3, 1},       // the same face
        {7, 2, 1},       // the same collection stage, both normal
        {8, 10001, -1},  // the same stage, but a special doll
        {9, 8, -1},
    };
    for (const Case& c : cases) {
        const Doll mat(c.ulID, c.uiDollID, 0, t);
        EXPECT_EQ(host.GetEvolutionTypeBy(&mat), c.nKind) << c.uiDollID;
    }
    EXPECT_EQ(host.GetEvolutionTypeBy(nullptr), -1);
    const Doll noEvolve(10, 3, 0, t);
    const Doll same(11, 3, 0, t);
    EXPECT_EQ(noEvolve.GetEvolutionTypeBy(&same), -1);

    // Power-up: grade 5 of equip type all, below the number of price steps.
    const Dict prices =
        Json(R"({"evolve_normal": [], "evolve_forced": [], "evolve_bypig": [], "powerup_pig": [1, 2],
        "powerup_ds": [10, 20], "powerup_sell_ds": [7, 9]})");
    Net().SetDollEvolutionPrice(&prices);
    Doll five(20, 4, 1, t);
    EXPECT_EQ(five.GetStat_Story(0), 12u);  // 10 + 10 / 5
    EXPECT_EQ(five.GetStat_Parallel(0), 14u);
    EXPECT_EQ(five.GetStat_Parallel(5), 0u);
    EXPECT_EQ(five.GetStat_TimeSlip(), 50u);
    EXPECT_EQ(five.GetDollName(), "N4 +1");
    EXPECT_EQ(five.GetDollNameColored(), "N4 <color=#80A3F5FF>+1</color>");
    EXPECT_EQ(host.GetDollName(), "N1");
    EXPECT_EQ(five.GetSellCost(), 107u);
    EXPECT_TRUE(five.CanPowerUp());
    five.OnPowerUp();
    EXPECT_EQ(five.Power(), 2u);
    EXPECT_FALSE(five.CanPowerUp());
    five.OnPowerUp();
    EXPECT_EQ(five.Power(), 2u);
    EXPECT_EQ(five.GetSellCost(), 109u);
    EXPECT_FALSE(Doll(21, 5, 0, t).CanPowerUp());
    EXPECT_FALSE(Doll(22, 6, 0, t).CanPowerUp());
    // A level past the server's sell list is worth its last step, not memory past the end.
    five.SetPower(4);
    EXPECT_EQ(five.GetSellCost(), 109u);
    EXPECT_EQ(five.GetSellCost(), 109u);
    EXPECT_EQ(Log().CountErrors(), 1);
    // The server's largest extra price with the row's cost adds up past 32 bits.
    const Dict dear =
        Json(R"({"evolve_normal": [], "evolve_forced": [], "evolve_bypig": [], "powerup_pig": [1, 2],
        "powerup_ds": [10, 20], "powerup_sell_ds": [4294967295]})");
    Net().SetDollEvolutionPrice(&dear);
    five.SetPower(1);
    EXPECT_EQ(five.GetSellCost(), 4294967295ull + 100u);
    five.SetPower(4);
    // Evolving keeps the power, even into a row of grade 4.
    five.OnEvolved(8);
    EXPECT_EQ(five.Power(), 4u);
    EXPECT_EQ(five.DollID(), 8u);
    EXPECT_EQ(five.GetStat_Story(0), 18u);
    // A table id without a row answers neutrally.
    const Doll unknown(30, 999, 2, t);
    EXPECT_EQ(unknown.GetDollName(), "");
    EXPECT_EQ(unknown.GetSellCost(), 0u);
    EXPECT_EQ(unknown.GetStat_Story(0), 0u);
    EXPECT_EQ(unknown.GetEvolutionTypeBy(&host), -1);
    EXPECT_TRUE(Log().Contains("QJNetwork_GameDataDoll error : no doll table row for 999"));

    // Through the mirror: evolution collects the new kind, power-up raises the level, both
    // recompute the multipliers.
    auto& e = Equip();
    Init(R"("40_4_1", "41_1")", R"("c_2": 1, "d_2": "40", "collection": "0", "collection_s": "0")");
    EXPECT_EQ(e.StoryATK(), F(12));
    Hooks().Take();
    e.PowerUpDoll(40);
    EXPECT_EQ(e.FindDoll(40)->Power(), 2u);
    EXPECT_EQ(e.StoryATK(), F(14));
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"CalcAllCharactersAttackDamages", "SetTextAP", "OnSkillStatChanged",
                                        "OnStageDistChanged", "OnRealtyUi_CurrentSeasonChanged",
                                        "OnDollEquipChanged"}));
    e.EvolveDoll(41, 2);
    EXPECT_TRUE(e.HaveCollection(2));
    EXPECT_EQ(e.FindDoll(41)->DollID(), 2u);
}

TEST_F(MirrorTest, TheSweepRule) {
    struct Case {
        uint64_t ulBefore, ulCleared;
        uint32_t uiStage;
        bool bSweep;
    };
    const Case cases[] = {
        {5, 6, 10001, true},  {5, 5, 10001, false},    {0, 12, 12, true},
        {0, 11, 12, false},   {2, 13, 10002, true},    {2, 12, 10002, false},
        {0, 21, 10003, true}, {0, 1000, 10000, false},  // 10 x 10000 - 100009 wraps: never swept
    };
    for (const Case& c : cases) {
        Net().SetSweepStageBefore(c.ulBefore);
        Net().SetParallelDD_LastClearStageID(c.ulCleared);
        EXPECT_EQ(Net().CanSweepStage(c.uiStage), c.bSweep) << c.uiStage << " " << c.ulCleared;
    }
}

}  // namespace
