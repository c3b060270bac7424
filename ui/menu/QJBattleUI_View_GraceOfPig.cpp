/*
 * Builds the grace rows from the player's nodes, choosing a template by node type, and keeps their
 * visibility and order in step with progress. SetContents redraws the rows, while
 * sortGraceOfPigContents decides which pig-tail rows show and where they stand. Showing the view
 * runs both; the change notices run only the redraw, and ShowNewEnabledContents sorts again when a
 * node has opened up.
 */
#include "ui/menu/QJBattleUI_View_GraceOfPig.h"

#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleUI_GraceOfPigContent.h"
#include "ui/menu/QJBattleUI_GraceOfPigContent_TimeSlip.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_GraceOfPig);

using GopType = QJDataTable_GraceOfPig::eGraceOfPigType;

void QJBattleUI_View_GraceOfPig::Bind(engine::Binder<QJBattleUI_View_GraceOfPig>& b) {
    using C = QJBattleUI_View_GraceOfPig;
    b.template Base<QJBattleUI_View>();
    b.Field("m_GraceOfPigContent_TimeSlip", &C::m_GraceOfPigContent_TimeSlip);
    b.Field("m_GraceOfPigContent_Gem", &C::m_GraceOfPigContent_Gem);
    b.Field("m_GraceOfPigContent_PigTail", &C::m_GraceOfPigContent_PigTail);
    b.Field("m_ArrayIconSprite", &C::m_ArrayIconSprite);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Compares the name with the last part of each path: "icons/tail" matches "tail", and a path
// without a slash is compared whole. With no match the first picture is returned, and with no
// pictures a static empty one, so the reference is valid in every case. A reference into the array
// lasts only until the array changes.
const engine::PictureAsset& QJBattleUI_View_GraceOfPig::GetIconSprite(const std::string& strName) const {
    static const engine::PictureAsset none{};
    for (const engine::PictureAsset& p : m_ArrayIconSprite) {
        const size_t slash = p.path.find_last_of('/');
        if (std::string_view(p.path).substr(slash == std::string::npos ? 0 : slash + 1) == strName) return p;
    }
    return m_ArrayIconSprite.empty() ? none : m_ArrayIconSprite.front();
}

void QJBattleUI_View_GraceOfPig::initializeUI_View() {
    m_listGraceOfPigContent.clear();
    const QJGameData* gd = QJGameData::Instance;
    const uint32_t lastGroup = QJGameOnOff::Instance().LastSortGroup_GOP();
    if (gd != nullptr) {
        const auto& nodes = gd->ListGraceOfPig();
        for (size_t i = 0; i < nodes.size(); ++i) {
            QJGameData_GraceOfPig* node = nodes[i].get();
            const auto* row = node->GetTableData();
            if (row == nullptr) continue;
            // Every type other than GEM uses the pig-tail template.
            QJBattleUI_GraceOfPigContent* tpl = row->m_TYPE == GopType::GEM
                                                    ? m_GraceOfPigContent_Gem.Get()
                                                    : m_GraceOfPigContent_PigTail.Get();
            if (tpl == nullptr) continue;
            // Groups above the configured last one are left out, but 9999 and higher escape the
            // limit. With a last group of 5, groups 5 and 9999 get rows and group 6 does not.
            if (row->m_SORT_GROUP < 9999 && row->m_SORT_GROUP > lastGroup) continue;
            // The copy number follows the node's index, not the count of rows made, so skipped
            // nodes leave gaps: skipping the second of three gives copies 1 and 3.
            engine::Object* copy = QJMenuClone::CloneRow(tpl->GetObject(), static_cast<uint32_t>(i + 1));
            auto* content = copy->GetComponent<QJBattleUI_GraceOfPigContent>();
            m_listGraceOfPigContent.push_back(content);
            content->InitGraceOfPigContent(this, node);
        }
    }
    // Both templates are hidden only after the loop, as neither serves as a row itself.
    if (auto* t = m_GraceOfPigContent_Gem.Get()) t->GetObject()->SetActive(false);
    if (auto* t = m_GraceOfPigContent_PigTail.Get()) t->GetObject()->SetActive(false);
    if (auto* ts = m_GraceOfPigContent_TimeSlip.Get()) ts->InitTimeSlipContent(this);
}

void QJBattleUI_View_GraceOfPig::show_View() {
    SetContents();
    sortGraceOfPigContents();
}

void QJBattleUI_View_GraceOfPig::SetContents() {
    for (QJBattleUI_GraceOfPigContent* row : m_listGraceOfPigContent)
        row->SetContent();
    if (auto* ts = m_GraceOfPigContent_TimeSlip.Get()) ts->SetContent();
}

void QJBattleUI_View_GraceOfPig::SetLevelUpAmount(uint32_t uiAmount) {
    for (QJBattleUI_GraceOfPigContent* row : m_listGraceOfPigContent)
        row->SetLevelUpAmount(uiAmount);
}

// Changes the order of the objects on screen, not of m_listGraceOfPigContent. Rows of other types
// keep their state.
void QJBattleUI_View_GraceOfPig::sortGraceOfPigContents() {
    for (QJBattleUI_GraceOfPigContent* row : m_listGraceOfPigContent) {
        const QJGameData_GraceOfPig* node = row->GameData();
        const GopType type = node->GetTableData()->m_TYPE;
        if (type != GopType::PIGTAIL && type != GopType::PIGTAIL2) continue;
        if (node->IsEnabled()) {
            // This one node has to pass a second test before it is activated; being enabled is not
            // enough.
            if (node->GetTableData()->m_GRACEOFPIG_ID != "bodyattack2" || node->CanShowBodyAttack2())
                row->GetObject()->SetActive(true);
            // Moving finished rows to the end in list order keeps their relative order: with A, B,
            // C, D and A and C finished, the result is B, D, A, C. Running it again gives the same
            // result.
            if (node->IsLevelMax()) row->GetObject()->SetAsLastSibling();
        } else {
            row->GetObject()->SetActive(false);
        }
    }
}

// Meant to be called with the node that has just progressed; it looks for a row that names that
// node as a parent.
void QJBattleUI_View_GraceOfPig::ShowNewEnabledContents(const QJGameData_GraceOfPig* gdParent) {
    if (gdParent == nullptr || gdParent->GetTableData() == nullptr) return;
    const uint32_t parentId = gdParent->GetTableData()->m_ID;
    for (QJBattleUI_GraceOfPigContent* row : m_listGraceOfPigContent) {
        const QJGameData_GraceOfPig* child = row->GameData();
        if (!child->GetTableData()->HaveParentOf(parentId)) continue;
        if (child->IsEnabled()) {
            // Sorting comes before the notice, because it is what makes the newly enabled row
            // visible. One call shows at most one notice.
            sortGraceOfPigContents();
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("MENU_GraceOfPig"),
                                              ZBStringFormat::Format(QJMenuText::Get("newGraceOfPig"),
                                                                     child->GetTableData()->m_TEXT_NAME));
        }
        return;
    }
}

void QJBattleUI_View_GraceOfPig::OnButtonClick(engine::Object*) {
    // With the pig presents tab as owner the tab's own close button closes the menu.
}
