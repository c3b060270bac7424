#pragma once
// The star streaks that replace the dungeon's map picture in one-punch mode: 100 two-point lines
// racing left, faster ones longer, wrapping round when their tail has left the strip.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class LineRenderer;
class Object;
}  // namespace engine

class QJUniverse : public engine::Component {
public:
    static constexpr float SCREENHALF_X = 512.0f;
    static constexpr float SCREENHALF_Y = 160.0f;
    static constexpr float TAILSIZEDIVIDE = 5.0f;

    struct cLineRender {
        engine::Object* m_GameObject = nullptr;
        engine::LineRenderer* m_LineRenderer = nullptr;
        float m_fSpeed = 0.0f;
    };

    std::string m_Material;

    static void Bind(engine::Binder<QJUniverse>& b);
    void Update(float dt) override;

    void ShowUniverse();
    void HideUniverse();
    const std::vector<cLineRender>& Streaks() const { return m_listLineRender; }

private:
    std::vector<cLineRender> m_listLineRender;
};
