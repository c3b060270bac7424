/*
 * Fills and runs the museum tab and its two lists, the story books and the seals. The museum view
 * initialises both lists, ends them, and on showing starts the one whose tab was chosen last; the
 * list then has each row redraw itself from the record it points to. Rows are built once from the
 * game data, in its order, and a list that found no data yet tries again when it is next started.
 * Clicks are told apart by the sender's object name, and a row's click opens the reader or viewer
 * window with that row's record. The views and windows find each other through static Instance
 * pointers, so a window that does not exist simply leaves the click without effect.
 */
#include "ui/windows/QJBattleUI_View_Museum.h"

#include <charconv>
#include <string>

#include "app/QJGameMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"
#include "ui/windows/QJBattleUI_SealBookDesc.h"
#include "ui/windows/QJBattleUI_StoryBookDesc.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_StoryBook_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_SealBook_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_View_StoryBook);
ENGINE_REGISTER_COMPONENT(QJBattleUI_View_SealBook);
ENGINE_REGISTER_COMPONENT(QJBattleUI_View_Museum);

namespace {
using StoryState = QJGameData_StoryBook::eState;
using SealState = QJGameData_SealBook::eState;

// Does nothing on a null object or when the object is already in the wanted state, so refreshing a
// row again causes no needless SetActive calls.
void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
// For a handle to a component: the switch is made on the object that carries it. A handle that
// resolves to null is skipped.
template <class C>
void setActive(const engine::Handle<C>& h, bool b) {
    if (C* c = h.Get()) setActive(c->GetObject(), b);
}
// For a handle to the object itself. Not being a template, it is preferred over the overload above
// when both match.
void setActive(const engine::Handle<engine::Object>& h, bool b) { setActive(h.Get(), b); }

// compare clips the range to the string's length, so a name shorter than the prefix compares
// unequal and gives false rather than reading past its end.
bool startsWith(const std::string& s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

// ---- Story rows ---------------------------------------------------------------------------------

void QJBattleUI_StoryBook_Content::Bind(engine::Binder<QJBattleUI_StoryBook_Content>& b) {
    using C = QJBattleUI_StoryBook_Content;
    b.Field("m_ImageIcon", &C::m_ImageIcon);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc", &C::m_Text_Desc);
    b.Field("m_Text_Where", &C::m_Text_Where);
    b.Field("m_Text_ReadBook", &C::m_Text_ReadBook);
    // The two arrays run in parallel: entry k of each belongs to page k of the book, with page 0
    // as the cover.
    b.Field("m_ArrayButtonPaper", &C::m_ArrayButtonPaper);
    b.Field("m_ArrayImageGem", &C::m_ArrayImageGem);
    b.Field("m_Button_Read", &C::m_Button_Read);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Redraws the row from its record. The name, icon and place all come from page 0, the cover;
// without a record or a cover entry the row is left as it stands.
void QJBattleUI_StoryBook_Content::SetContent() {
    const QJGameData_StoryBook* book = m_gameData;
    const QJGameData_StoryBook::Row* cover = book ? book->GetTableData(0) : nullptr;
    if (cover == nullptr) return;
    if (engine::Image* icon = m_ImageIcon.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            icon->SetSprite(menu->FindFaceSpriteByName(std::string(cover->m_ICON_NAME)));
    if (engine::Text* t = m_Text_Name.Get()) {
        t->SetText(cover->m_TEXT_NAME);
        t->SetFontSize(16);
    }
    if (engine::Text* t = m_Text_Desc.Get()) t->SetText(book->GetCompleteCountString());
    if (engine::Text* t = m_Text_Where.Get()) {
        // Each episode spans 300 stages, counted from 1: episode 1 gives 1 to 300, episode 2 gives
        // 301 to 600. The value is widened to 64 bits before it is multiplied.
        const int64_t episode = cover->m_EPISODE;
        t->SetText(ZBStringFormat::Format(
            QJMenuText::Get(cover->m_BOSSSTAGE != 0 ? "storybookwhere_mawang" : "storybookwhere_boss"),
            episode * 300 - 299, episode * 300));
    }
    if (engine::Text* t = m_Text_ReadBook.Get()) t->SetText(QJMenuText::Get("readbook"));

    // A complete book swaps its page buttons for the read button: exactly one of the two kinds is
    // in use, as the loop below hides every page once this is true.
    const bool bComplete = book->IsComplete();
    setActive(m_Button_Read, bComplete);
    const int32_t nPages = book->GetLength();
    // The contents are set again at each opening of the list, so the flag keeps this to one log
    // entry per row.
    if (static_cast<size_t>(nPages) > m_ArrayButtonPaper.size() && !m_bLoggedPages) {
        m_bLoggedPages = true;
        engine::Log::Error("QJBattleUI_StoryBook_Content : book " + std::to_string(book->GetCharacterID()) +
                           " has " + std::to_string(nPages) + " pages for " +
                           std::to_string(m_ArrayButtonPaper.size()) +
                           " page buttons; the rest are not shown");
    }
    // Runs over the buttons, not the pages, so that buttons left over from a shorter book are
    // switched off too.
    for (size_t k = 0; k < m_ArrayButtonPaper.size(); ++k) {
        ZBButton* paper = m_ArrayButtonPaper[k].Get();
        // The gem array may be shorter than the button array; a page without a gem image still
        // gets its button.
        engine::Image* gem = k < m_ArrayImageGem.size() ? m_ArrayImageGem[k].Get() : nullptr;
        const bool bPage = static_cast<int32_t>(k) < nPages;
        // Page 0 gets a button only when the book has a cover page to find. With 3 pages, 6
        // buttons and no cover page, k = 1 and 2 are shown while 0, 3, 4 and 5 are hidden.
        const bool bShow = bPage && !bComplete && (k != 0 || book->HaveCoverPage());
        if (paper != nullptr) setActive(paper->GetObject(), bShow);
        // Switched off before the early continue, otherwise a hidden page would keep the gem lit
        // by an earlier refresh.
        if (gem != nullptr) setActive(gem->GetObject(), false);
        if (!bShow) continue;
        // Reached only for k below the page count, since bShow includes bPage, so the state is
        // never asked for a page the book lacks.
        const StoryState s = book->GetState(static_cast<int32_t>(k));
        // A page not found yet keeps its place in the row but its button is disabled.
        if (paper != nullptr) paper->SetButtonEnableDisable(s != StoryState::None);
        // Only the Have state lights the gem; a page in any other state shows without it.
        if (gem != nullptr) setActive(gem->GetObject(), s == StoryState::Have);
    }
}

// Works out the page from the clicked button's name and opens the reader there. Names that fit
// neither prefix are ignored without a log entry.
void QJBattleUI_StoryBook_Content::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gameData == nullptr) return;
    const std::string& name = sender->Name();
    constexpr std::string_view kPaper = "Button_Paper_";
    int32_t nPage = -1;
    if (startsWith(name, kPaper)) {
        int32_t n = 0;
        const char* first = name.data() + kPaper.size();
        const char* last = name.data() + name.size();
        // The whole rest of the name has to be a number. "Button_Paper_3" gives 3, while
        // "Button_Paper_" and "Button_Paper_3x" are dropped silently.
        const auto [end, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || end != last || first == last) return;
        // Button names count from 1 and pages from 0, so "Button_Paper_3" opens page 2. A 0 in the
        // name becomes -1 and is caught by the range check.
        nPage = n - 1;
        if (nPage < 0 || nPage >= m_gameData->GetLength()) {
            engine::Log::Error("QJBattleUI_StoryBook_Content : " + name + " has no page in book " +
                               std::to_string(m_gameData->GetCharacterID()));
            return;
        }
    } else if (startsWith(name, "Button_Read")) {
        // The read button, visible only on a complete book, starts the reader at the cover.
        nPage = 0;
    } else {
        return;
    }
    if (QJBattleUI_StoryBookDesc* reader = QJBattleUI_StoryBookDesc::Instance) {
        reader->StartUI();
        reader->setContent(m_gameData, nPage);
    }
}

// ---- Seal rows ----------------------------------------------------------------------------------

void QJBattleUI_SealBook_Content::Bind(engine::Binder<QJBattleUI_SealBook_Content>& b) {
    using C = QJBattleUI_SealBook_Content;
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc", &C::m_Text_Desc);
    b.Field("m_Button_View", &C::m_Button_View);
    b.Field("m_Text_View", &C::m_Text_View);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Redraws the row from its seal, in one of three forms. An unowned seal 2 shows name and
// description, an unowned seal 5 shows only the stage that wins it, and seal 5 once owned shows
// only its name.
void QJBattleUI_SealBook_Content::SetContent() {
    const QJGameData_SealBook* seal = m_gameData;
    const QJGameData_SealBook::Row* row = seal ? seal->GetTableData() : nullptr;
    if (row == nullptr) return;
    const SealState state = seal->GetState();
    // Every state but None counts as owned, Have included.
    const bool bOwned = state != SealState::None;
    engine::Text* name = m_Text_Name.Get();
    engine::Text* desc = m_Text_Desc.Get();
    // The first three seals show what they are from the start; later ones keep it a surprise.
    if (row->m_ID <= 3 || bOwned) {
        if (name != nullptr) {
            setActive(name->GetObject(), true);
            name->SetText(row->m_TEXT_NAME);
        }
        if (desc != nullptr) {
            // For a later seal that is owned the text is set but its object stays hidden; only
            // seals with an ID up to 3 show the description.
            setActive(desc->GetObject(), row->m_ID <= 3);
            desc->SetText(row->m_TEXT_DESC);
        }
    } else {
        // The name is hidden and the description field is reused for the condition. Both branches
        // set the active state of both fields, because the same row changes form when its seal is
        // won.
        if (name != nullptr) setActive(name->GetObject(), false);
        if (desc != nullptr) {
            setActive(desc->GetObject(), true);
            desc->SetText(ZBStringFormat::Format(QJMenuText::Get("SEAL_CONDITION"), row->m_STAGECONDITION));
        }
    }
    if (ZBButton* view = m_Button_View.Get()) {
        view->SetButtonEnableDisable(bOwned);
        // Among owned seals the Have state gets the on look and the others the normal one. An
        // unowned seal's button is disabled above and its look is not touched.
        if (bOwned) view->SetButtonNormalOn(state == SealState::Have);
    }
    if (engine::Text* t = m_Text_View.Get()) t->SetText(QJMenuText::Get("openseal"));
}

// Only the start of the name is compared, so a button with a number after "Button_View" works as
// well. The seal comes from the row's own record, never from the name.
void QJBattleUI_SealBook_Content::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_gameData == nullptr || !startsWith(sender->Name(), "Button_View")) return;
    if (QJBattleUI_SealBookDesc* viewer = QJBattleUI_SealBookDesc::Instance) {
        viewer->StartUI();
        viewer->setContent(m_gameData);
    }
}

// ---- Lists --------------------------------------------------------------------------------------

QJBattleUI_View_StoryBook* QJBattleUI_View_StoryBook::Instance = nullptr;
QJBattleUI_View_SealBook* QJBattleUI_View_SealBook::Instance = nullptr;

QJBattleUI_View_StoryBook::~QJBattleUI_View_StoryBook() {
    // Cleared only while it still points here: if another view has since taken over the pointer,
    // destroying this one must not wipe it.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_View_StoryBook::Bind(engine::Binder<QJBattleUI_View_StoryBook>& b) {
    using C = QJBattleUI_View_StoryBook;
    // The close button is inherited, but it is bound here along with the class's own field.
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_StoryBook_Content", &C::m_StoryBook_Content);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Publishes the instance and builds the rows if the books are there already; if not, the list
// stays empty and StartUI tries again.
void QJBattleUI_View_StoryBook::initializeUI_View() {
    Instance = this;
    buildRows();
}

// Made once, when the books exist: the template is row 0, copies 02.. follow it.
void QJBattleUI_View_StoryBook::buildRows() {
    const QJGameData* gd = QJGameData::Instance;
    QJBattleUI_StoryBook_Content* row0 = m_StoryBook_Content.Get();
    // A filled list is never rebuilt, so the rows keep the records they were given first. When
    // data or template is missing the list stays empty, which is what lets a later call try again.
    if (!m_listStoryBookContent.empty() || gd == nullptr || row0 == nullptr || gd->ListStoryBook().empty())
        return;
    const auto& books = gd->ListStoryBook();
    // The row gets a plain pointer; the record stays owned by the game data's list and has to
    // outlive the row's use of it.
    row0->InitContent(books[0].get());
    m_listStoryBookContent.emplace_back(row0);
    // i is the row's number counted from 1, so its book is at i - 1. Three books make copies 2 and
    // 3, showing books[1] and books[2].
    for (size_t i = 2; i <= books.size(); ++i) {
        engine::Object* copy = QJMenuClone::CloneRow(row0->GetObject(), static_cast<uint32_t>(i));
        QJBattleUI_StoryBook_Content* row =
            copy ? copy->GetComponent<QJBattleUI_StoryBook_Content>() : nullptr;
        // A copy that fails is left out and the build goes on. List positions after it then no
        // longer match book numbers, but each row still holds its own record.
        if (row == nullptr) continue;
        row->InitContent(books[i - 1].get());
        m_listStoryBookContent.emplace_back(row);
    }
}

// The lists open and close without the back key: the museum's own close button stands for them.
void QJBattleUI_View_StoryBook::StartUI() {
    // A list already showing is left alone, contents included; to redraw it through StartUI it has
    // to be ended first.
    if (m_bShow) return;
    // Catches up when the game data did not exist at initialisation; otherwise it returns at once.
    // It must come before show_View, which fills only rows already in the list.
    buildRows();
    GetObject()->SetActive(true);
    m_bShow = true;
    show_View();
}

// Has no check of m_bShow on purpose of use: the museum also ends lists that were never started,
// to have them begin inactive.
void QJBattleUI_View_StoryBook::EndUI() {
    hide_View();
    GetObject()->SetActive(false);
    m_bShow = false;
}

void QJBattleUI_View_StoryBook::SetContents() {
    for (auto& h : m_listStoryBookContent)
        if (QJBattleUI_StoryBook_Content* row = h.Get()) row->SetContent();
}

void QJBattleUI_View_StoryBook::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}

QJBattleUI_View_SealBook::~QJBattleUI_View_SealBook() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_View_SealBook::Bind(engine::Binder<QJBattleUI_View_SealBook>& b) {
    using C = QJBattleUI_View_SealBook;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_SealBook_Content_1", &C::m_SealBook_Content_1);
    b.Field("m_SealBook_Content_2", &C::m_SealBook_Content_2);
    b.Field("m_SealBook_Content_3", &C::m_SealBook_Content_3);
    b.Field("m_SealBook_Content_seal", &C::m_SealBook_Content_seal);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_View_SealBook::initializeUI_View() {
    Instance = this;
    buildRows();
}

// The four fixed rows take seals 0 to 3; seal i from 4 gets a copy of the fourth, numbered i - 2
// (the fourth row counts as 01).
void QJBattleUI_View_SealBook::buildRows() {
    const QJGameData* gd = QJGameData::Instance;
    // As with the story list, an empty list means not built yet, and StartUI will call again.
    if (!m_listSealBookContent.empty() || gd == nullptr || gd->ListSealBook().empty()) return;
    const auto& seals = gd->ListSealBook();
    QJBattleUI_SealBook_Content* fixed[] = {m_SealBook_Content_1.Get(), m_SealBook_Content_2.Get(),
                                            m_SealBook_Content_3.Get(), m_SealBook_Content_seal.Get()};
    for (size_t k = 0; k < 4; ++k) {
        // With fewer seals than fixed rows the spare rows are hidden: two seals leave the third
        // and fourth switched off.
        if (k >= seals.size()) {
            setActive(fixed[k] ? fixed[k]->GetObject() : nullptr, false);
            continue;
        }
        if (fixed[k] == nullptr) {
            engine::Log::Error("QJBattleUI_View_SealBook : fixed row " + std::to_string(k + 1) +
                               " is missing");
            // The build stops here, before any copies are made. Rows already added stay in the
            // list.
            return;
        }
        fixed[k]->InitContent(seals[k].get());
        m_listSealBookContent.emplace_back(fixed[k]);
    }
    if (seals.size() < 4) engine::Log::Error("QJBattleUI_View_SealBook : fewer than four seals in the table");
    // Runs only with five seals or more. The loop above has then checked all four fixed rows, so
    // fixed[3] is not null. Seal 4 becomes copy 2 and seal 5 copy 3.
    for (size_t i = 4; i < seals.size(); ++i) {
        engine::Object* copy = QJMenuClone::CloneRow(fixed[3]->GetObject(), static_cast<uint32_t>(i - 2));
        QJBattleUI_SealBook_Content* row = copy ? copy->GetComponent<QJBattleUI_SealBook_Content>() : nullptr;
        if (row == nullptr) continue;
        // Each copy is given its own record here, so that it does not depend on what the fourth
        // row was showing.
        row->InitContent(seals[i].get());
        m_listSealBookContent.emplace_back(row);
    }
}

void QJBattleUI_View_SealBook::StartUI() {
    if (m_bShow) return;
    buildRows();
    GetObject()->SetActive(true);
    m_bShow = true;
    show_View();
}

// Clears m_bShow so that the next StartUI runs in full and works out again which seals are
// revealed.
void QJBattleUI_View_SealBook::EndUI() {
    hide_View();
    GetObject()->SetActive(false);
    m_bShow = false;
}

void QJBattleUI_View_SealBook::SetContents() {
    // Seals show up to and with the first one not owned; beyond it only those owned.
    bool bMetNone = false;
    // Relies on the list being in the seals' order. For owned, owned, none, none, owned the rows
    // come out shown, shown, shown, hidden, shown.
    for (auto& h : m_listSealBookContent) {
        QJBattleUI_SealBook_Content* row = h.Get();
        if (row == nullptr || row->m_gameData == nullptr) continue;
        const bool bOwned = row->m_gameData->GetState() != SealState::None;
        const bool bShow = !bMetNone || bOwned;
        // Set after bShow is worked out, so the first unowned seal is itself still shown. Setting
        // it earlier would hide the next goal.
        if (!bOwned) bMetNone = true;
        setActive(row->GetObject(), bShow);
        // A hidden row keeps old contents; it is filled in the same pass that shows it.
        if (bShow) row->SetContent();
    }
}

void QJBattleUI_View_SealBook::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}

// ---- Museum -------------------------------------------------------------------------------------

QJBattleUI_View_Museum* QJBattleUI_View_Museum::Instance = nullptr;

QJBattleUI_View_Museum::~QJBattleUI_View_Museum() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_View_Museum::Bind(engine::Binder<QJBattleUI_View_Museum>& b) {
    using C = QJBattleUI_View_Museum;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Button_Story", &C::m_Button_Story);
    b.Field("m_Button_Seal", &C::m_Button_Seal);
    b.Field("m_Text_Story", &C::m_Text_Story);
    b.Field("m_Text_Seal", &C::m_Text_Seal);
    b.Field("m_GO_StoryMenuDescription", &C::m_GO_StoryMenuDescription);
    b.Field("m_GO_SealMenuDescription", &C::m_GO_SealMenuDescription);
    b.Field("m_GO_StoryBook", &C::m_GO_StoryBook);
    b.Field("m_GO_SealBook", &C::m_GO_SealBook);
    b.Field("m_View_StoryBook", &C::m_View_StoryBook);
    b.Field("m_View_SealBook", &C::m_View_SealBook);
    b.Field("m_GO_New_StoryBook", &C::m_GO_New_StoryBook);
    b.Field("m_GO_New_SealBook", &C::m_GO_New_SealBook);
    b.Field("m_Text_StoryBookDescription", &C::m_Text_StoryBookDescription);
    b.Field("m_Text_SealBookDescription", &C::m_Text_SealBookDescription);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Prepares labels, lists and badges, with the story tab as the first choice. The labels are
// localised through their text components, and the two descriptions also get a smaller fixed size.
void QJBattleUI_View_Museum::initializeUI_View() {
    Instance = this;
    m_museumTab = eMuseumTab::Tab_Story;
    QJMenuText::LocalizeLabel(m_Text_Story.Get());
    QJMenuText::LocalizeLabel(m_Text_Seal.Get());
    for (engine::Text* t : {m_Text_StoryBookDescription.Get(), m_Text_SealBookDescription.Get()}) {
        QJMenuText::LocalizeLabel(t);
        if (t != nullptr) t->SetFontSize(14);
    }
    if (QJBattleUI_View_StoryBook* v = m_View_StoryBook.Get()) {
        v->InitializeUI(this);
        // Ended straight after initialising, so that the list begins inactive with m_bShow false
        // and waits for its tab to be opened.
        v->EndUI();
    }
    if (QJBattleUI_View_SealBook* v = m_View_SealBook.Get()) {
        v->InitializeUI(this);
        v->EndUI();
    }
    // Both badges start dark and stay so until CheckMenuNew looks at the records.
    setActive(m_GO_New_StoryBook, false);
    setActive(m_GO_New_SealBook, false);
}

void QJBattleUI_View_Museum::endLists() {
    if (QJBattleUI_View_StoryBook* v = m_View_StoryBook.Get()) v->EndUI();
    if (QJBattleUI_View_SealBook* v = m_View_SealBook.Get()) v->EndUI();
}

// Both lists are ended first because StartUI returns early on a list marked as showing, which
// would leave old contents on the screen. The tab chosen last is then reopened, as m_museumTab
// outlives a closing.
void QJBattleUI_View_Museum::show_View() {
    endLists();
    changeMuseumTab(m_museumTab);
}

void QJBattleUI_View_Museum::hide_View() { endLists(); }

// Switches the buttons, descriptions and containers, then starts the chosen list. It does not
// store the tab: callers set m_museumTab themselves.
void QJBattleUI_View_Museum::changeMuseumTab(eMuseumTab tab) {
    const bool bStory = tab == eMuseumTab::Tab_Story;
    if (ZBButton* b = m_Button_Story.Get()) b->SetButtonNormalOn(bStory);
    if (ZBButton* b = m_Button_Seal.Get()) b->SetButtonNormalOn(!bStory);
    setActive(m_GO_StoryMenuDescription, bStory);
    setActive(m_GO_StoryBook, bStory);
    setActive(m_GO_SealMenuDescription, !bStory);
    setActive(m_GO_SealBook, !bStory);
    // The other list is not ended: switching back within one opening keeps its rows as they were.
    if (bStory) {
        // Fills the rows only on the first visit since the museum was shown; on later visits
        // m_bShow is still set and StartUI returns at once.
        if (QJBattleUI_View_StoryBook* v = m_View_StoryBook.Get()) v->StartUI();
    } else if (QJBattleUI_View_SealBook* v = m_View_SealBook.Get()) {
        v->StartUI();
    }
}

// Goes by the exact object name, so renaming one of these buttons in the scene would disconnect
// it.
void QJBattleUI_View_Museum::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        closeOwnerTab();
    } else if (name == "Button_StoryBook") {
        // Stored before switching, so that show_View comes back to this tab at the next opening.
        m_museumTab = eMuseumTab::Tab_Story;
        changeMuseumTab(m_museumTab);
    } else if (name == "Button_SealBook") {
        m_museumTab = eMuseumTab::Tab_Seal;
        changeMuseumTab(m_museumTab);
    } else if (name == "Button_Playground") {
        // The shell refuses it outside the main battle mode.
        if (QJGameMain* main = QJGameMain::Instance) main->StartParallelVuzezuzo();
    }
}

// Both tabs are checked before returning, so that each badge is set for its own list even when the
// other is already lit. Without game data both go dark and the result is false.
bool QJBattleUI_View_Museum::CheckMenuNew() {
    const QJGameData* gd = QJGameData::Instance;
    const bool bStory = gd != nullptr && gd->ExistStoryBookHave();
    const bool bSeal = gd != nullptr && gd->ExistSealBookHave();
    setActive(m_GO_New_StoryBook, bStory);
    setActive(m_GO_New_SealBook, bSeal);
    return bStory || bSeal;
}
