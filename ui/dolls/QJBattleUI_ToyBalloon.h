#pragma once
// The pop-up beside a tapped doll cell: the doll's name, stars, stats and wearer, and the actions
// that make sense where it was tapped. From the grid on the equip tab: equip, evolve or power up,
// sell, change family; from an equipment cell: unequip, evolve or power up; from the grid on the
// evolve tab: choose as host or as material. One balloon serves the grid and the character panel.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"

class QJBattleUI_ToySlot;
class QJNetwork_GameDataDoll;

class QJBattleUI_ToyBalloon : public engine::Component {
public:
    enum class eType : int32_t { CharacterSlot = 0, Inventory = 1, Evolution = 2 };

    engine::Handle<engine::Object> m_RT_Position;
    engine::Handle<engine::Object> m_GO_tail_up, m_GO_tail_down;
    engine::Handle<engine::Object> m_RT_Body;
    engine::Handle<engine::Text> m_Text_Name;
    std::vector<engine::Handle<engine::Image>> m_Image_Stars;
    engine::Handle<engine::Text> m_Text_Stat_0, m_Text_Stat_1, m_Text_Stat_2;
    engine::Handle<engine::Object> m_GO_Stat_0_dark, m_GO_Stat_1_dark, m_GO_Stat_2_dark;
    engine::Handle<engine::Image> m_Image_Face;
    engine::Handle<ZBButton> m_Button_Equip;
    engine::Handle<engine::Text> m_Text_ButtonEquip;
    engine::Handle<ZBButton> m_Button_Evolve;
    engine::Handle<engine::Text> m_Text_ButtonEvolve;
    engine::Handle<ZBButton> m_Button_Sell;
    engine::Handle<engine::Text> m_Text_Sell;
    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Close;
    engine::Handle<ZBButton> m_Button_Change;
    engine::Handle<engine::Image> m_Image_ButtonChange;
    engine::Handle<engine::Text> m_Text_ButtonChange;
    engine::Color m_Color_ChangeToPinky, m_Color_ChangeToKKuri;
    std::vector<engine::Handle<engine::Image>> m_Image_BalloonFrames;
    eType m_type = eType::Inventory;
    engine::Handle<QJBattleUI_ToySlot> m_toySlot;
    bool m_bShowing = false;

    void ShowBalloonInventory(QJBattleUI_ToySlot& toySlot);
    void ShowBalloonCharacterSlot(int nCharacterSlotIdx, QJBattleUI_ToySlot& toySlot);
    void ShowBalloonEvolution(QJBattleUI_ToySlot& toySlot);
    void HideBalloon();
    bool IsShowing() const { return m_bShowing; }
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_ToyBalloon>& b);

private:
    QJNetwork_GameDataDoll* doll() const;
    void open(eType type, QJBattleUI_ToySlot& toySlot);
    void setButtons();
    void makePosition();
    void setContent();
    void confirmSell();
    void confirmChange();
    void sendPacket_equip();
    void sendPacket_unequip();
    void sendPacket_sell();
    void sendPacket_change();
    void onFinished_equip(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void onFinished_sell(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    void onFinished_changedoll(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    // After every successful request: the character panel, the grid, the balloon hidden.
    void afterSuccess();
};
