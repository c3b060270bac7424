/*
 * Shows the player's statistics as a list of rows, where a row registers a callback with the
 * statistics data and receives its name and description through it. InitializeUI builds the rows
 * once by cloning a template and numbering them. Opening the window flushes the play time and
 * binds the rows; closing unbinds them, so hidden rows get no further updates. Row and data are
 * linked by the row's index, which therefore must not change between binding and unbinding.
 */
#include "ui/windows/QJBattleUI_Statistics.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Statistics.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_StatisticsContent);
ENGINE_REGISTER_COMPONENT(QJBattleUI_Statistics);

namespace {
QJGameData_Statistics* statistics() {
    // Null while there is no game data, so callers have to check the result.
    return QJGameData::Instance ? &QJGameData::Instance->Statistics() : nullptr;
}
}  // namespace

void QJBattleUI_StatisticsContent::Bind(engine::Binder<QJBattleUI_StatisticsContent>& b) {
    using C = QJBattleUI_StatisticsContent;
    b.Field("m_Text_Name", &C::m_Text_Name);
    b.Field("m_Text_Desc", &C::m_Text_Desc);
}

void QJBattleUI_StatisticsContent::StartContent() {
    QJGameData_Statistics* s = statistics();
    if (s == nullptr) return;
    // The callback is stored in the statistics data and may outlive this row. It captures a handle
    // rather than the bare pointer, and a text arriving after the row is gone is dropped.
    const engine::Handle<QJBattleUI_StatisticsContent> self(this);
    s->SetStatisticsDelegate(m_nStatisticsIdx, [self](const std::string& name, const std::string& desc) {
        if (QJBattleUI_StatisticsContent* p = self.Get()) p->setContent(name, desc);
    });
}

void QJBattleUI_StatisticsContent::EndContent() {
    if (QJGameData_Statistics* s = statistics()) s->SetStatisticsDelegate(m_nStatisticsIdx, nullptr);
}

void QJBattleUI_StatisticsContent::setContent(const std::string& strName, const std::string& strDesc) {
    if (engine::Text* t = m_Text_Name.Get()) t->SetText(strName);
    if (engine::Text* t = m_Text_Desc.Get()) t->SetText(strDesc);
}

QJBattleUI_Statistics* QJBattleUI_Statistics::Instance = nullptr;

QJBattleUI_Statistics::~QJBattleUI_Statistics() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Statistics::Bind(engine::Binder<QJBattleUI_Statistics>& b) {
    using C = QJBattleUI_Statistics;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_StatisticsContent", &C::m_StatisticsContent);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_Statistics::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Title.Get());
    // Set up once: the template is row 0, copies 02.. follow it (rows are never destroyed).
    if (!m_listStatisticsContent.empty()) return;
    QJBattleUI_StatisticsContent* row0 = m_StatisticsContent.Get();
    if (row0 == nullptr) return;
    row0->InitContent(0);
    m_listStatisticsContent.emplace_back(row0);
    // The count includes the template, so a count of 3 makes copies 2 and 3, which become rows 1
    // and 2.
    for (int32_t i = 2; i <= QJGameData_Statistics::GetStatisticsCount(); ++i) {
        engine::Object* copy = QJMenuClone::CloneRow(row0->GetObject(), static_cast<uint32_t>(i));
        QJBattleUI_StatisticsContent* row =
            copy ? copy->GetComponent<QJBattleUI_StatisticsContent>() : nullptr;
        if (row == nullptr) continue;
        // The index comes from the list size, not from i, which keeps indices free of gaps. If
        // copy 2 failed, copy 3 would take index 1.
        row->InitContent(static_cast<int32_t>(m_listStatisticsContent.size()));
        m_listStatisticsContent.emplace_back(row);
    }
}

void QJBattleUI_Statistics::StartUI() {
    // Both play-time lines include the seconds since the last flush.
    if (QJGameData_Statistics* s = statistics()) s->AddPlayTime();
    for (auto& h : m_listStatisticsContent)
        if (QJBattleUI_StatisticsContent* row = h.Get()) row->StartContent();
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_Statistics::EndUI() {
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    // Rows are unbound even if the window was already hidden; only the back-key entry depends on
    // the active flag.
    for (auto& h : m_listStatisticsContent)
        if (QJBattleUI_StatisticsContent* row = h.Get()) row->EndContent();
    GetObject()->SetActive(false);
}

void QJBattleUI_Statistics::OnButtonClick(engine::Object* sender) {
    if (sender != nullptr && sender->Name() == "Button_Close") EndUI();
}
