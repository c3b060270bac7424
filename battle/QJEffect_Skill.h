#pragma once
// The glow of short jagged lines around a fighter while its skill runs; a plain object owned by the
// fighter (kept across pool reuse) and ticked by it.

#include <array>
#include <string>
#include <vector>

#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine
class QJCharacter;

class QJEffect_Skill {
public:
    struct cLineRender {
        engine::Object* m_GameObject = nullptr;
        engine::LineRenderer* m_LineRenderer = nullptr;
        std::vector<engine::Vec3> m_ListPoints;
        engine::Vec3 m_vStart{};
        engine::Vec3 m_vEnd{};
        float m_fTime = 0.0f;
    };
    static constexpr int kLines = 10;

    void Initialize(QJCharacter* owner, engine::Object* goParent, const std::string& material,
                    engine::Color color);
    void OnTick(float fDeltaTime);
    void StopEffect();

    const cLineRender& Line(int i) const { return m_aLineRender[static_cast<size_t>(i)]; }
    float HalfWidth() const { return m_fHalfWidth; }
    float Height() const { return m_fHeight; }
    engine::Color LineColor() const { return m_Color; }

private:
    void startLineRenderer(cLineRender& line);
    void makePoints(cLineRender& line);
    engine::Vec3 makePointsSub(engine::Vec3 a, engine::Vec3 b, float r);
    void setLinesActive(bool bActive);

    QJCharacter* m_owner = nullptr;
    std::string m_Material;
    engine::Color m_Color = engine::Color::White();
    std::array<cLineRender, kLines> m_aLineRender{};
    float m_fHalfWidth = 50.0f;
    float m_fHeight = 50.0f;
    float m_fLineLength = 12.0f;
    bool m_bActive = true;
};
