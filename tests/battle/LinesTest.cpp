// Speech balloons: the weighted draw and the bounded speaker choice.
#include "BattleFixture.h"

#include <map>
#include <string>
#include <vector>

#include "battle/QJLinesManager.h"
#include "engine/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

TEST(LinesChoice, WeightedDrawSkipsIneligibleKinds) {
    engine::Random rnd(5);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[QJLines_Base::choiceType({50.0f, -1.0f, 50.0f, -1.0f, 20.0f}, rnd)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(3), 0u);
    EXPECT_NEAR(seen[0] / 2000.0, 50.0 / 120.0, 0.05);
    EXPECT_NEAR(seen[4] / 2000.0, 20.0 / 120.0, 0.05);
}

// With no raider on the strip the raider channel shows nothing and retries; it neither loops nor
// reads an empty list.
TEST_F(BattleTest, NoSpeakerMeansNoLine) {
    StartScene();
    QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
    Dungeon().EndBattle();
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1);
        ASSERT_NE(lines->Raider()->State(), QJLines_Base::eLineState::Show);
    }
    // Back on the strip, lines come within their timers.
    Dungeon().StartBattle();
    EXPECT_TRUE(StepUntil([&] { return lines->Raider()->State() == QJLines_Base::eLineState::Show; }, 12.0f));
}

// The balloons and the pig-show timer stay inside their strip's camera rectangle whatever the
// window's shape: at 3:4 the canvas is shorter than the strips' reference layout, and fixed canvas
// places would straddle two strips.
TEST_F(BattleTest, BalloonsStayInsideTheirStripAtEveryWindowShape) {
    struct Size {
        int w, h;
    } sizes[] = {{720, 1280}, {960, 1280}, {720, 1560}, {1080, 1440}};
    StartScene();
    for (const Size& sz : sizes) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        // A window resized while the screen runs lays the strips out again.
        engine::Screen::SetSize(sz.w, sz.h);
        QJBattleMain::Instance->CameraMode_Init();
        Step(1);
        QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
        const struct {
            engine::Object* obj;
            int strip;
        } items[] = {{lines->m_LineObj_Defender.m_GO_line, 0},
                     {lines->m_LineObj_MonsterCastle.m_GO_line, 0},
                     {lines->m_LineObj_Raider.m_GO_line, 1},
                     {lines->m_LineObj_MonsterDungeon.m_GO_line, 1},
                     {QJBattleCastle::Instance->m_GO_PigTime, 0}};
        for (const auto& it : items) {
            ASSERT_NE(it.obj, nullptr);
            SCOPED_TRACE(it.obj->Name());
            const engine::Rect v = QJBattleMain::Instance->Viewport(it.strip);
            const float W = static_cast<float>(sz.w), H = static_cast<float>(sz.h);
            const engine::Rect r = engine::UiSystem::ScreenRectOf(it.obj);
            EXPECT_GT(r.w, 0.0f);
            EXPECT_GE(r.x, v.x * W - 0.5f);
            EXPECT_LE(r.x + r.w, (v.x + v.w) * W + 0.5f);
            EXPECT_GE(r.y, v.y * H - 0.5f);
            EXPECT_LE(r.y + r.h, (v.y + v.h) * H + 0.5f);
        }
    }
    engine::Screen::SetSize(720, 1280);
}

// While a tab is open one strip is enlarged and the other two show at half size: their balloons
// and timers shrink and move with them, staying inside their strip's band.
TEST_F(BattleTest, AStripsOverlayShrinksAndMovesWithItsStripInEveryLayout) {
    StartScene();
    QJBattleMain* m = QJBattleMain::Instance;
    QJLinesManager* lines = m->m_LinesManager;
    const struct {
        engine::Object* obj;
        int strip;
    } items[] = {{lines->m_LineObj_Defender.m_GO_line, 0},
                 {lines->m_LineObj_Raider.m_GO_line, 1},
                 {QJBattleCastle::Instance->m_GO_PigTime, 0}};
    std::vector<float> fullWidth;
    for (const auto& it : items)
        fullWidth.push_back(engine::UiSystem::ScreenRectOf(it.obj).w);
    using M = QJBattleMain::eCameraMode;
    for (const M mode : {M::Castle, M::Dungeon, M::Realty, M::Default}) {
        SCOPED_TRACE(static_cast<int>(mode));
        mode == M::Castle    ? m->CameraMode_Castle()
        : mode == M::Dungeon ? m->CameraMode_Dungeon()
        : mode == M::Realty  ? m->CameraMode_Realty()
                             : m->CameraMode_Default();
        Step(20);  // the change takes 0.2 s
        for (size_t i = 0; i < std::size(items); ++i) {
            const auto& it = items[i];
            SCOPED_TRACE(it.obj->Name());
            const bool enlarged = mode == M::Default || static_cast<int>(mode) == it.strip + 1;
            EXPECT_FLOAT_EQ(m->StripUIScale(it.strip), enlarged ? 1.0f : 0.5f);
            const engine::Rect v = m->Viewport(it.strip);
            const engine::Rect r = engine::UiSystem::ScreenRectOf(it.obj);
            EXPECT_NEAR(r.w, fullWidth[i] * (enlarged ? 1.0f : 0.5f), 0.5f);
            EXPECT_GE(r.x, v.x * 720.0f - 0.5f);
            EXPECT_LE(r.x + r.w, (v.x + v.w) * 720.0f + 0.5f);
            EXPECT_GE(r.y, v.y * 1280.0f - 0.5f);
            EXPECT_LE(r.y + r.h, (v.y + v.h) * 1280.0f + 0.5f);
        }
    }
}
