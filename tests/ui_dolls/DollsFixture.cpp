/*
 * Puts the doll window on screen over client state that is written directly. The constructor
 * switches dolls and pets on and starts the session with an answer of failure code 99; LoadScreen
 * then fills prices and equipment before it loads the scene, and Open starts the window. After a
 * tap, Settle drains the queued requests and runs two frames, so Sent and the window's state can
 * be checked together. CellOf turns a doll's unique id into a path to click, which lets tests name
 * dolls by id instead of by position.
 */
#include "DollsFixture.h"

#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

const std::string DollsTest::kWin = "UI_ToyView";
const std::string DollsTest::kGrid = "UI_ToyView/Window/Inventory/";
const std::string DollsTest::kPanel = "UI_ToyView/Window/EquipMenu/ToyInventory/";
const std::string DollsTest::kBalloon = "UI_ToyView/Window/Balloon/Position/Body/";
const std::string DollsTest::kEvolve = "UI_ToyView/Window/EvolveMenu/ToyEvolution/";

DollsTest::DollsTest() {
    m_switches.Values().m_bDoll = true;
    m_switches.Values().m_bPet = true;
    StartSession([](const std::string&) {
        FakeServer::cAnswer a;
        a.payload = Dict{{"result", false}, {"failcode", 99}};
        return a;
    });
}

DollsTest::Dict DollsTest::SampleEquip() {
    // Raider 1 and defender 1001 own two slots, raider 2 five, the pig one; table ids: 111/112 a
    // grade-1/2 pig doll of stage 1, 121 the rabbit of that stage, 10001 and 10003 pinky dolls
    // (the pig's own), 10006 kkuri dolls, 115 a grade-5 doll; unique ids above 2^32 and 2^63.
    return Dict::parse(R"({
      "result": true, "slot_3_price": 100, "slot_4_price": 300, "slot_5_price": 9000000000,
      "dolls": ["101_111", "102_111", "103_121", "104_10001", "105_10003", "106_10006", "107_10006",
                "4294967297_112", "9223372036854775809_115_2"],
      "equip": {"c_1": 2, "d_1": "101_0", "c_2": 5, "d_2": "0_0_0_0_0", "c_1001": 2, "d_1001": "0_0",
                "c_1101": 1, "d_1101": "0", "collection": "", "collection_s": "", "party": "1 2 3"}
    })");
}

void DollsTest::LoadScreen(const Dict& equip) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    ASSERT_NE(net, nullptr);
    // The evolve lists are read at the host's grade less one and the power-up lists at its current
    // power: a grade-1 host pays evolve_normal[0] = 10, a doll at power 2 needs powerup_pig[2] = 3
    // pig dolls and powerup_ds[2] = 300.
    const Dict prices = Dict::parse(R"({"evolve_normal": [10, 20, 30, 40], "evolve_forced": [50, 60, 70, 80],
        "evolve_bypig": [1, 2, 3, 4], "powerup_pig": [1, 2, 3, 4, 5], "powerup_ds": [100, 200, 300, 400, 500],
        "change_ds": [5, 6, 7, 8], "max_doll_count": 300})");
    net->SetDollEvolutionPrice(&prices);
    net->SetEquipData(&equip);
    // As the start-up chain does once the player state is loaded.
    QJGameData::Instance->CalcAllCharactersAttackDamages();
    // Cleared after the state is filled, so the count below covers just the scene load and its
    // first two frames.
    Log().Clear();
    ASSERT_TRUE(m_driver->LoadScene("ui_dolls_test/Dolls"));
    Step(2);
    EXPECT_EQ(Log().CountErrors(), 0) << Log().Errors().front();
}

void DollsTest::Open() {
    W().StartUI();
    Step(1);
}

void DollsTest::Settle() {
    Drain();
    Step(2);
}

std::vector<DollsTest::Dict> DollsTest::Sent(const std::string& command) const {
    std::vector<Dict> out;
    // value() needs a JSON object, so is_object has to be tested first.
    for (const FakeServer::cPost& p : m_server->posts)
        if (p.request.is_object() && p.request.value("command", "") == command) out.push_back(p.request);
    return out;
}

QJBattleUI_ToyView& DollsTest::W() const { return *QJBattleUI_ToyView::Instance; }

QJNetwork_GameDataEquip& DollsTest::Equip() const { return *QJNetwork_GameData::Instance->EquipData(); }

std::string DollsTest::CellOf(uint64_t ulID) const {
    const QJBattleUI_Inventory* grid = W().m_CommonInventory.Get();
    // A missing grid fails the loop condition and gives the same empty path as a doll that no cell
    // shows.
    for (size_t i = 0; grid != nullptr && i < grid->m_list_InvenSlot.size(); ++i)
        if (const QJBattleUI_ToySlot* c = grid->m_list_InvenSlot[i].Get())
            if (c->GetDoll() != nullptr && c->GetDoll()->ID() == ulID) return kGrid + c->GetObject()->Name();
    return "";
}

void DollsTest::SetGem(uint64_t ul) { QJNetwork_GameData::Instance->Set_gem(ul); }
