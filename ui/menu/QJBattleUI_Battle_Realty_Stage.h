/*
 * Declares the state and controls of one plot. InitializeStage names the plot by season and stage.
 * After that, two things run side by side: one building animation with its own clock, and a gold
 * pop-up with a second clock and the amount it shows. Update is the frame entry point; the private
 * tick methods split its work into animation, gauge and pop-up. The read-only accessors expose
 * both clocks and the current animation, so other code can follow progress without changing it.
 */
#pragma once
// One plot of a building-strip page: locked map, empty land, a building with name, level and
// collect gauge, or a statue; squash-and-stretch animations, smoke, and the coin pop-up whose gold
// then flies to the gold counter.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class QJBattleUI_Battle_Realty_Stage : public engine::Component {
public:
    enum class eBuildingAnimation {
        none = 0,
        Empty = 1,
        EmptyAgain = 2,
        EmptyAgainWait = 3,
        BuildNew = 4,
        BuilLevelUp = 5,
        BuilGetGold = 6
    };
    static constexpr int kSmokePuffs = 30;

    engine::Handle<engine::Object> m_GO_BuildingUI;
    engine::Handle<engine::Object> m_GO_BuildingName;
    engine::Handle<engine::Text> m_Text_BuildingName;
    engine::Handle<engine::Object> m_GO_BuildingLevel;
    engine::Handle<engine::Text> m_Text_BuildingLevel;
    engine::Handle<engine::Image> m_Image_Building;
    engine::Handle<engine::Object> m_GO_Gauge;
    engine::Handle<engine::Image> m_Image_Gauge;
    engine::Handle<engine::Image> m_Image_BuildComplete;
    engine::Handle<engine::Object> m_GO_GetGold;
    engine::Handle<engine::Image> m_Image_Coin;
    engine::Handle<engine::Text> m_Text_GetGold;

    static void Bind(engine::Binder<QJBattleUI_Battle_Realty_Stage>& b);

    void InitializeStage(uint32_t uiSeason, uint32_t uiStage, engine::Image* image_Map);
    // Gold still showing is credited first: a strip that ends never swallows a collection.
    void Uninitialize();
    void SetRealtyImage();
    void ShowGetGold(const ZBBigDouble& bdGetGold);
    void HideGetGold();
    void PlayAnimation_BuildNew();
    void PlayAnimation_LevelUp();
    void PlayAnimation_GetGold();
    void playAnimation_Empty();
    void MakeSmoke();
    void ReturnSmokeEffects();
    // Changes the flag alone: it activates no object and starts no animation.
    void SetVisibleOn() { m_bVisible = true; }
    void SetVisibleOff();
    void ShowSelect();
    void HideSelect();
    // Returns a reference to the member, so a caller that needs the amount after the plot changes
    // it must take a copy.
    const ZBBigDouble& GetCurrentGetGold() const { return m_bdCurrentGetGold; }

    bool IsInitialized() const { return m_bInitialized; }
    bool IsVisible() const { return m_bVisible; }
    eBuildingAnimation CurrentAnimation() const { return m_currentAnimation; }
    float AnimationTime() const { return m_fAnimationTime; }
    float GetGoldTime() const { return m_fGetGoldTime; }

    void Update(float dt) override;

private:
    void startAnimation(eBuildingAnimation anim);
    void tickAnimation(float dt);
    void tickGauge();
    void tickGetGold(float dt);
    void collectGold();
    void do_makeSmoke();
    void setCoinAlpha(float fCoin, float fText);

    bool m_bInitialized = false;
    uint32_t m_uiSeason = 0, m_uiStage = 0;
    // A plain pointer, unlike the Handle fields above: it does not become null by itself if the
    // image is destroyed first.
    engine::Image* m_image_Map = nullptr;
    // Starts at -1, which no elapsed time can equal, so a pop-up in its first instant (0) can be
    // told from none having started.
    float m_fGetGoldTime = -1.0f;
    ZBBigDouble m_bdCurrentGetGold = ZBBigDouble::Zero;
    engine::Color m_Col_ImageCoin = engine::Color::White(), m_Col_TextGetGold = engine::Color::White();
    float m_fGetGoldStartY = 0.0f;
    bool m_bVisible = true;
    eBuildingAnimation m_currentAnimation = eBuildingAnimation::none;
    float m_fAnimationTime = 0.0f;
    bool m_bEmptyAnimationPlayed = false;
};
