// Every player action and battle event that changes saved state marks the save parts that hold
// it, so the next upload carries the change. A new action added here cannot forget its mark.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/QJCharacter.h"
#include "battle/QJUnitMessages.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"

namespace {

using Daily = QJDataTable_Achievement_daily::eAchievementDailyType;

// Pairs a save part's label with the const member function that reports it as changed. The label
// is also the key that a row's expected marks are compared with, so both must be spelled alike.
struct Part {
    const char* name;
    bool (QJGameData::*changed)() const;
};
// A part absent from this table goes unnoticed twice: the clean check before a row passes over it,
// and no row can expect it.
const Part kParts[] = {
    {"ra", &QJGameData::IsChanged_ra},
    {"df", &QJGameData::IsChanged_df},
    {"md", &QJGameData::IsChanged_md},
    {"gp", &QJGameData::IsChanged_gp},
    {"a", &QJGameData::IsChanged_Achievement},
    {"ao", &QJGameData::IsChanged_AchievementOs},
    {"ad", &QJGameData::IsChanged_AchievementDaily},
    {"story", &QJGameData::IsChanged_Story},
    {"seal", &QJGameData::IsChanged_Seal},
    {"event", &QJGameData::IsChanged_Event},
    {"config", &QJGameData::IsChanged_Config},
};

// Asks each entry of kParts in table order and returns the labels of those that report a change;
// an empty result means nothing is marked.
std::vector<std::string> Marked(const QJGameData& gd) {
    std::vector<std::string> out;
    for (const Part& p : kParts)
        if ((gd.*p.changed)()) out.emplace_back(p.name);
    return out;
}

}  // namespace

TEST_F(BattleTest, EachActionAndEventMarksTheSavePartsItChanges) {
    StartScene();
    // The hit row takes the front of the monster list, which must not be empty.
    ASSERT_TRUE(StepUntil([&] { return !Dungeon().ListMonsters().empty(); }, 10.0f));
    GD().AddGold(ZBBigDouble(1.0e12));

    struct Row {
        const char* what;
        std::function<void()> act;
        // The least that must be marked; further marked parts do not fail the row.
        std::vector<std::string> marks;
    };
    const std::vector<Row> rows = {
        {"hire the second raider", [&] { GD().Hire_Raider(GD().GetRaiderGameData(2)); }, {"ra"}},
        {"level the first raider", [&] { GD().LevelUp_Raider(GD().GetRaiderGameData(1), 3); }, {"ra"}},
        // Every defender starts hired at level 1.
        {"level a defender", [&] { GD().LevelUp_Defender(GD().ListDefender().front().get(), 2); }, {"df"}},
        {"a hit that leaves a dungeon monster alive",
         [&] {
             // Looked up when the row runs, not when the table is built, since the rows before it
             // have already acted on the same game.
             QJCharacter* monster = Dungeon().ListMonsters().front();
             QJCharacter* raider = Dungeon().ListRaiders().front();
             const ZBBigDouble hp = monster->GetGameData()->GetHP_Current();
             // One point of damage: the two checks below prove that it landed and did not kill, so
             // the mark comes from a surviving monster's lost HP.
             monster->OnDamage(raider->Messages().Damage(ZBBigDouble(1.0), false, false));
             EXPECT_LT(monster->GetGameData()->GetHP_Current(), hp);
             EXPECT_TRUE(monster->CanFight());
         },
         {"md"}},
        {"the dungeon's next wave", [&] { GD().MakeMonsters_Dungeon(); }, {"md"}},
        {"a daily mission's progress below its target",
         [&] {
             for (const auto& a : GD().ListAchievementDaily()) {
                 const auto* row = a->GetCurrentTableData();
                 // With a target of 1 a single click would complete the mission; from 2 up, one
                 // click on a fresh mission leaves it short.
                 if (row != nullptr && row->m_ENUM_TYPE == Daily::click_pig && row->m_ARG > 1) {
                     GD().AddAchievementDailyProgress(Daily::click_pig);
                     EXPECT_EQ(a->GetAchievementState(),
                               QJGameData_Achievement_daily::eAchievementDailyState::NotCompleted);
                     return;
                 }
             }
             // Reached only if no mission matched, as the return above leaves the lambda.
             FAIL() << "no pig-click mission of more than one click today";
         },
         {"ad"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Without this, "ra" left by the hire would let the raider's level-up pass unmarked.
        GD().ResetSaveGameFlags(true);
        ASSERT_EQ(Marked(GD()), std::vector<std::string>{});
        r.act();
        const std::vector<std::string> marked = Marked(GD());
        for (const std::string& m : r.marks)
            EXPECT_NE(std::find(marked.begin(), marked.end(), m), marked.end())
                << "part " << m << " not marked";
    }
}
