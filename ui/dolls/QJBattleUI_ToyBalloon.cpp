/*
 * Shows one doll's details in a balloon over its slot and runs the actions its buttons offer:
 * equip or unequip, evolve, sell and change. open() stores the opening type and the slot, and the
 * other methods reach the doll through that slot. A click moves the doll to the evolution panel or
 * sends a request, and sell and change ask for confirmation first. A successful reply updates the
 * local equip data, after which afterSuccess redraws the panels and closes the balloon. The send
 * methods check the doll again, because a message box answers later.
 */
#include "ui/dolls/QJBattleUI_ToyBalloon.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJDollActions.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Character.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyEvolution.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJMenuText.h"
#include "ui/menu/QJMenuTotals.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyBalloon);

namespace {
using Tab = QJBattleUI_ToyView::eToyViewTab;
using EquipType = QJDataTable_Doll::eEquipType;
// At this grade the evolve button stands for powering up, and m_EVOLVE is no longer looked at.
constexpr uint32_t kLastGrade = 5;

// Gives null when a link from the view down to the panel is missing, so callers test one pointer.
QJBattleUI_CharacterToyContent* characterPanel() {
    QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
    QJBattleUI_ToyInventory* inv = view != nullptr ? view->m_ToyInventory.Get() : nullptr;
    return inv != nullptr ? inv->m_CharacterToyContent.Get() : nullptr;
}

QJBattleUI_ToyEvolution* evolvePanel() {
    QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
    return view != nullptr ? view->m_ToyEvolution.Get() : nullptr;
}

void setCaption(const engine::Handle<engine::Text>& h, const char* key) {
    if (engine::Text* t = h.Get()) t->SetText(QJMenuText::Get(key));
}

void enable(const engine::Handle<ZBButton>& h, bool b) {
    if (ZBButton* btn = h.Get()) btn->SetButtonEnableDisable(b);
}
}  // namespace

void QJBattleUI_ToyBalloon::Bind(engine::Binder<QJBattleUI_ToyBalloon>& b) {
    using C = QJBattleUI_ToyBalloon;
    b.Field("m_RT_Position", &C::m_RT_Position);
    b.Field("m_GO_tail_up", &C::m_GO_tail_up);
    b.Field("m_GO_tail_down", &C::m_GO_tail_down);
    b.Field("m_RT_Body", &C::m_RT_Body);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Image_Stars", &C::m_Image_Stars);
    b.Field("m_Text_Stat_0", &C::m_Text_Stat_0);
    b.Field("m_Text_Stat_1", &C::m_Text_Stat_1);
    b.Field("m_Text_Stat_2", &C::m_Text_Stat_2);
    b.Field("m_GO_Stat_0_dark", &C::m_GO_Stat_0_dark);
    b.Field("m_GO_Stat_1_dark", &C::m_GO_Stat_1_dark);
    b.Field("m_GO_Stat_2_dark", &C::m_GO_Stat_2_dark);
    b.Field("m_Image_Face", &C::m_Image_Face);
    b.Field("m_Button_Equip", &C::m_Button_Equip);
    b.Field("m_Text_ButtonEquip", &C::m_Text_ButtonEquip);
    b.Field("m_Button_Evolve", &C::m_Button_Evolve);
    b.Field("m_Text_ButtonEvolve", &C::m_Text_ButtonEvolve);
    b.Field("m_Button_Sell", &C::m_Button_Sell);
    b.Field("m_Text_Sell", &C::m_Text_Sell);
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Close", &C::m_Text_Close);
    b.Field("m_Button_Change", &C::m_Button_Change);
    b.Field("m_Image_ButtonChange", &C::m_Image_ButtonChange);
    b.Field("m_Text_ButtonChange", &C::m_Text_ButtonChange);
    b.Field("m_Color_ChangeToPinky", &C::m_Color_ChangeToPinky);
    b.Field("m_Color_ChangeToKKuri", &C::m_Color_ChangeToKKuri);
    b.Field("m_Image_BalloonFrames", &C::m_Image_BalloonFrames);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The handle gives null once the slot is gone, so a non-null doll also proves that m_toySlot still
// leads to a slot.
QJNetwork_GameDataDoll* QJBattleUI_ToyBalloon::doll() const {
    const QJBattleUI_ToySlot* cell = m_toySlot.Get();
    return cell != nullptr ? cell->GetDoll() : nullptr;
}

void QJBattleUI_ToyBalloon::ShowBalloonInventory(QJBattleUI_ToySlot& toySlot) {
    open(eType::Inventory, toySlot);
}

void QJBattleUI_ToyBalloon::ShowBalloonCharacterSlot(int, QJBattleUI_ToySlot& toySlot) {
    open(eType::CharacterSlot, toySlot);
}

void QJBattleUI_ToyBalloon::ShowBalloonEvolution(QJBattleUI_ToySlot& toySlot) {
    open(eType::Evolution, toySlot);
}

// One balloon serves all three openings. Type and slot are stored before the fill-in steps because
// setButtons, makePosition and setContent read them. A slot without a doll returns first and
// leaves a balloon that is already open as it was.
void QJBattleUI_ToyBalloon::open(eType type, QJBattleUI_ToySlot& toySlot) {
    if (toySlot.GetDoll() == nullptr) return;
    GetObject()->SetActive(true);
    m_type = type;
    m_toySlot = engine::Handle<QJBattleUI_ToySlot>(&toySlot);
    setButtons();
    makePosition();
    setContent();
    // This has to follow setContent, which turns Sell on, and Change too where there is one, for a
    // doll nobody wears; an evolution balloon offers neither.
    if (m_type == eType::Evolution) {
        enable(m_Button_Sell, false);
        enable(m_Button_Change, false);
    }
    // Opening on another slot while the balloon shows must not register the close button a second
    // time, as HideBalloon removes it once.
    if (!m_bShowing)
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    m_bShowing = true;
}

// Two buttons change their meaning with the opening type: Equip puts the doll on, takes it off or
// picks the evolution host, and Evolve evolves, powers up or picks the material. A doll without a
// table row can neither evolve nor power up.
void QJBattleUI_ToyBalloon::setButtons() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJDataTable_Doll::QJDollTableData* row = d != nullptr ? d->TableData() : nullptr;
    const bool bLast = row != nullptr && row->m_GRADE == kLastGrade;
    // Below the last grade a nonzero m_EVOLVE decides, at grade 5 the doll's CanPowerUp: a grade 3
    // doll with m_EVOLVE 0 is refused without CanPowerUp being asked.
    const bool bCanEvolve = row != nullptr && (bLast ? d->CanPowerUp() : row->m_EVOLVE != 0);
    if (m_type == eType::Evolution) {
        const QJBattleUI_ToyEvolution* evo = evolvePanel();
        const QJNetwork_GameDataDoll* host = evo != nullptr ? evo->DollHost() : nullptr;
        setCaption(m_Text_ButtonEquip, bLast ? "doll_powerup" : "doll_select_host");
        setCaption(m_Text_ButtonEvolve, "doll_select_material");
        // The doll that is already the host cannot be picked again.
        enable(m_Button_Equip, host != d && bCanEvolve);
        // A material needs a chosen host, must be worn by nobody and must suit that host; a
        // negative GetEvolutionTypeBy rules it out.
        enable(m_Button_Evolve, host != nullptr && d != nullptr && d->EquippedCharacter() == 0 &&
                                    host->GetEvolutionTypeBy(d) >= 0);
        return;
    }
    if (m_type == eType::Inventory) {
        const QJBattleUI_CharacterToyContent* panel = characterPanel();
        setCaption(m_Text_ButtonEquip, "doll_equip");
        // The slot is dereferenced last, after the test of d has shown that it exists. The order
        // of these conditions therefore matters.
        enable(m_Button_Equip, d != nullptr && d->EquippedCharacter() == 0 && panel != nullptr &&
                                   panel->HaveEmptySlot() && panel->CanEquip(*m_toySlot.Get()));
    } else {
        setCaption(m_Text_ButtonEquip, "doll_unequip");
        enable(m_Button_Equip, true);
    }
    setCaption(m_Text_ButtonEvolve, bLast ? "doll_powerup" : "doll_evolve");
    enable(m_Button_Evolve, bCanEvolve);
    setCaption(m_Text_Sell, "doll_sell");
    setCaption(m_Text_Close, "Close");
}

void QJBattleUI_ToyBalloon::makePosition() {
    engine::Object* anchor = m_RT_Position.Get();
    const QJBattleUI_ToySlot* cell = m_toySlot.Get();
    if (anchor == nullptr || cell == nullptr) return;
    anchor->SetWorldPosition(cell->GetObject()->WorldPosition());
    // Where the anchor lies in the balloon's own frame decides the side the body opens to.
    const engine::Vec3 local = GetObject()->WorldToLocalPoint(anchor->WorldPosition());
    const float x = local.x, y = local.y;
    // The body moves away from the side the slot lies on. An anchor at 250, 120 puts the body at
    // -80, -170 with the upper tail; one at -200, 0 gives 0, 170 with the lower tail, because the
    // x limits are exclusive and a y of 0 counts with the negative side.
    if (engine::Object* body = m_RT_Body.Get()) {
        engine::Vec3& p = body->Rect().anchoredPosition;
        p.x = x < -200.0f ? 80.0f : (x > 200.0f ? -80.0f : 0.0f);
        p.y = y > 0.0f ? -170.0f : 170.0f;
    }
    QJDollsUI::SetActive(m_GO_tail_up.Get(), y > 0.0f);
    QJDollsUI::SetActive(m_GO_tail_down.Get(), y <= 0.0f);
}

void QJBattleUI_ToyBalloon::setContent() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJDataTable_Doll::QJDollTableData* row = d != nullptr ? d->TableData() : nullptr;
    if (d == nullptr) return;
    // Without a table row the grade falls to 0, which leaves the stars dark, and the three stat
    // lines below stay empty.
    const uint32_t grade = row != nullptr ? row->m_GRADE : 0;
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(d->GetDollNameColored());
    const QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
    for (size_t i = 0; i < m_Image_Stars.size(); ++i)
        if (engine::Image* s = m_Image_Stars[i].Get()) {
            QJDollsUI::SetActive(s->GetObject(), true);
            // Grade 3 brightens stars 0, 1 and 2. The colour is set even when there is no view to
            // take the sprites from.
            const bool bBright = i < grade;
            if (view != nullptr) s->SetSprite(bBright ? view->m_Spr_BrightStar : view->m_Spr_DarkStar);
            s->SetColor(bBright ? engine::Color::White() : QJDollsUI::kDarkStar);
        }
    for (size_t i = 0; i < m_Image_BalloonFrames.size() && i < 3; ++i)
        if (engine::Image* f = m_Image_BalloonFrames[i].Get())
            f->SetColor(QJDollsUI::BalloonFrameColor(grade));
    const uint32_t power = d->Power();
    if (engine::Text* t = m_Text_Stat_0.Get()) t->SetText(row ? row->GetDesc_story(power) : std::string());
    if (engine::Text* t = m_Text_Stat_1.Get()) t->SetText(row ? row->GetDesc_parallel(power) : std::string());
    if (engine::Text* t = m_Text_Stat_2.Get()) t->SetText(row ? row->GetDesc_pig() : std::string());
    const uint32_t wearer = d->EquippedCharacter();
    if (wearer != 0) {
        const bool bPigDoll = row != nullptr && row->m_EQUIPTYPE == EquipType::only_1101;
        const bool bPig = wearer == QJDollActions::kPig;
        QJDollsUI::SetActive(m_GO_Stat_0_dark.Get(), bPig && !bPigDoll);
        QJDollsUI::SetActive(m_GO_Stat_1_dark.Get(), bPig && !bPigDoll);
        QJDollsUI::SetActive(m_GO_Stat_2_dark.Get(), !bPig);
        const QJGameData* gd = QJGameData::Instance;
        const QJGameData_Character* who = gd != nullptr ? gd->GetRaiderDefenderGameData(wearer) : nullptr;
        if (engine::Image* face = m_Image_Face.Get()) {
            QJDollsUI::SetActive(face->GetObject(), who != nullptr);
            if (who != nullptr)
                face->SetSprite(QJDollsUI::FaceSprite(who->GetFaceID(), who->GetCurrentCostumeSlotID()));
        }
        // A worn doll can be neither sold nor changed, so the part below, which sets up those two
        // buttons, is skipped.
        enable(m_Button_Sell, false);
        if (ZBButton* c = m_Button_Change.Get()) QJDollsUI::SetActive(c->GetObject(), false);
        return;
    }
    // The balloon is reused, so the dark marks and the face left by a worn doll have to be
    // cleared.
    QJDollsUI::SetActive(m_GO_Stat_0_dark.Get(), false);
    QJDollsUI::SetActive(m_GO_Stat_1_dark.Get(), false);
    QJDollsUI::SetActive(m_GO_Stat_2_dark.Get(), false);
    if (engine::Image* face = m_Image_Face.Get()) QJDollsUI::SetActive(face->GetObject(), false);
    enable(m_Button_Sell, true);
    const QJNetwork_GameData* net = QJDollsUI::Net();
    std::optional<QJDollActions::cChange> change;
    if (net != nullptr) change = QJDollActions(*net).ChangeOf(*d);
    ZBButton* btn = m_Button_Change.Get();
    if (btn == nullptr) return;
    // An empty result, which also stands for missing network data, means there is no change to
    // offer, and the button is hidden rather than disabled.
    QJDollsUI::SetActive(btn->GetObject(), change.has_value());
    if (!change) return;
    const bool bToKkuri = change->bToKkuri;
    // An earlier evolution opening may have left this button disabled.
    btn->SetButtonEnable();
    if (engine::Image* img = m_Image_ButtonChange.Get())
        img->SetColor(bToKkuri ? m_Color_ChangeToKKuri : m_Color_ChangeToPinky);
    setCaption(m_Text_ButtonChange, bToKkuri ? "doll_change_kkuri" : "doll_change_pinky");
}

// Clearing the handle makes doll() give null, so a later click on a doll action does nothing. The
// flag matches the removal of the back button to the one registration in open(), even when this is
// called twice.
void QJBattleUI_ToyBalloon::HideBalloon() {
    GetObject()->SetActive(false);
    m_toySlot = {};
    if (m_bShowing) {
        m_bShowing = false;
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    }
}

void QJBattleUI_ToyBalloon::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    // Closing is handled before the doll is looked up, so the balloon can still be closed when its
    // slot or doll is gone.
    if (name == "Button_close" || name == "Image_Black") {
        HideBalloon();
        return;
    }
    QJBattleUI_ToySlot* cell = m_toySlot.Get();
    QJNetwork_GameDataDoll* d = doll();
    if (cell == nullptr || d == nullptr) return;
    QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance;
    if (name == "Button_equip") {
        if (m_type == eType::Inventory) {
            const QJBattleUI_CharacterToyContent* panel = characterPanel();
            // The free place is checked again at the click, because setButtons looked at it only
            // when the balloon opened.
            if (panel != nullptr && panel->HaveEmptySlot()) sendPacket_equip();
        } else if (m_type == eType::CharacterSlot) {
            sendPacket_unequip();
        } else if (QJBattleUI_ToyEvolution* evo = evolvePanel()) {
            // The doll is fetched before HideBalloon, which clears the slot it is reached through.
            const auto ptr = cell->GetDollPtr();
            HideBalloon();
            evo->SetHostDoll(ptr);
        }
    } else if (ZBButton* ev = m_Button_Evolve.Get(); ev != nullptr && sender == ev->GetObject()) {
        if (view == nullptr) return;
        const auto ptr = cell->GetDollPtr();
        // On the equip tab the doll is taken to the evolution tab as the host; on the evolution
        // tab it becomes the material. With another tab open the click does nothing.
        if (view->CurrentTab() == Tab::Tab_Equip) {
            HideBalloon();
            view->ChangeTab(Tab::Tab_Evolve);
            if (QJBattleUI_ToyEvolution* evo = evolvePanel()) evo->SetHostDoll(ptr);
        } else if (view->CurrentTab() == Tab::Tab_Evolve) {
            HideBalloon();
            if (QJBattleUI_ToyEvolution* evo = evolvePanel()) evo->SetMaterialDoll(ptr, false);
        }
    } else if (name == "Button_sell") {
        // Evolution openings and worn dolls are turned away here as well as by the button's state.
        if (m_type != eType::Evolution && d->EquippedCharacter() == 0) confirmSell();
    } else if (ZBButton* ch = m_Button_Change.Get(); ch != nullptr && sender == ch->GetObject()) {
        if (m_type != eType::Evolution) confirmChange();
    }
}

void QJBattleUI_ToyBalloon::confirmSell() {
    const QJNetwork_GameDataDoll* d = doll();
    if (d == nullptr) return;
    // The box answers later, perhaps after the balloon is gone; the handle then gives null and
    // nothing is sent.
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    // The sale price in 64 bits: a powered-up doll's extra may carry it past 2^32.
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(
            QJMenuText::Get("dollsell_title"),
            ZBStringFormat::Format(QJMenuText::Get("dollsell_msg"), d->GetDollName(), d->GetSellCost()),
            [self] {
                if (QJBattleUI_ToyBalloon* p = self.Get()) p->sendPacket_sell();
            });
}

void QJBattleUI_ToyBalloon::confirmChange() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJNetwork_GameData* net = QJDollsUI::Net();
    if (d == nullptr || net == nullptr) return;
    const auto change = QJDollActions(*net).ChangeOf(*d);
    if (!change) return;
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const QJDataTable_Doll* table = equip != nullptr ? equip->DollTable() : nullptr;
    // The target row only supplies a name for the message: an unknown target leaves the name empty
    // and does not stop the change.
    const QJDataTable_Doll::QJDollTableData* target =
        table != nullptr ? table->GetDollTableData(change->uiTo) : nullptr;
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    if (QJCommonUI* common = QJCommonUI::Instance)
        common->ShowMessageBox(
            QJMenuText::Get("doll_change_title"),
            ZBStringFormat::Format(QJMenuText::Get("doll_change_msg"), d->GetDollName(),
                                   target != nullptr ? std::string(target->m_TEXT_NAME) : std::string(),
                                   change->ulPrice),
            [self] {
                if (QJBattleUI_ToyBalloon* p = self.Get()) p->sendPacket_change();
            });
}

// Pairs the doll with the character shown on the panel. A doll that is already worn, or a panel
// without a character, sends nothing.
void QJBattleUI_ToyBalloon::sendPacket_equip() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJBattleUI_CharacterToyContent* panel = characterPanel();
    QJNetwork* client = QJNetwork::Find();
    if (d == nullptr || d->EquippedCharacter() != 0 || panel == nullptr ||
        panel->GetCharacterData() == nullptr || client == nullptr)
        return;
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    client->AddSendPacket_equipdoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyBalloon* p = self.Get()) p->onFinished_equip(bSuccess, pDict);
        },
        panel->GetCharacterData()->GetID(), d->ID());
}

// The counterpart of the equip request: here the doll has to be worn. Its reply goes to the same
// handler.
void QJBattleUI_ToyBalloon::sendPacket_unequip() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJBattleUI_CharacterToyContent* panel = characterPanel();
    QJNetwork* client = QJNetwork::Find();
    if (d == nullptr || d->EquippedCharacter() == 0 || panel == nullptr ||
        panel->GetCharacterData() == nullptr || client == nullptr)
        return;
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    client->AddSendPacket_unequipdoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyBalloon* p = self.Get()) p->onFinished_equip(bSuccess, pDict);
        },
        panel->GetCharacterData()->GetID(), d->ID());
}

// The request carries only the doll's id; the price in the message box was for display.
void QJBattleUI_ToyBalloon::sendPacket_sell() {
    const QJNetwork_GameDataDoll* d = doll();
    QJNetwork* client = QJNetwork::Find();
    if (d == nullptr || d->EquippedCharacter() != 0 || client == nullptr) return;
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    client->AddSendPacket_selldoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyBalloon* p = self.Get()) p->onFinished_sell(bSuccess, pDict);
        },
        d->ID());
}

void QJBattleUI_ToyBalloon::sendPacket_change() {
    const QJNetwork_GameDataDoll* d = doll();
    const QJNetwork_GameData* net = QJDollsUI::Net();
    QJNetwork* client = QJNetwork::Find();
    if (d == nullptr || net == nullptr || client == nullptr) return;
    // The offer is worked out afresh instead of being kept from the message box, so the ids and
    // the price sent are those that hold at this moment, and an offer that has lapsed sends
    // nothing.
    const auto change = QJDollActions(*net).ChangeOf(*d);
    if (!change) return;
    // A balance equal to the price is enough: 100 gems pay a price of 100, while 99 bring up the
    // notice and send nothing.
    if (QJDollsUI::Gem() < change->ulPrice) {
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox_Notify(QJMenuText::Get("doll_change_title"),
                                          QJMenuText::Get("lackOfDedudavudo"));
        return;
    }
    const engine::Handle<QJBattleUI_ToyBalloon> self(this);
    client->AddSendPacket_changedoll(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyBalloon* p = self.Get()) p->onFinished_changedoll(bSuccess, pDict);
        },
        d->ID(), change->uiFrom, change->uiTo, change->ulPrice);
}

// Serves both equip and unequip, since each reply brings the equip data to take over. A success
// without that dictionary is logged and then treated as a failure, because there would be nothing
// to update from.
void QJBattleUI_ToyBalloon::onFinished_equip(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    const auto it = r.pDict != nullptr ? r.pDict->find("equipData") : QJNetwork_Reply::Dict::const_iterator{};
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    if (!r.bResult || equip == nullptr || it == r.pDict->end() || !it->is_object()) {
        if (r.bResult) engine::Log::Error("equipdoll : the reply has no \"equipData\" dictionary");
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    equip->ChangeEquipData(*it);
    afterSuccess();
}

void QJBattleUI_ToyBalloon::onFinished_sell(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    const QJNetwork_GameDataDoll* d = doll();
    if (!r.bResult || d == nullptr) {
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    // The gem total and the removal come before afterSuccess, so that the grid is refilled from
    // data that no longer holds the sold doll.
    QJDollsUI::ApplyTotalGem(r.pDict);
    if (QJNetwork_GameDataEquip* equip = QJDollsUI::Equip()) equip->DeleteDoll(d->ID());
    afterSuccess();
}

void QJBattleUI_ToyBalloon::onFinished_changedoll(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    const QJNetwork_GameDataDoll* d = doll();
    // Read into 64 bits so that the range can be tested before narrowing: 4294967297 would
    // otherwise turn into table id 1.
    int64_t newID = 0;
    const bool bHasID = r.pDict != nullptr && QJMenuTotals::DictInt(*r.pDict, "newDollId", newID);
    if (!r.bResult || d == nullptr) {
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    // The gem total is taken over even if the new id proves unusable, because the server has
    // already reported success. For the same reason the panels are refreshed in both cases.
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const QJDataTable_Doll* table = equip != nullptr ? equip->DollTable() : nullptr;
    // Only a table id the doll table knows replaces the doll's: another would leave a record
    // without a row.
    if (!bHasID || newID <= 0 || newID > UINT32_MAX || table == nullptr ||
        table->GetDollTableData(static_cast<uint32_t>(newID)) == nullptr) {
        engine::Log::Error("changedoll : the reply's \"newDollId\" is missing or unknown");
    } else {
        equip->EvolveDoll(d->ID(), static_cast<uint32_t>(newID));
    }
    afterSuccess();
}

// Call this only after the local data has been updated, since it makes the character panel and the
// inventory grid refresh themselves. A panel that does not exist is passed over, and the balloon
// closes either way.
void QJBattleUI_ToyBalloon::afterSuccess() {
    if (QJBattleUI_CharacterToyContent* panel = characterPanel()) panel->ResetUI();
    if (QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
        if (QJBattleUI_Inventory* grid = view->m_CommonInventory.Get()) grid->SetContent();
    HideBalloon();
}
