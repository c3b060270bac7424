/*
 * Fills and measures a frame's commands in two vectors whose live parts are tracked by counts, so
 * clearing keeps the allocated storage for the next frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

DrawCommand& DrawList::Add() {
    // Growing may move the vector, so a reference from an earlier Add can be stale afterwards.
    if (m_count == m_commands.size()) m_commands.emplace_back();
    DrawCommand& c = m_commands[m_count++];
    // A reused slot still holds the values of an earlier command.
    c = DrawCommand();
    return c;
}

size_t DrawList::Count(DrawKind kind) const {
    size_t n = 0;
    for (size_t i = 0; i < m_count; ++i)
        if (m_commands[i].kind == kind) ++n;
    return n;
}

Rect DrawList::Bounds(const DrawCommand& c) const {
    if (c.kind != DrawKind::Line || c.pointCount <= 0) return c.rect;
    const float* p = Points(c);
    float x0 = p[0], y0 = p[1], x1 = p[0], y1 = p[1];
    for (int i = 1; i < c.pointCount; ++i) {
        x0 = std::min(x0, p[i * 2]);
        x1 = std::max(x1, p[i * 2]);
        y0 = std::min(y0, p[i * 2 + 1]);
        y1 = std::max(y1, p[i * 2 + 1]);
    }
    const float h = c.width * 0.5f;
    // Half the width is added on each side: points (0,0) and (10,0) with width 4 give x -2, y -2,
    // w 14, h 4.
    return Rect(x0 - h, y0 - h, x1 - x0 + c.width, y1 - y0 + c.width);
}

int DrawList::StorePoints(const float* xy, int count) {
    const size_t offset = m_pointCount;
    const size_t need = offset + static_cast<size_t>(count) * 2;
    if (need > m_points.size()) m_points.resize(std::max(need, m_points.size() * 2));
    std::copy(xy, xy + static_cast<size_t>(count) * 2,
              m_points.begin() + static_cast<std::ptrdiff_t>(offset));
    m_pointCount = need;
    return static_cast<int>(offset);
}

}  // namespace engine
