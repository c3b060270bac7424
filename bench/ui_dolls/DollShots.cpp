// Screenshots of the doll window over the game scene in the window backend, without a server: the
// mirrors hold a player's dolls and pets as the local server sends them, and the window opens as
// from the travel-point panel's button.
//   ui_dolls_shots OUT.png WIDTH HEIGHT VIEW
// VIEW: "equip", "sell" (multi-sell with two dolls chosen), "balloon" (a doll tapped in the grid),
// "evolve" (a host and a material chosen), "powerup" (a grade-5 host), "collection", "pet".

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyEvolution.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsInstall.h"
#include "ui/dolls/QJPointsWiring.h"

namespace {
using Dict = QJNetwork_GameData::Dict;

std::string cellOf(uint64_t ulID) {
    const QJBattleUI_Inventory* grid = QJBattleUI_ToyView::Instance->m_CommonInventory.Get();
    for (const auto& h : grid->m_list_InvenSlot)
        if (const QJBattleUI_ToySlot* c = h.Get();
            c != nullptr && c->GetDoll() != nullptr && c->GetDoll()->ID() == ulID)
            return "Canvas_Menu/UI_ToyView/Window/Inventory/" + c->GetObject()->Name();
    return "";
}
}  // namespace

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "VIEW");
    if (!args) return 2;
    const std::string view = argv[4];
    QJGameOnOff::cTestScope switches;
    switches.Values().m_bDoll = true;
    switches.Values().m_bPet = true;
    shots::Harness shot(*args);
    engine::TestDriver& driver = shot.driver;
    if (!shot.Start()) return 1;
    auto mirror = shot.MakeMirror("2026-12-29T14:25:00Z");
    mirror->Set_gem(2500);
    const Dict prices =
        Dict::parse(R"({"evolve_normal": [100, 200, 400, 800], "evolve_forced": [300, 600, 1200, 2400],
        "evolve_bypig": [50, 100, 200, 400], "powerup_pig": [1, 2, 3, 4, 5], "powerup_ds": [500, 1000, 1500, 2000, 2500],
        "change_ds": [100, 200, 300, 400], "max_doll_count": 200})");
    mirror->SetDollEvolutionPrice(&prices);
    const Dict equip =
        Dict::parse(R"({"result": true, "slot_3_price": 100, "slot_4_price": 300, "slot_5_price": 900,
      "dolls": ["1_111", "2_111", "3_121", "4_132", "5_143", "6_214", "7_10001", "8_10001", "9_10003", "10_10006",
                "11_10006", "12_325_1", "13_115", "14_241", "15_222", "16_10002", "17_531", "18_612"],
      "equip": {"c_1": 3, "d_1": "1_3_0", "c_2": 2, "d_2": "4_0", "c_1001": 2, "d_1001": "6_0", "c_1101": 2,
                "d_1101": "7_0", "collection": "", "collection_s": "", "party": "1 2 3"}})");
    // The collection: every owned doll and a few more of the first stage.
    std::string bits(2500, '0');  // one bit per table id up to 9999
    for (uint32_t id :
         {111u, 112u, 113u, 121u, 122u, 131u, 132u, 141u, 143u, 115u, 214u, 241u, 222u, 325u, 531u, 612u}) {
        const uint32_t bit = id - 1;
        const int v = std::stoi(std::string(1, bits[bit / 4]), nullptr, 16) | (1 << (bit % 4));
        bits[bit / 4] = "0123456789abcdef"[v];
    }
    Dict withCollection = equip;
    withCollection["equip"]["collection"] = bits;
    withCollection["equip"]["collection_s"] = "0000";
    mirror->SetEquipData(&withCollection);
    const Dict pets =
        Dict::parse(R"({"petdata": {"lv_3001": 3, "piece_3001": 4, "lv_3002": 0, "piece_3002": 12,
        "lv_3003": 1, "piece_3003": 10, "lv_3004": 0, "piece_3004": 0, "lv_3005": 0, "piece_3005": 2,
        "lv_3006": 0, "piece_3006": 0, "lv_3007": 2, "piece_3007": 25}, "petlevelup": {"needpiece": 10, "needds": 100}})");
    mirror->SetPetData(&pets);
    shot.LoadGameScene();
    shot.HideCovers({"CommonUI/CheckMacro", "CommonUI/PopupNotice"});
    if (QJGameData* gd = QJGameData::Instance) gd->CalcAllCharactersAttackDamages();
    static QJPointsMirrorHooks s_points;  // the travel-point screens' answers to the mirror
    QJNetworkHooks::Install(&s_points);
    QJDolls::OpenToyView();
    driver.Step(1);
    QJBattleUI_ToyView* win = QJBattleUI_ToyView::Instance;
    if (win == nullptr) return 1;
    const std::string tabs = "Canvas_Menu/UI_ToyView/Window/Tabs/";
    if (view == "equip") {
    } else if (view == "sell") {
        driver.Click("Canvas_Menu/UI_ToyView/Window/EquipMenu/ToyInventory/Button_sell");
        driver.Step(1);
        driver.Click(cellOf(2));
        driver.Click(cellOf(11));
    } else if (view == "balloon") {
        driver.Click(cellOf(9));
    } else if (view == "evolve" || view == "powerup") {
        driver.Click(tabs + "Button_EvolveMode");
        driver.Step(1);
        QJNetwork_GameDataEquip* e = mirror->EquipData();
        QJBattleUI_ToyEvolution* evo = win->m_ToyEvolution.Get();
        auto ptr = [e](uint64_t id) {
            for (const auto& d : e->ListDolls())
                if (d->ID() == id) return d;
            return QJNetwork_GameDataEquip::DollPtr();
        };
        if (view == "evolve") {
            evo->SetHostDoll(ptr(2));
            evo->SetMaterialDoll(ptr(1), false);
        } else {
            evo->SetHostDoll(ptr(13));
        }
    } else if (view == "collection") {
        driver.Click(tabs + "Button_CollectionMode");
    } else if (view == "pet") {
        driver.Click(tabs + "TabPet/Button_PetMode");
    } else {
        std::fprintf(stderr, "unknown view: %s\n", view.c_str());
        return 2;
    }
    driver.StepSeconds(1.0f);
    return shot.CaptureAndStop();
}
