// The challenge's background rays: the clip of a ray to the unit square, and the fan they build.

#include <gtest/gtest.h>

#include <cmath>

#include "modes/raids/QJUI_CheckMacro_LineRender.h"

namespace {

using Lines = QJUI_CheckMacro_LineRender;
using engine::Vec2;

TEST(CheckMacroLines, SegmentsAreClippedToTheUnitSquare) {
    struct Case {
        Vec2 p1, p2;
        bool meets;
        Vec2 c1, c2;
    };
    const Case cases[] = {
        // From the centre to each side.
        {{0.5f, 0.5f}, {0.5f, 2.5f}, true, {0.5f, 0.5f}, {0.5f, 1.0f}},
        {{0.5f, 0.5f}, {2.5f, 0.5f}, true, {0.5f, 0.5f}, {1.0f, 0.5f}},
        {{0.9f, 0.5f}, {-1.1f, 0.5f}, true, {0.9f, 0.5f}, {0.0f, 0.5f}},
        // Towards a corner along the diagonal.
        {{0.5f, 0.5f}, {1.5f, 1.5f}, true, {0.5f, 0.5f}, {1.0f, 1.0f}},
        // Wholly inside: unchanged.
        {{0.2f, 0.3f}, {0.7f, 0.6f}, true, {0.2f, 0.3f}, {0.7f, 0.6f}},
        // Entering from outside: both ends move onto the border.
        {{-1.0f, 0.5f}, {2.0f, 0.5f}, true, {0.0f, 0.5f}, {1.0f, 0.5f}},
        // Missing the square, parallel to an edge and beside it, or heading away.
        {{-0.5f, 0.5f}, {-0.5f, 2.5f}, false, {-0.5f, 0.5f}, {-0.5f, 2.5f}},
        {{1.5f, 1.5f}, {3.5f, 3.5f}, false, {1.5f, 1.5f}, {3.5f, 3.5f}},
        {{2.0f, 0.0f}, {0.0f, 2.5f}, false, {2.0f, 0.0f}, {0.0f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "(" << c.p1.x << "," << c.p1.y << ")-(" << c.p2.x << "," << c.p2.y << ")");
        Vec2 a = c.p1;
        Vec2 b = c.p2;
        EXPECT_EQ(Lines::segment_rect_intersection(a, b), c.meets);
        EXPECT_NEAR(a.x, c.c1.x, 1e-5f);
        EXPECT_NEAR(a.y, c.c1.y, 1e-5f);
        EXPECT_NEAR(b.x, c.c2.x, 1e-5f);
        EXPECT_NEAR(b.y, c.c2.y, 1e-5f);
    }
}

TEST(CheckMacroLines, TheFanEndsOnTheBorderAndEveryThirdRayWidensFromTheFirstUpdate) {
    Lines l;
    l.LineCount = 4;
    l.PointsOrigin = {0.5f, 0.5f};
    l.LineThickness = 2.0f;
    l.OnPopulateMesh(1.0f, 1.0f, {0.0f, 0.0f});
    ASSERT_EQ(l.Vertices().size(), 12u);
    const Vec2 ends[4] = {{0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vec2 s = l.Vertices()[3 * i].position;
        const Vec2 a = l.Vertices()[3 * i + 1].position;
        const Vec2 b = l.Vertices()[3 * i + 2].position;
        EXPECT_NEAR(s.x, 0.5f, 1e-5f);
        EXPECT_NEAR((a.x + b.x) / 2, ends[i].x, 1e-5f);
        EXPECT_NEAR((a.y + b.y) / 2, ends[i].y, 1e-5f);
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 2.0f, 1e-4f);  // all thin at first
    }
    l.OnPopulateMesh(1.0f, 1.0f, {0.0f, 0.0f});  // same count: updated in place
    const auto& v = l.Vertices();
    EXPECT_NEAR(std::hypot(v[1].position.x - v[2].position.x, v[1].position.y - v[2].position.y), 10.0f,
                1e-4f);
    EXPECT_NEAR(std::hypot(v[4].position.x - v[5].position.x, v[4].position.y - v[5].position.y), 2.0f,
                1e-4f);
}

TEST(CheckMacroLines, SizeMarginsPivotAndDegenerateFans) {
    Lines l;
    l.LineCount = 1;
    l.PointsOrigin = {0.5f, 0.5f};
    // A 200 x 100 rectangle about its centre, less a margin of 20 x 10: a 180 x 90 square about
    // the centre, so the ray up from its middle starts at (0, 0) and ends at y 45.
    l.UseMargins = true;
    l.Margin = {20.0f, 10.0f};
    l.OnPopulateMesh(200.0f, 100.0f, {0.5f, 0.5f});
    const auto& v = l.Vertices();
    EXPECT_NEAR(v[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v[0].position.y, 0.0f, 1e-4f);
    EXPECT_NEAR((v[1].position.y + v[2].position.y) / 2, 45.0f, 1e-4f);

    // Not relative: a 1 x 1 square at the rectangle's lower-left corner.
    Lines abs;
    abs.LineCount = 1;
    abs.PointsOrigin = {0.5f, 0.5f};
    abs.relativeSize = false;
    abs.OnPopulateMesh(200.0f, 100.0f, {0.5f, 0.5f});
    EXPECT_NEAR(abs.Vertices()[0].position.x, -100.0f + 0.5f, 1e-4f);
    EXPECT_NEAR(abs.Vertices()[0].position.y, -50.0f + 0.5f, 1e-4f);

    // An origin outside whose ray misses the square collapses to a point at the origin.
    Lines out;
    out.LineCount = 1;
    out.PointsOrigin = {2.0f, 0.5f};  // heading up, beside the square
    out.OnPopulateMesh(1.0f, 1.0f, {0.0f, 0.0f});
    for (const auto& p : out.Vertices()) {
        EXPECT_FLOAT_EQ(p.position.x, 2.0f);
        EXPECT_FLOAT_EQ(p.position.y, 0.5f);
    }

    Lines none;
    none.LineCount = 0;
    none.OnPopulateMesh(1.0f, 1.0f, {0.0f, 0.0f});
    EXPECT_TRUE(none.Vertices().empty());
}

}  // namespace
