// The party panel's panes: the stage party's slot cycles, its writing into the equipment mirror
// and its restoring, and the raid attack power from glory, dolls and pets.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "RecordsFixture.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/ZBDataTable_Base.h"
#include "modes/stages/QJZPartyUI_Panes.h"
#include "network/QJNetwork_GameDataDoll.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTable_Doll.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"

namespace {

using Json = nlohmann::ordered_json;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The doll table as shipped (the records fixture's holder carries none); it outlives the mirror's
// dolls, which point at its rows.
const QJDataTable_Doll* shippedDolls() {
    static QJDataTable_Doll dolls;
    static const bool loaded = [] {
        const std::string dir = std::string(std::getenv("ZB_DATA_DIR")) + "/table/";
        const std::string csv = readFile(dir + "Doll.csv");
        const std::string strings = readFile(dir + "Doll_String.txt");
        ZBTextAssetView view("Doll", csv);
        ZBTextAssetView texts("Doll", strings);
        return dolls.LoadDataTable(view, &texts);
    }();
    return loaded ? &dolls : nullptr;
}

class PartyPanes : public RecordsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeShippedGameData());
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            Equip().ChangePartyMember(i, party[i]);
        m_pdd = m_world->CreateObject("PDD")->AddComponent<QJZPartyUI_PDD>();
        m_raid = m_world->CreateObject("Raid")->AddComponent<QJZPartyUI_Raid>();
        m_pdd->InitializeUI();
        m_pdd->MakePartyFromNetworkData();
    }
    QJNetwork_GameDataEquip& Equip() { return *Net().EquipData(); }
    // Taps a control of the pane by its name.
    void Tap(const std::string& name) {
        engine::Object* o = m_world->CreateObject(name);
        m_pdd->OnButtonClick(o);
        m_world->Destroy(o);
    }
    QJZPartyUI_PDD* m_pdd = nullptr;
    QJZPartyUI_Raid* m_raid = nullptr;
};

TEST_F(PartyPanes, TheChangeableSlotsCycleThroughTheirCandidates) {
    struct Case {
        int slot;
        std::vector<uint32_t> seen;
    };
    for (const Case& c : {Case{1, {5, 6, 1004, 5}}, Case{2, {7, 9, 1002, 2}}, Case{3, {3, 8, 1001, 4}}}) {
        SCOPED_TRACE(c.slot);
        if (c.slot == 3) {
            // A member that is not a candidate of its slot counts as the first one.
            Equip().ChangePartyMember(3, 1003);
            m_pdd->MakePartyFromNetworkData();
        }
        for (uint32_t expected : c.seen) {
            Tap("Button_Change_" + std::to_string(c.slot));
            EXPECT_EQ(m_pdd->Party()[static_cast<size_t>(c.slot)], expected);
            EXPECT_EQ(m_pdd->SelectedIdx(), c.slot);
        }
    }
    // Slots 0 and 4 only select; a face selects too.
    const auto before = m_pdd->Party();
    Tap("Button_Change_0");
    Tap("Button_Change_4");
    EXPECT_EQ(m_pdd->Party(), before);
    EXPECT_EQ(m_pdd->SelectedIdx(), 4);
    Tap("Image_party_2");
    EXPECT_EQ(m_pdd->SelectedIdx(), 2);
    Tap("Button_Change_x");  // not a slot: nothing
    EXPECT_EQ(m_pdd->SelectedIdx(), 2);
}

TEST_F(PartyPanes, ThePartyGoesIntoTheMirrorOnlyWhenChangedAndAFailedRequestRestoresIt) {
    EXPECT_FALSE(m_pdd->ChangePartyMemberToNetworkData());  // unchanged: no request on leaving
    Tap("Button_Change_1");
    ASSERT_TRUE(m_pdd->ChangePartyMemberToNetworkData());
    EXPECT_EQ(Equip().ArrayParty()[1], 5u);
    EXPECT_EQ(Equip().GetPartyChangedString(), "5 2 4");
    // A refused change puts the entry party back in the mirror; the pane keeps the choice.
    Json refused = {{"result", false}};
    m_pdd->onFinishedChangePartyPacketForEndParallelVuzezuzo(true, &refused);
    EXPECT_EQ(Equip().ArrayParty()[1], 1004u);
    EXPECT_EQ(m_pdd->Party()[1], 5u);
    ASSERT_TRUE(m_pdd->ChangePartyMemberToNetworkData());
    m_pdd->onFinishedChangePartyPacketForEndParallelVuzezuzo(false, nullptr);
    EXPECT_EQ(Equip().ArrayParty()[1], 1004u);
    // An accepted one keeps it.
    ASSERT_TRUE(m_pdd->ChangePartyMemberToNetworkData());
    Json accepted = {{"result", true}};
    m_pdd->onFinishedChangePartyPacketForEndParallelVuzezuzo(true, &accepted);
    EXPECT_EQ(Equip().ArrayParty()[1], 5u);
}

// The chosen member's doll cells: one per equipment slot it has (empty slots as empty cells), the
// rest hidden; a member without slots shows none; a change of its dolls shows at once.
TEST_F(PartyPanes, TheChosenMembersDollCellsFollowItsEquipmentSlots) {
    ASSERT_NE(shippedDolls(), nullptr);
    Equip().SetDollTable(shippedDolls());
    Equip().AddDoll(901, 112, 0);
    Equip().AddDoll(902, 111, 0);
    Equip().ChangeEquipData(Json{{"c_1004", 3}, {"d_1004", "0_901_0"}});
    std::vector<QJBattleUI_ToySlot*> cells;
    for (int k = 0; k < 5; ++k) {
        cells.push_back(
            m_world->CreateObject("ToySlot_" + std::to_string(k))->AddComponent<QJBattleUI_ToySlot>());
        m_pdd->m_list_ToySlot.emplace_back(cells.back());
    }
    auto shown = [&] {
        std::vector<uint64_t> ids;  // the doll of each shown cell, 0 for an empty one
        for (QJBattleUI_ToySlot* c : cells)
            if (c->GetObject()->ActiveSelf()) ids.push_back(c->GetDoll() != nullptr ? c->GetDoll()->ID() : 0);
        return ids;
    };
    Tap("Image_party_1");  // 1004
    EXPECT_EQ(shown(), (std::vector<uint64_t>{0, 901, 0}));
    Tap("Image_party_0");  // fighter 1 has no slots in the mirror
    EXPECT_TRUE(shown().empty());
    for (QJBattleUI_ToySlot* c : cells)
        EXPECT_EQ(c->GetDoll(), nullptr);

    Tap("Image_party_1");
    Equip().ChangeEquipData(Json{{"c_1004", 4}, {"d_1004", "902_901_0_0"}});
    m_pdd->OnDollEquipChanged();
    EXPECT_EQ(shown(), (std::vector<uint64_t>{902, 901, 0, 0}));
}

// The chosen member's sheet as the stage HUD's cards show it: its skill's name in the skill's own
// colour (the pane once left it in the scene's colour).
TEST_F(PartyPanes, TheSheetShowsTheChosenMembersSkillInItsColour) {
    engine::Text* skill = m_world->CreateObject("Text_SkillName")->AddComponent<engine::Text>();
    m_pdd->m_Text_SkillName = engine::Handle<engine::Text>(skill);
    for (int slot : {1, 4}) {
        SCOPED_TRACE(slot);
        Tap("Image_party_" + std::to_string(slot));
        const uint32_t id = m_pdd->Party()[static_cast<size_t>(slot)];
        EXPECT_EQ(skill->GetText(), GD().GetParallelPlayerGameData(id)->GetSkillName());
        EXPECT_EQ(skill->GetColor(), QJCharacter::GetSkillColor(id));
    }
}

TEST_F(PartyPanes, TheRaidPowerAddsGloryDollsByWearerAndPets) {
    m_raid->calcDamage();
    EXPECT_EQ(m_raid->TotalDamage(), 1300);  // 13 fighters of 100, no glory, dolls or pets
    EXPECT_EQ(m_raid->MyRaidTotalDamage(), 1300);

    ASSERT_NE(shippedDolls(), nullptr);
    Equip().SetDollTable(shippedDolls());
    Json damages = Json::array({100, 150, 200, 300, 500});
    Net().SetRaidDollDamageData(&damages);
    Equip().AddDoll(901, 112, 0);    // grade 2: entry 1
    Equip().AddDoll(902, 111, 0);    // grade 1: entry 0, worn by nobody
    Equip().AddDoll(903, 10001, 0);  // special: no raid power
    for (const auto& d : Equip().ListDolls())
        if (d->ID() == 901) d->OnEquipped(1002, 0);
    GD().SetGloryLevel(GD().ListParallelPlayer()[0]->GetID(), 5);
    m_raid->calcDamage();
    EXPECT_EQ(m_raid->Part(QJZPartyUI_Raid::FighterIndex(1002), 2), 150);
    EXPECT_EQ(QJZPartyUI_Raid::FighterIndex(1002), 10u);
    EXPECT_EQ(m_raid->Part(13, 2), 100);
    EXPECT_EQ(m_raid->Part(0, 1), 10);
    EXPECT_EQ(m_raid->TotalDamage(), 1300 + 10 + 150 + 100);

    // A damage list too short for a doll's grade leaves that doll out, with one logged error.
    Json shorter = Json::array({100});
    Net().SetRaidDollDamageData(&shorter);
    m_raid->calcDamage();
    EXPECT_EQ(m_raid->Part(10, 2), 0);
    EXPECT_EQ(m_raid->TotalDamage(), 1300 + 10 + 100);
}

}  // namespace
