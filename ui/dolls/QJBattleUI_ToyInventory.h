#pragma once
// The doll window's equip tab: a button per fighter who can wear dolls (raiders, defenders, the
// pig last), the character doll panel of the chosen one with its five equipment cells, and the
// multi-sell mode in which the shared grid's taps choose unworn dolls that one request sells.
// Character numbers count from 1 in button order: raiders, then defenders, then the pig.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"

class QJBattleUI_ToySlot;
class QJGameData_Character;

class QJBattleUI_CharacterToyContent : public engine::Component {
public:
    static constexpr int kSlotCount = 5;

    engine::Handle<engine::Image> m_Image_Face;
    engine::Handle<engine::Text> m_Text_StoryModeTitle;
    engine::Handle<engine::Text> m_Text_PararelModeTitle;
    engine::Handle<engine::Object> m_GO_pstats;
    engine::Handle<engine::Text> m_Text_plevelup, m_Text_patk, m_Text_php, m_Text_phpsteal, m_Text_pdef,
        m_Text_phpregen;
    engine::Handle<engine::Text> m_Text_orb, m_Text_gold, m_Text_atk, m_Text_cd, m_Text_pigtail;
    engine::Handle<QJBattleUI_ToySlot> m_ToySlot;
    std::vector<engine::Handle<QJBattleUI_ToySlot>> m_list_ToySlot;
    QJGameData_Character* m_gd = nullptr;

    void InitContent();
    void SetContent(QJGameData_Character* charData);
    void ResetUI() { SetContent(m_gd); }
    QJGameData_Character* GetCharacterData() const { return m_gd; }
    bool HaveEmptySlot() const;
    bool CanEquip(const QJBattleUI_ToySlot& toySlot) const;
    // Owned slots of the character shown (0 without a slot list).
    int OwnedSlots() const;
    void OnButtonClick(engine::Object* sender);

    static std::string getPercentString(double dMult);
    static void Bind(engine::Binder<QJBattleUI_CharacterToyContent>& b);

private:
    void sendPacket_buyslot();
    void onFinished_buyslot(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
};

class QJBattleUI_ToyInventory : public engine::Component {
public:
    engine::Handle<ZBButton> m_Button_Character;
    std::vector<engine::Handle<ZBButton>> m_listButtonCharacter;
    engine::Handle<QJBattleUI_CharacterToyContent> m_CharacterToyContent;
    engine::Handle<engine::Object> m_GO_SellMode;
    engine::Handle<engine::Text> m_Text_SellCount;
    engine::Handle<engine::Text> m_Text_SellDS;
    engine::Handle<ZBButton> m_Button_sell_ok;
    int m_curCharacterNum = 1;
    bool m_bIsSellSelectMode = false;
    std::vector<uint64_t> m_listSellDollID;

    void InitializeUI();
    void StartUI();
    void EndUI();
    bool IsSellSelectMode() const { return m_bIsSellSelectMode; }
    bool IsSelectedForSell(uint64_t ulDollID) const;
    void OnClick_SellModeDoll(QJBattleUI_ToySlot& toySlot);
    void OnButtonClick(engine::Object* sender);
    uint64_t calcMultiSellCost() const;

    static void Bind(engine::Binder<QJBattleUI_ToyInventory>& b);

private:
    void initButtonRaiders();
    void initButtonDefenders();
    void changeCharacter(int nCharNum);
    void changeCharacterToyContent(int nCharNum);
    void setInventory();
    void setSellMode(bool bOn);
    void setSellModeText();
    void sendPacket_sell();
    void onFinished_sell_multi(bool bSuccess, const QJNetwork_Reply::Dict* pDict);
    int raiderCount() const;
    int defenderCount() const;
};
