#pragma once
// The bottom menu's store tab: two panes. The broker store lists one row per store-table row of
// the advert and gem-exchange kinds; the closet shows a face button per raider and defender and
// the chosen fighter's costume rows. The pane survives closing the tab; the closet always reopens
// on raider 1.

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/IQJCostumeContentOwner.h"
#include "ui/menu/QJBattleUI_View.h"

class QJBattleUI_CostumeContent;
class QJBattleUI_StoreContent_Ads;
class QJBattleUI_StoreContent_ExchangeGemTo;
class QJGameData_Character;

class QJBattleUI_View_Store : public QJBattleUI_View, public IQJCostumeContentOwner {
public:
    enum class eStoreTab : int32_t { Tab_BrokeStore = 0, Tab_Closet = 1 };
    // Face buttons stand in rows: raiders on the template's row, defenders one row lower.
    static constexpr float kFaceStepX = 60.0f;
    static constexpr float kFaceStepY = -56.0f;

    static QJBattleUI_View_Store* Instance;

    eStoreTab m_storeTab = eStoreTab::Tab_BrokeStore;
    engine::Handle<ZBButton> m_Button_BrokeStore;
    engine::Handle<engine::Text> m_Text_BrokeStore;
    engine::Handle<engine::Object> m_Go_TabDesc_BrokeStore, m_Go_Content_BrokeStore;
    engine::Handle<engine::Text> m_Text_BrokerName, m_Text_BrokerDesc;
    engine::Handle<QJBattleUI_StoreContent_Ads> m_Content_Ads;
    engine::Handle<QJBattleUI_StoreContent_ExchangeGemTo> m_Content_ExchangeToGem;
    engine::Handle<ZBButton> m_Button_Closet;
    engine::Handle<engine::Text> m_Text_Closet;
    engine::Handle<engine::Object> m_Go_TabDesc_Closet, m_Go_Content_Closet;
    engine::Handle<engine::Text> m_Text_ClosetDesc;
    engine::Handle<QJBattleUI_CostumeContent> m_CostumeContent;
    engine::Handle<ZBButton> m_ButtonFace;

    ~QJBattleUI_View_Store() override;
    void OnButtonClick(engine::Object* sender);
    void ResetAllUI() override;

    const std::vector<QJBattleUI_StoreContent_Ads*>& ListContentAds() const { return m_list_Content_Ads; }
    const std::vector<QJBattleUI_StoreContent_ExchangeGemTo*>& ListContentExchangeToGem() const {
        return m_list_Content_ExchangeToGem;
    }
    const std::vector<ZBButton*>& ListButtonFaces() const { return m_listButtonFaces; }
    const std::vector<QJBattleUI_CostumeContent*>& ListCostumeContent() const { return m_listCostumeContent; }
    int32_t CurrentCharacterNum() const { return m_curCharacterNum; }

    static void Bind(engine::Binder<QJBattleUI_View_Store>& b);

protected:
    void initializeUI_View() override;
    void show_View() override;

private:
    void changeStoreTab(eStoreTab tab);
    void changeButtonFace(int32_t nCharacterNum);
    void changeCostumes(int32_t nCharacterNum);
    void initButtonFaceUI();
    void initCostumeUI();
    // The fighter of face button k (raiders first, then defenders), or null past the lists.
    QJGameData_Character* characterAt(size_t k) const;

    std::vector<QJBattleUI_StoreContent_Ads*> m_list_Content_Ads;
    std::vector<QJBattleUI_StoreContent_ExchangeGemTo*> m_list_Content_ExchangeToGem;
    std::vector<ZBButton*> m_listButtonFaces;
    std::vector<QJBattleUI_CostumeContent*> m_listCostumeContent;
    int32_t m_curCharacterNum = 1;
};
