// The doll window's equip tab against the scripted server: the character buttons and doll panel,
// the grid's pages and marks, equipping on a raider, the pig and a defender with the fighters'
// damage following the mirror's multipliers, buying a slot, selling one and several dolls, the
// family change, broken replies and a steady frame.

#include <cmath>

#include "DollsFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tests/common/BackKey.h"
#include "tests/common/CountingAllocator.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyBalloon.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

namespace {

class DollWindowTest : public DollsTest {
protected:
    void SetUp() override {
        LoadScreen(SampleEquip());
        Open();
    }
    QJBattleUI_ToyInventory& Tab() { return *W().m_ToyInventory.Get(); }
    QJBattleUI_ToyBalloon& Balloon() { return *W().m_CommonInventory->m_Balloon.Get(); }
    const QJNetwork_GameDataDoll* Doll(uint64_t id) { return Equip().FindDoll(id); }
    std::string Button(int nCharNum) {
        const auto& list = Tab().m_listButtonCharacter;
        return kPanel + list.at(static_cast<size_t>(nCharNum - 1))->GetObject()->Name();
    }
    int PigNumber() { return static_cast<int>(Tab().m_listButtonCharacter.size()); }
    static double Damage(const QJGameData_Character& c) { return c.GetAttackDamage().ToDouble(); }
    QJGameData_Character& Raider1() { return *QJGameData::Instance->ListRaider().at(0); }
    QJGameData_Character& Defender1() { return *QJGameData::Instance->ListDefender().at(0); }
    bool TapAndEquip(uint64_t id) {
        const std::string cell = CellOf(id);
        if (cell.empty() || !Click(cell) || !Balloon().IsShowing()) return false;
        if (!Enabled(kBalloon + "Button_equip")) return false;
        Click(kBalloon + "Button_equip");
        Settle();
        return true;
    }
    // Every fighter's attack moved by the ratio of the worn-doll attack multiplier.
    void ExpectDamageFollows(double dAtkBefore, double dRaider, double dDefender) {
        const double ratio = Equip().StoryATK() / dAtkBefore;
        EXPECT_NEAR(Damage(Raider1()) / dRaider, ratio, 1e-9 * ratio);
        EXPECT_NEAR(Damage(Defender1()) / dDefender, ratio, 1e-9 * ratio);
    }
};

TEST_F(DollWindowTest, OpensOnTheEquipTabWithAButtonPerWearerAndTheGridInAcquisitionOrder) {
    ASSERT_TRUE(W().IsShowing());
    EXPECT_EQ(W().CurrentTab(), QJBattleUI_ToyView::eToyViewTab::Tab_Equip);
    const QJGameData& gd = *QJGameData::Instance;
    EXPECT_EQ(PigNumber(), static_cast<int>(gd.ListRaider().size() + gd.ListDefender().size() + 1));
    EXPECT_EQ(Tab().m_listButtonCharacter.back()->GetObject()->Name(),
              "Button_Defenders_" + std::to_string(gd.ListDefender().size() + 1));
    EXPECT_TRUE(Get<ZBButton>(Button(1))->GetButtonNormalOn());
    // Raider 1 owns two slots: the first holds doll 101, the rest can be bought.
    const auto* panel = Tab().m_CharacterToyContent.Get();
    ASSERT_EQ(panel->m_list_ToySlot.size(), 5u);
    EXPECT_EQ(panel->m_list_ToySlot[0]->GetDoll(), Doll(101));
    EXPECT_EQ(panel->m_list_ToySlot[1]->GetDoll(), nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Active(kPanel + "CharacterToyContent/ToySlot_" + std::to_string(i) + "/AddSlot"), i >= 2)
            << i;
    // Nine dolls by unique id, the rest of the page empty; the count against the server's maximum.
    const auto& cells = W().m_CommonInventory->m_list_InvenSlot;
    ASSERT_EQ(cells.size(), 30u);
    const uint64_t ids[] = {101, 102, 103, 104, 105, 106, 107, 4294967297ull, 9223372036854775809ull};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(cells[i]->GetDoll()->ID(), ids[i]) << i;
    EXPECT_EQ(cells[9]->GetDoll(), nullptr);
    EXPECT_EQ(TextOf(kGrid + "Text_Page"), "1 / 1");
    EXPECT_EQ(TextOf(kGrid + "Text_DollCount"), "9 / 300");
    EXPECT_FALSE(Enabled(kGrid + "bt_prev"));
    EXPECT_FALSE(Enabled(kGrid + "bt_next"));
    // The worn doll's mark is light while its wearer is shown, dark for another character.
    EXPECT_TRUE(Active(CellOf(101) + "/Equiped"));
    EXPECT_EQ(Get<engine::Image>(CellOf(101) + "/Equiped/Image_Equipped")->GetColor(),
              engine::Color::White());
    Click(Button(2));
    EXPECT_EQ(Get<engine::Image>(CellOf(101) + "/Equiped/Image_Equipped")->GetColor(),
              engine::Color::FromBytes(31, 31, 31));
    EXPECT_FALSE(Active(CellOf(102) + "/Equiped"));
    // The grade-5 doll shows its power.
    EXPECT_EQ(TextOf(CellOf(9223372036854775809ull) + "/Text_PowerUp"), "+2");
}

// The help balloon holds its text clear of the close button in its corner at both shapes.
TEST_F(DollWindowTest, TheHelpBalloonsTextStandsClearOfItsCloseButtonAtBothShapes) {
    const std::string help = kWin + "/Window/BalloonInfo";
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(w);
        engine::Screen::SetSize(w, h);
        ASSERT_TRUE(Click(kWin + "/Window/Button_Help"));
        Settle();
        ASSERT_TRUE(Active(help));
        const engine::Rect box = engine::UiSystem::ScreenRectOf(Find(help + "/Panel"));
        const engine::Rect text = engine::UiSystem::ScreenRectOf(Find(help + "/Panel/Text_BalloonInfo"));
        const engine::Rect close = engine::UiSystem::ScreenRectOf(Find(help + "/Panel/Button_BalloonClose"));
        EXPECT_GT(text.w, box.w * 0.75f);
        EXPECT_LE(text.xMax(), close.x);
        ASSERT_TRUE(Click(help + "/Panel/Button_BalloonClose"));
        Settle();
        EXPECT_FALSE(Active(help));
    }
    engine::Screen::SetSize(720, 1280);
}

TEST_F(DollWindowTest, EquippingOnARaiderThePigAndADefenderMovesEveryFightersDamageByTheMirrorsMultiplier) {
    double atk = Equip().StoryATK(), r = Damage(Raider1()), d = Damage(Defender1());
    // Raider 1: a second pig doll (attack) into its empty slot.
    Reply("equipdoll", Dict::parse(R"({"result": true, "equipData": {"c_1": 2, "d_1": "101_102"}})"));
    ASSERT_TRUE(TapAndEquip(102));
    ASSERT_EQ(Sent("equipdoll").size(), 1u);
    EXPECT_EQ(Sent("equipdoll")[0]["characterid"], 1);
    EXPECT_EQ(Sent("equipdoll")[0]["doll"], 102);
    EXPECT_EQ(Doll(102)->EquippedCharacter(), 1u);
    EXPECT_FALSE(Balloon().IsShowing());
    EXPECT_GT(Equip().StoryATK(), atk);
    ExpectDamageFollows(atk, r, d);
    EXPECT_EQ(W().m_ToyInventory->m_CharacterToyContent->m_list_ToySlot[1]->GetDoll(), Doll(102));

    // The pinky doll is the pig's alone: not while a raider is shown, then on the pig.
    Click(Button(1));
    Click(CellOf(104));
    EXPECT_FALSE(Enabled(kBalloon + "Button_equip"));  // also: raider 1 has no empty slot now
    Click(kBalloon + "Button_close");
    Click(Button(PigNumber()));
    atk = Equip().StoryATK(), r = Damage(Raider1()), d = Damage(Defender1());
    Reply("equipdoll", Dict::parse(R"({"result": true, "equipData": {"c_1101": 1, "d_1101": "104"}})"));
    ASSERT_TRUE(TapAndEquip(104));
    EXPECT_EQ(Sent("equipdoll")[1]["characterid"], 1101);
    EXPECT_EQ(Doll(104)->EquippedCharacter(), 1101u);
    ExpectDamageFollows(atk, r, d);

    // Defender 1001: the stage's rabbit (critical damage) leaves attack where it was.
    Click(kPanel + "Button_Defenders_1");
    const double cd = Equip().StoryCD();
    atk = Equip().StoryATK(), r = Damage(Raider1()), d = Damage(Defender1());
    Reply("equipdoll", Dict::parse(R"({"result": true, "equipData": {"c_1001": 2, "d_1001": "103_0"}})"));
    ASSERT_TRUE(TapAndEquip(103));
    EXPECT_EQ(Sent("equipdoll")[2]["characterid"], 1001);
    EXPECT_EQ(Doll(103)->EquippedCharacter(), 1001u);
    EXPECT_GT(Equip().StoryCD(), cd);
    ExpectDamageFollows(atk, r, d);

    // Unequipping from the equipment cell gives it back.
    atk = Equip().StoryATK(), r = Damage(Raider1()), d = Damage(Defender1());
    Click(Button(1));
    Reply("unequipdoll", Dict::parse(R"({"result": true, "equipData": {"c_1": 2, "d_1": "101_0"}})"));
    Click(kPanel + "CharacterToyContent/ToySlot_1");
    ASSERT_TRUE(Balloon().IsShowing());
    EXPECT_EQ(TextOf(kBalloon + "Button_equip/Text"), "はずす");
    Click(kBalloon + "Button_equip");
    Settle();
    EXPECT_EQ(Sent("unequipdoll").at(0)["doll"], 102);
    EXPECT_EQ(Doll(102)->EquippedCharacter(), 0u);
    EXPECT_LT(Equip().StoryATK(), atk);
    ExpectDamageFollows(atk, r, d);
}

TEST_F(DollWindowTest, ALockedCellBuysTheNextSlotAtTheServersPriceAndOnlyWithEnoughGems) {
    SetGem(99);
    Click(kPanel + "CharacterToyContent/ToySlot_4");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].msg.find("100"), std::string::npos);  // the lack notice names the price
    EXPECT_TRUE(Sent("buyequipslot").empty());
    SetGem(150);
    Reply("buyequipslot",
          Dict::parse(R"({"result": true, "totalGem": 50, "equip": {"c_1": 3, "d_1": "101_0_0"}})"));
    Click(kPanel + "CharacterToyContent/ToySlot_4");
    Settle();
    ASSERT_EQ(Sent("buyequipslot").size(), 1u);
    EXPECT_EQ(Sent("buyequipslot")[0]["characterid"], 1);
    EXPECT_EQ(Sent("buyequipslot")[0]["ds"], 100);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 50u);
    EXPECT_FALSE(Active(kPanel + "CharacterToyContent/ToySlot_2/AddSlot"));
    EXPECT_TRUE(Active(kPanel + "CharacterToyContent/ToySlot_3/AddSlot"));
    // Raider 2 owns all five: nothing is for sale and an empty owned cell does nothing.
    Click(Button(2));
    const size_t boxes = m_boxes.size();
    Click(kPanel + "CharacterToyContent/ToySlot_4");
    EXPECT_EQ(m_boxes.size(), boxes);
    EXPECT_FALSE(Balloon().IsShowing());
}

TEST_F(DollWindowTest, MultiSellChoosesUnwornDollsAndOneRequestSellsThemAll) {
    Click(kPanel + "Button_sell");
    ASSERT_TRUE(Tab().IsSellSelectMode());
    EXPECT_TRUE(Active(kPanel + "SellMode"));
    EXPECT_FALSE(Enabled(kPanel + "SellMode/Button_sell_ok"));
    // A worn doll cannot be chosen and is drawn dark; choosing twice takes the doll back out.
    Click(CellOf(101));
    EXPECT_TRUE(Tab().m_listSellDollID.empty());
    EXPECT_EQ(Get<engine::Image>(CellOf(101) + "/Image_Face")->GetColor(),
              (engine::Color{0.15f, 0.15f, 0.15f, 1.0f}));
    Click(CellOf(103));
    Click(CellOf(105));
    Click(CellOf(105));
    Click(CellOf(9223372036854775809ull));
    EXPECT_EQ(Tab().m_listSellDollID, (std::vector<uint64_t>{103, 9223372036854775809ull}));
    EXPECT_TRUE(Active(CellOf(103) + "/Equiped"));
    EXPECT_FALSE(Active(CellOf(105) + "/Equiped"));
    const uint64_t total = Doll(103)->GetSellCost() + Doll(9223372036854775809ull)->GetSellCost();
    EXPECT_TRUE(Enabled(kPanel + "SellMode/Button_sell_ok"));
    Reply("selldoll_multi", Dict::parse(R"({"result": true, "totalGem": 1234})"));
    Click(kPanel + "SellMode/Button_sell_ok");
    Settle();
    ASSERT_EQ(Sent("selldoll_multi").size(), 1u);
    EXPECT_EQ(Sent("selldoll_multi")[0]["dolls"], "103_9223372036854775809");
    EXPECT_EQ(Sent("selldoll_multi")[0]["ds"], total);
    EXPECT_EQ(Doll(103), nullptr);
    EXPECT_EQ(Doll(9223372036854775809ull), nullptr);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 1234u);
    EXPECT_FALSE(Tab().IsSellSelectMode());
    EXPECT_FALSE(Active(kPanel + "SellMode"));
    EXPECT_EQ(TextOf(kGrid + "Text_DollCount"), "7 / 300");
}

TEST_F(DollWindowTest, SellingOneDollAndChangingAPinkyDollGoThroughTheBalloon) {
    // The sale price in 64 bits in the confirmation.
    // The power-up's extra sale value near 2^32 carries the price past it.
    const Dict sell = Dict::parse(
        R"({"powerup_sell_ds": [4294967295, 4294967295, 4294967295], "change_ds": [5, 6, 7, 8]})");
    QJNetwork_GameData::Instance->SetDollEvolutionPrice(&sell);
    const uint64_t price = Doll(9223372036854775809ull)->GetSellCost();
    ASSERT_GT(price, uint64_t(UINT32_MAX));
    Click(CellOf(9223372036854775809ull));
    EXPECT_FALSE(Active(kBalloon + "Button_change"));
    Reply("selldoll_2", Dict::parse(R"({"result": true, "totalGem": 40})"));
    Click(kBalloon + "Button_sell");
    Settle();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].msg.find(std::to_string(price)), std::string::npos);
    ASSERT_EQ(Sent("selldoll_2").size(), 1u);
    EXPECT_EQ(Sent("selldoll_2")[0]["doll"], 9223372036854775809ull);
    EXPECT_EQ(Doll(9223372036854775809ull), nullptr);

    // Pinky 10003 becomes kkuri 10008 at the third change price.
    SetGem(1000);
    Click(CellOf(105));
    ASSERT_TRUE(Active(kBalloon + "Button_change"));
    EXPECT_EQ(TextOf(kBalloon + "Button_change/Text"), "クックリに交換");
    Reply("changedoll", Dict::parse(R"({"result": true, "totalGem": 993, "newDollId": 10008})"));
    Click(kBalloon + "Button_change");
    Settle();
    ASSERT_EQ(Sent("changedoll").size(), 1u);
    EXPECT_EQ(Sent("changedoll")[0]["doll_id_from"], 10003);
    EXPECT_EQ(Sent("changedoll")[0]["doll_id_to"], 10008);
    EXPECT_EQ(Sent("changedoll")[0]["ds"], 7);
    EXPECT_EQ(Doll(105)->DollID(), 10008u);
    EXPECT_TRUE(Equip().HaveCollection(10008));
    // Too few gems: the notice and nothing sent.
    SetGem(0);
    Click(CellOf(105));
    Click(kBalloon + "Button_change");
    Settle();
    EXPECT_EQ(Sent("changedoll").size(), 1u);
    EXPECT_EQ(m_boxes.back().msg, "ジェムが足りません");
}

TEST_F(DollWindowTest, BrokenRepliesShowOneFailureEachAndChangeNothing) {
    struct Case {
        const char* command;
        const char* reply;
        uint64_t doll;
        const char* button;
    };
    const Case cases[] = {
        {"equipdoll", R"({"result": false, "failcode": 7})", 102, "Button_equip"},
        {"equipdoll", R"({"result": true})", 102, "Button_equip"},  // no "equipData"
        {"equipdoll", R"({"result": true, "equipData": {"c_1": 2, "d_1": "18446744073709551615_0"}})", 102,
         "Button_equip"},  // an unknown doll in the slot
        {"selldoll_2", R"({"failcode": 3})", 103, "Button_sell"},
        {"selldoll_2", R"([1, 2])", 103, "Button_sell"},
        {"changedoll", R"({"result": true, "newDollId": 18446744073709551615})", 105, "Button_change"},
        {"changedoll", R"({"result": true, "newDollId": 4000000000})", 105, "Button_change"},
    };
    SetGem(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.reply);
        m_boxes.clear();
        Log().Clear();
        const uint32_t before = Doll(c.doll)->DollID();
        Reply(c.command, Dict::parse(c.reply));
        Click(CellOf(c.doll));
        Click(kBalloon + c.button);
        Settle();
        ASSERT_NE(Doll(c.doll), nullptr);
        EXPECT_EQ(Doll(c.doll)->DollID(), before);
        EXPECT_EQ(Doll(c.doll)->EquippedCharacter(), 0u);
        EXPECT_LE(Log().CountErrors(), 1) << (Log().Errors().empty() ? "" : Log().Errors().back());
        Click(kBalloon + "Button_close");
    }
    EXPECT_EQ(Equip().ListDolls().size(), 9u);
}

TEST_F(DollWindowTest, TheBackKeyClosesTheBalloonThenTheWindowAndASteadyFrameAllocatesNothing) {
    Click(CellOf(103));
    ASSERT_TRUE(Balloon().IsShowing());
    Step(3);
    CountingAllocator::Start();
    Step(30);
    EXPECT_EQ(CountingAllocator::Stop(), 0);
    EXPECT_TRUE(backkey::Press(*m_driver));
    Step(1);
    EXPECT_FALSE(Balloon().IsShowing());
    EXPECT_TRUE(W().IsShowing());
    EXPECT_TRUE(backkey::Press(*m_driver));
    Step(1);
    EXPECT_FALSE(W().IsShowing());
    EXPECT_FALSE(Active(kWin));
}

TEST_F(DollWindowTest, BrokenSlotAndMultiSaleRepliesAreBoundedAndLeaveTheTabUsable) {
    struct Case {
        const char* command;
        const char* reply;
        size_t slots;  // raider 1's slot list afterwards
    };
    const Case cases[] = {
        {"buyequipslot", R"({"result": true, "totalGem": 5})", 2},  // no "equip"
        {"buyequipslot", R"({"result": false, "failcode": 4})", 2},
        // A count of 10^9: bounded by the mirror (64), and the panel shows five cells.
        {"buyequipslot", R"({"result": true, "equip": {"c_1": 1000000000, "d_1": "101"}})", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SetGem(100000);
        Log().Clear();
        m_boxes.clear();
        Reply(c.command, Dict::parse(c.reply));
        Click(kPanel + "CharacterToyContent/ToySlot_4");
        Settle();
        EXPECT_EQ(Equip().FindSlots(1)->size(), c.slots);
        EXPECT_LE(Log().CountErrors(), 1);
    }
    // Five cells at most, none for sale.
    EXPECT_FALSE(Active(kPanel + "CharacterToyContent/ToySlot_4/AddSlot"));
    // A refused multi-sale keeps the mode and the choice.
    Click(kPanel + "Button_sell");
    Click(CellOf(103));
    Reply("selldoll_multi", Dict::parse(R"({"result": false, "failcode": 9})"));
    Click(kPanel + "SellMode/Button_sell_ok");
    Settle();
    EXPECT_TRUE(Tab().IsSellSelectMode());
    EXPECT_EQ(Tab().m_listSellDollID, std::vector<uint64_t>{103});
    EXPECT_NE(Doll(103), nullptr);
    EXPECT_EQ(m_boxes.back().msg, "処理に失敗しました（9）");
}

}  // namespace
