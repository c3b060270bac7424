#pragma once
// A polyline in the 2D world (the battle strips' lines and decorative rays): points in world or local
// space, widths and colours from start to end, a named material, and a sorting order.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Color.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

class LineRenderer : public Component, public WorldDrawable {
public:
    std::vector<Vec3> m_aPositions;
    float m_fStartWidth = 0.1f;
    float m_fEndWidth = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
    bool m_bUseWorldSpace = true;
    int m_nSortingOrder = 0;
    std::string m_strMaterial;  // shader name, e.g. "Particles/Additive"

    static void Bind(Binder<LineRenderer>& b);

    int PositionCount() const { return static_cast<int>(m_aPositions.size()); }
    void SetPositionCount(int n) { m_aPositions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int i, Vec3 p);
    Vec3 GetPosition(int i) const;

    const Component* AsComponent() const override { return this; }
    int SortingOrder() const override { return m_nSortingOrder; }
    void DrawWorld(DrawList& list, const Camera& camera) const override;

private:
    void drawBlended(DrawList& list, const Camera& camera) const;
};

}  // namespace engine
