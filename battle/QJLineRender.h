#pragma once
// A decoration: one waving line from the object's origin to the right, yellow into red, its
// points moved every frame on a cosine of the game time. Nothing drives it; it works wherever a
// scene places it.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Color.h"

namespace engine {
class LineRenderer;
}

class QJLineRender : public engine::Component {
public:
    engine::Color c1{1.0f, 0.92157f, 0.01569f, 1.0f};
    engine::Color c2{1.0f, 0.0f, 0.0f, 1.0f};
    int lengthOfLineRenderer = 18;

    static void Bind(engine::Binder<QJLineRender>& b);
    void Start() override;
    void Update(float dt) override;

    engine::LineRenderer* Line() const { return m_line; }

private:
    engine::LineRenderer* m_line = nullptr;
};
