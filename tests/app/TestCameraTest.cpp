// The development camera logs where a new press meets its plane, and nothing for a miss or a
// press held down.
#include "AppFixture.h"
#include "app/QJTestCamera.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace {

// Places a camera at z -10 looking at a 4 by 4 plane at z 5, then tests the ray cast directly and
// through injected pointer input. World points are projected to screen positions and cast back, so
// a hit should return the starting point. The press is checked through the log, after the driver
// has stepped.
class TestCamera : public AppTest {
protected:
    void SetUp() override {
        engine::World& w = D().GetWorld();
        engine::Object* eye = w.CreateObject("Camera");
        eye->SetTag("MainCamera");
        m_cam = eye->AddComponent<engine::Camera>();
        eye->SetWorldPosition({0, 0, -10});
        engine::Object* plane = w.CreateObject("Plane");
        plane->SetWorldPosition({0, 0, 5});
        m_test = plane->AddComponent<QJTestCamera>();
        m_test->m_vPlaneSize = {4, 4};
    }
    engine::Vec2 screenOf(engine::Vec3 world) {
        const engine::Vec3 s = m_cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    engine::Camera* m_cam = nullptr;
    QJTestCamera* m_test = nullptr;
};

TEST_F(TestCamera, LogsWhereANewPressMeetsThePlane) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho);
        m_cam->m_bOrthographic = ortho;
        engine::Vec3 hit;
        // The plane is centred on the origin in x and y and reaches 2 units each way, so (1, -1.5)
        // hits and x = 3 misses.
        ASSERT_TRUE(m_test->Raycast(screenOf({1, -1.5f, 5}), hit));
        EXPECT_NEAR(hit.x, 1.0f, 0.01f);
        EXPECT_NEAR(hit.y, -1.5f, 0.01f);
        EXPECT_FLOAT_EQ(hit.z, 5.0f);
        EXPECT_FALSE(m_test->Raycast(screenOf({3, 0, 5}), hit));  // beside the plane
    }
    m_test->GetObject()->SetWorldPosition({0, 0, 95});  // 105 units away
    engine::Vec3 hit;
    EXPECT_FALSE(m_test->Raycast(screenOf({0, 0, 95}), hit));
    // The plane must come back within reach, or the press below would log nothing.
    m_test->GetObject()->SetWorldPosition({0, 0, 5});

    engine::Input::InjectPointerDown(screenOf({0.5f, 0.5f, 5}));
    D().Step();
    D().Step();  // held: one line only
    engine::Input::InjectPointerUp(screenOf({0.5f, 0.5f, 5}));
    D().Step();
    int lines = 0;
    // Counts entries that begin with this text; a second line from the held frame would make it 2.
    for (const auto& e : D().Log().Entries())
        lines += e.message.rfind("QJTestCamera hit (0.50, 0.50, 5.00)", 0) == 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
