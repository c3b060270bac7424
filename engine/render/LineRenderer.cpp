/*
 * Turns a list of points into Line commands, either as one projected polyline or, when colour or
 * width varies over more than two points, as separate segments. DrawWorld makes that choice and
 * leaves the varying case to drawBlended. Both move local points to world space if needed, project
 * them through the camera and copy the screen coordinates into the list's point store. Widths are
 * world units, turned into pixels at the depth of the object's own position.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/UiFields.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Bind(Binder<LineRenderer>& b) {
    b.Field("m_aPositions", &LineRenderer::m_aPositions);
    b.Field("m_fStartWidth", &LineRenderer::m_fStartWidth);
    b.Field("m_fEndWidth", &LineRenderer::m_fEndWidth);
    b.Field("m_StartColor", &LineRenderer::m_StartColor);
    b.Field("m_EndColor", &LineRenderer::m_EndColor);
    b.Field("m_bUseWorldSpace", &LineRenderer::m_bUseWorldSpace);
    b.Field("m_nSortingOrder", &LineRenderer::m_nSortingOrder);
    b.Field("m_strMaterial", &LineRenderer::m_strMaterial);
}

// An index outside the current count is ignored and the list does not grow, so SetPositionCount
// has to come first.
void LineRenderer::SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < PositionCount()) m_aPositions[static_cast<size_t>(i)] = p;
}

Vec3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < PositionCount() ? m_aPositions[static_cast<size_t>(i)] : Vec3{};
}

void LineRenderer::DrawWorld(DrawList& list, const Camera& camera) const {
    if (m_aPositions.size() < 2) return;
    // A two-point line keeps one colour and one width (the star streaks fade through the picture).
    if (m_aPositions.size() > 2 && (!(m_StartColor == m_EndColor) || m_fStartWidth != m_fEndWidth)) {
        drawBlended(list, camera);
        return;
    }
    const Object* o = GetObject();
    // Lines are short (a handful of points): project into a small stack buffer, in chunks if long.
    constexpr int kChunk = 64;
    float xy[kChunk * 2];
    const int n = PositionCount();
    // Neighbouring chunks share their border point, so the polyline has no gap: 100 points give 0
    // to 63, then 63 to 99. Stopping at n - 1 avoids a last chunk of a single point: with 64
    // points, start 63 ends the loop.
    for (int start = 0; start < n - 1; start += kChunk - 1) {
        const int count = std::min(kChunk, n - start);
        for (int i = 0; i < count; ++i) {
            Vec3 p = m_aPositions[static_cast<size_t>(start + i)];
            if (!m_bUseWorldSpace) p = o->LocalToWorldPoint(p);
            const Vec3 s = camera.WorldToScreenPoint(p);
            xy[i * 2] = s.x;
            xy[i * 2 + 1] = s.y;
        }
        DrawCommand& c = list.Add();
        c.kind = DrawKind::Line;
        c.color = m_StartColor;
        c.pointOffset = list.StorePoints(xy, count);
        c.pointCount = count;
        const float ppx =
            1.0f / camera.UnitsPerPixel(std::fabs(camera.WorldToScreenPoint(o->WorldPosition()).z));
        // The mean of both widths, held to at least one pixel so a thin or distant line stays
        // visible: 0.1 and 0.3 at 50 pixels per unit give 10.
        c.width = std::max(1.0f, (m_fStartWidth + m_fEndWidth) * 0.5f * ppx);
    }
}

// Colour and width run from start to end along the line: one segment per command, each with the
// blend at its middle.
void LineRenderer::drawBlended(DrawList& list, const Camera& camera) const {
    const Object* o = GetObject();
    const int n = PositionCount();
    const float ppx = 1.0f / camera.UnitsPerPixel(std::fabs(camera.WorldToScreenPoint(o->WorldPosition()).z));
    Vec3 prev{};
    for (int i = 0; i < n; ++i) {
        Vec3 p = m_aPositions[static_cast<size_t>(i)];
        if (!m_bUseWorldSpace) p = o->LocalToWorldPoint(p);
        const Vec3 s = camera.WorldToScreenPoint(p);
        if (i > 0) {
            const float xy[4] = {prev.x, prev.y, s.x, s.y};
            // Segment i joins points i - 1 and i, so its middle lies at i - 0.5 of n - 1 steps,
            // counted by index and not by length: three points give 0.25 and 0.75.
            const float t = (static_cast<float>(i) - 0.5f) / static_cast<float>(n - 1);
            DrawCommand& c = list.Add();
            c.kind = DrawKind::Line;
            c.color = Color(m_StartColor.r + (m_EndColor.r - m_StartColor.r) * t,
                            m_StartColor.g + (m_EndColor.g - m_StartColor.g) * t,
                            m_StartColor.b + (m_EndColor.b - m_StartColor.b) * t,
                            m_StartColor.a + (m_EndColor.a - m_StartColor.a) * t);
            c.pointOffset = list.StorePoints(xy, 2);
            c.pointCount = 2;
            c.width = std::max(1.0f, (m_fStartWidth + (m_fEndWidth - m_fStartWidth) * t) * ppx);
        }
        prev = s;
    }
}

}  // namespace engine
