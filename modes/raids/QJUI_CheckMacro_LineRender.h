#pragma once
// A fan of thin rays from one point to the border of the graphic's rectangle, behind the
// anti-macro challenge; the challenge moves the origin, turns the fan and changes its colour each
// frame. The rays are kept as a triangle list (three vertices per ray, in local units about the
// pivot) and rebuilt in place while their number stays; each triangle is drawn as a ray tapering
// from its origin to its far width.

#include <vector>

#include "engine/Fields.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"

class QJUI_CheckMacro_LineRender : public engine::Graphic {
public:
    struct stVertex {
        engine::Vec2 position;
        engine::Color color;
    };

    float LineThickness = 2.0f;
    bool UseMargins = false;
    engine::Vec2 Margin{0.0f, 0.0f};
    engine::Vec2 PointsOrigin{0.0f, 0.0f};
    int LineCount = 100;
    float m_fDegreeRatio = 0.0f;
    bool relativeSize = true;

    static void Bind(engine::Binder<QJUI_CheckMacro_LineRender>& b);

    void SetDegreeRatio(float fRatio) { m_fDegreeRatio = fRatio; }
    // Marks the rays for a rebuild before the next draw.
    void SetVerticesDirty() { m_bDirty = true; }
    // Builds the rays for a rectangle of size (w, h) with the given pivot (the draw does this itself).
    void OnPopulateMesh(float fWidth, float fHeight, engine::Vec2 pivot);
    const std::vector<stVertex>& Vertices() const { return m_aVertex; }

    // Clips the segment p1-p2 to the unit square (Liang-Barsky); false, with both points
    // unchanged, when it misses.
    static bool segment_rect_intersection(engine::Vec2& p1, engine::Vec2& p2);

    void Draw(engine::DrawList& list, const engine::Rect& screenRect, float canvasScale) const override;

private:
    static bool clip_test(float p, float q, float& u1, float& u2);
    void addTriangle(engine::Vec2 start, engine::Vec2 end);
    void changeTriangle(size_t i, engine::Vec2 start, engine::Vec2 end);
    void triangle(engine::Vec2 start, engine::Vec2 end, float fWidth, stVertex* out) const;

    float m_fSizeX = 0.0f;
    float m_fSizeY = 0.0f;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    std::vector<stVertex> m_aVertex;
    bool m_bDirty = true;
    // The rectangle of the last build (the draw rebuilds when it changes).
    float m_fBuiltWidth = -1.0f;
    float m_fBuiltHeight = -1.0f;
};
