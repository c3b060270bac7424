/*
 * Parses a shop's server record and shows its entries, or the items of a play, in item cells.
 * InitializeShop takes a dictionary whole or not at all and splits the item text; makeContentData
 * then hands entry i to cell i. The result panel feeds plain ids through the same
 * InitGachaContent, into cells it clones as needed. Cells look their item up through
 * QJBattleUI_GachaView::Instance and hide themselves while there is none. The panel's InitializeUI
 * must run before MakeResult, because it seeds the list with the cell that the clones are made
 * from.
 */
#include "ui/windows/QJBattleUI_PigShop.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/windows/QJBattleUI_GachaView.h"
#include "ui/windows/QJShopReply.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Gacha_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_PigShopResult);

namespace {

constexpr const char* kShopReply = "pigshop2 shop";
// A result lists the items of one play request, at most one per play; more cells than this are a
// broken reply, not a reason to grow the panel without end.
constexpr size_t kMaxResultCells = 100;

// The reward kinds of a result in the order of its total text, with their line text keys.
struct cKind {
    const char* key;
    // Key of a format text; TotalText passes the amount as its one argument.
    const char* text;
};
constexpr cKind kKinds[] = {
    {"ds", "PIGSHOP_ITEM_ds"},
    {"pn", "PIGSHOP_ITEM_pn"},
    {"raidtoken", "PIGSHOP_ITEM_raidtoken"},
    {"kkuri", "PIGSHOP_ITEM_kkuri"},
    {"stticket", "PIGSHOP_ITEM_stticket"},
    {"utticket", "PIGSHOP_ITEM_utticket"},
    {"pet_3001", "PIGSHOP_ITEM_result_pet_3001"},
    {"pet_3002", "PIGSHOP_ITEM_result_pet_3002"},
    {"pet_3003", "PIGSHOP_ITEM_result_pet_3003"},
    {"pet_3004", "PIGSHOP_ITEM_result_pet_3004"},
    {"pet_3005", "PIGSHOP_ITEM_result_pet_3005"},
    {"pet_3006", "PIGSHOP_ITEM_result_pet_3006"},
    {"pet_3007", "PIGSHOP_ITEM_result_pet_3007"},
};

// Clones the first cell until the list holds count cells. The list never shrinks, so cells are
// reused from one result to the next. The first copy is numbered 2, since the source counts as 1.
// A failed clone ends the growth early, so callers must go by the list's size and not by the count
// they asked for.
void growCells(std::vector<QJBattleUI_Gacha_Content*>& cells, size_t count) {
    if (cells.empty() || cells.front() == nullptr) return;
    engine::Object* source = cells.front()->GetObject();
    while (cells.size() < count) {
        engine::Object* copy = QJMenuClone::CloneRow(source, static_cast<uint32_t>(cells.size() + 1));
        if (copy == nullptr) return;
        cells.push_back(copy->GetComponent<QJBattleUI_Gacha_Content>());
    }
}

}  // namespace

// ---- the record of one shop's box ------------------------------------------------------------

bool QJBattleUI_PigShopData::InitializeShop(const Dict& shop) {
    // Read without logging key by key: a broken shop is one error, however many keys it lacks.
    auto integer = [&](const char* key, int64_t& out) {
        // The tests run left to right, so shop[key] is reached only for a key the object holds.
        return shop.is_object() && shop.contains(key) && QJNetwork_Reply::AsInt64(shop[key], out);
    };
    auto text = [&](const char* key, std::string& out) {
        if (!shop.is_object() || !shop.contains(key) || !shop[key].is_string()) return false;
        out = shop[key].get<std::string>();
        return true;
    };
    // Values land in locals first. The fields are written only after all eight keys were read,
    // which keeps a failed call from leaving a half-filled record.
    int64_t id = 0, sold = 0, coin = 0, count = 0, plays = 0, hours = 0;
    std::string end, item;
    // Server date-times end in "Z", which the parser does not take.
    auto time = [&](ZBDateTime& out) {
        if (!text("end_datetime", end)) return false;
        // Removes every 'Z' in the text, not just a trailing one.
        std::erase(end, 'Z');
        return ZBDateTime::TryParse(end, out);
    };
    ZBDateTime dtEnd;
    // The chain stops at the first key that fails, and the block below then logs once for the
    // whole shop.
    const bool ok = integer("shop_id", id) && integer("soldcount", sold) && integer("needpigcoin", coin) &&
                    integer("itemcount", count) && integer("maxplaycount", plays) &&
                    integer("refreshtime", hours) && text("item", item) && time(dtEnd);
    if (!ok) {
        QJShopReply::Error(kShopReply,
                           "a shop without all its keys, or with an unreadable end time, is skipped");
        return false;
    }
    // The wire's integers are 64-bit; the record keeps their low 32 bits.
    m_uiShopID = static_cast<uint32_t>(id);
    m_dtEndTime = dtEnd;
    m_uiSoldCount = static_cast<uint32_t>(sold);
    m_uiNeedPigcoin = static_cast<uint32_t>(coin);
    m_uiItemCount = static_cast<uint32_t>(count);
    m_uiMaxPlayCount = static_cast<uint32_t>(plays);
    m_uiRfreshTime = static_cast<uint32_t>(hours);
    m_strItem = item;
    // m_aItems is always derived from m_strItem; whoever sets one must set the other, as
    // ChengeItems does.
    m_aItems = SplitItems(item);
    return true;
}

// "12_x7_30" gives "12", "x7" and "30". Empty pieces are kept, so "5_" gives "5" and "", and each
// later entry stays at its own cell position. The result holds at least one entry, even for an
// empty text.
std::vector<std::string> QJBattleUI_PigShopData::SplitItems(const std::string& strItem) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t cut = strItem.find('_', start);
        out.push_back(strItem.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}

// Takes over a box's new contents while the id, end time, price and limits stay as they were.
// Nothing is redrawn here; cells change at the next makeContentData.
void QJBattleUI_PigShopData::ChengeItems(const std::string& strItem, uint32_t uiSoldCount) {
    m_strItem = strItem;
    m_uiSoldCount = uiSoldCount;
    m_aItems = SplitItems(strItem);
}

// Compares with the mirror's server time, not the device clock. The end moment itself no longer
// counts as valid, and neither does any time while there is no mirror to ask.
bool QJBattleUI_PigShopData::isInValidTime() const {
    const QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    if (mirror == nullptr) return false;
    return (m_dtEndTime - mirror->ServerNow()).TotalSeconds() > 0;
}

// The comparison comes before the subtraction because the counts are unsigned: 3 - 5 would wrap to
// 4294967294 instead of giving 0.
uint32_t QJBattleUI_PigShopData::GetRemainItemCount() const {
    return m_uiItemCount > m_uiSoldCount ? m_uiItemCount - m_uiSoldCount : 0;
}

// Uses the same sold count as the remaining items, against the play limit: with 20 items, a limit
// of 15 and 12 sold, 8 items but only 3 plays remain.
uint32_t QJBattleUI_PigShopData::GetRemainPlayCount() const {
    return m_uiMaxPlayCount > m_uiSoldCount ? m_uiMaxPlayCount - m_uiSoldCount : 0;
}

// Cells past the last entry are hidden, so a shorter box leaves nothing behind from a longer one.
// Entries past the last cell are not shown, as no cells are added here. A null cell is skipped but
// still uses up its position.
void QJBattleUI_PigShopData::makeContentData(const std::vector<QJBattleUI_Gacha_Content*>& cells) const {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == nullptr) continue;
        if (i < m_aItems.size())
            cells[i]->InitGachaContent(m_aItems[i]);
        else
            cells[i]->HideContent();
    }
}

// ---- the item cell ---------------------------------------------------------------------------

void QJBattleUI_Gacha_Content::Bind(engine::Binder<QJBattleUI_Gacha_Content>& b) {
    using C = QJBattleUI_Gacha_Content;
    b.Field("m_Image_ItemIcon", &C::m_Image_ItemIcon);
    b.Field("m_Text_ItemName", &C::m_Text_ItemName);
    b.Field("m_GO_Check", &C::m_GO_Check);
}

// "x1203" shows item 1203 with the check mark on, "1203" shows it with the mark off. Every way out
// either shows or hides the cell, so a reused cell never keeps its former item on screen.
void QJBattleUI_Gacha_Content::InitGachaContent(const std::string& strEntry) {
    std::string_view entry = strEntry;
    if (entry.empty()) return HideContent();
    // Set before the id is checked, so m_bSold means something only while m_bShow is true.
    m_bSold = entry.front() == 'x';
    if (m_bSold) entry.remove_prefix(1);
    uint32_t id = 0;
    const auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    const QJBattleUI_GachaView* view = QJBattleUI_GachaView::Instance;
    // The parse must succeed and also reach the end of the entry: "12a" stops at the 'a' and is
    // refused. A non-null item implies a non-null view, which is why the lines below use view
    // without another test.
    const QJBattleUI_GachaView::cItemConfig* item =
        ec == std::errc() && ptr == entry.data() + entry.size() && view ? view->FindItemConfig(id) : nullptr;
    if (item == nullptr) return HideContent();
    if (engine::Image* icon = m_Image_ItemIcon.Get()) icon->SetSprite(view->FindItemSprite(*item));
    if (engine::Text* name = m_Text_ItemName.Get()) name->SetText(view->GetItemDesc(*item));
    // Set in both directions, because a reused cell may still carry the mark of an earlier entry.
    if (engine::Object* check = m_GO_Check.Get()) check->SetActive(m_bSold);
    showContent();
}

void QJBattleUI_Gacha_Content::showContent() {
    // m_bShow and the object's active flag change together, here and in HideContent.
    m_bShow = true;
    GetObject()->SetActive(true);
}

void QJBattleUI_Gacha_Content::HideContent() {
    m_bShow = false;
    GetObject()->SetActive(false);
}

// ---- the result panel ------------------------------------------------------------------------

void QJBattleUI_PigShopResult::Bind(engine::Binder<QJBattleUI_PigShopResult>& b) {
    using C = QJBattleUI_PigShopResult;
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Text_TotalResult", &C::m_Text_TotalResult);
    b.Field("m_Text_ButtonOk", &C::m_Text_ButtonOk);
    b.Field("m_Content", &C::m_Content);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Makes the scene's own cell the first of the list, the one growCells copies. Without it the list
// stays empty and a result shows only its total text. The panel ends up hidden until MakeResult
// opens it.
void QJBattleUI_PigShopResult::InitializeUI() {
    if (engine::Text* t = m_Text_Title.Get()) t->SetText(QJMenuText::Get("PIGSHOP_result_title"));
    if (engine::Text* t = m_Text_ButtonOk.Get()) t->SetText(QJMenuText::Get("Ok"));
    if (engine::Text* t = m_Text_TotalResult.Get()) t->SetText("");
    m_listContent.clear();
    if (QJBattleUI_Gacha_Content* first = m_Content.Get()) {
        m_listContent.push_back(first);
        first->HideContent();
    }
    GetObject()->SetActive(false);
}

bool QJBattleUI_PigShopResult::IsShowing() const { return GetObject()->ActiveSelf(); }

// Grows first and hides afterwards, so new copies start hidden too. After a result of ten items,
// one of a single item thus leaves nine cells hidden.
void QJBattleUI_PigShopResult::makeListContent(size_t count) {
    growCells(m_listContent, count);
    for (QJBattleUI_Gacha_Content* cell : m_listContent)
        if (cell != nullptr) cell->HideContent();
}

// With ds 500, kkuri 0 and pn 2 the text has two lines, ds and then pn, whatever their order in
// the reply. A kind that cannot be read is left out like one that was not won.
std::string QJBattleUI_PigShopResult::TotalText(const Dict& result) {
    std::string text;
    for (const cKind& k : kKinds) {
        int64_t amount = 0;
        if (!QJShopReply::Int(result, k.key, amount, "pigshop2_play result") || amount <= 0) continue;
        // The break goes in front of each line but the first, so the text never ends in an empty
        // line.
        if (!text.empty()) text += "\n";
        text += ZBStringFormat::Format(QJMenuText::Get(k.text), amount);
    }
    return text;
}

// An absent item list leaves the panel without cells, but the total text is still written, since
// it is read from other keys of the reply.
void QJBattleUI_PigShopResult::MakeResult(const Dict& result) {
    GetObject()->SetActive(true);
    std::vector<int64_t> ids;
    if (const Dict* list = QJShopReply::List(result, "getitems", "pigshop2_play result")) {
        for (const Dict& v : *list) {
            int64_t id = 0;
            if (QJNetwork_Reply::AsInt64(v, id)) ids.push_back(id);
        }
        // One error covers all unreadable values; they are dropped and the ids after them move up.
        if (ids.size() != list->size())
            QJShopReply::Error("pigshop2_play result", "'getitems' holds a value that is no item id");
    }
    // The cut comes before makeListContent because cells once cloned stay in the list. For 130 ids
    // the error names 130, and 100 are kept.
    if (ids.size() > kMaxResultCells) {
        QJShopReply::Error("pigshop2_play result", "'getitems' lists " + std::to_string(ids.size()) +
                                                       " items; the first " +
                                                       std::to_string(kMaxResultCells) + " are shown");
        ids.resize(kMaxResultCells);
    }
    makeListContent(ids.size());
    // The second bound matters when cloning stopped early. The ids are passed without an "x", so
    // no cell of a result gets the check mark.
    for (size_t i = 0; i < ids.size() && i < m_listContent.size(); ++i)
        if (m_listContent[i] != nullptr) m_listContent[i]->InitGachaContent(std::to_string(ids[i]));
    if (engine::Text* t = m_Text_TotalResult.Get()) t->SetText(TotalText(result));
}

// Clicks are told apart by the sender's object name, so renaming either object in the scene would
// cut it off from closing the panel.
void QJBattleUI_PigShopResult::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    if (sender->Name() == "Button_Ok" || sender->Name() == "Image_Black") GetObject()->SetActive(false);
}
