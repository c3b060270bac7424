#pragma once
// The top display of the battle screen: the record texts, the energy-save badge, the menu and
// trophy buttons, and the gain feedback of gold, orbs and pig tails. Every credit of these three
// currencies from play goes through AddGold, AddOrb and AddPigTail here; amounts picked up in a
// strip fly here first as absorb items from the pool of 20 this display owns.

#include <array>
#include <memory>

#include "battle/QJBattleUIBase.h"
#include "battle/QJInGameUI_AbsorbItem.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"
#include "framework/ZBBigDouble.h"
#include "framework/ZBTween_Color.h"
#include "framework/ZBTween_Vector3.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class QJBattleCommonUI : public QJBattleUIBase {
public:
    using eAbsorbItemType = QJInGameUI_AbsorbItem::eAbsorbItemType;
    static constexpr int kAbsorbItemCount = 20;

    engine::Text* m_Text_Record = nullptr;
    engine::Text* m_Text_BestRecord = nullptr;
    engine::Object* m_GO_EnergySaveMode = nullptr;
    engine::Object* m_GO_Orb = nullptr;
    engine::Object* m_GO_PigTail = nullptr;
    engine::Object* m_Button_Menu = nullptr;
    engine::Object* m_Button_Trophy = nullptr;
    engine::Image* m_Image_Icon_Gold = nullptr;
    engine::Image* m_Image_Icon_Orb = nullptr;
    engine::Image* m_Image_Icon_PigTail = nullptr;
    engine::Image* m_Image_Icon_Gem = nullptr;  // gems are shown, never popped
    engine::Text* m_Text_Add_Gold = nullptr;
    engine::Text* m_Text_Add_Orb = nullptr;
    engine::Text* m_Text_Add_PigTail = nullptr;
    engine::Text* m_Text_Add_Gem = nullptr;
    engine::Object* m_GO_News_Achievement = nullptr;
    engine::Object* m_GO_News_Menu = nullptr;
    QJInGameUI_AbsorbItem* m_AbsorbItem = nullptr;
    engine::Object* m_GO_TestServer = nullptr;
    // Plain readouts of the three totals beside their icons, until the menus' counter widgets take
    // their place (optional: a scene without them shows the icons alone).
    engine::Text* m_Text_Value_Gold = nullptr;
    engine::Text* m_Text_Value_Orb = nullptr;
    engine::Text* m_Text_Value_PigTail = nullptr;

    // Set in InitializeUI; cleared when the display goes.
    static QJBattleCommonUI* Instance;

    static void Bind(engine::Binder<QJBattleCommonUI>& b);
    void LateUpdate(float dt) override;
    void OnDestroy() override;

    // owner is unused: the battle driver initialises the display on its own.
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;

    void AddGold(const ZBBigDouble& bd);
    void AddOrb(const ZBBigDouble& bd);
    void AddPigTail(const ZBBigDouble& bd);
    // The gain feedback alone, of an amount the player state was already credited with.
    void ShowAddedGold(const ZBBigDouble& bd);
    void ShowAddedPigTail(const ZBBigDouble& bd);
    const ZBBigDouble& GetAddGoldInCurrentFrame() const { return m_bdAddGold; }
    // Credits an amount by its fly-in kind: through the display when there is one, else straight
    // to the player state.
    static void CreditByType(eAbsorbItemType type, const ZBBigDouble& bd);

    // Starts a fly-in from a canvas position; without a free item the amount is credited at once.
    void AddAbsorbItem(eAbsorbItemType type, const engine::PictureAsset& sprite, const ZBBigDouble& bdAmount,
                       engine::Vec2 vCanvasPos, float fStartScale);
    // Ends every fly-in, crediting what they carry, and resets the pops.
    void ClearAbsorbItems();
    int ActiveAbsorbItems() const;
    engine::Vec2 IconCanvasPos(eAbsorbItemType type) const;

    // Each currency's gain pop: the pulse of its icon and pop text, and the fade of the pop text.
    std::shared_ptr<ZBTween_Vector3> m_tween_Scale_Gold, m_tween_Scale_Orb, m_tween_Scale_PigTail;
    std::shared_ptr<ZBTween_Color> m_tween_Color_Gold, m_tween_Color_Orb, m_tween_Color_PigTail;

    void SetTextRecord();
    void SetEnergySaveModeShow();
    void SetVisibleNewTrophy(bool b);
    void SetVisibleNewMenu(bool b);
    void OnTutorialStart();
    void OnTutorialEnd();
    void TutorialShowOrb();
    void TutorialShowPigTail();
    void OnButtonClick(engine::Object* sender);

private:
    void tutorialSetUI();
    static void showGet(ZBTween_Vector3* scale, ZBTween_Color* colour);
    static void applyPop(const ZBTween_Vector3* scale, const ZBTween_Color* colour, engine::Image* icon,
                         engine::Text* text);
    void applyPops();
    void resetPops();
    QJInGameUI_AbsorbItem* getNewAbsorbItem();

    void refreshValues();

    bool m_bInitialized = false;
    ZBBigDouble m_bdAddGold = ZBBigDouble::Zero;
    ZBBigDouble m_bdShownGold{-1.0}, m_bdShownOrb{-1.0}, m_bdShownPigTail{-1.0};
    std::array<QJInGameUI_AbsorbItem*, kAbsorbItemCount> m_aAbsorbItem{};
};
