#pragma once
// A lightning bolt: hits at once, then flashes as six jagged lines (a main bolt, two side forks and
// three at its tip) that swell and fade over a third of a second and change shape once.

#include <array>
#include <string>
#include <vector>

#include "battle/QJProjectile.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

class QJProjectile_LightningBolt : public QJProjectile {
public:
    struct cLineRender {
        engine::Object* m_GameObject = nullptr;
        engine::LineRenderer* m_LineRenderer = nullptr;
        std::vector<engine::Vec3> m_ListPoints;
        float m_fWidthStart = 0.0f;
        float m_fWidthEnd = 0.0f;
    };
    static constexpr int kLines = 6;

    float m_fStartHeight_from = 0.0f;
    float m_fStartHeight_to = 0.0f;
    float m_fStartHeight_XDivideBy_from = 6.0f;
    float m_fStartHeight_XDivideBy_to = 8.0f;
    std::string m_Material = "Particles/Additive";
    engine::Color m_Color = engine::Color::White();

    static void Bind(engine::Binder<QJProjectile_LightningBolt>& b);

    const cLineRender& Line(int i) const { return m_aLineRender[static_cast<size_t>(i)]; }

protected:
    bool InitializeProjectile_Sub(const std::string& strSubType) override;
    void onTick_sub(float dt) override;
    void projectileFinished_destroy() override;

private:
    void makeLineRenderer(int nIdx, float fWidthStart, float fWidthEnd);
    void makePoints();
    void makePoints_sub(int nIdx, engine::Vec3 vStart, engine::Vec3 vEnd, int nStep);
    void forkFrom(int nIdx, int iFrom, int iTo, float fLength, float fTotal);

    std::array<cLineRender, kLines> m_aLineRender{};
    bool m_bLinesMade = false;
};
