/*
 * Runs the store tab, which has a broker page of offers and a closet page of costumes.
 * Initialising clones one offer row per matching entry of the store table, then makes the closet's
 * face buttons and costume rows as far as the player state allows; each showing completes them.
 * Fighters are numbered from 1 in a single sequence, raiders first and defenders after, and the
 * face buttons, characterAt and m_curCharacterNum all depend on that order. A click on a face
 * turns the button's name into such a number, which then selects the highlighted face and the
 * costumes listed.
 */
#include "ui/windows/QJBattleUI_View_Store.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_CostumeContent.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/windows/QJBattleUI_StoreContent.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_Store);

QJBattleUI_View_Store* QJBattleUI_View_Store::Instance = nullptr;

namespace {

// Gives 0 while there is no player state, so that loops over the fighters simply do nothing.
size_t raiderCount() { return QJGameData::Instance ? QJGameData::Instance->ListRaider().size() : 0; }
size_t defenderCount() { return QJGameData::Instance ? QJGameData::Instance->ListDefender().size() : 0; }

// The number after a name's prefix, or -1 when none follows.
int32_t numberAfter(const std::string& name, size_t prefixLength) {
    // The prefix must already have been matched, as its length is used to step into the name.
    // "Button_raiders_12" with prefix length 15 gives 12; an empty rest or trailing characters
    // give -1.
    int32_t n = -1;
    const char* first = name.data() + prefixLength;
    const char* last = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && ptr == last ? n : -1;
}

// A copy of a template object under its parent, moved from the template's place (on the canvas
// a UI object is placed by its rectangle).
engine::Object* cloneAt(engine::Object* source, float dx, float dy, const std::string& name) {
    engine::Object* copy = source->GetWorld()->Instantiate(*source, source->Parent());
    auto& t = copy->GetTransform();
    // Position and scale are set from the source explicitly and the offset is added to that, so a
    // step of 0, 0 puts the copy exactly on its template.
    t.localPosition = source->GetTransform().localPosition;
    t.localPosition.x += dx;
    t.localPosition.y += dy;
    t.localScale = source->GetTransform().localScale;
    if (copy->HasRect()) {
        copy->Rect().anchoredPosition = source->Rect().anchoredPosition;
        copy->Rect().anchoredPosition.x += dx;
        copy->Rect().anchoredPosition.y += dy;
    }
    copy->SetName(name);
    return copy;
}

}  // namespace

QJBattleUI_View_Store::~QJBattleUI_View_Store() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_View_Store::Bind(engine::Binder<QJBattleUI_View_Store>& b) {
    using C = QJBattleUI_View_Store;
    b.template Base<QJBattleUI_View>();
    b.Field("m_Button_BrokeStore", &C::m_Button_BrokeStore);
    b.Field("m_Text_BrokeStore", &C::m_Text_BrokeStore);
    b.Field("m_Go_TabDesc_BrokeStore", &C::m_Go_TabDesc_BrokeStore);
    b.Field("m_Go_Content_BrokeStore", &C::m_Go_Content_BrokeStore);
    b.Field("m_Text_BrokerName", &C::m_Text_BrokerName);
    b.Field("m_Text_BrokerDesc", &C::m_Text_BrokerDesc);
    b.Field("m_Content_Ads", &C::m_Content_Ads);
    b.Field("m_Content_ExchangeToGem", &C::m_Content_ExchangeToGem);
    b.Field("m_Button_Closet", &C::m_Button_Closet);
    b.Field("m_Text_Closet", &C::m_Text_Closet);
    b.Field("m_Go_TabDesc_Closet", &C::m_Go_TabDesc_Closet);
    b.Field("m_Go_Content_Closet", &C::m_Go_Content_Closet);
    b.Field("m_Text_ClosetDesc", &C::m_Text_ClosetDesc);
    b.Field("m_CostumeContent", &C::m_CostumeContent);
    b.Field("m_ButtonFace", &C::m_ButtonFace);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Builds the offer rows once; they are not rebuilt later, only refreshed by show_View. Without the
// store table the page has no offers, but the labels and the closet are still set up.
void QJBattleUI_View_Store::initializeUI_View() {
    Instance = this;
    m_storeTab = eStoreTab::Tab_BrokeStore;
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Store* store = tables ? tables->StoreTable() : nullptr;
    QJBattleUI_StoreContent_Ads* adsTemplate = m_Content_Ads.Get();
    QJBattleUI_StoreContent_ExchangeGemTo* exchangeTemplate = m_Content_ExchangeToGem.Get();
    if (store != nullptr) {
        // Table order decides row order. Entries of another type, or whose template is missing,
        // are passed over.
        for (const auto& row : store->ListStoreTableData()) {
            using T = QJDataTable_Store::eStoreType;
            // Clones keep the template's name: the rows are found by what they show, not by name.
            if (row->m_ENUM_STORETYPE == T::Ads && adsTemplate != nullptr) {
                engine::Object* copy =
                    cloneAt(adsTemplate->GetObject(), 0, 0, adsTemplate->GetObject()->Name());
                auto* c = copy->GetComponent<QJBattleUI_StoreContent_Ads>();
                m_list_Content_Ads.push_back(c);
                // The row is given a plain pointer to the table's entry, which stays owned by the
                // table.
                c->InitContent(row.get());
            } else if (row->m_ENUM_STORETYPE == T::ExchangeGemTo && exchangeTemplate != nullptr) {
                engine::Object* copy =
                    cloneAt(exchangeTemplate->GetObject(), 0, 0, exchangeTemplate->GetObject()->Name());
                auto* c = copy->GetComponent<QJBattleUI_StoreContent_ExchangeGemTo>();
                m_list_Content_ExchangeToGem.push_back(c);
                c->InitContent(row.get());
            }
        }
    }
    QJMenuText::LocalizeLabel(m_Text_BrokeStore.Get());
    QJMenuText::LocalizeLabel(m_Text_Closet.Get());
    if (engine::Text* t = m_Text_BrokerName.Get()) t->SetText(QJMenuText::Get("brokername"));
    if (engine::Text* t = m_Text_BrokerDesc.Get()) t->SetText(QJMenuText::Get("brokerdesc"));
    if (engine::Text* t = m_Text_ClosetDesc.Get()) t->SetText(QJMenuText::Get("closetdesc"));
    // A first attempt that may find no fighters yet; show_View calls both builders again.
    initButtonFaceUI();
    initCostumeUI();
    // Hidden once the cloning is done. These two templates carry no offer themselves, unlike the
    // face button and costume row, where the template serves as the first entry.
    if (adsTemplate != nullptr) adsTemplate->GetObject()->SetActive(false);
    if (exchangeTemplate != nullptr) exchangeTemplate->GetObject()->SetActive(false);
}

// Both builders only add what is missing: the tab may be set up before the player state exists
// (the game's menus start before it is loaded), and then builds its buttons and rows at its first
// opening.
void QJBattleUI_View_Store::initButtonFaceUI() {
    ZBButton* first = m_ButtonFace.Get();
    if (first == nullptr) return;
    engine::Object* source = first->GetObject();
    // The template is the button of fighter 1 and keeps its scene name, which OnButtonClick has to
    // be able to read like the names given below.
    if (m_listButtonFaces.empty()) m_listButtonFaces.push_back(first);
    const size_t raiders = raiderCount(), defenders = defenderCount();
    // Starts at the current size, so a second call adds only what is missing. With 5 raiders and 4
    // defenders, k = 0 to 4 are raiders and 5 to 8 defenders.
    for (size_t k = m_listButtonFaces.size(); k < raiders + defenders; ++k) {
        const bool raider = k < raiders;
        // Restarts at 0 for the defenders, which puts them in a line of their own. With 5 raiders,
        // k = 5 gives i = 0: the first column of the second line, named "Button_defenders_1".
        const size_t i = raider ? k : k - raiders;  // 0-based within its kind
        m_listButtonFaces.push_back(
            cloneAt(source, kFaceStepX * static_cast<float>(i), raider ? 0.0f : kFaceStepY,
                    (raider ? "Button_raiders_" : "Button_defenders_") + std::to_string(i + 1))
                ->GetComponent<ZBButton>());
    }
}

void QJBattleUI_View_Store::initCostumeUI() {
    // As many rows as the fighter with the most costumes among all the closet shows (raiders and
    // defenders alike), so no fighter's costumes are cut off.
    size_t rows = 0;
    // Without the costume table or the player state the count stays 0 and only the template row is
    // kept.
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Costume* costumes = tables ? tables->CostumeTable() : nullptr;
    if (costumes != nullptr)
        for (size_t k = 0; k < raiderCount() + defenderCount(); ++k)
            if (const QJGameData_Character* gd = characterAt(k))
                rows = std::max(rows, costumes->GetCostumeTableDataByCharID(gd->GetID()).size());
    QJBattleUI_CostumeContent* first = m_CostumeContent.Get();
    if (first == nullptr) return;
    if (m_listCostumeContent.empty()) m_listCostumeContent.push_back(first);
    // i is the row's number counted from 1. With the template alone and 4 rows needed, copies 2, 3
    // and 4 are made; when there are enough rows already the loop does not run.
    for (size_t i = m_listCostumeContent.size() + 1; i <= rows; ++i)
        if (engine::Object* copy = QJMenuClone::CloneRow(first->GetObject(), static_cast<uint32_t>(i)))
            m_listCostumeContent.push_back(copy->GetComponent<QJBattleUI_CostumeContent>());
}

// Takes a position counted from 0 over raiders and then defenders. With 5 raiders, k = 6 is the
// defender at index 1; a position past both lists gives null.
QJGameData_Character* QJBattleUI_View_Store::characterAt(size_t k) const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return nullptr;
    if (k < gd->ListRaider().size()) return gd->ListRaider()[k].get();
    k -= gd->ListRaider().size();
    if (k < gd->ListDefender().size()) return gd->ListDefender()[k].get();
    return nullptr;
}

// The builders come first, since the steps after them work only on buttons and rows already in the
// lists. The page chosen last is kept, but the closet always goes back to fighter 1.
void QJBattleUI_View_Store::show_View() {
    initButtonFaceUI();
    initCostumeUI();
    for (QJBattleUI_StoreContent_Ads* row : m_list_Content_Ads)
        if (row != nullptr) row->SetContent();
    for (QJBattleUI_StoreContent_ExchangeGemTo* row : m_list_Content_ExchangeToGem)
        if (row != nullptr) row->SetContent();
    changeStoreTab(m_storeTab);
    m_curCharacterNum = 1;
    changeButtonFace(1);
    changeCostumes(1);
}

// Only switches what is visible and which tab button is on. Callers store the choice in m_storeTab
// themselves.
void QJBattleUI_View_Store::changeStoreTab(eStoreTab tab) {
    const bool broker = tab == eStoreTab::Tab_BrokeStore;
    for (auto* h : {&m_Go_TabDesc_BrokeStore, &m_Go_Content_BrokeStore})
        if (engine::Object* o = h->Get()) o->SetActive(broker);
    for (auto* h : {&m_Go_TabDesc_Closet, &m_Go_Content_Closet})
        if (engine::Object* o = h->Get()) o->SetActive(!broker);
    if (ZBButton* b = m_Button_BrokeStore.Get()) b->SetButtonNormalOn(broker);
    if (ZBButton* b = m_Button_Closet.Get()) b->SetButtonNormalOn(!broker);
}

// Redraws each face and highlights the chosen one. The number counts from 1, so the button at k
// belongs to fighter k + 1.
void QJBattleUI_View_Store::changeButtonFace(int32_t nCharacterNum) {
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    for (size_t k = 0; k < m_listButtonFaces.size(); ++k) {
        ZBButton* button = m_listButtonFaces[k];
        if (button == nullptr) continue;
        const QJGameData_Character* gd = characterAt(k);
        // Without a fighter or the menu the picture stays as it is, but the highlight below is
        // still updated. The current costume slot is part of the lookup, so the face follows the
        // costume worn.
        if (gd != nullptr && menu != nullptr)
            if (engine::Object* face = button->GetObject()->FindChild("image_face"))
                if (engine::Image* img = face->GetComponent<engine::Image>())
                    img->SetSprite(menu->FindFaceSprite(gd->GetFaceID(), gd->GetCurrentCostumeSlotID()));
        button->SetButtonNormalOn(static_cast<size_t>(nCharacterNum) == k + 1);
    }
}

// Lists the chosen fighter's costumes. A number below 1 or past the last fighter leaves no
// fighter, and then every row is hidden.
void QJBattleUI_View_Store::changeCostumes(int32_t nCharacterNum) {
    const QJGameData* state = QJGameData::Instance;
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Costume* costumes = tables ? tables->CostumeTable() : nullptr;
    QJGameData_Character* gd = nullptr;
    if (state != nullptr && nCharacterNum >= 1) {
        const auto raiders = static_cast<int32_t>(state->ListRaider().size());
        // With 5 raiders, number 7 is position 6, the second defender, whose ID is then used to
        // fetch the record.
        if (nCharacterNum > raiders) {
            if (QJGameData_Character* defender = characterAt(static_cast<size_t>(nCharacterNum - 1)))
                gd = state->GetDefenderGameData(defender->GetID());
        } else {
            // For a raider the number itself is the lookup key, while the face buttons go by list
            // position, so both must lead to the same fighter.
            gd = state->GetRaiderGameData(static_cast<uint32_t>(nCharacterNum));
        }
    }
    // Static, so that the reference below has a lasting empty list to bind to and the table's list
    // is not copied.
    static const QJDataTable_Costume::List kNone;
    const QJDataTable_Costume::List& list =
        gd != nullptr && costumes != nullptr ? costumes->GetCostumeTableDataByCharID(gd->GetID()) : kNone;
    for (size_t b = 0; b < m_listCostumeContent.size(); ++b) {
        QJBattleUI_CostumeContent* row = m_listCostumeContent[b];
        if (row == nullptr) continue;
        // Rows past the fighter's costumes are hidden: 2 costumes on 4 rows show rows 0 and 1
        // only.
        const bool shown = b < list.size();
        row->GetObject()->SetActive(shown);
        if (shown) row->InitCostumeContent(this, gd, list[b].get());
    }
}

// Redraws faces and costumes for the fighter already chosen, for use after a costume change.
// Unlike show_View it keeps both the fighter and the page.
void QJBattleUI_View_Store::ResetAllUI() {
    changeButtonFace(m_curCharacterNum);
    changeCostumes(m_curCharacterNum);
}

void QJBattleUI_View_Store::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    // The close and tab buttons are recognised by object, whatever their names; only the face
    // buttons go by name.
    if (ZBButton* close = m_Button_Close.Get(); close != nullptr && sender == close->GetObject())
        return closeOwnerTab();
    if (ZBButton* b = m_Button_BrokeStore.Get(); b != nullptr && sender == b->GetObject()) {
        m_storeTab = eStoreTab::Tab_BrokeStore;
        return changeStoreTab(m_storeTab);
    }
    if (ZBButton* b = m_Button_Closet.Get(); b != nullptr && sender == b->GetObject()) {
        m_storeTab = eStoreTab::Tab_Closet;
        return changeStoreTab(m_storeTab);
    }
    static constexpr std::string_view kRaiders = "Button_raiders_", kDefenders = "Button_defenders_";
    const std::string& name = sender->Name();
    int32_t n = -1;
    if (name.starts_with(kRaiders)) {
        n = numberAfter(name, kRaiders.size());
    } else if (name.starts_with(kDefenders)) {
        n = numberAfter(name, kDefenders.size());
        // A failed parse must stay negative to be refused below: with 5 raiders, adding to -1
        // would give 4 and pick a raider. A good number moves past the raiders, so defender 2
        // becomes 7.
        if (n >= 0) n += static_cast<int32_t>(raiderCount());
    } else {
        return;
    }
    // A button name past the fighters it was made for is the scene's fault: logged, nothing chosen.
    if (n < 1 || static_cast<size_t>(n) > raiderCount() + defenderCount()) {
        engine::Log::Error("QJBattleUI_View_Store : no fighter for the button " + name);
        return;
    }
    // Stored so that ResetAllUI can redraw the same fighter later; show_View sets it back to 1.
    m_curCharacterNum = n;
    changeButtonFace(n);
    changeCostumes(n);
}
