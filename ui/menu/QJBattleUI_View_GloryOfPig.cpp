/*
 * Clones one row per table entry at initialization and afterwards only asks those rows to redraw.
 * The template is never a live row here: it is hidden once the copies exist.
 */
#include "ui/menu/QJBattleUI_View_GloryOfPig.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleUI_GloryOfPigContent.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuIcons.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_GloryOfPig);

void QJBattleUI_View_GloryOfPig::Bind(engine::Binder<QJBattleUI_View_GloryOfPig>& b) {
    using C = QJBattleUI_View_GloryOfPig;
    b.template Base<QJBattleUI_View>();
    b.Field("m_ArrayIconSprite", &C::m_ArrayIconSprite);
    b.Field("m_GloryOfPigContent", &C::m_GloryOfPigContent);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

const engine::PictureAsset& QJBattleUI_View_GloryOfPig::GetIconSprite(const std::string& strName) const {
    return QJMenuIcons::Find(m_ArrayIconSprite, strName);
}

// Without a template or a table the list stays empty, and later redraws simply have nothing to
// visit.
void QJBattleUI_View_GloryOfPig::initializeUI_View() {
    m_listGloryOfPigContent.clear();
    QJBattleUI_GloryOfPigContent* tpl = m_GloryOfPigContent.Get();
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const QJDataTable_GloryOfPig* table = tm != nullptr ? tm->GloryOfPigTable() : nullptr;
    if (tpl == nullptr || table == nullptr) return;
    const auto& rows = table->ListGloryOfPigTableData();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Copies are numbered from 1, so table index 0 becomes copy 1.
        engine::Object* copy = QJMenuClone::CloneRow(tpl->GetObject(), static_cast<uint32_t>(i + 1));
        m_listGloryOfPigContent.push_back(copy->GetComponent<QJBattleUI_GloryOfPigContent>());
    }
    tpl->GetObject()->SetActive(false);
    // Both loops follow the table's order, so row k belongs to table entry k. Each row receives a
    // raw pointer into the table, which therefore has to outlive the view.
    for (size_t k = 0; k < m_listGloryOfPigContent.size(); ++k)
        m_listGloryOfPigContent[k]->InitGloryOfPigContent(this, rows[k].get());
}

void QJBattleUI_View_GloryOfPig::SetContent_GloryOfPig() {
    for (QJBattleUI_GloryOfPigContent* row : m_listGloryOfPigContent)
        row->SetContent();
}

void QJBattleUI_View_GloryOfPig::OnButtonClick(engine::Object*) {
    // With the pig presents tab as owner the tab's own close button closes the menu.
}
