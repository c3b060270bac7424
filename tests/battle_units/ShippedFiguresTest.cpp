// Every fighter, monster and pet the shipped tables name has its unit template and skeleton, with
// the animations and the "Attack" event the units play and a visible change per costume.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/QJCharacter.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace {

// The named columns of a shipped table (three header lines: counts, types, names).
std::vector<std::vector<std::string>> Column(const std::string& table, std::vector<std::string> names) {
    // A table that cannot be opened gives no rows and no error here; the count of figures at the
    // end of the test is what notices.
    std::ifstream in(engine::TestDriver::DefaultDataDir() + "/table/" + table + ".csv");
    std::string line;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> index;
    for (int n = 0; std::getline(in, line); ++n) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, ',');)
            cells.push_back(c);
        if (n < 2) continue;
        if (n == 2) {
            // Indices follow the order of the wanted names and not that of the file, so row[0]
            // belongs to the first name. A name the header lacks adds no index and the later ones
            // move up; the test reads row[1] and row[2] for pets alone.
            for (const std::string& want : names)
                for (size_t i = 0; i < cells.size(); ++i)
                    if (cells[i] == want) index.push_back(static_cast<int>(i));
            continue;
        }
        std::vector<std::string> row;
        // getline yields nothing for an empty last cell: "a,b," splits into two cells, so index 2
        // lies past the end and is read as an empty string.
        for (int i : index)
            row.push_back(i < static_cast<int>(cells.size()) ? cells[i] : "");
        rows.push_back(row);
    }
    return rows;
}

// One family of figures: its directory under prefab/, its table without the extension, and the
// costumes each member must have. Empty skins mean that the table's rows name them.
struct Kind {
    std::string folder, table;
    std::vector<std::string> skins;
};

}  // namespace

TEST(ShippedFigures, EveryTableFighterHasAFigureWithItsAnimationsAndCostumes) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    std::vector<std::string> raiderSkins = {"cos_1", "cos_2", "cos_3", "cos_4"};
    std::vector<std::string> monsterSkins;
    // Counts from 0 to 10 inclusive, so monsters have eleven costumes, while the fighters' list
    // starts at cos_1.
    for (int i = 0; i <= 10; ++i)
        monsterSkins.push_back("cos_" + std::to_string(i));
    int figures = 0;
    std::set<std::string> silhouettes;
    for (const Kind& k :
         {Kind{"raiders", "RaiderTable", raiderSkins}, Kind{"defenders", "DefenderTable", raiderSkins},
          Kind{"monsters", "MonsterTable", monsterSkins}, Kind{"pets", "Pet", {}}}) {
        for (const auto& row : Column(k.table, {"PREFAB_NAME", "skin_normal", "skin_sleep"})) {
            const std::string prefab = row[0];
            SCOPED_TRACE(prefab);
            engine::Object* o = w.Instantiate("prefab/" + k.folder + "/" + prefab);
            // The assertions guard the pointers used further down. A failed one ends the whole
            // test, so the first broken figure hides those after it.
            ASSERT_NE(o, nullptr);
            auto* unit = o->GetComponent<QJCharacter>();
            ASSERT_NE(unit, nullptr);
            ASSERT_NE(unit->m_Transform_Y_with_Shadow, nullptr);
            ASSERT_NE(unit->m_Transform_Y_only_Character, nullptr);
            ASSERT_NE(unit->m_Transform_Y_with_Shadow->FindChild("shadow"), nullptr);
            EXPECT_TRUE(unit->m_AudioClip_Attack.Found()) << unit->m_AudioClip_Attack.path;
            auto* skeleton = o->GetComponentInChildren<engine::SkeletonAnimation>(true);
            ASSERT_NE(skeleton, nullptr);
            ASSERT_TRUE(skeleton->IsLoaded());
            const engine::SkeletonData* data = skeleton->State().Data();
            for (const char* anim : {"idle", "walk", "attack_0", "hit", "death"})
                EXPECT_NE(data->FindAnimation(anim), nullptr) << anim;
            // Fetched again and asserted, because the loop above only notes a missing animation
            // and goes on.
            const auto* attack = data->FindAnimation("attack_0");
            ASSERT_NE(attack, nullptr);
            bool strike = false;
            // The event must lie strictly inside the animation; one at time 0 or at the very end
            // does not count.
            for (const auto& e : attack->events)
                strike |= e.name == "Attack" && e.time > 0 && e.time < attack->duration;
            EXPECT_TRUE(strike);
            // FindSlot gives an index and 0 is a valid one, so only a negative result means that
            // the slot is missing.
            EXPECT_GE(data->FindSlot("slot_face"), 0);
            EXPECT_GE(data->FindSlot("slot_face_attacked"), 0);
            std::vector<std::string> skins = k.skins;
            if (k.folder == "pets") skins = {row[1], row[2]};
            // Each costume shows something the others do not.
            std::set<std::string> looks;
            for (const std::string& skin : skins) {
                std::string error;
                ASSERT_TRUE(skeleton->State().SetSkin(skin, &error)) << error;
                std::string shown;
                // The look is the list of slots that hold an attachment under this skin. Two skins
                // that fill the same slots give the same string even if their pictures differ, and
                // the set then ends up smaller than the list of skins.
                for (size_t i = 0; i < data->Slots().size(); ++i)
                    if (!skeleton->State().Attachment(static_cast<int>(i)).empty())
                        shown += data->Slots()[i].name + ";";
                looks.insert(shown);
            }
            EXPECT_EQ(looks.size(), skins.size());
            std::string outline;
            // Names and whole widths of the slots make up the shape: a slot_face 12.7 wide adds
            // "slot_face12". Slots that begin with outfit_ are left out, so that clothes alone do
            // not make a new silhouette.
            for (const auto& s : data->Slots())
                if (s.name.rfind("outfit_", 0) != 0)
                    outline += s.name + std::to_string(static_cast<int>(s.rect.w));
            silhouettes.insert(outline);
            // Removed at once, so that the world holds one figure at a time.
            w.DestroyImmediate(o);
            ++figures;
        }
    }
    // Raiders, defenders, monsters and pets in the order of the loop, 48 in all; a row added to a
    // table has to be added here too.
    EXPECT_EQ(figures, 9 + 7 + 25 + 7);
    // Kinds are told apart by their shape, not only by their colour.
    EXPECT_GE(silhouettes.size(), 30u);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}
