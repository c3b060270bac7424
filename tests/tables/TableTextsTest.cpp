// A table's string fields are views of the texts it read. They stay whole after the asset's bytes,
// and the table itself, are gone, as long as a row or a line set is held: bytes shared with their asset,
// bytes copied when they have no owner, and the texts a load makes (escaped line breaks, ';' made line
// breaks, bytes that were not UTF-8 decoded).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/TextAsset.h"
#include "tables/QJDataTable_LinesMonster_Castle.h"
#include "tables/QJDataTable_StoryBook.h"

namespace {

const char* const kCsv =
    "11,2\n"
    "uint,uint,uint,uint,uint,uint,uint,string,text,string,text\n"
    "ID,CHARACTER_ID,SUB_ID,REWARD_GEM,SHARE_GEM,EPISODE,BOSSSTAGE,ICON_NAME,TEXT_NAME,PICTURE_NAME,"
    "TEXT_STORY\n"
    "1,1,1,5,5,1,1,face_0001_01,NAME_1,story_0001,STORY_1\n"
    "2,1,2,5,5,1,1,face\xFF_02,NAME_2,none,STORY_2\n";
const char* const kStrings =
    "NAME_1=剣士アレンの物語\n"
    "NAME_2=二行の\\n名前\n"
    "STORY_1=小さな村で生まれた。;夢は冒険者。\n"
    "STORY_2=一行だけ\n";

TEST(TableTexts, RowsKeepTheirTextsPastTheAssetAndTheTable) {
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "bytes shared with the asset" : "bytes without an owner");
        std::shared_ptr<const QJDataTable_StoryBook::QJStoryBookTableData> first, second;
        {
            auto csv = std::make_unique<std::string>(kCsv);
            auto strings = std::make_unique<std::string>(kStrings);
            auto table = std::make_unique<QJDataTable_StoryBook>();
            if (owned) {
                const engine::TextAsset csvAsset("StoryBookTable", *csv);
                const engine::TextAsset stringAsset("StoryBookTable_String", *strings);
                ASSERT_TRUE(table->LoadDataTable(csvAsset, &stringAsset));
            } else {
                const ZBTextAssetView csvView("StoryBookTable", *csv);
                const ZBTextAssetView stringView("StoryBookTable_String", *strings);
                ASSERT_TRUE(table->LoadDataTable(csvView, &stringView));
            }
            ASSERT_EQ(table->ListStoryBookTableData().size(), 2u);
            first = table->ListStoryBookTableData()[0];
            second = table->ListStoryBookTableData()[1];
            // Overwrite the sources before they go, so a view left on them reads wrong even where
            // the freed memory would still hold the old bytes.
            csv->assign(csv->size(), '#');
            strings->assign(strings->size(), '#');
        }
        EXPECT_EQ(first->m_ICON_NAME, "face_0001_01");
        EXPECT_EQ(first->m_TEXT_NAME, "剣士アレンの物語");
        EXPECT_EQ(first->m_PICTURE_NAME, "story_0001");
        EXPECT_EQ(first->m_TEXT_STORY, "小さな村で生まれた。\n夢は冒険者。");
        EXPECT_EQ(second->m_ICON_NAME, "face\xEF\xBF\xBD_02");
        EXPECT_EQ(second->m_TEXT_NAME, "二行の\n名前");
        EXPECT_EQ(second->m_TEXT_STORY, "一行だけ");
    }
}

// A balloon's set of lines, held without its row, still draws its texts.
TEST(TableTexts, ALineSetKeepsItsTextsPastTheTable) {
    std::shared_ptr<QJLineTextData> set;
    {
        auto csv =
            std::make_unique<std::string>("3,1\nuint,string,text\nID,CHARACTER_ID,TEXT_CASTLE\n1,slime,C1\n");
        auto strings = std::make_unique<std::string>("C1=ぷるぷるのスライム;にょろにょろのスライム\n");
        QJDataTable_LinesMonster_Castle table;
        const ZBTextAssetView csvView("LinesMonsterTable_Castle", *csv);
        const ZBTextAssetView stringView("LinesMonsterTable_Castle_String", *strings);
        ASSERT_TRUE(table.LoadDataTable(csvView, &stringView));
        ASSERT_NE(table.GetLineTableData(1), nullptr);
        set = table.GetLineTableData(1)->m_ltd_TEXT_CASTLE;
        csv->assign(csv->size(), '#');
        strings->assign(strings->size(), '#');
    }
    ASSERT_NE(set, nullptr);
    engine::Random random(1);
    std::vector<std::string> drawn{std::string(set->GetText(random)), std::string(set->GetText(random))};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"にょろにょろのスライム", "ぷるぷるのスライム"}));
}

// A table loaded again makes new sets; a set of either load, held past the table, draws its own
// load's texts.
TEST(TableTexts, LineSetsOfEachLoadKeepTheirOwnTexts) {
    std::shared_ptr<QJLineTextData> first;
    std::shared_ptr<QJLineTextData> second;
    {
        QJDataTable_LinesMonster_Castle table;
        for (const uint32_t id : {1u, 2u}) {
            const std::string csv =
                "3,1\nuint,string,text\nID,CHARACTER_ID,TEXT_CASTLE\n" + std::to_string(id) + ",slime,C1\n";
            const std::string strings = id == 1 ? "C1=いち\n" : "C1=に\n";
            const ZBTextAssetView csvView("LinesMonsterTable_Castle", csv);
            const ZBTextAssetView stringView("LinesMonsterTable_Castle_String", strings);
            ASSERT_TRUE(table.LoadDataTable(csvView, &stringView));
            ASSERT_NE(table.GetLineTableData(id), nullptr);
            (id == 1 ? first : second) = table.GetLineTableData(id)->m_ltd_TEXT_CASTLE;
        }
    }
    ASSERT_NE(second, nullptr);
    engine::Random random(1);
    EXPECT_EQ(first->GetText(random), "いち");
    EXPECT_EQ(second->GetText(random), "に");
}

}  // namespace
