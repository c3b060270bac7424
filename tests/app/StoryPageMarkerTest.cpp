// The story-page marker of the dungeon strip, in the game scene: a player's tap on it takes the
// page, wherever its bobbing picture is at that moment.
#include "AppFixture.h"
#include "app/QJTutorialManager.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJInGameUI_StoryBookClick.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/UiSystem.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_StoryBook.h"

namespace {

int PagesHeld(const QJGameData& gd) {
    int n = 0;
    for (const auto& book : gd.ListStoryBook())
        for (int32_t i = 0; i < book->GetLength(); ++i)
            if (book->GetState(i) == QJGameData_StoryBook::eState::Have) ++n;
    return n;
}

class StoryPageMarkerInTheGameScene : public AppTest {};

TEST_F(StoryPageMarkerInTheGameScene, ATapOnTheMarkerTakesItsPage) {
    if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
    StartGameScene(2.0f);
    ASSERT_NE(QJTutorialManager::Instance, nullptr);
    QJTutorialManager::Instance->OnEventTuto(8);  // the new player's tutorial drops its mask
    QJGameData& gd = *QJGameData::Instance;
    gd.MakeCurrentStageStoryPiece();  // as a boss wave does
    ASSERT_NE(QJBattleDungeon::Instance, nullptr);
    ASSERT_NE(QJBattleDungeon::Instance->m_StoryBookClick, nullptr);
    engine::Object* marker = QJBattleDungeon::Instance->m_StoryBookClick->GetObject();
    ASSERT_TRUE(marker->ActiveInHierarchy());
    const int before = PagesHeld(gd);
    for (int k = 0; k < 5; ++k) {
        D().Step(7);
        const engine::Vec2 centre = engine::UiSystem::ScreenRectOf(marker).Center();
        EXPECT_EQ(engine::PointerInput::HandlerAt(D().GetWorld(), centre), marker) << "frame " << k * 7;
    }
    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(), marker));
    D().Step();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(PagesHeld(gd), before + 1);
}

}  // namespace
