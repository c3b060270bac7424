#pragma once
// A scene-placed variant of the damage numbers: a normal and a critical text, each shown for one
// second and faded out over its last 0.3 s; the critical one rises 24 units as it goes. Nothing in
// the game starts it; it runs wherever a scene puts it. Its render order puts both texts above the
// strip's own drawing (order + 100, the critical one above the normal one).

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Text;
}

class QJInGameUI_DamageText2 : public engine::Component {
public:
    enum class eType : int { None = 0, Normal = 1, Critical = 2 };

    engine::Text* m_Text_DamageText = nullptr;
    engine::Text* m_Text_DamageTextCritical = nullptr;
    float m_fTimeNormal = 0.0f;
    float m_fTimeCritical = 0.0f;

    static void Bind(engine::Binder<QJInGameUI_DamageText2>& b);
    void Awake() override;
    void Update(float dt) override;

    void SetRenderOrder(int nRenderOrder);
    void ShowDamageText(const std::string& strText, eType damageType);

    // The sorting orders of the two texts' renderers.
    int RenderOrderNormal() const { return m_nRenderOrder_Normal; }
    int RenderOrderCritical() const { return m_nRenderOrder_Critical; }

private:
    // One text's frame; false once its timer has run out.
    static bool tick(engine::Text* t, float& fTimer, float dt);

    int m_nRenderOrder_Normal = 100;
    int m_nRenderOrder_Critical = 101;
};
