/*
 * Shows the story events as rows and starts the replay of the one clicked. The rows are not kept
 * in a list: forEachRow finds them by walking the window's object tree. Names are filled once in
 * InitializeUI, while each StartUI checks again which events the game data has flagged as seen. A
 * click passes the row's event id on to QJGameMain.
 */
#include "ui/windows/QJBattleUI_ReviewEvents.h"

#include <algorithm>
#include <string>

#include "app/QJBackButtonManager.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ReviewEvents_Content);
ENGINE_REGISTER_COMPONENT(QJBattleUI_ReviewEvents);

namespace {
// Null when the table manager, the event table or the id's row is missing; callers treat the three
// cases alike.
const QJDataTable_Event::QJEventTableData* eventRow(uint32_t uiID) {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Event* table = tables ? tables->EventTable() : nullptr;
    return table ? table->GetEventTableData(uiID) : nullptr;
}

// Walks depth first, a parent before its children, and appends to out without clearing it. The
// search goes on below a row that was found, so rows may sit at any depth.
void collectRows(engine::Object* o, std::vector<QJBattleUI_ReviewEvents_Content*>& out) {
    if (auto* row = o->GetComponent<QJBattleUI_ReviewEvents_Content>()) out.push_back(row);
    for (engine::Object* child : o->Children())
        collectRows(child, out);
}
}  // namespace

void QJBattleUI_ReviewEvents_Content::Bind(engine::Binder<QJBattleUI_ReviewEvents_Content>& b) {
    using C = QJBattleUI_ReviewEvents_Content;
    b.Field("m_EventID", &C::m_EventID);
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Button", &C::m_Button);
}

// A row whose id the table does not know keeps the text it has in the scene.
void QJBattleUI_ReviewEvents_Content::InitializeContent() {
    if (const auto* row = eventRow(m_EventID))
        if (engine::Text* t = m_Text_Name.Get()) t->SetText(row->m_TEXT_NAME);
}

// Has to run at every opening, as the list of seen events can grow in between. Without a table row
// or game data the event counts as unseen. Button and text are set both ways, so a row greyed
// before becomes usable once its event is in the list.
void QJBattleUI_ReviewEvents_Content::StartUI() {
    const auto* row = eventRow(m_EventID);
    const QJGameData* gd = QJGameData::Instance;
    bool bSeen = false;
    if (row != nullptr && gd != nullptr) {
        const auto& seen = gd->ListEventFlag();
        bSeen = std::find(seen.begin(), seen.end(), row->m_ID) != seen.end();
    }
    if (ZBButton* b = m_Button.Get()) b->SetButtonEnableDisable(bSeen);
    if (engine::Text* t = m_Text_Name.Get()) t->SetAlpha(bSeen ? 1.0f : 0.5f);
}

QJBattleUI_ReviewEvents* QJBattleUI_ReviewEvents::Instance = nullptr;

QJBattleUI_ReviewEvents::~QJBattleUI_ReviewEvents() {
    // Leaves the pointer alone when another window has registered itself since.
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_ReviewEvents::Bind(engine::Binder<QJBattleUI_ReviewEvents>& b) {
    b.Field("m_Button_Close", &QJBattleUI_ReviewEvents::m_Button_Close);
    b.Field("m_Text_Title", &QJBattleUI_ReviewEvents::m_Text_Title);
    b.Method("OnButtonClick", &QJBattleUI_ReviewEvents::OnButtonClick);
}

// Collects all rows before the first call of f, so f can change the objects without disturbing the
// walk. The template is defined in this source file, so only code here can use it.
template <class F>
void QJBattleUI_ReviewEvents::forEachRow(F&& f) {
    std::vector<QJBattleUI_ReviewEvents_Content*> rows;
    collectRows(GetObject(), rows);
    for (QJBattleUI_ReviewEvents_Content* row : rows)
        f(*row);
}

void QJBattleUI_ReviewEvents::InitializeUI(QJBattleUIBase*) {
    // Instance is null until this call; the constructor does not set it.
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Title.Get());
    forEachRow([](QJBattleUI_ReviewEvents_Content& row) { row.InitializeContent(); });
}

void QJBattleUI_ReviewEvents::StartUI() {
    GetObject()->SetActive(true);
    // Registers the close button with the back button manager; EndUI takes it out again.
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
    forEachRow([](QJBattleUI_ReviewEvents_Content& row) { row.StartUI(); });
}

void QJBattleUI_ReviewEvents::EndUI() {
    // Tested before the window is deactivated below, since afterwards it would always fail and the
    // close button would stay registered. A call on a closed window removes nothing.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
}

void QJBattleUI_ReviewEvents::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        EndUI();
    } else if (name.starts_with("Button_Event_")) {
        // The name's prefix only marks the sender as an event button. The event id comes from the
        // row component, which must therefore sit on the clicked object itself.
        const auto* row = sender->GetComponent<QJBattleUI_ReviewEvents_Content>();
        // The shell refuses a replay outside the main battle mode.
        if (row != nullptr && QJGameMain::Instance != nullptr)
            QJGameMain::Instance->StartStandaloneEvent(row->m_EventID);
    }
}
