// The camera's field-of-view rule, the root finder and the authoring-only components.

#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/QJEventTest.h"
#include "framework/ZBCamera.h"
#include "framework/ZBDrawGizmoBox.h"
#include "framework/ZBUtility.h"

// The expected angles fit a straight line in height over width, held between 60 and 70. For 3:2
// that is 60 + 10 * (0.6667 - 0.5625) / (0.75 - 0.5625) = 65.5556. Wider than 16:9 stays at 60 and
// narrower than 4:3 stays at 70.
TEST(ZBCamera, FieldOfViewWidensOnNarrowScreens) {
    struct Case {
        float w, h, fov;
    };
    const Case cases[] = {{16, 9, 60.0f}, {3, 2, 65.55556f}, {4, 3, 70.0f}, {2, 1, 60.0f}, {1, 1, 70.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ZBCamera::FieldOfViewFor(c.w / c.h), c.fov, 1e-3f) << c.w << ":" << c.h;
}

TEST(ZBCamera, SetsTheCamerasFieldOfViewWhenItStarts) {
    engine::TestDriver driver;
    engine::Screen::SetSize(1200, 800);  // 3:2
    engine::Object* o = driver.GetWorld().CreateObject("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->m_bOrthographic = false;
    auto* zb = o->AddComponent<ZBCamera>();
    zb->m_3DCamera = engine::Handle<engine::Camera>(camera);
    // Adding the component changes nothing yet. The angle is set when the first step starts it, so
    // m_3DCamera can still be assigned after AddComponent.
    EXPECT_EQ(camera->m_fFieldOfView, 60.0f);
    driver.Step(1);
    EXPECT_NEAR(camera->m_fFieldOfView, 65.55556f, 1e-3f);
    // The size is set through a static call, not through this driver, so the test puts a portrait
    // size back for the tests that follow.
    engine::Screen::SetSize(720, 1280);
}

TEST(ZBUtility, GetRootClimbsToTheTop) {
    engine::TestDriver driver;
    engine::Object* a = driver.GetWorld().CreateObject("A");
    engine::Object* b = driver.GetWorld().CreateObject("B", a);
    engine::Object* c = driver.GetWorld().CreateObject("C", b);
    EXPECT_EQ(ZBUtility::GetRoot(c), a);
    EXPECT_EQ(ZBUtility::GetRoot(a), a);
    EXPECT_EQ(ZBUtility::GetRoot(nullptr), nullptr);
}

TEST(QJEventTest, MakesAStretchedPreviewRootAndRemovesItWithItself) {
    engine::TestDriver driver;
    engine::Object* o = driver.GetWorld().CreateObject("Preview");
    o->SetLayer("UI");
    auto* t = o->AddComponent<QJEventTest>();
    // The preview root is already there when AddComponent returns, with no step in between.
    engine::Object* preview = t->m_GO_PreviewRoot.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Name(), "PreviewRoot");
    EXPECT_EQ(preview->Parent(), o);
    EXPECT_EQ(preview->Layer(), "UI");
    EXPECT_EQ(preview->Rect().anchorMax, (engine::Vec2{1, 1}));
    EXPECT_TRUE(driver.Log().Contains("QJEventTest OnEnable"));
    // The handle is taken before the destroy, because the raw pointer may no longer be used once
    // the step has run.
    engine::Handle<engine::Object> h(preview);
    driver.GetWorld().Destroy(t);
    driver.Step(1);
    EXPECT_FALSE(h.Alive());
    EXPECT_TRUE(driver.Log().Contains("QJEventTest OnDestroy"));
    ZBDrawGizmoBox box;
    EXPECT_EQ(box.m_FixedWidth, 1280);
    EXPECT_EQ(box.m_FixedHeight, 720);
}
