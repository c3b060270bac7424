/*
 * Draws the equip tab of the doll window: a row of character buttons, a panel with the chosen
 * character's stats and slot cells, and a mode for selling several dolls at once. A click on a
 * character button runs through changeCharacter, which fills the panel and then redraws the shared
 * grid. Buttons and cells are cloned once from a single template each, so InitializeUI has to run
 * before StartUI. Purchases and sales are sent to the server, and the local equipment data changes
 * only when a successful reply arrives. The list of selected doll IDs ties together grid clicks,
 * the sell texts and the sale packet.
 */
#include "ui/dolls/QJBattleUI_ToyInventory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJDollActions.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Character.h"
#include "gamedata/QJGameData_CharacterDefender.h"
#include "gamedata/QJGameData_CharacterParallelPlayer.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_ToyBalloon.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_CharacterToyContent);
ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyInventory);

namespace {
constexpr float kButtonStepX = 65.0f;
constexpr float kDefenderRowY = -55.0f;
constexpr float kSlotStepX = 110.0f;

// Clones under the template's own parent and offsets the copy from the template's anchored
// position, so moving the template moves the whole row with it. The template itself is neither
// renamed nor moved.
engine::Object* cloneAt(engine::Object* tmpl, float dx, float dy, const char* name) {
    engine::Object* copy = tmpl->GetWorld()->Instantiate(*tmpl, tmpl->Parent());
    copy->GetTransform().localScale = tmpl->GetTransform().localScale;
    engine::Vec3 pos = tmpl->Rect().anchoredPosition;
    pos.x += dx;
    pos.y += dy;
    copy->Rect().anchoredPosition = pos;
    copy->SetName(name);
    return copy;
}

// Does nothing while the doll view or its grid does not exist, so callers need no check of their
// own.
void redrawGrid() {
    if (QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
        if (QJBattleUI_Inventory* grid = view->m_CommonInventory.Get()) grid->SetContent();
}

// The number after a prefix, or -1.
int numberAfter(const std::string& name, const char* prefix) {
    // Accepts one to six decimal digits after the prefix and nothing else; the limit of six keeps
    // the sum well inside an int. With the prefix "Button_Raiders_", the name "Button_Raiders_12"
    // gives 12, while "Button_Raiders_", "Button_Raiders_1a" and "Button_sell" all give -1.
    const size_t n = std::strlen(prefix);
    if (name.compare(0, n, prefix) != 0 || name.size() == n || name.size() > n + 6) return -1;
    int v = 0;
    for (size_t i = n; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        v = v * 10 + (name[i] - '0');
    }
    return v;
}

void setText(const engine::Handle<engine::Text>& h, const std::string& s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}
}  // namespace

// ---- Character doll panel -----------------------------------------------------------------------

void QJBattleUI_CharacterToyContent::Bind(engine::Binder<QJBattleUI_CharacterToyContent>& b) {
    using C = QJBattleUI_CharacterToyContent;
    // The bound names are plain strings, separate from the member pointers beside them, so
    // renaming a member in C++ does not change the name it is bound under.
    b.Field("m_Image_Face", &C::m_Image_Face);
    b.Field("m_Text_StoryModeTitle", &C::m_Text_StoryModeTitle);
    b.Field("m_Text_PararelModeTitle", &C::m_Text_PararelModeTitle);
    b.Field("m_GO_pstats", &C::m_GO_pstats);
    b.Field("m_Text_plevelup", &C::m_Text_plevelup);
    b.Field("m_Text_patk", &C::m_Text_patk);
    b.Field("m_Text_php", &C::m_Text_php);
    b.Field("m_Text_phpsteal", &C::m_Text_phpsteal);
    b.Field("m_Text_pdef", &C::m_Text_pdef);
    b.Field("m_Text_phpregen", &C::m_Text_phpregen);
    b.Field("m_Text_orb", &C::m_Text_orb);
    b.Field("m_Text_gold", &C::m_Text_gold);
    b.Field("m_Text_atk", &C::m_Text_atk);
    b.Field("m_Text_cd", &C::m_Text_cd);
    b.Field("m_Text_pigtail", &C::m_Text_pigtail);
    b.Field("m_ToySlot", &C::m_ToySlot);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_CharacterToyContent::InitContent() {
    QJBattleUI_ToySlot* cell0 = m_ToySlot.Get();
    // The empty-list test makes a repeated call harmless: without it each call would clone another
    // set of cells on top of the first. The template becomes cell 0 and the copies follow in index
    // order, which SetContent and OnButtonClick rely on when they match a cell to a slot.
    if (cell0 != nullptr && m_list_ToySlot.empty()) {
        m_list_ToySlot.emplace_back(cell0);
        for (int i = 1; i < kSlotCount; ++i) {
            char name[24];
            std::snprintf(name, sizeof name, "ToySlot_%d", i);
            // Offsets are counted from the template, not from the previous copy: cell 1 stands 110
            // to its right and cell 3 stands 330.
            engine::Object* copy =
                cloneAt(cell0->GetObject(), kSlotStepX * static_cast<float>(i), 0.0f, name);
            m_list_ToySlot.emplace_back(copy->GetComponent<QJBattleUI_ToySlot>());
        }
    }
    QJMenuText::LocalizeLabel(m_Text_StoryModeTitle.Get());
}

std::string QJBattleUI_CharacterToyContent::getPercentString(double dMult) {
    char text[48];
    // Turns a multiplier into the gain over 1 in percent, without a percent sign: 1.25 gives
    // "25.0", 1.0 gives "0.0", and a value below 1 comes out negative.
    std::snprintf(text, sizeof text, "%.1f", (dMult - 1.0) * 100.0);
    return text;
}

// Number of unlocked slots of the shown character, capped at the number of cells the panel can
// draw. It is 0 when no character is set or no slot list is found, and then every cell counts as
// locked.
int QJBattleUI_CharacterToyContent::OwnedSlots() const {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const QJNetwork_GameDataEquip::SlotList* slots =
        equip != nullptr && m_gd != nullptr ? equip->FindSlots(m_gd->GetID()) : nullptr;
    return slots != nullptr ? static_cast<int>(std::min<size_t>(slots->size(), kSlotCount)) : 0;
}

void QJBattleUI_CharacterToyContent::SetContent(QJGameData_Character* charData) {
    // Stored before the null test and before OwnedSlots is called further down, because OwnedSlots
    // reads m_gd. A null character therefore also detaches the panel: clicks, equip checks and
    // slot purchases all return early until another character is set.
    m_gd = charData;
    if (charData == nullptr) return;
    const QJGameData* gd = QJGameData::Instance;
    const QJGameData_CharacterParallelPlayer* party =
        gd != nullptr ? gd->GetParallelPlayerGameData(charData->GetID()) : nullptr;
    if (engine::Image* face = m_Image_Face.Get())
        face->SetSprite(QJDollsUI::FaceSprite(charData->GetFaceID(), charData->GetCurrentCostumeSlotID()));
    // Stays as it is for a character without a parallel player record; the same condition hides
    // the block of parallel stats below.
    std::string level = "Lv. ?";
    if (party != nullptr) {
        char text[48];
        std::snprintf(text, sizeof text, "Lv. %.2f", party->GetParallelLevel());
        level = text;
    }
    setText(m_Text_PararelModeTitle, ZBStringFormat::Format(QJMenuText::Get("stat_for_parallelmode"),
                                                            charData->GetCharacterName(), level));
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    // The story values are multipliers, so a missing equipment record is shown with 1.0, which
    // prints as a gain of "0.0".
    const auto pct = [&](const char* key, double d) {
        return ZBStringFormat::Format(QJMenuText::Get(key), getPercentString(d));
    };
    setText(m_Text_orb, pct("dollstatus_orb", equip ? equip->StoryOrb() : 1.0));
    setText(m_Text_gold, pct("dollstatus_gold", equip ? equip->StoryGold() : 1.0));
    setText(m_Text_atk, pct("dollstatus_atk", equip ? equip->StoryATK() : 1.0));
    setText(m_Text_cd, pct("dollstatus_cd", equip ? equip->StoryCD() : 1.0));
    setText(m_Text_pigtail, pct("dollstatus_pigtail", equip ? equip->StoryPigtail() : 1.0));
    QJDollsUI::SetActive(m_GO_pstats.Get(), party != nullptr);
    if (party != nullptr) {
        const QJNetwork_GameDataEquip::stParallelStatData s =
            equip != nullptr ? equip->GetParallelStats(party->GetID())
                             : QJNetwork_GameDataEquip::stParallelStatData{};
        setText(m_Text_plevelup, ZBStringFormat::Format(QJMenuText::Get("dollstatus_plevelup"), s.uiLevel));
        setText(m_Text_patk, ZBStringFormat::Format(QJMenuText::Get("dollstatus_patk"), s.uiAtk));
        setText(m_Text_php, ZBStringFormat::Format(QJMenuText::Get("dollstatus_php"), s.uiHp));
        setText(m_Text_phpsteal, ZBStringFormat::Format(QJMenuText::Get("dollstatus_phpsteal"), s.uiHPSteal));
        setText(m_Text_pdef, ZBStringFormat::Format(QJMenuText::Get("dollstatus_pdef"), s.uiDef));
        setText(m_Text_phpregen, ZBStringFormat::Format(QJMenuText::Get("dollstatus_phpregen"), s.uiHPRegen));
    }
    // This is the same lookup that OwnedSlots makes, so a non-zero owned count means slots is not
    // null and holds at least that many entries. The indexing in the loop depends on it.
    const QJNetwork_GameDataEquip::SlotList* slots =
        equip != nullptr ? equip->FindSlots(charData->GetID()) : nullptr;
    const int owned = OwnedSlots();
    // A lasting empty pointer for the locked cells. An unlocked slot without a doll also passes an
    // empty pointer, so it is SetVisible_AddSlot that tells the two kinds of cell apart.
    static const QJBattleUI_ToySlot::DollPtr none;
    for (size_t i = 0; i < m_list_ToySlot.size(); ++i) {
        QJBattleUI_ToySlot* cell = m_list_ToySlot[i].Get();
        if (cell == nullptr) continue;
        // With 3 slots owned, cells 0 to 2 show their slot's content and cells 3 and up show the
        // add-slot state.
        const bool bOwned = static_cast<int>(i) < owned;
        cell->SetVisible_AddSlot(!bOwned);
        cell->SetDoll(bOwned ? (*slots)[i] : none, false);
    }
}

bool QJBattleUI_CharacterToyContent::HaveEmptySlot() const {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const QJNetwork_GameDataEquip::SlotList* slots =
        equip != nullptr && m_gd != nullptr ? equip->FindSlots(m_gd->GetID()) : nullptr;
    if (slots == nullptr) return false;
    // An unlocked slot without a doll is a null entry in the list. A character with no slot list
    // has no empty slot either, since there is nothing to put a doll into.
    return std::any_of(slots->begin(), slots->end(), [](const auto& d) { return d == nullptr; });
}

bool QJBattleUI_CharacterToyContent::CanEquip(const QJBattleUI_ToySlot& toySlot) const {
    const QJNetwork_GameDataDoll* doll = toySlot.GetDoll();
    const QJNetwork_GameData* net = QJDollsUI::Net();
    if (doll == nullptr || net == nullptr || m_gd == nullptr) return false;
    // The equip rule itself lives in QJDollActions; this method only makes sure that there is a
    // doll, network data and a character to ask about.
    return QJDollActions(*net).CanEquip(*doll, m_gd->GetID());
}

void QJBattleUI_CharacterToyContent::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gd == nullptr) return;
    int index = -1;
    // The sender is matched by object identity, so the index is right whatever the cells are
    // called. A sender that is not one of the cells leaves -1 and is ignored.
    for (size_t i = 0; i < m_list_ToySlot.size(); ++i)
        if (QJBattleUI_ToySlot* c = m_list_ToySlot[i].Get(); c != nullptr && c->GetObject() == sender)
            index = static_cast<int>(i);
    if (index < 0) return;
    const int owned = OwnedSlots();
    if (index >= owned) {
        // Any locked cell offers the next slot.
        const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
        // The price is asked for the count of owned slots, not for the clicked cell: with 3 owned,
        // clicking cell 3 or cell 5 gives the same offer. A price of 0 means that there is nothing
        // to sell, and no dialog opens.
        const uint64_t price = equip != nullptr ? equip->GetDedudavudoForAddSlot(owned) : 0;
        if (price == 0) return;
        // Checked locally so that a player who is short of gems gets a notice with the price
        // instead of a confirmation.
        if (QJDollsUI::Gem() < price) {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(
                    QJMenuText::Get("buyslot_title"),
                    ZBStringFormat::Format(QJMenuText::Get("buyslot_lackOfDedudavudo"), price));
            return;
        }
        // The dialog is answered later, when this panel may already be gone, so the callback holds
        // a handle and tests it instead of capturing this.
        const engine::Handle<QJBattleUI_CharacterToyContent> self(this);
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(
                QJMenuText::Get("buyslot_title"),
                ZBStringFormat::Format(QJMenuText::Get("buyslot_msg"), m_gd->GetCharacterName(), price),
                [self] {
                    if (QJBattleUI_CharacterToyContent* p = self.Get()) p->sendPacket_buyslot();
                });
        return;
    }
    QJBattleUI_ToySlot* cell = m_list_ToySlot[static_cast<size_t>(index)].Get();
    // An unlocked but empty cell has nothing to offer and opens no balloon.
    if (cell == nullptr || cell->GetDoll() == nullptr) return;
    if (QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
        if (QJBattleUI_Inventory* grid = view->m_CommonInventory.Get())
            if (QJBattleUI_ToyBalloon* balloon = grid->m_Balloon.Get())
                balloon->ShowBalloonCharacterSlot(index, *cell);
}

void QJBattleUI_CharacterToyContent::sendPacket_buyslot() {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    QJNetwork* client = QJNetwork::Find();
    if (equip == nullptr || client == nullptr || m_gd == nullptr) return;
    // The price is worked out again at the moment of confirmation rather than carried over from
    // the dialog, so it follows the slot count as it stands now.
    const uint64_t price = equip->GetDedudavudoForAddSlot(OwnedSlots());
    if (price == 0) return;
    const engine::Handle<QJBattleUI_CharacterToyContent> self(this);
    client->AddSendPacket_buyequipslot(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_CharacterToyContent* p = self.Get()) p->onFinished_buyslot(bSuccess, pDict);
        },
        m_gd->GetID(), price);
}

void QJBattleUI_CharacterToyContent::onFinished_buyslot(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    // Applied before the result is examined, so a gem total that comes with a refusal is taken
    // over as well.
    QJDollsUI::ApplyTotalGem(r.pDict);
    QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    const auto it = r.pDict != nullptr ? r.pDict->find("equip") : QJNetwork_Reply::Dict::const_iterator{};
    if (!r.bResult || equip == nullptr || it == r.pDict->end() || !it->is_object()) {
        if (r.bResult) engine::Log::Error("buyequipslot : the reply has no \"equip\" dictionary");
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    // The mirror has to be updated before the redraw: SetContent counts the slots again from it,
    // and that is what turns the bought cell from locked to usable.
    equip->ChangeEquipData(*it);
    SetContent(m_gd);
}

// ---- Equip tab ----------------------------------------------------------------------------------

void QJBattleUI_ToyInventory::Bind(engine::Binder<QJBattleUI_ToyInventory>& b) {
    using C = QJBattleUI_ToyInventory;
    b.Field("m_Button_Character", &C::m_Button_Character);
    b.Field("m_CharacterToyContent", &C::m_CharacterToyContent);
    b.Field("m_GO_SellMode", &C::m_GO_SellMode);
    b.Field("m_Text_SellCount", &C::m_Text_SellCount);
    b.Field("m_Text_SellDS", &C::m_Text_SellDS);
    b.Field("m_Button_sell_ok", &C::m_Button_sell_ok);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

int QJBattleUI_ToyInventory::raiderCount() const {
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? static_cast<int>(gd->ListRaider().size()) : 0;
}

int QJBattleUI_ToyInventory::defenderCount() const {
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? static_cast<int>(gd->ListDefender().size()) : 0;
}

// The order matters. The raider buttons come first because initButtonDefenders appends to their
// list and checks its length, and the positions in that list later serve as character numbers.
void QJBattleUI_ToyInventory::InitializeUI() {
    m_curCharacterNum = 1;
    m_bIsSellSelectMode = false;
    m_listSellDollID.clear();
    initButtonRaiders();
    initButtonDefenders();
    if (QJBattleUI_CharacterToyContent* p = m_CharacterToyContent.Get()) p->InitContent();
}

void QJBattleUI_ToyInventory::initButtonRaiders() {
    ZBButton* tmpl = m_Button_Character.Get();
    if (tmpl == nullptr || !m_listButtonCharacter.empty()) return;
    m_listButtonCharacter.emplace_back(tmpl);
    // Starts at 2 because the template already stands for the first raider. Only the copies are
    // named here, so the template needs a name that OnButtonClick can read as raider 1.
    for (int n = 2; n <= raiderCount(); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Button_Raiders_%d", n);
        engine::Object* copy =
            cloneAt(tmpl->GetObject(), kButtonStepX * static_cast<float>(n - 1), 0.0f, name);
        m_listButtonCharacter.emplace_back(copy->GetComponent<ZBButton>());
    }
}

void QJBattleUI_ToyInventory::initButtonDefenders() {
    ZBButton* tmpl = m_Button_Character.Get();
    // The list has exactly this length only right after the raider buttons were made, so a second
    // call returns here instead of adding the row again. The lower bound of 1 covers an empty
    // raider list, where the template is still in the list.
    if (tmpl == nullptr || m_listButtonCharacter.size() != static_cast<size_t>(std::max(raiderCount(), 1)))
        return;
    // The last button stands for the pig.
    for (int n = 1; n <= defenderCount() + 1; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Button_Defenders_%d", n);
        engine::Object* copy =
            cloneAt(tmpl->GetObject(), kButtonStepX * static_cast<float>(n - 1), kDefenderRowY, name);
        m_listButtonCharacter.emplace_back(copy->GetComponent<ZBButton>());
    }
}

void QJBattleUI_ToyInventory::StartUI() {
    // Sell mode goes off before changeCharacter, which ends in a grid redraw, so that redraw
    // already sees the mode off and the selection empty. The character number is not reset, so the
    // tab reopens on the character chosen last.
    setSellMode(false);
    changeCharacter(m_curCharacterNum);
}

void QJBattleUI_ToyInventory::EndUI() {
    m_bIsSellSelectMode = false;
    m_listSellDollID.clear();
    QJDollsUI::SetActive(m_GO_SellMode.Get(), false);
}

// Character numbers start at 1 and follow the button list: raiders, then defenders, then the pig.
// With 5 raiders and 4 defenders, 1 to 5 are raiders, 6 to 9 defenders and 10 the pig. A number
// outside the list falls back to 1.
void QJBattleUI_ToyInventory::changeCharacter(int nCharNum) {
    const int count = static_cast<int>(m_listButtonCharacter.size());
    if (nCharNum < 1 || nCharNum > count) nCharNum = 1;
    m_curCharacterNum = nCharNum;
    const QJGameData* gd = QJGameData::Instance;
    const int R = raiderCount();
    for (int i = 0; i < count; ++i) {
        ZBButton* b = m_listButtonCharacter[static_cast<size_t>(i)].Get();
        if (b == nullptr || gd == nullptr) continue;
        const QJGameData_Character* c = nullptr;
        // The last position is tested first because the pig is in neither list. The index here
        // starts at 0, so with 5 raiders, i = 6 is ListDefender()[1].
        if (i == count - 1)
            c = gd->GameData_Pig();
        else if (i < R)
            c = gd->ListRaider()[static_cast<size_t>(i)].get();
        else if (static_cast<size_t>(i - R) < gd->ListDefender().size())
            c = gd->ListDefender()[static_cast<size_t>(i - R)].get();
        if (c != nullptr)
            if (engine::Object* face = b->GetObject()->FindChild("image_face"))
                if (engine::Image* img = face->GetComponent<engine::Image>())
                    img->SetSprite(QJDollsUI::FaceSprite(c->GetFaceID(), c->GetCurrentCostumeSlotID()));
        b->SetButtonNormalOn(i + 1 == nCharNum);
    }
    changeCharacterToyContent(m_curCharacterNum);
    setInventory();
}

void QJBattleUI_ToyInventory::changeCharacterToyContent(int nCharNum) {
    QJGameData* gd = QJGameData::Instance;
    QJBattleUI_CharacterToyContent* panel = m_CharacterToyContent.Get();
    if (gd == nullptr || panel == nullptr) return;
    const int R = raiderCount();
    QJGameData_Character* c = nullptr;
    // Uses the same layout as changeCharacter but with numbers starting at 1, hence the extra -1:
    // with 5 raiders, number 7 gives ListDefender()[1]. Both mappings must change together, or a
    // button would show one face and open another character. A number that fits no case passes
    // null to the panel.
    if (nCharNum == static_cast<int>(m_listButtonCharacter.size()))
        c = gd->GameData_Pig();
    else if (nCharNum > R && static_cast<size_t>(nCharNum - R - 1) < gd->ListDefender().size())
        c = gd->ListDefender()[static_cast<size_t>(nCharNum - R - 1)].get();
    else if (nCharNum >= 1 && nCharNum <= R)
        c = gd->ListRaider()[static_cast<size_t>(nCharNum - 1)].get();
    panel->SetContent(c);
}

void QJBattleUI_ToyInventory::setInventory() { redrawGrid(); }

bool QJBattleUI_ToyInventory::IsSelectedForSell(uint64_t ulDollID) const {
    return std::find(m_listSellDollID.begin(), m_listSellDollID.end(), ulDollID) != m_listSellDollID.end();
}

void QJBattleUI_ToyInventory::setSellMode(bool bOn) {
    m_bIsSellSelectMode = bOn;
    // Cleared when the mode is switched on as well as off, so no selection is carried from one
    // round of selling into the next.
    m_listSellDollID.clear();
    QJDollsUI::SetActive(m_GO_SellMode.Get(), bOn);
}

void QJBattleUI_ToyInventory::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (const int n = numberAfter(name, "Button_Raiders_"); n > 0) {
        changeCharacter(n);
    } else if (const int d = numberAfter(name, "Button_Defenders_"); d > 0) {
        // Defender buttons are numbered from 1 within their own row, so the raider count is added
        // to get the character number: with 5 raiders, Button_Defenders_2 is character 7.
        changeCharacter(d + raiderCount());
    } else if (name == "Button_sell") {
        setSellMode(true);
        setInventory();
        // With the list just emptied this shows a count of 0 and disables the sell button until
        // the first doll is picked.
        setSellModeText();
    } else if (name == "Button_sell_cancel") {
        setSellMode(false);
        setInventory();
    } else if (ZBButton* ok = m_Button_sell_ok.Get();
               ok != nullptr && sender == ok->GetObject() && !m_listSellDollID.empty()) {
        const engine::Handle<QJBattleUI_ToyInventory> self(this);
        if (QJCommonUI* common = QJCommonUI::Instance)
            common->ShowMessageBox(QJMenuText::Get("dollsell_title"),
                                   ZBStringFormat::Format(QJMenuText::Get("doll_multisell_msg"),
                                                          m_listSellDollID.size(), calcMultiSellCost()),
                                   [self] {
                                       if (QJBattleUI_ToyInventory* p = self.Get()) p->sendPacket_sell();
                                   });
    }
}

void QJBattleUI_ToyInventory::OnClick_SellModeDoll(QJBattleUI_ToySlot& toySlot) {
    const QJNetwork_GameDataDoll* doll = toySlot.GetDoll();
    // A doll that a character is wearing cannot be picked for sale; only dolls whose equipped
    // character is 0 enter the list.
    if (doll == nullptr || doll->EquippedCharacter() != 0) return;
    // A click toggles: with {7, 9} selected, clicking doll 9 leaves {7}, and clicking it again
    // puts it back at the end. An ID is therefore never in the list twice and is not counted twice
    // in the price.
    const auto it = std::find(m_listSellDollID.begin(), m_listSellDollID.end(), doll->ID());
    if (it != m_listSellDollID.end())
        m_listSellDollID.erase(it);
    else
        m_listSellDollID.push_back(doll->ID());
    // The cell is given its own doll again, after the list has changed, so that just this cell is
    // refreshed and not the whole grid.
    toySlot.SetDoll(toySlot.GetDollPtr(), true);
    setSellModeText();
}

uint64_t QJBattleUI_ToyInventory::calcMultiSellCost() const {
    const QJNetwork_GameData* net = QJDollsUI::Net();
    // Computed anew from the current list for the label, the confirmation and the packet, so no
    // stored total has to be kept in step with the selection.
    return net != nullptr ? QJDollActions(*net).MultiSellCost(m_listSellDollID) : 0;
}

void QJBattleUI_ToyInventory::setSellModeText() {
    setText(m_Text_SellCount,
            ZBStringFormat::Format(QJMenuText::Get("doll_multisell_count"), m_listSellDollID.size()));
    setText(m_Text_SellDS, ZBStringFormat::Format("{0:n0}", calcMultiSellCost()));
    if (ZBButton* ok = m_Button_sell_ok.Get()) ok->SetButtonEnableDisable(!m_listSellDollID.empty());
}

void QJBattleUI_ToyInventory::sendPacket_sell() {
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr || m_listSellDollID.empty()) return;
    const engine::Handle<QJBattleUI_ToyInventory> self(this);
    client->AddSendPacket_selldoll_multi(
        [self](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_ToyInventory* p = self.Get()) p->onFinished_sell_multi(bSuccess, pDict);
        },
        m_listSellDollID, calcMultiSellCost());
}

void QJBattleUI_ToyInventory::onFinished_sell_multi(bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
    const QJDollsUI::cReply r = QJDollsUI::ReadReply(bSuccess, pDict);
    // A refusal leaves sell mode and the selection untouched, so the player can change the choice
    // or try again.
    if (!r.bResult) {
        QJDollsUI::ApplyTotalGem(r.pDict);
        QJDollsUI::ShowPacketFail(r.nFailCode);
        return;
    }
    QJDollsUI::ApplyTotalGem(r.pDict);
    // The deletion reads the selection, so it has to come before setSellMode(false), which empties
    // that list. The grid is redrawn last, once the sold dolls are out of the mirror and the mode
    // is off.
    if (QJNetwork_GameDataEquip* equip = QJDollsUI::Equip())
        for (uint64_t id : m_listSellDollID)
            equip->DeleteDoll(id);
    if (QJBattleUI_CharacterToyContent* p = m_CharacterToyContent.Get()) p->ResetUI();
    setSellMode(false);
    setInventory();
}
