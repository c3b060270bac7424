#pragma once
// The damage, critical and heal numbers over a unit, one text per kind with its own timer; taken
// from the object pool under its battle's damage-text holder. Its position follows the unit (in the
// holder's canvas units).

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"

namespace engine {
class Text;
}

class QJInGameUI_DamageText : public engine::Component {
public:
    enum class eType : int { None = 0, Normal = 1, Critical = 2, Heal = 3 };

    engine::Text* m_Text_DamageText = nullptr;
    engine::Text* m_Text_DamageTextCritical = nullptr;
    engine::Text* m_Text_DamageTextHeal = nullptr;  // may be absent

    static void Bind(engine::Binder<QJInGameUI_DamageText>& b);
    void Awake() override;
    void Update(float dt) override;

    void InitializeDamageText(float fHeight);
    void SetToParallelMode(bool b) { m_bParallelMode = b; }
    void ShowDamageText(const std::string& strText, eType damageType);
    bool IsFinished() const;
    void ForceStop();
    // vLocalPosition: the unit's local position in its strip.
    void OnUpdatePosition(engine::Vec3 vLocalPosition);
    float Height() const { return m_fHeight; }

private:
    void tickOne(engine::Text* t, float& fTimer, float fRise, float dt);

    float m_fTimeNormal = 0.0f;
    float m_fTimeCritical = 0.0f;
    float m_fTimeHeal = 0.0f;
    float m_fHeight = 60.0f;
    bool m_bParallelMode = false;
};
