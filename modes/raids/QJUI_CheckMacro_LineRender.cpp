/*
 * Works out each ray in a unit square, cuts it off at the border and scales it to local units
 * around the pivot. Draw drives this: it calls OnPopulateMesh when the graphic is dirty or its
 * size has changed, then turns the stored triangles into line commands. Colour, thickness and
 * angle are baked into the vertices at build time, so a change to one of them shows only after a
 * rebuild.
 */
#include "modes/raids/QJUI_CheckMacro_LineRender.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/DrawList.h"

ENGINE_REGISTER_COMPONENT(QJUI_CheckMacro_LineRender);

using engine::Vec2;

void QJUI_CheckMacro_LineRender::Bind(engine::Binder<QJUI_CheckMacro_LineRender>& b) {
    b.template Base<engine::Graphic>();
    b.Field("LineThickness", &QJUI_CheckMacro_LineRender::LineThickness);
    b.Field("UseMargins", &QJUI_CheckMacro_LineRender::UseMargins);
    b.Field("Margin", &QJUI_CheckMacro_LineRender::Margin);
    b.Field("PointsOrigin", &QJUI_CheckMacro_LineRender::PointsOrigin);
    b.Field("LineCount", &QJUI_CheckMacro_LineRender::LineCount);
    b.Field("m_fDegreeRatio", &QJUI_CheckMacro_LineRender::m_fDegreeRatio);
    b.Field("relativeSize", &QJUI_CheckMacro_LineRender::relativeSize);
}

// Narrows the visible part u1..u2 of a segment against one edge. With a negative p the segment
// enters across the edge and may raise u1; with a positive p it leaves and may lower u2. With p
// zero it runs parallel, and q alone tells whether it lies outside.
bool QJUI_CheckMacro_LineRender::clip_test(float p, float q, float& u1, float& u2) {
    if (p < 0.0f) {
        const float r = q / p;
        if (r > u2) return false;
        u1 = std::max(u1, r);
    } else if (p > 0.0f) {
        const float r = q / p;
        if (r < u1) return false;
        u2 = std::min(u2, r);
    } else if (q < 0.0f) {
        return false;
    }
    return true;
}

bool QJUI_CheckMacro_LineRender::segment_rect_intersection(Vec2& p1, Vec2& p2) {
    const Vec2 d{p2.x - p1.x, p2.y - p1.y};
    float t0 = 0.0f;
    float t1 = 1.0f;
    // From (0.5, 0.5) to (0.5, 2.5) the last test has p = 2 and q = 0.5, so t1 becomes 0.25 and p2
    // ends at (0.5, 1). Neither point is written until all four tests pass.
    if (!clip_test(-d.x, p1.x, t0, t1) || !clip_test(d.x, 1.0f - p1.x, t0, t1) ||
        !clip_test(-d.y, p1.y, t0, t1) || !clip_test(d.y, 1.0f - p1.y, t0, t1))
        return false;
    const Vec2 start = p1;
    if (t1 < 1.0f) p2 = {start.x + t1 * d.x, start.y + t1 * d.y};
    if (t0 > 0.0f) p1 = {start.x + t0 * d.x, start.y + t0 * d.y};
    return true;
}

void QJUI_CheckMacro_LineRender::triangle(Vec2 start, Vec2 end, float fWidth, stVertex* out) const {
    const Vec2 s{start.x * m_fSizeX + m_fOffsetX, start.y * m_fSizeY + m_fOffsetY};
    const Vec2 e{end.x * m_fSizeX + m_fOffsetX, end.y * m_fSizeY + m_fOffsetY};
    // Perpendicular to the ray, so the far end spreads by half of fWidth to each side while the
    // near end stays a point.
    Vec2 n{s.y - e.y, e.x - s.x};
    const float len = std::sqrt(n.x * n.x + n.y * n.y);
    // A collapsed ray has no direction: its triangle is a point.
    n = len > 0.0f ? Vec2{n.x / len, n.y / len} : Vec2{0.0f, 0.0f};
    const Vec2 h{n.x * fWidth / 2.0f, n.y * fWidth / 2.0f};
    out[0] = {s, m_Color};
    out[1] = {{e.x + h.x, e.y + h.y}, m_Color};
    out[2] = {{e.x - h.x, e.y - h.y}, m_Color};
}

void QJUI_CheckMacro_LineRender::addTriangle(Vec2 start, Vec2 end) {
    stVertex v[3];
    triangle(start, end, LineThickness, v);
    m_aVertex.insert(m_aVertex.end(), v, v + 3);
}

void QJUI_CheckMacro_LineRender::changeTriangle(size_t i, Vec2 start, Vec2 end) {
    // From the first update on every third ray is five times as wide at its end.
    triangle(start, end, i % 3 == 0 ? LineThickness * 5.0f : LineThickness, &m_aVertex[3 * i]);
}

void QJUI_CheckMacro_LineRender::OnPopulateMesh(float fWidth, float fHeight, Vec2 pivot) {
    m_fSizeX = fWidth;
    m_fSizeY = fHeight;
    m_fOffsetX = -pivot.x * fWidth;
    m_fOffsetY = -pivot.y * fHeight;
    if (!relativeSize) m_fSizeX = m_fSizeY = 1.0f;
    if (UseMargins) {
        // With relativeSize on, width 200, pivot 0.5 and margin 20 give size 180 and offset -90:
        // the rays span -90 to 90.
        m_fSizeX -= Margin.x;
        m_fSizeY -= Margin.y;
        m_fOffsetX += Margin.x / 2.0f;
        m_fOffsetY += Margin.y / 2.0f;
    }
    m_bDirty = false;
    m_fBuiltWidth = fWidth;
    m_fBuiltHeight = fHeight;
    // Overwriting in place needs exactly three stored vertices per ray, because changeTriangle
    // indexes existing entries. Any other count starts again from an empty list.
    const bool update = LineCount > 0 && m_aVertex.size() == static_cast<size_t>(LineCount) * 3;
    if (!update) m_aVertex.clear();
    if (LineCount <= 0) return;
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    float angle = m_fDegreeRatio * kTurn;
    for (int i = 0; i < LineCount; ++i) {
        Vec2 start = PointsOrigin;
        // A length of 2 exceeds the unit square's diagonal of about 1.41, so from an origin inside
        // the square the ray reaches the border. Angle 0 points along +y; a m_fDegreeRatio of 0.25
        // turns it to +x.
        Vec2 end{start.x + 2.0f * std::sin(angle), start.y + 2.0f * std::cos(angle)};
        // A ray that misses still stores three vertices, which keeps ray i at index 3 * i. Draw
        // skips it.
        if (!segment_rect_intersection(start, end)) end = start;
        if (update)
            changeTriangle(static_cast<size_t>(i), start, end);
        else
            addTriangle(start, end);
        angle += kTurn / static_cast<float>(LineCount);
    }
}

void QJUI_CheckMacro_LineRender::Draw(engine::DrawList& list, const engine::Rect& r,
                                      float canvasScale) const {
    const engine::Object* o = GetObject();
    const Vec2 pivot = o != nullptr ? o->Rect().pivot : Vec2{0.5f, 0.5f};
    auto* self = const_cast<QJUI_CheckMacro_LineRender*>(this);
    // The rectangle in local units; the rays follow a resize and every change marked dirty.
    const float w = canvasScale > 0.0f ? r.w / canvasScale : r.w;
    const float h = canvasScale > 0.0f ? r.h / canvasScale : r.h;
    if (m_bDirty || w != m_fBuiltWidth || h != m_fBuiltHeight) self->OnPopulateMesh(w, h, pivot);
    const float ox = r.x + pivot.x * r.w;
    const float oy = r.y + pivot.y * r.h;
    for (size_t i = 0; i + 2 < m_aVertex.size(); i += 3) {
        const Vec2 s = m_aVertex[i].position;
        const Vec2 a = m_aVertex[i + 1].position;
        const Vec2 b = m_aVertex[i + 2].position;
        // The two far corners lie evenly about the ray's end, so their midpoint gives that end
        // back.
        const Vec2 e{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
        if (s.x == e.x && s.y == e.y) continue;
        const float xy[4] = {ox + s.x * canvasScale, oy + s.y * canvasScale, ox + e.x * canvasScale,
                             oy + e.y * canvasScale};
        engine::DrawCommand& c = list.Add();
        c.kind = engine::DrawKind::Line;
        c.color = m_aVertex[i].color;
        c.pointOffset = list.StorePoints(xy, 2);
        c.pointCount = 2;
        // A line has one width: half the far end's, the triangle's mean.
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        // Thickness 2 at scale 1.5 gives 1.5 pixels, and a ray five times as wide gives 7.5.
        // Thinner results are raised to one pixel.
        c.width = std::max(1.0f, std::sqrt(dx * dx + dy * dy) * canvasScale / 2.0f);
        c.rect = list.Bounds(c);
    }
}
