// Rectangle placement from anchors and pivot, canvas scaling to the window, and conversions between
// screen, UI and world space through cameras with viewports.

#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

TEST(RectLayoutTest, PlacesByAnchorsPivotPositionAndSize) {
    const Rect parent(0, 0, 400, 200);
    struct Case {
        Vec2 amin, amax, pivot;
        Vec2 pos, size;
        Rect want;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, Rect(150, 75, 100, 50)},
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, Rect(10, 20, 100, 50)},
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, Rect(290, 140, 100, 50)},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, Rect(10, 20, 380, 160)},  // stretched with margins
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, Rect(0, 165, 400, 30)},        // top bar
    };
    for (const Case& c : cases) {
        RectData rd;
        rd.anchorMin = c.amin;
        rd.anchorMax = c.amax;
        rd.pivot = c.pivot;
        rd.anchoredPosition = {c.pos.x, c.pos.y, 0};
        rd.sizeDelta = c.size;
        EXPECT_EQ(RectLayout::Place(parent, rd), c.want);
        // The position that puts the pivot back where it is.
        const Rect r = RectLayout::Place(parent, rd);
        const Vec2 p =
            RectLayout::AnchoredPositionFor(parent, rd, {r.x + r.w * c.pivot.x, r.y + r.h * c.pivot.y});
        EXPECT_FLOAT_EQ(p.x, c.pos.x);
        EXPECT_FLOAT_EQ(p.y, c.pos.y);
    }
    // Scale works about the pivot.
    RectData rd;
    rd.pivot = {0, 0};
    rd.sizeDelta = {100, 100};
    const Rect scaled = RectLayout::Place(parent, rd, {1.1f, 1.1f});
    EXPECT_FLOAT_EQ(scaled.x, 200.0f);
    EXPECT_FLOAT_EQ(scaled.y, 100.0f);
    EXPECT_FLOAT_EQ(scaled.w, 110.0f);
}

TEST(RectLayoutTest, CanvasScaleFollowsWidthHeightOrBlend) {
    const Vec2 ref{720, 1280};
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({720, 1280}, ref, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({360, 640}, ref, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({1080, 1280}, ref, 0.0f), 1.5f);
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({1080, 1280}, ref, 1.0f), 1.0f);
    // Twice as wide, half as tall: the log-space blend keeps 1.
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({1440, 640}, ref, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(RectLayout::ScaleFactor({0, 640}, ref, 0.5f), 1.0f);
}

TEST(UiSpaceTest, ScreenAndUiConversionsOnAScaledWindow) {
    Screen::SetSize(360, 640);
    TestDriver driver;
    Object* root = driver.GetWorld().CreateObject("Canvas");
    root->AddComponent<Canvas>();
    Object* panel = driver.GetWorld().CreateObject("Panel", root);
    panel->SetHasRect(true);
    panel->Rect().sizeDelta = {200, 100};
    panel->GetTransform().localScale = {2, 2, 1};
    Object* dot = driver.GetWorld().CreateObject("Dot", panel);
    dot->SetHasRect(true);
    dot->Rect().anchorMin = dot->Rect().anchorMax = {0, 0};
    dot->Rect().pivot = {0, 0};
    dot->Rect().sizeDelta = {10, 10};
    // The canvas keeps its 720 x 1280 units on the half-size window.
    EXPECT_FLOAT_EQ(UiSystem::ScaleOf(panel), 0.5f);
    EXPECT_EQ(UiSystem::CanvasRectOf(panel), Rect(160, 540, 400, 200));  // scaled about its centre
    EXPECT_EQ(UiSystem::CanvasRectOf(dot), Rect(160, 540, 20, 20));
    EXPECT_EQ(UiSystem::ScreenRectOf(dot), Rect(80, 270, 10, 10));
    Vec2 local;
    ASSERT_TRUE(UiSystem::ScreenToLocalPoint(panel, {180, 320}, &local));
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
    const Vec2 back = UiSystem::LocalToScreenPoint(panel, {10, -20});
    EXPECT_FLOAT_EQ(back.x, 185.0f);
    EXPECT_FLOAT_EQ(back.y, 310.0f);
    Screen::SetSize(720, 1280);
}

TEST(CameraTest, WorldToScreenThroughViewportsBothWays) {
    Screen::SetSize(720, 1280);
    TestDriver driver;
    // The top strip: the upper third of the screen, 3 world units high, centred on (10, 0).
    Object* o = driver.GetWorld().CreateObject("StripCamera");
    o->GetTransform().localPosition = {10, 0, -10};
    auto* cam = o->AddComponent<Camera>();
    cam->m_fOrthographicSize = 1.5f;
    cam->m_Viewport = Rect(0, 2.0f / 3.0f, 1, 1.0f / 3.0f);
    EXPECT_EQ(cam->PixelHeight(), 427);
    const Vec3 centre = cam->WorldToScreenPoint({10, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 360.0f);
    EXPECT_NEAR(centre.y, 1280.0f * (2.0f / 3.0f) + 1280.0f / 6.0f, 1e-3f);
    const Vec3 top = cam->WorldToScreenPoint({10, 1.5f, 0});
    EXPECT_NEAR(top.y, 1280.0f, 1e-3f);
    const Vec3 world = cam->ScreenToWorldPoint({0, top.y, 0});
    EXPECT_NEAR(world.y, 1.5f, 1e-4f);
    EXPECT_NEAR(world.x, 10.0f - 1.5f * cam->Aspect(), 1e-4f);
    // Perspective: a 90 degree view 10 units away spans 20 units in height.
    cam->m_bOrthographic = false;
    cam->m_fFieldOfView = 90.0f;
    EXPECT_NEAR(cam->UnitsPerPixel(10.0f) * cam->PixelRect().h, 20.0f, 1e-3f);
    const Vec3 p = cam->WorldToScreenPoint({10, 10, 0});
    EXPECT_NEAR(p.y, 1280.0f, 1e-2f);
    EXPECT_FLOAT_EQ(p.z, 10.0f);
    const Vec3 w2 = cam->ScreenToWorldPoint({360, 1280, 10});
    EXPECT_NEAR(w2.y, 10.0f, 1e-3f);
    EXPECT_EQ(Camera::Main(), cam);
}

TEST(CameraTest, WorldPointIntoAUiParentThroughAStripCamera) {
    Screen::SetSize(360, 640);
    TestDriver driver;
    Object* camObj = driver.GetWorld().CreateObject("DungeonCamera");
    camObj->GetTransform().localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->m_fOrthographicSize = 2.0f;
    cam->m_Viewport = Rect(0, 0, 1, 0.5f);  // lower half of the screen
    Object* canvas = driver.GetWorld().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Object* layer = driver.GetWorld().CreateObject("Layer_Gauges", canvas);
    layer->SetHasRect(true);
    layer->Rect().anchorMin = {0, 0};
    layer->Rect().anchorMax = {1, 1};
    layer->Rect().sizeDelta = {0, 0};
    Vec2 local;
    // The camera's centre is the middle of the lower half: a quarter of the way up the canvas.
    ASSERT_TRUE(UiSystem::WorldToLocalPoint(cam, {0, 0, 0}, layer, &local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, -320.0f, 1e-3f);
    // Two world units up reaches the top of the strip: the middle of the canvas.
    ASSERT_TRUE(UiSystem::WorldToLocalPoint(cam, {0, 2, 0}, layer, &local));
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_FALSE(UiSystem::WorldToLocalPoint(nullptr, {0, 0, 0}, layer, &local));
    Screen::SetSize(720, 1280);
}

}  // namespace
