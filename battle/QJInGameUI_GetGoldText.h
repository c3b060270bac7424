#pragma once
// A bouncing gold and pig-tail gain over a drop (dungeon waves, the castle's pig); when its bounce
// ends it hands the amounts to fly-ins of the top display. Cleared or finished early, it credits
// what it carries at once, so a gain is never lost.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class QJInGameUI_GetGoldText : public engine::Component {
public:
    engine::Object* m_GO_Root = nullptr;
    engine::Object* m_GO_GetGold = nullptr;
    engine::Object* m_GO_GetPigTail = nullptr;
    engine::Text* m_Text_GetGold = nullptr;
    engine::Text* m_Text_GetPigTail = nullptr;
    engine::Image* m_Image_Coin = nullptr;
    engine::Image* m_Image_Pigtail = nullptr;

    static void Bind(engine::Binder<QJInGameUI_GetGoldText>& b);
    void Awake() override;
    void Update(float dt) override;

    // Places the text over a point of its strip (the strip root's local units).
    void MoveToStripPoint(engine::Object* stripRoot, engine::Vec3 vLocal);
    void Initialize(const ZBBigDouble& bdGetGold, const ZBBigDouble& bdGetPigTail, bool bDungeon);
    // Credits what it carries at once and stops.
    void FinishGetGold();
    // Ends the text; what it still carries is credited (a time slip, a reset or a stop of play
    // would otherwise drop it).
    void ClearGetGold();
    bool IsEnabled() const { return m_bEnabled; }
    const ZBBigDouble& Gold() const { return m_bdGold; }
    const ZBBigDouble& PigTail() const { return m_bdPigTail; }

    // The bounce height for a progress a in [0, 1].
    static float BounceHeight(float a);

private:
    void makeAbsorbItem();
    void stop();

    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    ZBBigDouble m_bdGold = ZBBigDouble::Zero;
    ZBBigDouble m_bdPigTail = ZBBigDouble::Zero;
    bool m_bDungeon = false;
    engine::Vec2 m_vCanvasPos{};
};
