// The side-mode manager: the fighter lists and request texts of a stage battle, the raid costume
// text, the party skills' ticking, and the raid attack record filled from attack replies.

#include <set>
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "engine/Random.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tests/common/SideModeScene.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Record = Manager::cRaidPlayingData;
using Json = nlohmann::ordered_json;

// The fixture puts a manager component on an object of the records fixture's world and gives the
// mirror a default party, from which MakePlayerGD builds its fighter list.
class SideModeManager : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeShippedGameData());
        engine::Object* o = m_world->CreateObject("ParallelVuzezuzoManager");
        m_manager = o->AddComponent<Manager>();
        ASSERT_EQ(Manager::Instance, m_manager);
        sidemode::SetDefaultParty(*Net().EquipData());
    }
    // The manager is removed after each test because SetUp expects the next one it creates to be
    // the one in Instance.
    void TearDown() override { m_world->Destroy(m_manager->GetObject()); }
    Manager* m_manager = nullptr;
};

// Empty pieces are kept, and an empty text gives one empty piece rather than none. The size of the
// result is therefore always the number of separators plus one, which lets the tests check the
// exact shape of a text.
std::vector<std::string> split(const std::string& s, char c) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t next = s.find(c, pos);
        out.push_back(s.substr(pos, next == std::string::npos ? next : next - pos));
        if (next == std::string::npos) return out;
        pos = next + 1;
    }
}

// The expected levels follow 1 + glory / 10: glory 20 gives 3.00, 15 gives 2.50, and fighter 1004,
// whose glory is not set here, stays at 1.00. The pieces come in party slot order, not by id.
TEST_F(SideModeManager, TheStageListIsThePartyInSlotOrderWithItsLevelsAndHP) {
    GD().SetGloryLevel(1, 20);  // level 3
    GD().SetGloryLevel(2, 15);  // level 2.5
    m_manager->MakePlayerGD(7);
    EXPECT_EQ(m_manager->CurrentStage(), 7u);
    ASSERT_EQ(m_manager->ListPlayer().size(), 5u);
    const std::vector<std::string> pieces = split(m_manager->GetCharacterData_forstartpacket(), ' ');
    ASSERT_EQ(pieces.size(), 5u);
    EXPECT_EQ(pieces[0], "1_3.00");
    EXPECT_EQ(pieces[1], "1004_1.00");
    EXPECT_EQ(pieces[2], "2_2.50");
    // Only the id is checked for the last two slots, as a prefix; their levels are left open.
    EXPECT_EQ(pieces[3].rfind("4_", 0), 0u);
    EXPECT_EQ(pieces[4].rfind("1003_", 0), 0u);
    // The finish text carries the current HP instead, with two decimals.
    QJGameData_CharacterParallelPlayer* tank = m_manager->ListPlayer()[0];
    tank->ForceSetHP_Current(ZBBigDouble(12.5));
    EXPECT_EQ(split(m_manager->GetCharacterData_forfinishpacket(), ' ')[0], "1_12.50");
    // The raid list is every side-mode fighter, at raid scale.
    m_manager->MakeRaidPlayerGD();
    // The raid list replaces the five stage fighters instead of adding to them, so the sizes match
    // exactly.
    EXPECT_EQ(m_manager->ListPlayer().size(), GD().ListParallelPlayer().size());
    m_manager->ClearListPlayer();
    EXPECT_EQ(m_manager->GetCharacterData_forstartpacket(), "");
}

// Entry 13 is the level of pet 3005 and is sent for both kinds of raid. Entry 14 is pet 3006,
// which counts only in the player's own raid: its level 4 becomes 0 in the other text, but the
// entry stays, so both have 15.
TEST_F(SideModeManager, TheRaidCostumeTextCountsTheFightersBelowTheKingAndTheOwnRaidsPet) {
    Json pets = {{"petdata", {{"lv_3005", 2}, {"piece_3005", 0}, {"lv_3006", 4}, {"piece_3006", 0}}}};
    Net().SetPetData(&pets);
    const std::vector<std::string> mine = split(Manager::GetRaidCostumeString(true), '_');
    const std::vector<std::string> other = split(Manager::GetRaidCostumeString(false), '_');
    ASSERT_EQ(mine.size(), 15u);
    EXPECT_EQ(mine[13], "2");
    EXPECT_EQ(mine[14], "4");
    EXPECT_EQ(other[13], "2");
    EXPECT_EQ(other[14], "0");
    Json none = {{"petdata", Json::object()}};
    Net().SetPetData(&none);
    // A pet missing from the data is written as 0, not left out, which would shift the entries.
    EXPECT_EQ(split(Manager::GetRaidCostumeString(true), '_')[13], "0");
}

// Update is called by hand with the same half second before and after the switch to Play, so the
// mode is the only difference between the two results.
TEST_F(SideModeManager, PartySkillsTickOnlyWhileAStageBattlePlays) {
    m_manager->MakePlayerGD(1);
    QJGameData_CharacterParallelPlayer* tank = m_manager->ListPlayer()[0];
    tank->StartSkill();
    const float duration = tank->CurrentSkillDuration();
    // Needed for the last check: a duration already at zero could not get smaller.
    ASSERT_GT(duration, 0.0f);
    m_manager->Update(0.5f);  // in the lobby: nothing runs
    EXPECT_FLOAT_EQ(tank->CurrentSkillDuration(), duration);
    m_manager->SetMode(Manager::eParallelVuzezuzoMode::Play);
    m_manager->Update(0.5f);
    EXPECT_LT(tank->CurrentSkillDuration(), duration);
}

// Ids 1 to 9 map to entries 0 to 8, those from 1001 on continue at entry 9, and 3005 is entry 13.
// For example 1003 is 9 + 2 = 11, which holds 111. Ids in the gaps, and entries the list does not
// reach, give 0.
TEST(RaidOtherUser, CostumeEntriesByCharacter) {
    Record::cRaidOtherUser u;
    for (uint32_t i = 0; i < 14; ++i)
        u.m_aCostume.push_back(i + 100);
    struct Case {
        uint32_t id;
        uint32_t costume;
    };
    for (Case c :
         {Case{1, 100}, Case{9, 108}, Case{1001, 109}, Case{1003, 111}, Case{1004, 112}, Case{3005, 113},
          Case{3006, 0} /* past the end */, Case{1100, 0}, Case{0, 0}, Case{10, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(u.GetCostume(c.id), c.costume);
    }
}

// One record is filled four times in a row, so the later checks also show which fields a fill
// overwrites and which keep the previous attack's value. The order of the calls matters.
TEST(RaidPlayingData, FilledFromAttackRepliesWithAndWithoutTheirOptionalKeys) {
    // A fixed seed makes the random team assignment the same on each run.
    engine::Random random(7);
    Record rec;
    EXPECT_EQ(rec.m_lMaxHP, 100);
    EXPECT_EQ(rec.m_fTotalDamagePercent, 0.0f);
    Record::stAttackedRaid row = sidemode::BigRaidRow(1000, 800);
    row.lRaidID = 12;
    row.uiBGID = 3;
    row.uiMonsterID = 2002;
    row.lMyTotalPlayedCount = 2;
    row.lMyTotalDamage = 100;

    Json big = {{"success", true},
                {"damage", 150},
                {"newHP", 650},
                {"dollCount", 4},
                {"isDead", false},
                {"addedGem", 10},
                {"totalGem", 510},
                {"addedRaidToken", 1},
                {"totalRaidToken", 9},
                {"otherUsers", Json::array({{{"nickname", "A"}, {"doll_count", 2}, {"costume_data", "3_x_5"}},
                                            {{"nickname", "B"}},
                                            {{"nickname", "C"}, {"doll_count", 1}, {"costume_data", ""}},
                                            {{"nickname", "D"}, {"doll_count", 1}, {"costume_data", "1"}}})}};
    // The row holds the totals before this attack, and the fill adds the attack to them: 2 + 1 = 3
    // plays and 100 + 150 = 250 damage, which is 25 percent of the maximum of 1000.
    rec.Fill(Manager::eRaidType::RaidBig, row, big, true, random);
    EXPECT_EQ(rec.m_lRaidID, 12);
    EXPECT_EQ(rec.m_uiStageID, 3u);
    EXPECT_FALSE(rec.m_bIsMyRaidSmall);  // a big raid is nobody's own
    EXPECT_EQ(rec.m_lPlayCount, 3);
    EXPECT_EQ(rec.m_lTotalDamage, 250);
    EXPECT_FLOAT_EQ(rec.m_fTotalDamagePercent, 25.0f);
    EXPECT_EQ(rec.m_lNewHP, 650);
    EXPECT_EQ(rec.m_nDollCount, 4);
    EXPECT_TRUE(rec.m_bHaveTotalGem && rec.m_bHaveTotalRaidToken);
    EXPECT_EQ(rec.m_lTotalGem, 510);
    ASSERT_EQ(rec.m_aOtherUser.size(), 3u);  // at most three
    // A piece that is no number becomes 0 instead of being dropped, so the 5 stays at its own
    // index.
    EXPECT_EQ(rec.m_aOtherUser[0].m_aCostume, (std::vector<uint32_t>{3, 0, 5}));
    EXPECT_EQ(rec.m_aOtherUser[1].m_nDollCount, 0);  // no "doll_count": no costume read either
    EXPECT_TRUE(rec.m_aOtherUser[1].m_aCostume.empty());
    // The teams are drawn at random, so the test collects them in a set: three users with teams 1,
    // 2 and 3 means none is used twice.
    std::set<int32_t> teams;
    for (const auto& u : rec.m_aOtherUser)
        teams.insert(u.m_nTeam);
    EXPECT_EQ(teams, (std::set<int32_t>{1, 2, 3}));

    // A big reply without the optional keys: the row's HP stays, the token fields keep the last
    // attack's values, and no total is marked as sent.
    Json bare = {{"success", true}};
    rec.Fill(Manager::eRaidType::RaidBig, row, bare, false, random);
    EXPECT_EQ(rec.m_lDamage, 0);
    EXPECT_EQ(rec.m_lNewHP, 800);
    EXPECT_EQ(rec.m_lAddedRaidToken, 1);
    EXPECT_EQ(rec.m_lTotalGem, 0);
    EXPECT_FALSE(rec.m_bHaveTotalGem || rec.m_bHaveTotalRaidToken);
    EXPECT_TRUE(rec.m_aOtherUser.empty());

    // A small raid: its own-raid flag kept, its gem and token fields never written.
    rec.Fill(Manager::eRaidType::RaidSmall, row, big, true, random);
    // The same reply carries addedGem 10, yet the field stays at the 0 left by the bare reply
    // before it.
    EXPECT_TRUE(rec.m_bIsMyRaidSmall);
    EXPECT_EQ(rec.m_lAddedGem, 0);
    EXPECT_FALSE(rec.m_bHaveTotalGem);

    // A zero maximum HP gives an unbounded share, not a crash.
    row.lMaxHP = 0;
    // The damage is 250 again, now divided by 0. The check is written as "not below 1e30" so that
    // infinity passes.
    rec.Fill(Manager::eRaidType::RaidBig, row, big, false, random);
    EXPECT_FALSE(rec.m_fTotalDamagePercent < 1e30f);
}

}  // namespace
