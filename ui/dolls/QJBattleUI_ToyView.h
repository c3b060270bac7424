#pragma once
// The doll window: equip (dolls worn by each fighter, selling), evolve (evolution and power-up),
// collection and pet tabs over one inventory grid that the first two share. A window of the
// shared-panel holder, set up once and hidden when the scene starts, opened by the travel-point
// panel's doll button and closed with the holder's other windows. It also holds the doll pictures
// and the two star pictures every doll cell draws with.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_ToyInventory;
class QJBattleUI_ToyEvolution;
class QJBattleUI_ToyCollection;
class QJBattleUI_Inventory;
class QJBattleUI_PetCollection;

class QJBattleUI_ToyView : public QJBattleUIBase {
public:
    enum class eToyViewTab : int32_t { Tab_Equip = 0, Tab_Evolve = 1, Tab_Collection = 2, Tab_Pet = 3 };
    static QJBattleUI_ToyView* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<ZBButton> m_Button_Equip, m_Button_Evolve, m_Button_Collection, m_Button_Pet;
    engine::Handle<engine::Object> m_GO_BalloonInfo;
    engine::Handle<ZBButton> m_Button_BalloonClose;
    engine::Handle<engine::Text> m_Text_BalloonInfo;
    engine::Handle<engine::Text> m_Text_MenuEquip, m_Text_DescEquip, m_Text_MenuEvolve, m_Text_DescEvolve,
        m_Text_MenuCollection, m_Text_DescCollection, m_Text_Pet, m_Text_DescPet;
    engine::Handle<engine::Object> m_GO_EquipMenu;
    engine::Handle<QJBattleUI_ToyInventory> m_ToyInventory;
    engine::Handle<engine::Object> m_GO_EvolveMenu;
    engine::Handle<QJBattleUI_ToyEvolution> m_ToyEvolution;
    engine::Handle<engine::Object> m_GO_CollectionMenu;
    engine::Handle<QJBattleUI_ToyCollection> m_ToyCollection;
    engine::Handle<QJBattleUI_Inventory> m_CommonInventory;
    engine::Handle<engine::Object> m_GO_TabPet;
    engine::Handle<engine::Object> m_GO_Pet;
    engine::Handle<QJBattleUI_PetCollection> m_PetCollection;
    engine::PictureAsset m_Spr_BrightStar, m_Spr_DarkStar;
    // Every doll picture, named "toys_FFFF_SS".
    std::vector<engine::PictureAsset> m_aToySprites;
    // The window's frame, laid out at 720 x 1280 and scaled down to fit a shorter canvas.
    engine::Handle<engine::Object> m_GO_Window;
    bool m_bShow = false;
    eToyViewTab m_ToyViewTab = eToyViewTab::Tab_Equip;

    ~QJBattleUI_ToyView() override;
    void Awake() override { Instance = this; }
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void ChangeTab(eToyViewTab newTab);
    eToyViewTab CurrentTab() const { return m_ToyViewTab; }
    bool IsShowing() const { return m_bShow; }
    void OnButtonClick(engine::Object* sender);

    // The doll picture of exactly that name; a missing one logs and gives the first picture.
    const engine::PictureAsset& FindToySpriteByName(std::string_view name) const;

    static void Bind(engine::Binder<QJBattleUI_ToyView>& b);

private:
    void fitWindow();
    bool m_bSetUp = false;
};
