/*
 * Runs one costume row from display through purchase to wearing. InitCostumeContent stores the
 * owner, the fighter's record and the costume's table entry, which the click handlers later work
 * on. A purchase goes from a gem check to a confirmation box, then to a server request whose reply
 * returns to the row through a handle. A successful reply wears the costume at once, by the same
 * doWear path as the wear button. That path updates the record first, then the fighter in battle,
 * its skill button and finally the owner's screen.
 */
#include "ui/menu/QJBattleUI_CostumeContent.h"

#include "app/QJCommonUI.h"
#include "ui/menu/QJBattleUI_Battle_Castle.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon.h"

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJCharacter.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJCostumePurchase.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork.h"
#include "ui/menu/IQJCostumeContentOwner.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_CostumeDesc.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_CostumeContent);

void QJBattleUI_CostumeContent::Bind(engine::Binder<QJBattleUI_CostumeContent>& b) {
    using C = QJBattleUI_CostumeContent;
    b.Field("m_Image_Profile", &C::m_Image_Profile);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Values", &C::m_Text_Values);
    b.Field("m_Text_ForDetail", &C::m_Text_ForDetail);
    b.Field("m_Text_BuyCos", &C::m_Text_BuyCos);
    b.Field("m_Text_WearCos", &C::m_Text_WearCos);
    b.Field("m_Text_EquipedCos", &C::m_Text_EquipedCos);
    b.Field("m_Text_Buy_Gem", &C::m_Text_Buy_Gem);
    b.Field("m_Button_Buy", &C::m_Button_Buy);
    b.Field("m_Button_Wear", &C::m_Button_Wear);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The three pointers are stored even when the fighter or the costume is null. The row then keeps
// its previous look, and OnButtonClick ignores clicks until a complete pair is set. The row does
// not delete these objects, so they have to outlive its use of them.
void QJBattleUI_CostumeContent::InitCostumeContent(IQJCostumeContentOwner* owner, QJGameData_Character* gd,
                                                   const QJDataTable_Costume::QJCostumeTableData* costume) {
    m_owner = owner;
    m_gameData = gd;
    m_costumeData = costume;
    if (gd == nullptr || costume == nullptr) return;
    if (engine::Image* img = m_Image_Profile.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            img->SetSprite(menu->FindFaceSprite(gd->GetFaceID(), costume->m_COSTUME_SLOT_ID));
    auto set = [](engine::Handle<engine::Text>& h, std::string_view s) {
        if (engine::Text* t = h.Get()) t->SetText(s);
    };
    set(m_Text_Name, costume->m_TEXT_NAME);
    set(m_Text_Values, costume->GetStatDescString());
    if (engine::Text* t = m_Text_Values.Get()) t->SetLineSpacing(0.8f);
    set(m_Text_ForDetail, QJMenuText::Get("ForDetail"));
    set(m_Text_BuyCos, QJMenuText::Get("buycostume"));
    set(m_Text_WearCos, QJMenuText::Get("wearcostume"));
    set(m_Text_EquipedCos, QJMenuText::Get("equiped"));
    set(m_Text_Buy_Gem, ZBMath::ToCommaNumberOrAlphabetNum(static_cast<uint64_t>(costume->m_PRICE)));
    setButtonState();
}

// Reads both stored pointers unchecked, so it may run only after InitCostumeContent has found them
// non-null. An unowned costume shows the buy button alone, an owned one the wear button alone,
// whose state also tells whether this slot is the one being worn.
void QJBattleUI_CostumeContent::setButtonState() {
    const bool owned = m_gameData->IsBoughtCostume(m_costumeData->m_ID);
    if (ZBButton* b = m_Button_Buy.Get()) b->GetObject()->SetActive(!owned);
    if (ZBButton* b = m_Button_Wear.Get()) {
        b->GetObject()->SetActive(owned);
        if (owned)
            b->SetButtonNormalOn(m_costumeData->m_COSTUME_SLOT_ID == m_gameData->GetCurrentCostumeSlotID());
    }
}

// Buttons are recognised by comparing the sender with their objects, the portrait by its object
// name, so renaming "Button_Profile" in the scene would stop the description from opening. A click
// on wear for the costume already worn does nothing.
void QJBattleUI_CostumeContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gameData == nullptr || m_costumeData == nullptr) return;
    if (ZBButton* b = m_Button_Buy.Get(); b && sender == b->GetObject()) return buyCostume();
    if (ZBButton* b = m_Button_Wear.Get(); b && sender == b->GetObject()) {
        if (m_costumeData->m_COSTUME_SLOT_ID != m_gameData->GetCurrentCostumeSlotID()) doWear();
        return;
    }
    if (sender->Name() == "Button_Profile")
        if (QJBattleUI_CostumeDesc* desc = QJBattleUI_CostumeDesc::Instance)
            desc->ShowCostumeDesc(m_gameData, m_costumeData);
}

void QJBattleUI_CostumeContent::buyCostume() {
    // Only a shortage of gems ends the purchase here, with a notice; any other answer from Query
    // goes on to the confirmation box.
    if (QJCostumePurchase::Query(m_gameData, m_costumeData, QJMenuTotals::Gem()).eWhy ==
        QJCostumePurchase::eWhyNot::NotEnoughGems) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("buy"), QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    const std::string msg =
        ZBStringFormat::Format("<color=#FF9612FF>{0}</color> \n{1}", m_costumeData->m_TEXT_NAME,
                               QJMenuText::Get("wantToBuyCostume"));
    // The box and the request both finish later, when the row may be gone. The callbacks therefore
    // hold a handle, resolved again when the reply arrives, and a copy of the costume's id instead
    // of a raw pointer to the row.
    const engine::Handle<QJBattleUI_CostumeContent> self(this);
    const uint32_t id = m_costumeData->m_ID;
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(QJMenuText::Get("buy"), msg, [self, id] {
            QJNetwork* net = QJNetwork::Find();
            if (net == nullptr) return;  // a failed request changes nothing
            net->AddSendPacket_buy_costume(
                [self](bool ok, const QJNetwork_Reply::Dict* d) {
                    if (QJBattleUI_CostumeContent* row = self.Get())
                        row->onBuyCostumeComplete(ok && d != nullptr, QJMenuTotals::ReplyOf(d));
                },
                id);
        });
}

// A failed request, or one without a reply dictionary, leaves everything as it was. A reply that
// says "success" is false grants nothing and logs its error code if it has one, but its totals are
// still applied.
void QJBattleUI_CostumeContent::onBuyCostumeComplete(bool bSuccess, const QJMenuTotals::Dict& dictData) {
    if (!bSuccess) return;
    QJGameData* gd = QJGameData::Instance;
    bool success = false;
    if (QJMenuTotals::DictBool(dictData, "success", success)) {
        if (success) {
            // The purchase is recorded before doWear, so the costume is already in the fighter's
            // record when it is put on and the owner redraws.
            if (gd != nullptr) QJCostumePurchase::ApplyReply(*gd, *m_gameData, *m_costumeData);
            if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetTextAP();
            doWear();
        } else {
            int64_t code = 0;
            if (QJMenuTotals::DictInt(dictData, "errcode", code))
                engine::Log::Error("onBuyCostumeComplete failed. errcode = " + std::to_string(code));
        }
    }
    // Reached for accepted and refused purchases alike. From here on only the reply and the game
    // data are used, not the row's own fields, which matters because doWear has already let the
    // owner reset its UI.
    QJMenuTotals::ApplyTotals(dictData);
    if (gd != nullptr) QJCostumePurchase::OnReply(*gd);
}

void QJBattleUI_CostumeContent::doWear() {
    QJGameData* gd = QJGameData::Instance;
    // The record takes the new slot before anything is redrawn, since ChangeCostume and the skill
    // button calls below are not told which costume to show. Without game data only the slot is
    // set.
    if (gd != nullptr)
        QJCostumePurchase::Wear(*gd, *m_gameData, *m_costumeData);
    else
        m_gameData->SetCurrentCostumeSlotID(m_costumeData->m_COSTUME_SLOT_ID);
    // The fighter on its strip puts the costume on (one not hired yet has only its record).
    QJCharacter* unit = nullptr;
    using eType = QJGameData_Character::eCharacterType;
    // A raider is looked up in the dungeon and a defender in the castle. If that battle does not
    // exist or has no such fighter, unit stays null and only the record changes.
    if (m_gameData->GetCharacterType() == eType::Raider && QJBattleDungeon::Instance)
        unit = QJBattleDungeon::Instance->FindCharacter(m_gameData->GetID());
    else if (m_gameData->GetCharacterType() == eType::Defender && QJBattleCastle::Instance)
        unit = QJBattleCastle::Instance->FindCharacter(m_gameData->GetID());
    if (unit != nullptr) unit->ChangeCostume();
    // The fighter's skill button wears the new face as well.
    if (m_gameData->GetCharacterType() == eType::Raider && QJBattleUI_Battle_Dungeon::Instance)
        QJBattleUI_Battle_Dungeon::Instance->OnRaidersCostumeChanged(m_gameData->GetID());
    else if (m_gameData->GetCharacterType() == eType::Defender && QJBattleUI_Battle_Castle::Instance)
        QJBattleUI_Battle_Castle::Instance->OnDefendersCostumeChanged(m_gameData->GetID());
    // The owner comes last so that it redraws from the finished state. The row does not call
    // setButtonState after wearing, so its own buttons depend on this reset.
    if (m_owner != nullptr) m_owner->ResetAllUI();
}
