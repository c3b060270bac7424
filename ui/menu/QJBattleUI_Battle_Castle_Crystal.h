#pragma once
// The side modes' crystal panel on the castle strip: the crystal count with the refill timer, a
// bobbing crystal, glints and a pulse while a crystal is held; a touch opens the side modes.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class QJBattleUI_Battle_Castle_Crystal : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_Crtystal;
    engine::Handle<engine::Text> m_Text_RemainTime;
    engine::Handle<engine::Text> m_Text_Sign;
    engine::Handle<engine::Object> m_rt_CrystalBody;
    engine::Handle<engine::Image> m_Image_CrystalCover;
    engine::Handle<engine::Image> m_Image_Crystal_small;
    std::vector<engine::Handle<engine::Image>> m_aImage_eff;
    engine::Handle<engine::Object> m_GO_EventMark;

    static QJBattleUI_Battle_Castle_Crystal* Instance;

    static void Bind(engine::Binder<QJBattleUI_Battle_Castle_Crystal>& b);
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    void InitializeUI();
    void SetValues();
    void OnCrystalTouch(engine::Object* sender);
    void CheckCurrentIsInEvent();
    bool IsInitialized() const { return m_bInitialized; }
    bool IsEffectOn() const { return m_bEffectOn; }
    bool IsPulsing() const { return m_fPulseTime >= 0.0f; }

private:
    void setEffectOn(bool on);
    void setEffectColors();

    bool m_bInitialized = false;
    bool m_bEffectOn = false;
    std::vector<float> m_aEffectTime;
    std::vector<float> m_aEffectSpeed;
    engine::Vec3 m_vOrgPos;
    engine::Color m_colSmallRest = engine::Color::White();
    // The small crystal's pulse (to white and 1.2 times its size and back in 0.4 s); -1 when resting.
    float m_fPulseTime = -1.0f;
    engine::Random m_random{7};
};
