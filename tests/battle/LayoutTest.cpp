// The battle screen's layout on screens taller than 16:9: the bars and strips it picks, and where
// the bars, the menu and the strips land in a real window shape.
#include "BattleFixture.h"

#include <string>

#include "engine/Object.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace {
struct ScreenGuard {
    ~ScreenGuard() { engine::Screen::SetSize(720, 1280); }
};
}  // namespace

TEST_F(BattleTest, ATallerScreenGrowsTheBarsFirstThenTheStrips) {
    StartScene();
    ScreenGuard restore;
    QJBattleMain* m = QJBattleMain::Instance;
    const struct {
        int w, h;
        float H, bar, view;
    } cases[] = {
        {720, 1560, 1560.0f, 150.0f, 420.0f},      // r >= 2.1653: bars of 150
        {1080, 2160, 1440.0f, 120.0f, 400.0f},     // bars of 120, strips take the rest
        {1080, 2040, 1360.0f, 120.0f, 373.3333f},  // just past 2 x 120 + 1080
        {1080, 1950, 1300.0f, 110.0f, 360.0f},     // short of it: the bars take all
        {1080, 1920, 1300.0f, 110.0f, 360.0f},     // exactly 16:9: the last layout stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetSize(c.w, c.h);
        m->CameraMode_Init();
        EXPECT_NEAR(m->ScreenHeight(), c.H, 0.01f);
        EXPECT_NEAR(m->TopBottomSize(), c.bar, 0.01f);
        EXPECT_NEAR(m->GetGameViewSize(), c.view, 0.01f);
        EXPECT_NEAR(m->m_T_BattleCastle->GetTransform().localScale.x, c.view / 360.0f, 1e-4f);
        EXPECT_NEAR(m->m_T_BattleDungeon->GetTransform().localScale.y, c.view / 360.0f, 1e-4f);
        // The five bands fill the screen from the bottom: bar, three strips, bar.
        EXPECT_NEAR(m->Viewport(2).y * c.H, c.bar, 0.05f);
        EXPECT_NEAR(m->Viewport(0).y * c.H + m->Viewport(0).h * c.H, c.H - c.bar, 0.05f);
    }
}

// At 720 x 1600 the top display fills the top bar, the tab bar the bottom bar, and the open tab's
// panels start on the tab bar; an enlarged strip shows from half the screen up.
TEST_F(BattleTest, TheBarsAndTheMenuMeetTheStripsOnATallScreen) {
    StartScene();
    ScreenGuard restore;
    engine::Screen::SetSize(720, 1600);
    QJBattleMain* m = QJBattleMain::Instance;
    m->CameraMode_Init();
    Step(1);
    const float bar = 150.0f, view = (1600.0f - 300.0f) / 3.0f;
    ASSERT_NE(m->m_RT_TopMenu, nullptr);
    ASSERT_NE(m->m_RT_BottomMenu, nullptr);
    ASSERT_NE(m->m_RT_BottomScrollView_1, nullptr);
    const engine::Rect top = engine::UiSystem::ScreenRectOf(m->m_RT_TopMenu);
    EXPECT_NEAR(top.y, 1600.0f - bar, 0.5f);
    EXPECT_NEAR(top.h, bar, 0.5f);
    const engine::Rect tabs = engine::UiSystem::ScreenRectOf(m->m_RT_BottomMenu);
    EXPECT_NEAR(tabs.y, 0.0f, 0.5f);
    EXPECT_NEAR(tabs.h, bar, 0.5f);
    EXPECT_NEAR(tabs.w, 720.0f, 0.5f);
    EXPECT_NEAR(engine::UiSystem::ScreenRectOf(m->m_RT_BottomScrollView_1).y, bar, 0.5f);
    // The castle strip ends where the top display begins; the building strip starts on the tab bar.
    const engine::Rect castle = m->Viewport(0);
    EXPECT_NEAR((castle.y + castle.h) * 1600.0f, top.y, 0.5f);
    EXPECT_NEAR(m->Viewport(2).y * 1600.0f, tabs.y + tabs.h, 0.5f);

    m->CameraMode_Dungeon();
    Step(20);  // the change takes 0.2 s
    const engine::Rect d = m->Viewport(1);
    EXPECT_NEAR(d.y * 1600.0f, 800.0f, 0.5f);
    EXPECT_NEAR(d.h * 1600.0f, view, 0.5f);
    EXPECT_NEAR(m->GetScrollSize(), 800.0f - bar, 0.01f);
}

// On a screen wider than 9:16 the top display ends where the first strip begins, as at the
// reference, so the strips' stage name and progress bar are not hidden under it.
TEST_F(BattleTest, TheTopDisplayMeetsTheFirstStripAtEveryWiderShape) {
    StartScene();
    ScreenGuard restore;
    QJBattleMain* m = QJBattleMain::Instance;
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}, std::pair{1080, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        m->CameraMode_Init();
        Step(1);
        const engine::Rect top = engine::UiSystem::ScreenRectOf(m->m_RT_TopMenu);
        const engine::Rect castle = m->Viewport(0);
        EXPECT_NEAR(top.y, (castle.y + castle.h) * static_cast<float>(h), 0.5f);
        EXPECT_NEAR(top.y + top.h, static_cast<float>(h), 0.5f);
        EXPECT_NEAR(top.w, static_cast<float>(w), 0.5f);
    }
}
