// Every filler applied to a recorded reply of its command, with the typed fields and the defaults
// of what the reply leaves out.

#include <cmath>

#include "MirrorFixture.h"
#include "engine/World.h"
#include "network/QJNetwork_Crypto.h"

namespace {

using Dict = QJNetwork_Reply::Dict;

ZBDateTime At(const char* text) {
    ZBDateTime dt;
    EXPECT_TRUE(ZBDateTime::TryParse(text, dt)) << text;
    return dt;
}

TEST_F(MirrorTest, LoginReply) {
    QJNetwork_Reply::SetDebugLogging(true);
    const Dict reply = Reply("login");
    Net().SetLoginData(reply);
    EXPECT_EQ(Net().session(), "SESSION-4f1c2e9a");
    EXPECT_EQ(Net().uaid(), 9223372036854775809ull);
    EXPECT_TRUE(Net().Connected_GameCenter());
    EXPECT_FALSE(Net().Connected_FaceBook());
    EXPECT_TRUE(Net().CanShowCoupon());
    EXPECT_EQ(Net().HelpAddress(), "help@pigland.example");
    EXPECT_TRUE(QJNetwork_Crypto::GetOrCreate().HaveSecretKey());
    EXPECT_EQ(engine::World::Current()->GetPreferences().GetString("guestID"), "guest-7f3a");
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"Ads true"});
    // The debug dump shows the reply but never the session or the key.
    EXPECT_TRUE(Log().Contains("ua_id : 9223372036854775809"));
    for (const auto& e : Log().Entries()) {
        EXPECT_EQ(e.message.find("SESSION-4f1c2e9a"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("MDEyMzQ1Njc4OWFiY2RlZg=="), std::string::npos) << e.message;
    }
    EXPECT_EQ(Log().CountErrors(), 0);

    // A later login without the optional keys: no account id, flags off, the help address kept.
    Net().SetLoginData(Json(R"({"session": "S2", "secretKey": "MDEyMzQ1Njc4OWFiY2RlZg=="})"));
    EXPECT_EQ(Net().session(), "S2");
    EXPECT_EQ(Net().uaid(), 0u);
    EXPECT_FALSE(Net().Connected_GameCenter());
    EXPECT_FALSE(Net().CanShowCoupon());
    EXPECT_EQ(Net().HelpAddress(), "help@pigland.example");
}

TEST_F(MirrorTest, GameDataReply) {
    EXPECT_EQ(Net().HelpAddress(), "support@pigland.example");  // the text table's, at wake
    const ZBDateTime dtLocal = ZBDateTime::Now();
    const Dict reply = Reply("getgamedata");
    Net().SetGameData(&reply);
    EXPECT_EQ(Net().gem(), 12345u);
    EXPECT_EQ(Net().pignose(), 77u);
    EXPECT_EQ(Net().piglandcount(), 5000000000u);
    EXPECT_EQ(Net().gop_10101(), 3u);
    EXPECT_EQ(Net().gop_10103(), 2u);  // the low 32 bits
    EXPECT_EQ(Net().gop_10104(), 1u);
    EXPECT_EQ(Net().attendanceCount(), 12u);
    EXPECT_FALSE(Net().canAttendance());
    EXPECT_EQ(Net().ServerNow(), At("2026-12-27 23:59:58"));
    EXPECT_EQ(Net().ServerTomorrow(), At("2026-12-28 00:00:00"));
    EXPECT_EQ(Net().GetTimeSpanUntilTomorrow().Ticks(), 2 * ZBTimeSpan::TicksPerSecond);
    EXPECT_EQ(Net().ads1_remainseconds(), 120);
    EXPECT_EQ(Net().ads2_remainseconds(), -5);
    EXPECT_EQ(Net().DateTime_ads1(), dtLocal.AddSeconds(120));
    EXPECT_EQ(Net().DateTime_ads2(), dtLocal.AddSeconds(-5));
    // Full 1,000 s ahead with a step of 600 and a maximum of 5: 3 crystals, 400 s to the next.
    EXPECT_EQ(Net().crystalMax(), 5u);
    EXPECT_EQ(Net().CrystalStepSeconds(), 600u);
    EXPECT_EQ(Net().crystal(), 3u);
    EXPECT_EQ(Net().crystalRemainSeconds(), 400u);
    EXPECT_FALSE(Net().IsMaxCrystal());
    EXPECT_FLOAT_EQ(Net().GetCrystalRemainRatio(), 400.0f / 600.0f);
    EXPECT_EQ(Net().costumes(), (std::vector<uint32_t>{12, 11001, 1}));
    // The bless-of-pig switch is off in the shipped configuration.
    EXPECT_TRUE(Net().blessofpigitems().empty());
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"OnGemChanged", "OnPignoseChanged", "CheckChallgengeMenuNew",
                                        "Castle_Crystal_SetValues"}));
    EXPECT_EQ(Log().CountErrors(), 0);

    // A second reply replaces the lists; a value of the wrong type keeps the old one and says so once.
    const Dict second = Json(R"({"gamedata": {"gem": "lots", "pignose": 1, "piglandcount": 2, "gop_10101": 0,
        "gop_10102": 0, "gop_10103": 0, "gop_10104": 0, "attendanceCount": 1, "canAttendance": true,
        "now": "2026-12-27T23:59:59", "ads1_remainseconds": 0, "ads2_remainseconds": 0,
        "crystalfullDateTime": "2026-12-27T23:59:59", "crystalmax": 5, "crystalstepseconds": 600},
        "costumes": [7]})");
    Net().SetGameData(&second);
    Net().SetGameData(&second);
    EXPECT_EQ(Net().gem(), 12345u);
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>{"QJNetwork_Reply error : [gem] is string, expected integer"});
    EXPECT_EQ(Net().costumes(), std::vector<uint32_t>{7});
    EXPECT_EQ(Net().crystal(), 5u);

    // Without "gamedata" only the top-level lists apply.
    Log().Clear();
    const Dict bare = Json(R"({"costumes": [3, 4]})");
    Net().SetGameData(&bare);
    EXPECT_EQ(Log().Errors(), std::vector<std::string>{"SetGameData Error : could not found [gamedata]"});
    EXPECT_EQ(Net().costumes(), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(Net().pignose(), 1u);
    Net().SetGameData(nullptr);  // an absent reply changes nothing
    EXPECT_EQ(Net().costumes(), (std::vector<uint32_t>{3, 4}));
}

TEST_F(MirrorTest, PointDataReplies) {
    const Dict reply = Reply("getpointdata");
    Net().ApplyPointDataReply(true, &reply);
    EXPECT_TRUE(Net().HaveNickname());
    EXPECT_EQ(Net().Nickname(), "Piggy");
    EXPECT_EQ(Net().rireruravTravelPoint(), 1200u);
    EXPECT_EQ(Net().rireruravTravelPointToday(), 40u);
    EXPECT_EQ(Net().rireruravTravelPointToday_n(1), 10u);
    EXPECT_EQ(Net().rireruravTravelPointToday_n(2), 11u);
    EXPECT_EQ(Net().rireruravTravelPointToday_n(3), 12u);
    EXPECT_EQ(Net().rireruravTravelPointToday_n(4), 7u);
    EXPECT_EQ(Net().rireruravTravelPointWeekly(), 300u);
    EXPECT_EQ(Net().rireruravTravelPointMonthly(), 900u);
    EXPECT_EQ(Net().rireruravTravelPointToday_max(), 200u);
    EXPECT_EQ(Net().GetRireruravTravelPointToday_max(), 200u);

    // A request that failed says nothing about the player: the counts and the nickname stay.
    Net().ApplyPointDataReply(false, nullptr);
    EXPECT_TRUE(Net().HaveNickname());
    EXPECT_EQ(Net().rireruravTravelPoint(), 1200u);
    // A read reply without point data is a player without a nickname yet; the cap stays.
    const Dict none = Json(R"({"result": false})");
    Net().ApplyPointDataReply(true, &none);
    EXPECT_FALSE(Net().HaveNickname());
    EXPECT_EQ(Net().rireruravTravelPoint(), 0u);
    EXPECT_EQ(Net().rireruravTravelPointToday_max(), 200u);

    // A new nickname: the cap from the reply, the other counts as cleared.
    Hooks().Take();
    const Dict made = Reply("makenewpointdata");
    Net().ApplyNewPointDataReply(true, &made);
    EXPECT_TRUE(Net().HaveNickname());
    EXPECT_EQ(Net().Nickname(), "NewPig");
    EXPECT_EQ(Net().rireruravTravelPointToday_max(), 250u);
    EXPECT_EQ(Net().rireruravTravelPointToday(), 0u);
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"TravelPoint_Set"});
    const Dict refused = Json(R"({"errno": 3})");
    Net().ApplyNewPointDataReply(true, &refused);
    EXPECT_FALSE(Net().HaveNickname());
    EXPECT_EQ(Log().CountErrors(), 0);
}

TEST_F(MirrorTest, EarnedPointsReply) {
    const Dict points = Reply("getpointdata");
    Net().SetPointData(&points["pointData"]);
    Hooks().Take();
    const Dict reply = Reply("earnpoint");
    // Without the battle HUD the added points wait for the battle screen to announce them.
    Net().EarnPoint(&reply["earnPointData"]);
    EXPECT_EQ(Net().Nickname(), "Piggy");  // no "nickname": kept
    EXPECT_EQ(Net().rireruravTravelPoint(), 1210u);
    EXPECT_EQ(Net().rireruravTravelPointToday(), 50u);
    EXPECT_EQ(Net().rireruravTravelPointToday_n(1), 20u);
    EXPECT_EQ(Net().rireruravTravelPointWeekly(), 310u);
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"KeepStartNotifyAddPoint 10", "PointView_OnPointChanged",
                                        "CheckCurrentIsInEvent"}));
    Hooks().hud = true;
    Net().EarnPoint(&reply["earnPointData"]);
    EXPECT_EQ(Hooks().Take()[0], "TravelPoint_Add 10");
    EXPECT_EQ(Log().CountErrors(), 0);
}

TEST_F(MirrorTest, CrystalReply) {
    Hooks().hud = true;
    Hooks().mode = eGameMode::ParallelVuzezuzo;
    const Dict reply = Reply("usecrystal");
    Net().SetCrystal(&reply["crystal"]);
    EXPECT_EQ(Net().ServerNow(), At("2026-12-28 10:00:00"));
    EXPECT_EQ(Net().crystalFullTime(), At("2026-12-28 10:50:00"));
    // 3,000 s to full with 5 x 600 s: none left, a whole step to the next.
    EXPECT_EQ(Net().crystal(), 0u);
    EXPECT_EQ(Net().crystalRemainSeconds(), 600u);
    EXPECT_EQ(Hooks().Take(), std::vector<std::string>{"Parallel_SetCrystalValues"});
    Net().EarnPoint(&reply["earnPointData"]);
    EXPECT_EQ(Net().Nickname(), "Piggy2");
    EXPECT_EQ(Net().rireruravTravelPointToday_n(2), 16u);
    // "pointtoday_added" 0: the panel redraws without the "+n" pop-up.
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"TravelPoint_SetNinkname", "TravelPoint_Set",
                                        "PointView_OnPointChanged", "CheckCurrentIsInEvent"}));
}

TEST_F(MirrorTest, SideModeDataReply) {
    const Dict reply = Reply("getparalleldata");
    Net().ApplyParallelDataReply(&reply);
    EXPECT_EQ(Net().StartDS(), 50u);
    EXPECT_EQ(Net().SweepStageBefore(), 5u);
    EXPECT_EQ(Net().MondatClearStageMinus(), 20u);  // absent
    ASSERT_EQ(Net().ArraySpecialTime().size(), 2u);
    EXPECT_EQ(Net().ArraySpecialTime()[1].m_lHour, 20);
    EXPECT_EQ(Net().ArraySpecialTime()[1].m_lDuration, 1);
    EXPECT_EQ(Net().InvaderReward(), (std::vector<uint64_t>{100, 200, 300, 400, 500}));
    EXPECT_EQ(Net().InvaderRewardDS(), (std::vector<uint64_t>(5, 0)));  // absent: zeros
    EXPECT_EQ(Net().DollEvolutionPrice_normal(), (std::vector<uint64_t>{10, 20}));
    EXPECT_EQ(Net().DollEvolutionPrice_forced(), std::vector<uint64_t>{30});
    EXPECT_EQ(Net().DollEvolutionPrice_bypig(), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(Net().DollPowerUp_pig(), (std::vector<uint64_t>{1, 1, 2}));
    EXPECT_EQ(Net().DollPowerUp_ds(), (std::vector<uint64_t>{50, 60, 70}));
    EXPECT_EQ(Net().DollPowerUp_sell_ds(), (std::vector<uint32_t>{100, 300, 600, 1000, 1500}));
    EXPECT_EQ(Net().DollChange_ds(), (std::vector<uint64_t>{20, 100, 200, 400, 600}));
    EXPECT_EQ(Net().MaxDollCount(), 300);
    EXPECT_EQ(Net().InvaderLevel(), 7u);
    EXPECT_EQ(Net().InvaderLevel_LastWeek(), 0u);
    EXPECT_EQ(Net().InvaderGrade(), 2u);
    EXPECT_EQ(Net().Parallel_NeedDS4Play(), 80u);
    EXPECT_EQ(Net().ParallelDD_LastClearStageID(), 21u);
    EXPECT_EQ(Net().ParallelDD_HighStage(), 30u);
    EXPECT_EQ(Net().ParallelDD_DollMileage(), 15u);
    EXPECT_TRUE(Net().HaveReward());
    EXPECT_EQ(Net().RewardRank(), 3u);
    EXPECT_EQ(Net().RewardGrade(), 1u);
    EXPECT_FALSE(Net().IsInEventNow());
    EXPECT_EQ(Hooks().Take(), (std::vector<std::string>{
                                  "TravelPoint_SetInvaderLevel", "Invaders_OnMyInvaderLevelChanged",
                                  "CalcAllCharactersAttackDamages", "SetTextAP", "OnInvaderLevelChanged",
                                  "OnSkillStatChanged", "CheckCurrentIsInEvent"}));
    EXPECT_EQ(Log().CountErrors(), 0);

    // Prices with one power-up list only, and without a doll cap: built-in lists and 500.
    const Dict prices =
        Json(R"({"evolve_normal": [], "evolve_forced": [], "evolve_bypig": [], "powerup_pig": [9]})");
    Net().SetDollEvolutionPrice(&prices);
    EXPECT_EQ(Net().DollPowerUp_pig(), (std::vector<uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Net().DollPowerUp_ds(), (std::vector<uint64_t>{100, 200, 300, 400, 500}));
    EXPECT_EQ(Net().MaxDollCount(), 500);
    // Side-mode state without "haveReward" keeps the waiting reward.
    const Dict later =
        Json(R"({"invaderlevel": 8, "invadergrade": 1, "needds4play": 90, "lastclearstage_id": 22,
        "highstage": 31, "dollmileage": 16, "invaderlevel_lastweek": 4})");
    Net().SetParallelData(&later);
    EXPECT_TRUE(Net().HaveReward());
    EXPECT_EQ(Net().RewardRank(), 3u);
    EXPECT_EQ(Net().InvaderLevel_LastWeek(), 4u);
    // A refused reply applies nothing.
    const Dict refused = Json(R"({"result": false, "startDS": 1})");
    Net().ApplyParallelDataReply(&refused);
    EXPECT_EQ(Net().StartDS(), 50u);
}

TEST_F(MirrorTest, EquipmentReply) {
    const Dict reply = Reply("getequipdata2");
    Net().SetEquipData(&reply);
    QJNetwork_GameDataEquip& e = Equip();
    // Ids above 2^32 and 2^63 arrive unchanged; "bad_1" and a number are skipped; a power that
    // does not parse is 0, and only grade-5 dolls keep theirs.
    ASSERT_EQ(e.ListDolls().size(), 7u);
    const uint64_t ulAbove32 = 4294967297ull;
    const uint64_t ulAbove63 = 9223372036854775809ull;
    const uint64_t ulMax = 18446744073709551615ull;
    ASSERT_NE(e.FindDoll(ulAbove32), nullptr);
    ASSERT_NE(e.FindDoll(ulAbove63), nullptr);
    ASSERT_NE(e.FindDoll(ulMax), nullptr);
    EXPECT_EQ(e.FindDoll(ulAbove32)->DollID(), 10001u);
    EXPECT_EQ(e.FindDoll(ulAbove63)->Power(), 3u);
    EXPECT_EQ(e.FindDoll(ulMax)->Power(), 0u);
    EXPECT_EQ(e.FindDoll(31)->Power(), 4u);
    EXPECT_EQ(e.FindDoll(40)->Power(), 0u);
    EXPECT_EQ(Log().Errors(),
              std::vector<std::string>({"QJNetwork_GameDataEquip.InitializeEquip error : doll parse "
                                        "error - bad_1",
                                        "QJNetwork_GameDataEquip.InitializeEquip error : a doll is not "
                                        "text"}));

    // Slots: "12_0_7" fills slots 0 and 2 of character 1.
    const auto* s1 = e.FindSlots(1);
    ASSERT_NE(s1, nullptr);
    ASSERT_EQ(s1->size(), 3u);
    EXPECT_EQ((*s1)[0]->ID(), 12u);
    EXPECT_EQ((*s1)[1], nullptr);
    EXPECT_EQ((*s1)[2]->ID(), 7u);
    EXPECT_EQ(e.FindDoll(7)->EquippedCharacter(), 1u);
    EXPECT_EQ(e.FindDoll(7)->EquippedSlotIdx(), 2u);
    EXPECT_EQ((*e.FindSlots(2))[1]->ID(), ulMax);
    EXPECT_EQ(e.FindDoll(ulMax)->EquippedCharacter(), 2u);
    EXPECT_EQ(e.FindDoll(ulAbove63)->EquippedCharacter(), 4u);
    EXPECT_EQ(e.FindDoll(40)->EquippedCharacter(), 0u);
    EXPECT_EQ(e.DictEquipSlot().size(), 4u);

    // The collection "3" padded to the table's 21 normal ids; the special one to its ten.
    EXPECT_EQ(e.Collection(), "300000");
    EXPECT_EQ(e.Collection_s(), "000");
    EXPECT_TRUE(e.HaveCollection(1));
    EXPECT_TRUE(e.HaveCollection(2));
    EXPECT_FALSE(e.HaveCollection(3));
    EXPECT_EQ(e.GetMaxCollectionStage(), 3u);
    EXPECT_EQ(e.GetCollectionStage_Cur(0), 2u);
    EXPECT_EQ(e.GetCollectionStage_Max(0), 20u);
    EXPECT_EQ(e.GetCollectionStage_Max(2), 9u);
    EXPECT_EQ(e.GetCompletedCollectionStage(), 0u);
    EXPECT_EQ(e.StoryCollectionATK(), 1.0);

    // The worn dolls' multipliers, as products in the order the reply listed the characters:
    // character 1 (ATK 10, ATK 20), 2 (ATK 20, ATK 10), 4 (ATK 50 at power 3 = 80); the pig king's
    // doll counts only its time-slip value.
    double dATK = 1.0;
    for (double f : {1.1, 1.2, 1.2, 1.1, 1.8})
        dATK *= f;
    EXPECT_EQ(e.StoryATK(), dATK);
    EXPECT_EQ(e.StoryCD(), 1.0);
    EXPECT_EQ(e.StoryGold(), 1.0);
    EXPECT_DOUBLE_EQ(e.StoryPigtail(), 1.2);

    EXPECT_EQ(e.slot3Price(), 100u);
    EXPECT_EQ(e.GetDedudavudoForAddSlot(3), 300u);
    EXPECT_EQ(e.GetDedudavudoForAddSlot(4), 9000000000u);
    EXPECT_EQ(e.GetDedudavudoForAddSlot(1), 0u);
    EXPECT_EQ(e.GetDedudavudoForAddSlot(5), 0u);
    EXPECT_EQ(e.ArrayParty(), (std::array<uint32_t, 5>{1, 1004, 2, 4, 1003}));
    EXPECT_EQ(e.GetPartyChangedString(), "1004 2 4");

    const auto p1 = e.GetParallelStats(1);
    EXPECT_EQ(p1.uiAtk, 15u);                     // 5 + 10
    EXPECT_EQ(e.GetParallelStats(4).uiAtk, 32u);  // 20 + 20 x 3 / 5
    const auto p3 = e.GetParallelStats(3);
    EXPECT_EQ(p3.uiHp + p3.uiAtk + p3.uiDef + p3.uiHPSteal + p3.uiHPRegen + p3.uiLevel, 0u);
}

TEST_F(MirrorTest, RaidDataReply) {
    const Dict reply = Reply("getraiddata");
    Net().SetRaidData(&reply["raidData"]);
    EXPECT_EQ(Net().raidtoken(), 3u);
    EXPECT_EQ(Net().pigcoin(), 120u);
    EXPECT_EQ(Net().stticket(), 2u);
    EXPECT_EQ(Net().utticket(), 1u);
    EXPECT_EQ(Net().crackpiece_lv(), 4u);
    EXPECT_EQ(Net().crackpiece_today(), 6u);
    EXPECT_EQ(Net().crackpiece_max_perday(), 30u);
    EXPECT_EQ(Net().CheckMacroPos_Count(), 7u);
    EXPECT_EQ(Net().CheckMacroPos_HistoryCount(), 40u);
    auto rules = [&] {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const auto& r : Net().ListCheckMacroTimeConfig())
            out.emplace_back(r.CheckTime, r.CheckMinute);
        return out;
    };
    using Rules = std::vector<std::pair<uint32_t, uint32_t>>;
    EXPECT_EQ(rules(), (Rules{{25, 5}, {70, 20}}));
    Net().SetRaidData(&reply["raidData"]);  // twice: no duplicates
    EXPECT_EQ(rules(), (Rules{{25, 5}, {70, 20}}));
    EXPECT_EQ(Hooks().Count("SetTextPigcoin"), 2);

    const Rules builtIn = {{20, 5}, {35, 10}, {60, 20}, {90, 30}, {160, 60}};
    const Dict empty =
        Json(R"({"raidtoken": 1, "pigcoin": 1, "stticket": 0, "utticket": 0, "crackpiece_lv": 0,
        "crackpiece_today": 0, "crackpiece_max_perday": 0,
        "checkmacroconfig": {"checkMacroPos_Count": 9, "checkMacroPos_HistoryCount": 8, "listCheckMacroTime": []}})");
    Net().SetRaidData(&empty);
    EXPECT_EQ(Net().CheckMacroPos_Count(), 9u);
    EXPECT_EQ(rules(), builtIn);
    Dict none = empty;
    none.erase("checkmacroconfig");
    Net().SetRaidData(&none);
    EXPECT_EQ(Net().CheckMacroPos_Count(), 5u);
    EXPECT_EQ(Net().CheckMacroPos_HistoryCount(), 50u);
    EXPECT_EQ(rules(), builtIn);
    EXPECT_EQ(Log().CountErrors(), 0);
}

TEST_F(MirrorTest, RaidRewardListReply) {
    const Dict reply = Reply("getraidrewardlist");
    Net().SetRaidRewardData(&reply["reward"]);
    Net().SetRaidDollDamageData(&reply["doll_damage"]);
    ASSERT_EQ(Net().DictRaidRewards().size(), 2u);
    const auto* rows = Net().FindRaidRewards(1);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].rankTo, 1);
    EXPECT_EQ((*rows)[0].pignose, 100);
    EXPECT_EQ((*rows)[0].pigcoin, 0);
    EXPECT_EQ((*rows)[0].doll_id, 10001);
    EXPECT_EQ((*rows)[0].doll_amount, 1);
    EXPECT_EQ((*rows)[1].rankTo, 10);
    EXPECT_EQ((*rows)[1].pigcoin, 50);
    EXPECT_EQ((*rows)[1].pignose, 30);  // the later "pn" of the row
    EXPECT_EQ((*rows)[1].doll_id, 0);
    ASSERT_NE(Net().FindRaidRewards(9000000000), nullptr);
    EXPECT_TRUE(Net().FindRaidRewards(9000000000)->empty());
    EXPECT_EQ(Net().RaidDollDamages(), (std::vector<int64_t>{100, 250, -1}));
    // A second list replaces the first.
    const Dict second = Json(R"([{"id": 5, "rankreward": [{"rank": 3, "reward": []}]}])");
    Net().SetRaidRewardData(&second);
    EXPECT_EQ(Net().FindRaidRewards(1), nullptr);
    ASSERT_NE(Net().FindRaidRewards(5), nullptr);
    const Dict damages = Json("[7]");
    Net().SetRaidDollDamageData(&damages);
    EXPECT_EQ(Net().RaidDollDamages(), std::vector<int64_t>{7});
    Net().SetRaidRewardData(nullptr);
    EXPECT_NE(Net().FindRaidRewards(5), nullptr);
    EXPECT_EQ(Log().CountErrors(), 0);
}

TEST_F(MirrorTest, PetListReply) {
    const Dict reply = Reply("pet_getlist");
    Net().SetPetData(&reply);
    EXPECT_EQ(Net().GetPetLevel(3003), 3u);
    EXPECT_EQ(Net().GetPetPiece(3003), 5u);
    EXPECT_EQ(Net().GetPetLevel(3004), 0u);  // owned at level 0: pieces readable, no bonus
    EXPECT_EQ(Net().GetPetPiece(3004), 9u);
    EXPECT_EQ(Net().GetPetLevel(3002), 0u);  // no pieces key: not owned
    EXPECT_EQ(Net().DictPetData().size(), 4u);
    EXPECT_EQ(Net().DictPetData()[0].first, 3003u);  // the reply's order
    // ATK pet (1.05, 1.1) at level 3; gold pet at level 2; raid-attack pet (A 1) at level 2.
    const double a = 1.05f, b = 1.1f;
    EXPECT_EQ(Net().PetATK(), a * std::pow(b, 2.0));
    EXPECT_EQ(Net().PetGold(), a * std::pow(b, 1.0));
    EXPECT_EQ(Net().PetOrb(), 1.0);
    EXPECT_EQ(Net().PetPigTail(), 1.0);
    EXPECT_EQ(Net().PetRaidAttackAdd(), 2u);
    EXPECT_EQ(Net().PetLevelup_piece(), 12u);
    EXPECT_EQ(Net().PetLevelup_ds(), 150u);
    // Without "petlevelup" the prices stay; without "petdata" no pets and neutral bonuses.
    const Dict nothing = Json("{}");
    Net().SetPetData(&nothing);
    EXPECT_EQ(Net().PetLevelup_ds(), 150u);
    EXPECT_TRUE(Net().DictPetData().empty());
    EXPECT_EQ(Net().PetATK(), 1.0);
    EXPECT_EQ(Net().PetRaidAttackAdd(), 0u);
    EXPECT_EQ(Log().CountErrors(), 0);
}

}  // namespace

namespace {

// The setters that take one value of a reply ("totalGem", "attendanceCount", ...).
TEST_F(MirrorTest, ReplyValueSetters) {
    Net().SetTotalGem(Json("18446744073709551615"));
    EXPECT_EQ(Net().gem(), 18446744073709551615ull);
    Net().SetTotalPignose(Json("-1"));  // a negative count keeps its 64 bits
    EXPECT_EQ(Net().pignose(), 18446744073709551615ull);
    Net().SetZezorovCount(Json("42"));
    EXPECT_EQ(Net().piglandcount(), 42u);
    Net().Set_attendanceCount(Json("4294967301"));
    EXPECT_EQ(Net().attendanceCount(), 5u);
    Net().Set_attendanceDateTime(Json("true"));
    EXPECT_TRUE(Net().canAttendance());
    const ZBDateTime dtLocal = ZBDateTime::Now();
    Net().Set_ads1_remainseconds(Json("90"));
    EXPECT_EQ(Net().DateTime_ads1(), dtLocal.AddSeconds(90));
    Net().SetPigCoin(7);
    Net().SetRaidToken(-2);
    EXPECT_EQ(Net().raidtoken(), 18446744073709551614ull);
    EXPECT_EQ(Hooks().Take(),
              (std::vector<std::string>{"OnGemChanged", "OnPignoseChanged", "CheckChallgengeMenuNew",
                                        "SetTextPigcoin", "SetTextRaidtoken"}));
    // A value of another type keeps the old one, refreshes nothing and is said once.
    for (int i = 0; i < 3; ++i) {
        Net().SetTotalGem(Json(R"("12")"));
        Net().Set_attendanceDateTime(Json("1"));
    }
    EXPECT_EQ(Net().gem(), 18446744073709551615ull);
    EXPECT_TRUE(Net().canAttendance());
    EXPECT_TRUE(Hooks().Take().empty());
    EXPECT_EQ(Log().Errors(),
              (std::vector<std::string>{"SetTotalGem error : the value is not an integer",
                                        "Set_attendanceDateTime error : the value is not a boolean"}));
}

}  // namespace
