// The evolve tab against the scripted server: host and material chosen through the balloon, the
// three kinds of evolution with their prices, a pair that cannot evolve, the power-up with its pig
// dolls, the automatic evolution with kkuri dolls going on to the next grade, refusals, and the
// grid's marks in each mode.

#include "DollsFixture.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_ToyEvolution.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

namespace {

using Tab = QJBattleUI_ToyView::eToyViewTab;

class EvolutionTest : public DollsTest {
protected:
    void SetUp() override {
        // 111 x2 and 121 (grade 1 of stage 1), 211 (stage 2), 112 (grade 2), kkuri dolls, three pig
        // dolls and a grade-5 doll at power 2 with a unique id above 2^63.
        LoadScreen(
            Dict::parse(R"({"result": true, "slot_3_price": 100, "slot_4_price": 300, "slot_5_price": 900,
          "dolls": ["1_111", "2_111", "3_121", "4_211", "5_112", "6_10006", "7_10006", "8_10001", "9_10001",
                    "10_10001", "9223372036854775809_115_2", "11_141"],
          "equip": {"c_1": 2, "d_1": "1_0", "collection": "", "collection_s": "", "party": "1 2 3"}})"));
        SetGem(100000);
        Open();
        W().ChangeTab(Tab::Tab_Evolve);
        Step(1);
    }
    QJBattleUI_ToyEvolution& E() { return *W().m_ToyEvolution.Get(); }
    void ChooseHost(uint64_t id) {
        Click(CellOf(id));
        Click(kBalloon + "Button_equip");
    }
    void ChooseMaterial(uint64_t id) {
        Click(CellOf(id));
        Click(kBalloon + "Button_evolve");
    }
    std::string Caption() { return TextOf(kEvolve + "Button_DoEvolve/Text_Type"); }
    std::string Price() { return TextOf(kEvolve + "Button_DoEvolve/Text_Price"); }
    bool ActionEnabled() { return Enabled(kEvolve + "Button_DoEvolve"); }
    engine::Color Mark(uint64_t id) {
        return Get<engine::Image>(CellOf(id) + "/Equiped/Image_Equipped")->GetColor();
    }
    engine::Color Face(uint64_t id) { return Get<engine::Image>(CellOf(id) + "/Image_Face")->GetColor(); }
    static constexpr engine::Color kDark{0.15f, 0.15f, 0.15f, 1.0f};
};

TEST_F(EvolutionTest, EachKindOfEvolutionIsPricedByTheHostsGradeAndSentWithItsPair) {
    struct Case {
        uint64_t host, material;
        int kind;
        const char* caption;
        uint64_t price;
    };
    // Normal: the same doll; forced: the same stage (costume slot) or face; by pig: a material of
    // equip type evolution.
    const Case cases[] = {{1, 2, 0, "進化", 10},
                          {1, 3, 1, "確定進化", 50},
                          {1, 4, 1, "確定進化", 50},
                          {1, 6, 2, "ブタで進化", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        ChooseHost(c.host);
        ASSERT_EQ(E().DollHost(), Equip().FindDoll(c.host));
        EXPECT_EQ(Mark(c.host), engine::Color::White());
        ChooseMaterial(c.material);
        ASSERT_EQ(E().DollMaterial(), Equip().FindDoll(c.material));
        EXPECT_EQ(E().EvolutionType(), c.kind);
        EXPECT_EQ(Caption(), c.caption);
        EXPECT_EQ(Price(), std::to_string(c.price));
        EXPECT_TRUE(ActionEnabled());
        EXPECT_EQ(Mark(c.material), engine::Color::FromBytes(255, 0, 0));
        // The gain texts show the evolved row.
        EXPECT_FALSE(TextOf(kEvolve + "Stats/Text_HostStatAdd_1").empty());
    }
    // The last pair is sent: the material leaves, the host takes the evolved table id and stays.
    Reply("evolvedoll", Dict::parse(R"({"result": true, "totalGem": 99999, "evolvedDollId": 112})"));
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    ASSERT_EQ(Sent("evolvedoll").size(), 1u);
    EXPECT_EQ(Sent("evolvedoll")[0]["doll_host"], 1);
    EXPECT_EQ(Sent("evolvedoll")[0]["doll_material"], 6);
    EXPECT_EQ(Sent("evolvedoll")[0]["ds"], 1);
    EXPECT_EQ(Equip().FindDoll(6), nullptr);
    EXPECT_EQ(Equip().FindDoll(1)->DollID(), 112u);
    EXPECT_EQ(E().DollHost(), Equip().FindDoll(1));
    EXPECT_EQ(E().DollMaterial(), nullptr);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 99999u);
}

TEST_F(EvolutionTest, APairThatCannotEvolveShowsNoPriceAndTheMaterialChoiceIsRefused) {
    ChooseHost(2);
    // Another grade: the balloon offers no material choice; set directly it gives kind none.
    Click(CellOf(5));
    EXPECT_FALSE(Enabled(kBalloon + "Button_evolve"));
    Click(kBalloon + "Button_close");
    E().SetMaterialDoll(Equip().ListDolls()[4], false);
    EXPECT_EQ(Caption(), "進化");
    EXPECT_EQ(Price(), "0");
    EXPECT_FALSE(ActionEnabled());
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    EXPECT_TRUE(Sent("evolvedoll").empty());
    // The host itself cannot be its material, nor chosen as host again; a worn doll is no material.
    Click(CellOf(2));
    EXPECT_FALSE(Enabled(kBalloon + "Button_equip"));
    Click(kBalloon + "Button_close");
    Click(CellOf(1));
    EXPECT_FALSE(Enabled(kBalloon + "Button_evolve"));
    Click(kBalloon + "Button_close");
    // Dolls that cannot evolve with the host are darkened.
    E().SetMaterialDoll(nullptr, false);
    EXPECT_EQ(Face(5), kDark);
    EXPECT_EQ(Face(1), engine::Color::White());
}

TEST_F(EvolutionTest, PowerUpTakesThePigDollsItsLevelNeedsAndOnlyWithEnoughOfThem) {
    const uint64_t host = 9223372036854775809ull;
    ChooseHost(host);
    ASSERT_TRUE(E().IsPowerUpMode());
    // Power 2 needs powerup_pig[2] = 3 pig dolls: exactly the three owned, all chosen.
    EXPECT_EQ(E().PowerUpMaterials(), (std::vector<uint64_t>{8, 9, 10}));
    EXPECT_EQ(Caption(), "強化");
    EXPECT_EQ(Price(), "300");
    EXPECT_TRUE(ActionEnabled());
    EXPECT_EQ(Mark(8), engine::Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Face(3), kDark);
    EXPECT_EQ(Face(8), engine::Color::White());
    EXPECT_FALSE(Active(kEvolve + "Button_KkuriAuto"));
    // The material slot does nothing in power-up mode.
    Click(kEvolve + "Button_MaterialDoll");
    EXPECT_TRUE(E().IsPowerUpMode());
    Reply("powerupdoll", Dict::parse(R"({"result": true, "totalGem": 99700})"));
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    ASSERT_EQ(Sent("powerupdoll").size(), 1u);
    EXPECT_EQ(Sent("powerupdoll")[0]["doll_host"], host);
    EXPECT_EQ(Sent("powerupdoll")[0]["doll_materials"], "8_9_10");
    EXPECT_EQ(Sent("powerupdoll")[0]["ds"], 300);
    EXPECT_EQ(Sent("powerupdoll")[0]["power"], 3);
    EXPECT_EQ(Equip().FindDoll(host)->Power(), 3u);
    EXPECT_EQ(Equip().FindDoll(8), nullptr);
    // The next step needs four: none left, the action is disabled and the count says so.
    EXPECT_TRUE(E().IsPowerUpMode());
    EXPECT_FALSE(ActionEnabled());
    EXPECT_EQ(TextOf(kEvolve + "Text_PowerUpMaterialCount"), "ブタのぬいぐるみ 0/4（足りません）");
}

TEST_F(EvolutionTest, TheKkuriAutoEvolutionGoesOnToTheNextGradeAndARefusalChangesNothing) {
    ChooseHost(2);
    ASSERT_TRUE(Enabled(kEvolve + "Button_KkuriAuto"));
    Click(kEvolve + "Button_KkuriAuto");
    ASSERT_TRUE(E().IsKkuriAutoMode());
    EXPECT_EQ(E().KkuriAutoMaterials(), (std::vector<uint64_t>{6}));
    EXPECT_EQ(Price(), "1");
    EXPECT_FALSE(Active(kEvolve + "Button_KkuriAuto"));
    EXPECT_EQ(Face(3), kDark);
    Reply("evolvedoll_kkuri", Dict::parse(R"({"result": true, "evolvedDollId": 112})"));
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    ASSERT_EQ(Sent("evolvedoll_kkuri").size(), 1u);
    EXPECT_EQ(Sent("evolvedoll_kkuri")[0]["doll_materials"], "6");
    EXPECT_EQ(Sent("evolvedoll_kkuri")[0]["grade"], 2);
    EXPECT_EQ(Equip().FindDoll(2)->DollID(), 112u);
    // Grade 2 needs two kkuri dolls for P[0] + P[1]; one is left.
    ASSERT_TRUE(E().IsKkuriAutoMode());
    EXPECT_EQ(Price(), "3");
    EXPECT_FALSE(ActionEnabled());
    EXPECT_EQ(TextOf(kEvolve + "Text_PowerUpMaterialCount"), "ブタのぬいぐるみ 1/2（足りません）");

    // A refused evolution: the failure notice and the mirror as it was.
    ChooseHost(1);
    ChooseMaterial(3);
    m_boxes.clear();
    Reply("evolvedoll", Dict::parse(R"({"result": false, "failcode": 12, "totalGem": 5})"));
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back().msg, "処理に失敗しました（12）");
    EXPECT_NE(Equip().FindDoll(3), nullptr);
    EXPECT_EQ(Equip().FindDoll(1)->DollID(), 111u);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 5u);
    // Too few gems: the notice under the kind's title, nothing sent.
    SetGem(0);
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    EXPECT_EQ(Sent("evolvedoll").size(), 1u);
    EXPECT_EQ(m_boxes.back().title, "確定進化");
}

TEST_F(EvolutionTest, TheConfirmationAsksForThePriceTheButtonShowsInTheSameForm) {
    // Prices past a thousand, where the button's comma form and a bare number would differ.
    const Dict prices = Dict::parse(R"({"evolve_normal": [1000, 2000, 3000, 4000],
        "evolve_forced": [25000, 0, 0, 0], "evolve_bypig": [1500, 0, 0, 0], "powerup_pig": [1, 2, 3, 4, 5],
        "powerup_ds": [100, 200, 3000000, 400, 500], "change_ds": [5], "max_doll_count": 300})");
    QJNetwork_GameData::Instance->SetDollEvolutionPrice(&prices);
    SetGem(1000000000);
    m_bConfirm = false;
    struct Case {
        const char* kind;
        uint64_t host, material;  // material 0: none, the automatic evolution instead
        const char* price;
    };
    const Case cases[] = {{"normal", 1, 2, "1,000"},
                          {"forced", 1, 3, "25,000"},
                          {"by pig", 1, 6, "1,500"},
                          {"power-up", 9223372036854775809ull, 0, "3,000,000"},
                          {"automatic", 2, 0, "1,500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ChooseHost(c.host);
        if (c.material != 0)
            ChooseMaterial(c.material);
        else if (!E().IsPowerUpMode())
            Click(kEvolve + "Button_KkuriAuto");
        ASSERT_EQ(Price(), c.price);
        m_boxes.clear();
        Click(kEvolve + "Button_DoEvolve");
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_NE(m_boxes[0].msg.find(c.price), std::string::npos) << m_boxes[0].msg;
    }
    // Nothing chosen: the button reads 0 and asks for nothing.
    E().SetHostDoll(nullptr);
    EXPECT_EQ(Price(), "0");
    m_boxes.clear();
    Click(kEvolve + "Button_DoEvolve");
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(Sent("evolvedoll").empty());
}

TEST_F(EvolutionTest, PriceListsShorterThanTheirIndexGiveNoPriceWithOneErrorEachAndNothingIsSent) {
    // Three power-up steps by the pig counts, but one price; no normal prices at all.
    const Dict shortLists = Dict::parse(R"({"evolve_normal": [], "evolve_forced": [50], "evolve_bypig": [1],
        "powerup_pig": [1, 1, 1], "powerup_ds": [100], "change_ds": [5], "max_doll_count": 300})");
    QJNetwork_GameData::Instance->SetDollEvolutionPrice(&shortLists);
    Log().Clear();
    // The grade-5 doll at power 2 reads element 2 of the price list: none, shown as 0.
    for (int i = 0; i < 3; ++i) {
        ChooseHost(9223372036854775809ull);
        ASSERT_TRUE(E().IsPowerUpMode());
        EXPECT_EQ(Price(), "0");
        E().SetHostDoll(nullptr);
    }
    // A normal evolution of grade 1 reads element 0 of an empty list: price 0, the action does nothing.
    ChooseHost(1);
    ChooseMaterial(2);
    EXPECT_EQ(Price(), "0");
    Click(kEvolve + "Button_DoEvolve");
    Settle();
    EXPECT_TRUE(Sent("evolvedoll").empty());
    // One error per list, however often it is read.
    int powerup = 0, normal = 0;
    for (const std::string& e : Log().Errors()) {
        powerup += e.find("DollPowerUp_ds") != std::string::npos;
        normal += e.find("DollEvolutionPrice_normal") != std::string::npos;
    }
    EXPECT_EQ(powerup, 1);
    EXPECT_EQ(normal, 1);
}

}  // namespace
