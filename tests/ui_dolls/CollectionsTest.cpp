// The collection and pet tabs against the scripted server: a stage's progress up to its completion
// and the attack bonus it brings, the last stage's two special rows, the detail window and the back
// key; pets by ownership and pieces, a level-up that moves the fighters' attack by the pet
// multiplier, a refusal without "petdata", and the pet switch.

#include <string>

#include "DollsFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Map.h"
#include "tables/QJDataTable_Pet.h"
#include "tests/common/BackKey.h"
#include "tests/common/TextFit.h"
#include "ui/dolls/QJBattleUI_PetCollection.h"
#include "ui/dolls/QJBattleUI_ToyCollection.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"

namespace {

using Tab = QJBattleUI_ToyView::eToyViewTab;
const std::string kCol = "UI_ToyView/Window/CollectionMenu/ToyCollection/";

// The collection bitmap with the bits of these table ids set (bit id - 1, four to a hex digit).
std::string Bitmap(const std::vector<uint32_t>& ids) {
    std::string s(40, '0');
    for (uint32_t id : ids) {
        const uint32_t bit = id - 1;
        const int v = std::stoi(std::string(1, s[bit / 4]), nullptr, 16) | (1 << (bit % 4));
        s[bit / 4] = "0123456789abcdef"[v];
    }
    return s;
}

std::vector<uint32_t> StageOne() {
    std::vector<uint32_t> ids;
    for (uint32_t f = 1; f <= 4; ++f)
        for (uint32_t g = 1; g <= 5; ++g)
            ids.push_back(100 + f * 10 + g);
    return ids;
}

class CollectionsTest : public DollsTest {
protected:
    void LoadWith(const std::vector<uint32_t>& collected) {
        Dict equip = SampleEquip();
        equip["equip"]["collection"] = Bitmap(collected);
        equip["equip"]["collection_s"] = "000";
        LoadScreen(equip);
    }
    std::string Row(int i) {
        return kCol + (i == 0 ? std::string("ToyContent_0") : "ToyContent_" + std::to_string(i));
    }
    std::string Cell(int row, int grade) { return Row(row) + "/ToySlot_" + std::to_string(grade - 1); }
    QJBattleUI_ToySlot& CellAt(int row, int grade) { return *Get<QJBattleUI_ToySlot>(Cell(row, grade)); }
};

TEST_F(CollectionsTest, AStageCompletesWithItsTwentiethDollAndEachCompletedStageQuadruplesAttack) {
    std::vector<uint32_t> ids = StageOne();
    ids.pop_back();  // 145 missing
    LoadWith(ids);
    Open();
    W().ChangeTab(Tab::Tab_Collection);
    Step(1);
    EXPECT_FALSE(Active("UI_ToyView/Window/Inventory"));
    EXPECT_EQ(TextOf(kCol + "Text_CollectProgress"), "(19/20)");
    EXPECT_EQ(TextOf(kCol + "Text_DungeonName"),
              QJDataTableManager::Instance()->MapTable()->GetMapTableData(1)->m_TEXT_MAPNAME);
    EXPECT_EQ(TextOf(kCol + "Bonus/Text_CollectionBonusProgress"), "(0/11)");
    // Collected dolls in colour, the missing one black; each row is one family, one cell a grade.
    EXPECT_EQ(CellAt(0, 1).GetDollTableData()->m_ID, 111u);
    EXPECT_EQ(CellAt(3, 5).GetDollTableData()->m_ID, 145u);
    EXPECT_EQ(Get<engine::Image>(Cell(0, 1) + "/Image_Face")->GetColor(), engine::Color::White());
    EXPECT_EQ(Get<engine::Image>(Cell(3, 5) + "/Image_Face")->GetColor(), engine::Color::Black());
    EXPECT_FALSE(Active(kCol + "Button_Dungeon_0/Image_Complete"));
    // The twentieth doll arrives (a reward, an evolution): the next drawing completes the stage.
    const double atk = Equip().StoryCollectionATK();
    const double r = QJGameData::Instance->ListRaider().at(0)->GetAttackDamage().ToDouble();
    Equip().AddDoll(500, 145, 0);
    EXPECT_DOUBLE_EQ(Equip().StoryCollectionATK(), atk * 4);
    EXPECT_NEAR(QJGameData::Instance->ListRaider().at(0)->GetAttackDamage().ToDouble() / r, 4.0, 4e-9);
    W().ChangeTab(Tab::Tab_Collection);
    EXPECT_EQ(TextOf(kCol + "Text_CollectProgress"), "完成！ 攻撃力 +300%");
    EXPECT_TRUE(Active(kCol + "Button_Dungeon_0/Image_Complete"));
    EXPECT_EQ(TextOf(kCol + "Bonus/Text_CollectionBonus"), "コレクションボーナス 攻撃力 +300%");
    EXPECT_EQ(TextOf(kCol + "Bonus/Text_CollectionBonusProgress"), "(1/11)");
}

TEST_F(CollectionsTest, TheLastStageShowsThePigsDollsAndTheKkuriDollsAndTheDetailWindowClosesFirst) {
    LoadWith({111});
    Open();
    W().ChangeTab(Tab::Tab_Collection);
    Click(kCol + "Button_Dungeon_10");
    EXPECT_EQ(W().m_ToyCollection->m_nStageIdx, 10);
    EXPECT_EQ(CellAt(0, 1).GetDollTableData()->m_ID, 10001u);
    EXPECT_EQ(CellAt(1, 1).GetDollTableData()->m_ID, 10006u);
    // The kkuri family has four grades: its fifth cell is hidden, not left with another stage's doll.
    EXPECT_FALSE(Active(Cell(1, 5)));
    EXPECT_FALSE(Active(Row(2)));
    EXPECT_FALSE(Active(Row(3)));
    Click(kCol + "Button_Dungeon_0");
    EXPECT_TRUE(Active(Cell(1, 5)));
    EXPECT_TRUE(Active(Row(3)));
    EXPECT_EQ(CellAt(1, 5).GetDollTableData()->m_ID, 125u);
    // A tap on a cell opens its detail window (a doll not collected shows its name all the same);
    // the back key closes it before the window.
    Click(Cell(1, 2));
    ASSERT_TRUE(Active(kCol + "ToyDesc"));
    EXPECT_EQ(TextOf(kCol + "ToyDesc/Window/Text_Name"), CellAt(1, 2).GetDollTableData()->m_TEXT_NAME);
    EXPECT_TRUE(backkey::Press(*m_driver));
    Step(1);
    EXPECT_FALSE(Active(kCol + "ToyDesc"));
    EXPECT_TRUE(W().IsShowing());
    // The stage survives closing; reopening returns to the collection tab.
    W().EndUI();
    W().StartUI();
    EXPECT_EQ(W().CurrentTab(), Tab::Tab_Collection);
    EXPECT_EQ(W().m_ToyCollection->m_nStageIdx, 0);
}

class PetsTest : public DollsTest {
protected:
    void SetUp() override {
        const Dict pets = Dict::parse(R"({"petdata": {"lv_3001": 1, "piece_3001": 12, "lv_3002": 0,
            "piece_3002": 10, "lv_3003": 0, "piece_3003": 3, "lv_3004": 0, "piece_3004": 0},
            "petlevelup": {"needpiece": 10, "needds": 100}})");
        QJNetwork_GameData::Instance->SetPetData(&pets);
        LoadScreen(SampleEquip());
        SetGem(1000);
        Open();
        W().ChangeTab(Tab::Tab_Pet);
        Step(1);
    }
    std::string Row(size_t i) {
        return W().m_PetCollection->m_listPetContent.at(i)->GetObject()->Path().substr(
            std::string("Canvas/").size());
    }
    QJBattleUI_PetCollection_Content& R(size_t i) { return *W().m_PetCollection->m_listPetContent.at(i); }
};

TEST_F(PetsTest, RowsShowOwnershipAndPiecesAndALevelUpMovesTheAttackByThePetMultiplier) {
    const auto& rows = W().m_PetCollection->m_listPetContent;
    ASSERT_EQ(rows.size(), QJDataTableManager::Instance()->PetTable()->ListPetTableData().size());
    // Owned; pieces but not owned; not owned without pieces.
    EXPECT_EQ(R(0).m_Image_Face->GetColor(), engine::Color::White());
    EXPECT_EQ(R(2).m_Image_Face->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(R(3).m_Image_Face->GetColor(), engine::Color::Black());
    EXPECT_TRUE(Active(Row(0) + "/Button_LevelUp"));
    EXPECT_FALSE(Active(Row(0) + "/Button_Summon"));
    EXPECT_TRUE(Active(Row(1) + "/Button_Summon"));
    EXPECT_TRUE(Enabled(Row(1) + "/Button_Summon"));  // exactly the pieces needed
    EXPECT_FALSE(Enabled(Row(2) + "/Button_Summon"));
    EXPECT_FLOAT_EQ(R(0).m_Image_PieceCountBar->FillAmount(), 1.0f);  // 12 of 10: full, never above
    EXPECT_FLOAT_EQ(R(2).m_Image_PieceCountBar->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(R(3).m_Image_PieceCountBar->FillAmount(), 0.0f);
    EXPECT_EQ(TextOf(Row(0) + "/Gauge/Text_PieceCount"), "かけら 12/10");

    // The first pet raises gold: its multiplier moves, the attack follows its own (unchanged) one.
    const double petAtk = QJNetwork_GameData::Instance->PetATK(),
                 gold = QJNetwork_GameData::Instance->PetGold();
    const double r = QJGameData::Instance->ListRaider().at(0)->GetAttackDamage().ToDouble();
    Reply("pet_levelup", Dict::parse(R"({"failcode": 0, "totalGem": 900, "petdata": {"lv_3001": 2,
        "piece_3001": 2, "lv_3002": 0, "piece_3002": 10}, "petlevelup": {"needpiece": 10, "needds": 100}})"));
    Click(Row(0) + "/Button_LevelUp");
    Settle();
    ASSERT_EQ(Sent("pet_levelup").size(), 1u);
    EXPECT_EQ(Sent("pet_levelup")[0]["petid"], 3001);
    EXPECT_EQ(QJNetwork_GameData::Instance->GetPetLevel(3001), 2u);
    EXPECT_EQ(TextOf(Row(0) + "/Text_Level"), "Lv.2");
    EXPECT_FALSE(Enabled(Row(0) + "/Button_LevelUp"));
    const double ratio = QJNetwork_GameData::Instance->PetATK() / petAtk;
    EXPECT_GT(QJNetwork_GameData::Instance->PetGold(), gold);
    EXPECT_NEAR(QJGameData::Instance->ListRaider().at(0)->GetAttackDamage().ToDouble() / r, ratio,
                1e-9 * ratio);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 900u);
}

TEST_F(PetsTest, AReplyWithoutPetDataIsAFailureEvenWithAGemTotal) {
    const char* replies[] = {R"({"failcode": 1, "totalGem": 777})", R"({"result": true})",
                             R"({"petdata": 5})"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        m_boxes.clear();
        Reply("pet_levelup", Dict::parse(reply));
        Click(Row(1) + "/Button_Summon");
        Settle();
        ASSERT_EQ(m_boxes.size(), 2u);  // the confirmation, then the failure
        EXPECT_EQ(m_boxes[1].title, "ペットを呼ぶ");
        EXPECT_EQ(QJNetwork_GameData::Instance->GetPetLevel(3002), 0u);
        EXPECT_TRUE(Active(Row(1) + "/Button_Summon"));
    }
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 777u);
    // Too few gems: the notice and nothing sent.
    SetGem(99);
    const size_t sent = Sent("pet_levelup").size();
    Click(Row(1) + "/Button_Summon");
    Settle();
    EXPECT_EQ(Sent("pet_levelup").size(), sent);
    EXPECT_EQ(m_boxes.back().msg, "ジェムが足りません");
}

// At the reference shape and at 3:4 (where the window is scaled to fit) each row's texts fit their
// rectangles inside the row and stand clear of its buy button and of each other.
TEST_F(PetsTest, EachRowsTextsFitInsideTheRowAndClearOfItsButtonAtBothShapes) {
    const char* texts[] = {"Text_PetName", "Text_Level", "Text_Stat", "Text_Stat_2", "Text_NextLevel_Stat"};
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        Open();
        for (size_t i = 0; i < W().m_PetCollection->m_listPetContent.size(); ++i) {
            SCOPED_TRACE(Row(i));
            const engine::Rect row = engine::UiSystem::ScreenRectOf(Find(Row(i)));
            const std::string button =
                Active(Row(i) + "/Button_LevelUp") ? "/Button_LevelUp" : "/Button_Summon";
            const engine::Rect buy = engine::UiSystem::ScreenRectOf(Find(Row(i) + button));
            std::vector<engine::Rect> inks;
            for (const char* name : texts) {
                SCOPED_TRACE(name);
                const engine::Object* o = Find(Row(i) + "/" + name);
                if (TextOf(Row(i) + "/" + name).empty()) continue;
                EXPECT_EQ(textfit::Overflow(o), "");
                const engine::Rect ink = textfit::InkOf(o).ink;
                EXPECT_TRUE(textfit::Inside(ink, row)) << textfit::Describe(ink);
                EXPECT_FALSE(textfit::Overlap(ink, buy)) << textfit::Describe(ink);
                for (const engine::Rect& other : inks)
                    EXPECT_FALSE(textfit::Overlap(ink, other)) << textfit::Describe(ink);
                inks.push_back(ink);
            }
        }
    }
    engine::Screen::SetSize(720, 1280);
}

class PetSwitchOffTest : public DollsTest {};

TEST_F(PetSwitchOffTest, WithThePetsSwitchedOffTheTabIsNotOfferedAndNoRowIsBuilt) {
    m_switches.Values().m_bPet = false;
    LoadScreen(SampleEquip());
    Open();
    EXPECT_FALSE(Active("UI_ToyView/Window/Tabs/TabPet"));
    EXPECT_TRUE(W().m_PetCollection->m_listPetContent.empty());
}

}  // namespace
