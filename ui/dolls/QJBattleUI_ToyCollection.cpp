/*
 * Fills the collection tab from the doll table and marks which dolls the player has collected.
 * InitializeUI has to run first: it clones one stage button and one family row into the lists that
 * everything else loops over. StartUI and a stage tap both lead to changeContents, which gives the
 * rows a doll family for the chosen stage, and fill then places each matching doll in the cell of
 * its grade. A tap on a cell passes that cell's table row to the detail window. The chosen stage
 * index outlives EndUI, so the tab reopens where it was left.
 */
#include "ui/dolls/QJBattleUI_ToyCollection.h"

#include <cstdio>
#include <string>

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "framework/ZBMath.h"
#include "framework/ZBStringFormat.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Map.h"
#include "ui/dolls/QJBattleUI_ToySlot.h"
#include "ui/dolls/QJBattleUI_ToyView.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyDesc);
ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyCollection_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyCollection);

namespace {
using Row = QJDataTable_Doll::QJDollTableData;
// Index of the eleventh button. This stage breaks the "index plus one" rule used for icons, maps
// and costume slots, so it is tested for separately in each of those places.
constexpr int kLastStage = 10;
constexpr uint32_t kFarMapsIcon = 100000;  // any map from 100 on
constexpr uint32_t kPigFace = 1101;
constexpr uint32_t kPigSlot = 2;
// Both ends are included: the range covers the four ids 10006, 10007, 10008 and 10009.
constexpr uint32_t kKkuriFirst = 10006;
constexpr uint32_t kKkuriLast = 10009;
// Row i of an ordinary stage shows face 2001 + i, so the four rows take faces 2001 to 2004.
constexpr uint32_t kFirstFace = 2001;

// The offset counts from the template's own position, not from the previous copy, so callers
// multiply their step by the index. The copy goes under the template's parent.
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

// An unassigned text is skipped, so a layout may leave some labels out.
void setText(const engine::Handle<engine::Text>& h, std::string_view s) {
    if (engine::Text* t = h.Get()) t->SetText(s);
}

// The table manager is the fallback when there is no equip data: the families can then still be
// drawn, with every doll black. Null when neither source exists.
const QJDataTable_Doll* dollTable() {
    if (const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip()) return equip->DollTable();
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    return tables != nullptr ? tables->DollTable() : nullptr;
}
}  // namespace

// ---- Detail window ------------------------------------------------------------------------------

void QJBattleUI_ToyDesc::Bind(engine::Binder<QJBattleUI_ToyDesc>& b) {
    using C = QJBattleUI_ToyDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Image_Toy", &C::m_Image_Toy);
    b.Field("m_Image_Frame", &C::m_Image_Frame);
    b.Field("m_ToyName", &C::m_ToyName);
    b.Field("m_Image_Stars", &C::m_Image_Stars);
    b.Field("m_Text_Stats", &C::m_Text_Stats);
    b.Field("m_Text_ToyLines", &C::m_Text_ToyLines);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Fills the window first and opens it last, through StartUI. It may be called while the window is
// already open; the contents are then just replaced.
void QJBattleUI_ToyDesc::ShowToyDesc(const Row& row) {
    if (engine::Image* img = m_Image_Toy.Get()) {
        QJDollsUI::SetActive(img->GetObject(), true);
        char name[32];
        QJDollsUI::ToyPictureName(name, row.m_FACE_ID, row.m_COSTUME_SLOT_ID);
        // Without a view there is nowhere to look the sprite up, and the image keeps the one it
        // had.
        if (const QJBattleUI_ToyView* view = QJBattleUI_ToyView::Instance)
            img->SetSprite(view->FindToySpriteByName(name));
    }
    setText(m_ToyName, row.m_TEXT_NAME);
    if (engine::Image* f = m_Image_Frame.Get()) f->SetColor(QJDollsUI::EvolveFrameColor(row.m_GRADE));
    // Star i is lit while i is below the grade: grade 3 lights stars 0, 1 and 2 and hides the
    // rest.
    for (size_t i = 0; i < m_Image_Stars.size(); ++i)
        if (engine::Image* s = m_Image_Stars[i].Get()) QJDollsUI::SetActive(s->GetObject(), i < row.m_GRADE);
    // The stats are those at power 0, since a table row stands for the kind of doll and not for an
    // owned one with power-ups.
    const std::string stats[3] = {row.GetDesc_story(0), row.GetDesc_parallel(0), row.GetDesc_pig()};
    for (size_t i = 0; i < m_Text_Stats.size() && i < 3; ++i)
        setText(m_Text_Stats[i], stats[i]);
    setText(m_Text_ToyLines, row.m_TEXT_DESC);
    StartUI();
}

void QJBattleUI_ToyDesc::StartUI() {
    // The close button is registered just on the change from hidden to shown. ShowToyDesc on an
    // open window would otherwise register it a second time, while EndUI removes it once.
    if (!GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    GetObject()->SetActive(true);
}

void QJBattleUI_ToyDesc::EndUI() {
    // fill calls EndUI on every refresh, often with the window already closed, so the removal is
    // tied to the window being active, as the mirror of StartUI.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    if (engine::Image* img = m_Image_Toy.Get()) QJDollsUI::SetActive(img->GetObject(), false);
    GetObject()->SetActive(false);
}

void QJBattleUI_ToyDesc::OnButtonClick(engine::Object*) { EndUI(); }

// ---- Family row ---------------------------------------------------------------------------------

void QJBattleUI_ToyCollection_Content::Bind(engine::Binder<QJBattleUI_ToyCollection_Content>& b) {
    using C = QJBattleUI_ToyCollection_Content;
    b.Field("m_Text_TypeName", &C::m_Text_TypeName);
    // The single cell that serves as template. m_listToySlot is not bound, because InitializeUI
    // builds it from this cell.
    b.Field("m_ToySlot", &C::m_ToySlot);
    b.Field("m_ToyDescWindow", &C::m_ToyDescWindow);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The template becomes cell 0 and the copies follow at steps of 110, so cell 4 sits 440 to its
// right. A second call finds the list filled and does nothing, which keeps cells from being cloned
// twice.
void QJBattleUI_ToyCollection_Content::InitializeUI() {
    QJBattleUI_ToySlot* cell0 = m_ToySlot.Get();
    if (cell0 == nullptr || !m_listToySlot.empty()) return;
    m_listToySlot.emplace_back(cell0);
    for (int i = 1; i < kCells; ++i) {
        char name[24];
        // OnButtonClick ignores senders whose name lacks this prefix. The template keeps its own
        // name, so that has to start with "ToySlot_" as well.
        std::snprintf(name, sizeof name, "ToySlot_%d", i);
        m_listToySlot.emplace_back(cloneAt(cell0->GetObject(), 110.0f * static_cast<float>(i), 0.0f, name)
                                       ->GetComponent<QJBattleUI_ToySlot>());
    }
}

// Scans the whole doll table and takes the rows that match accepts; a and b are passed through and
// mean whatever that function makes of them. It is a plain function pointer, so the lambdas given
// here cannot capture.
void QJBattleUI_ToyCollection_Content::fill(bool (*match)(const Row&, uint32_t, uint32_t), uint32_t a,
                                            uint32_t b) {
    // The open window may show a doll of the family that is about to be replaced.
    if (QJBattleUI_ToyDesc* desc = m_ToyDescWindow.Get()) desc->EndUI();
    bool bFilled[kCells] = {};
    const QJDataTable_Doll* table = dollTable();
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    // Cleared up front, so a family without a grade 1 row does not keep the previous family's
    // title.
    setText(m_Text_TypeName, std::string());
    if (table != nullptr)
        for (const auto& p : table->ListDollTableData()) {
            const Row& row = *p;
            if (!match(row, a, b)) continue;
            if (row.m_GRADE == 1) setText(m_Text_TypeName, row.m_TEXT_GROUPNAME);
            // Grade 0 has to be refused before the subtraction below, where the unsigned value
            // would wrap round. The upper limit also covers a row whose cells were not built: the
            // list is then empty and every grade is skipped.
            if (row.m_GRADE < 1 || row.m_GRADE > static_cast<uint32_t>(m_listToySlot.size())) continue;
            QJBattleUI_ToySlot* cell = m_listToySlot[row.m_GRADE - 1].Get();
            if (cell == nullptr) continue;
            // The second argument is true for a doll to be drawn black: one that is not in the
            // collection, or any doll while there is no equip data.
            cell->SetDollByTable(&row, equip == nullptr || !equip->HaveCollection(row.m_ID));
            bFilled[row.m_GRADE - 1] = true;
        }
    // Runs after the scan, because only then is it known which grades had a row. A family with
    // grades 1 to 4 hides cell 4.
    for (size_t i = 0; i < m_listToySlot.size() && i < kCells; ++i)
        if (QJBattleUI_ToySlot* cell = m_listToySlot[i].Get())
            QJDollsUI::SetActive(cell->GetObject(), bFilled[i]);
}

void QJBattleUI_ToyCollection_Content::SetContent(uint32_t uiFaceID, uint32_t uiCostumeSlotID) {
    fill([](const Row& r, uint32_t face,
            uint32_t slot) { return r.m_FACE_ID == face && r.m_COSTUME_SLOT_ID == slot; },
         uiFaceID, uiCostumeSlotID);
}

// These dolls are picked by id range instead of by face and costume slot; their cells still follow
// from the grade.
void QJBattleUI_ToyCollection_Content::SetContent_kkuri() {
    fill([](const Row& r, uint32_t first, uint32_t last) { return r.m_ID >= first && r.m_ID <= last; },
         kKkuriFirst, kKkuriLast);
}

void QJBattleUI_ToyCollection_Content::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || sender->Name().rfind("ToySlot_", 0) != 0) return;
    // The name was just a quick filter. The cell is found by comparing objects, and a cell without
    // a table row opens nothing.
    for (auto& h : m_listToySlot)
        if (QJBattleUI_ToySlot* cell = h.Get(); cell != nullptr && cell->GetObject() == sender)
            if (const Row* row = cell->GetDollTableData())
                if (QJBattleUI_ToyDesc* desc = m_ToyDescWindow.Get()) desc->ShowToyDesc(*row);
}

// ---- Collection tab -----------------------------------------------------------------------------

void QJBattleUI_ToyCollection::Bind(engine::Binder<QJBattleUI_ToyCollection>& b) {
    using C = QJBattleUI_ToyCollection;
    b.Field("m_Button_Dungeon", &C::m_Button_Dungeon);
    b.Field("m_Text_DungeonName", &C::m_Text_DungeonName);
    b.Field("m_Text_CollectProgress", &C::m_Text_CollectProgress);
    b.Field("m_GO_Pointer", &C::m_GO_Pointer);
    b.Field("m_Text_BonusTitle", &C::m_Text_BonusTitle);
    b.Field("m_Text_CollectionBonus", &C::m_Text_CollectionBonus);
    b.Field("m_Text_CollectionBonusProgress", &C::m_Text_CollectionBonusProgress);
    b.Field("m_ToyContent", &C::m_ToyContent);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_ToyCollection::InitializeUI() {
    m_nStageIdx = 0;
    initButtonDungeons();
    initToyContents();
    QJMenuText::LocalizeLabel(m_Text_BonusTitle.Get());
}

// Button 0 is the template and the others follow at steps of 54. The pointer in changeContents
// moves by the same 54, so the two numbers have to change together.
void QJBattleUI_ToyCollection::initButtonDungeons() {
    ZBButton* tmpl = m_Button_Dungeon.Get();
    if (tmpl == nullptr || !m_listButtonDungeon.empty()) return;
    m_listButtonDungeon.emplace_back(tmpl);
    for (int i = 1; i < kStages; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Button_Dungeon_%d", i);
        m_listButtonDungeon.emplace_back(
            cloneAt(tmpl->GetObject(), 54.0f * static_cast<float>(i), 0.0f, name)->GetComponent<ZBButton>());
    }
    // Each button shows its stage's side-mode icon, the last one the icon shared by the far maps.
    const QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    // The buttons exist by now, so a later call returns at the guard above. The menu therefore has
    // to be there on the first call for the icons to be set.
    if (menu == nullptr) return;
    for (size_t i = 0; i < m_listButtonDungeon.size(); ++i)
        if (ZBButton* b = m_listButtonDungeon[i].Get())
            if (engine::Object* icon = b->GetObject()->FindChild("Image_Icon"))
                if (engine::Image* img = icon->GetComponent<engine::Image>())
                    img->SetSprite(menu->FindParallelStageSprite(
                        i == kLastStage ? kFarMapsIcon : static_cast<uint32_t>(i + 1)));
}

void QJBattleUI_ToyCollection::initToyContents() {
    QJBattleUI_ToyCollection_Content* row0 = m_ToyContent.Get();
    if (row0 == nullptr || !m_listToyContent.empty()) return;
    m_listToyContent.emplace_back(row0);
    // Rows go downwards in steps of 190: row 3 lies 570 below the template.
    for (int i = 1; i < kRows; ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "ToyContent_%d", i);
        m_listToyContent.emplace_back(cloneAt(row0->GetObject(), 0.0f, -190.0f * static_cast<float>(i), name)
                                          ->GetComponent<QJBattleUI_ToyCollection_Content>());
    }
    // Cells are built after all rows have been cloned. Had row 0 built its cells first, the later
    // copies would have been taken from a row that already held them.
    for (auto& h : m_listToyContent)
        if (QJBattleUI_ToyCollection_Content* row = h.Get()) row->InitializeUI();
}

void QJBattleUI_ToyCollection::StartUI() {
    changeContents(m_nStageIdx);
    GetObject()->SetActive(true);
}

// Closing the detail windows here also takes their close buttons off the back button list, which
// hiding the tab alone would not do.
void QJBattleUI_ToyCollection::EndUI() {
    for (auto& h : m_listToyContent)
        if (QJBattleUI_ToyCollection_Content* row = h.Get())
            if (QJBattleUI_ToyDesc* desc = row->m_ToyDescWindow.Get()) desc->EndUI();
    GetObject()->SetActive(false);
}

void QJBattleUI_ToyCollection::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name.rfind("Button_Dungeon_", 0) != 0) return;
    // The prefix is 15 characters long, so "Button_Dungeon_10" leaves "10".
    const std::string digits = name.substr(15);
    // One or two digits and nothing else: std::stoi can then neither throw nor overflow. Values up
    // to 99 still get through, hence the range check that follows.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos)
        return;
    const int stage = std::stoi(digits);
    if (stage < 0 || stage >= kStages) return;
    m_nStageIdx = stage;
    changeContents(stage);
}

// Redraws everything that depends on the stage. The index has to lie in 0 to kStages - 1;
// OnButtonClick checks this before it calls.
void QJBattleUI_ToyCollection::changeContents(int nStageIdx) {
    const QJNetwork_GameDataEquip* equip = QJDollsUI::Equip();
    for (size_t i = 0; i < m_listButtonDungeon.size(); ++i)
        if (ZBButton* b = m_listButtonDungeon[i].Get()) {
            b->SetButtonNormalOn(static_cast<int>(i) == nStageIdx);
            if (engine::Object* mark = b->GetObject()->FindChild("Image_Complete"))
                QJDollsUI::SetActive(
                    mark, equip != nullptr && equip->IsCollectionStageCompleted(static_cast<int>(i)));
        }
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Map* maps = tables != nullptr ? tables->MapTable() : nullptr;
    // The last stage looks up map id 99999, while its icon uses kFarMapsIcon. Other stages use
    // index plus one for both.
    const auto* map =
        maps != nullptr
            ? maps->GetMapTableData(nStageIdx == kLastStage ? 99999u : static_cast<uint32_t>(nStageIdx + 1))
            : nullptr;
    setText(m_Text_DungeonName, map != nullptr ? map->m_TEXT_MAPNAME : std::string_view());
    // Centres the pointer on the middle button: stage 0 gives -270, stage 5 gives 0 and stage 10
    // gives 270.
    if (engine::Object* p = m_GO_Pointer.Get())
        p->Rect().anchoredPosition.x = static_cast<float>(nStageIdx * 54 - 270);
    for (size_t i = 0; i < m_listToyContent.size(); ++i) {
        QJBattleUI_ToyCollection_Content* row = m_listToyContent[i].Get();
        if (row == nullptr) continue;
        if (nStageIdx == kLastStage) {
            // The last stage has two families, so rows 2 and 3 are hidden. The other branch shows
            // them again.
            QJDollsUI::SetActive(row->GetObject(), i < 2);
            if (i == 0) row->SetContent(kPigFace, kPigSlot);
            if (i == 1) row->SetContent_kkuri();
        } else {
            QJDollsUI::SetActive(row->GetObject(), true);
            // The row chooses the face and the stage the costume slot: row 2 on stage index 3 asks
            // for face 2003, slot 4.
            row->SetContent(kFirstFace + static_cast<uint32_t>(i), static_cast<uint32_t>(nStageIdx + 1));
        }
    }
    // Names, pointer and rows are drawn by now without equip data. The progress and bonus texts
    // below need it and keep their old contents when it is absent.
    if (equip == nullptr) return;
    if (equip->IsCollectionStageCompleted(nStageIdx))
        setText(m_Text_CollectProgress, ZBStringFormat::Format(QJMenuText::Get("dollcollect_complete"), 300));
    else
        setText(m_Text_CollectProgress,
                ZBStringFormat::Format("({0}/{1})", equip->GetCollectionStage_Cur(nStageIdx),
                                       equip->GetCollectionStage_Max(nStageIdx)));
    // The bonus is held as a multiplier and shown as a percentage: 1.25 becomes 25.
    setText(m_Text_CollectionBonus,
            ZBStringFormat::Format(QJMenuText::Get("dollcollect_bonusattack"),
                                   ZBMath::ToCommaNumber((equip->StoryCollectionATK() - 1.0) * 100.0)));
    setText(m_Text_CollectionBonusProgress,
            ZBStringFormat::Format("({0}/{1})", equip->GetCompletedCollectionStage(),
                                   equip->GetMaxCollectionStage()));
}
