/*
 * Runs a fighter's profile on top of an owning fighters view. StartUI_Desc stores the clicked list
 * row in m_content, hides the owner's list and fills the page; EndUI_Desc undoes this in reverse.
 * The refresh methods read the character through m_content again on each call, so they do nothing
 * while no profile is open. InitializeUI has to run with the fighters view as owner before that,
 * because the number of costume rows and the previous and next walk both come from it.
 */
#include "ui/menu/QJBattleUI_View_FighterDesc.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_Character.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_CostumeContent.h"
#include "ui/menu/QJBattleUI_DescViewStatus_Parallel.h"
#include "ui/menu/QJBattleUI_DescViewStatus_Story.h"
#include "ui/menu/QJBattleUI_FighterContent.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_DefendersDesc);
ENGINE_REGISTER_COMPONENT(QJBattleUI_View_RaidersDesc);

void QJBattleUI_View_FighterDesc::Bind(engine::Binder<QJBattleUI_View_FighterDesc>& b) {
    using C = QJBattleUI_View_FighterDesc;
    b.template Base<QJBattleUI_View>();
    b.Field("m_Text_MenuTitle", &C::m_Text_MenuTitle);
    b.Field("m_Text_Title", &C::m_Text_Title);
    b.Field("m_Image_Model", &C::m_Image_Model);
    b.Field("m_BUTTON_StoryParallelChange", &C::m_BUTTON_StoryParallelChange);
    b.Field("m_StatusStory", &C::m_StatusStory);
    b.Field("m_StatusParallel", &C::m_StatusParallel);
    b.Field("m_CostumeContent", &C::m_CostumeContent);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Null when the owner is unset or is not a fighters view, so callers test the result before using
// it.
QJBattleUI_View_Fighters* QJBattleUI_View_FighterDesc::owner() const {
    return dynamic_cast<QJBattleUI_View_Fighters*>(m_Owner);
}

void QJBattleUI_View_FighterDesc::initializeUI_View() {
    size_t rows = 0;
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    // The rows are built once and shared by the fighters of this kind, so the count is the longest
    // costume list among them. With lists of 3 and 5 costumes, five rows exist, and the fighter
    // with three uses the first three.
    if (tables != nullptr && tables->CostumeTable() != nullptr && owner() != nullptr)
        for (const auto& [charId, list] : tables->CostumeTable()->DictCostumeTableDataByCharID())
            if (owner()->Kind().IsKindID(charId)) rows = std::max(rows, list.size());
    m_listCostumeContent.clear();
    // The template itself serves as row 1, so copying starts at 2; a count of 0 or 1 makes no
    // copies.
    if (QJBattleUI_CostumeContent* first = m_CostumeContent.Get()) {
        m_listCostumeContent.push_back(first);
        for (size_t i = 2; i <= rows; ++i)
            if (engine::Object* copy = QJMenuClone::CloneRow(first->GetObject(), static_cast<uint32_t>(i)))
                m_listCostumeContent.push_back(copy->GetComponent<QJBattleUI_CostumeContent>());
    }
    QJMenuText::LocalizeLabel(m_Text_MenuTitle.Get());
    if (QJBattleUI_DescViewStatus_Story* story = m_StatusStory.Get()) {
        story->Initialize();
        story->ShowUI();
    }
    if (QJBattleUI_DescViewStatus_Parallel* side = m_StatusParallel.Get()) {
        side->Initialize();
        side->HideUI();
    }
}

// Needs a row whose game data is set; with a null row the page opens but keeps its former
// contents.
void QJBattleUI_View_FighterDesc::StartUI_Desc(QJBattleUI_FighterContent* row) {
    if (QJBattleUI_View_Fighters* o = owner()) o->GetObject()->SetActive(false);
    m_content = row;
    // The profile sits beside the list, not under it, so hiding the list keeps the profile shown.
    StartUI();
    SetAllUI();
}

// Clears m_content, so anything that still needs the current row has to read it before this call.
void QJBattleUI_View_FighterDesc::EndUI_Desc() {
    m_content = nullptr;
    EndUI();
    if (QJBattleUI_View_Fighters* o = owner()) o->GetObject()->SetActive(true);
}

void QJBattleUI_View_FighterDesc::SetAllUI() {
    QJGameData_Character* gd = m_content ? m_content->GetGameData() : nullptr;
    if (gd == nullptr) return;
    if (engine::Image* img = m_Image_Model.Get())
        if (const QJBattleMenuUI* menu = QJBattleMenuUI::Instance)
            img->SetSprite(menu->FindFaceSprite(gd->GetFaceID(), gd->GetCurrentCostumeSlotID()));
    SetDesc();
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    const QJDataTable_Costume* costumes = tables ? tables->CostumeTable() : nullptr;
    if (costumes == nullptr) return;
    const auto& list = costumes->GetCostumeTableDataByCharID(gd->GetID());
    for (size_t i = 0; i < m_listCostumeContent.size(); ++i) {
        QJBattleUI_CostumeContent* row = m_listCostumeContent[i];
        if (row == nullptr) continue;
        // Rows beyond this fighter's costume count are hidden rather than destroyed, since the
        // next fighter may need them.
        row->GetObject()->SetActive(i < list.size());
        if (i < list.size()) row->InitCostumeContent(this, gd, list[i].get());
    }
}

// Refreshes the title and status panels only, which makes it the lighter choice when the portrait
// and costume rows have not changed.
void QJBattleUI_View_FighterDesc::SetDesc() {
    QJGameData_Character* gd = m_content ? m_content->GetGameData() : nullptr;
    if (gd == nullptr) return;
    if (engine::Text* t = m_Text_Title.Get())
        t->SetText(
            ZBStringFormat::Format("{0}  <color=#EAF200FF>Lv.{1}</color>  <color=#2CB713FF>{2}</color>",
                                   gd->GetCharacterName(), gd->GetLevel(), std::string()));
    // Both panels are filled, whichever of them shows.
    if (QJBattleUI_DescViewStatus_Story* story = m_StatusStory.Get()) story->SetDesc(gd);
    if (QJBattleUI_DescViewStatus_Parallel* side = m_StatusParallel.Get()) side->SetDesc(gd);
}

// Redraws the owner's list as well, so its rows are up to date when the profile closes.
void QJBattleUI_View_FighterDesc::ResetAllUI() {
    SetAllUI();
    if (QJBattleUI_View_Fighters* o = owner()) o->SetContent();
}

void QJBattleUI_View_FighterDesc::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") return EndUI_Desc();
    // The switch button is matched by object, while the other buttons are matched by name.
    if (m_BUTTON_StoryParallelChange.Alive() && sender == m_BUTTON_StoryParallelChange->GetObject()) {
        QJBattleUI_DescViewStatus_Story* story = m_StatusStory.Get();
        QJBattleUI_DescViewStatus_Parallel* side = m_StatusParallel.Get();
        if (!QJGameOnOff::Instance().ParallelVuzezUzo() || story == nullptr || side == nullptr) return;
        // Read once before either panel changes, because the first call below alters what
        // IsShowing would report.
        const bool toSide = story->IsShowing();
        toSide ? story->HideUI() : story->ShowUI();
        toSide ? side->ShowUI() : side->HideUI();
        return;
    }
    QJBattleUI_View_Fighters* o = owner();
    if (o == nullptr || (name != "Button_Prev" && name != "Button_Next")) return;
    const auto& rows = o->ListContent();
    if (rows.empty()) return;
    auto it = std::find(rows.begin(), rows.end(), m_content);
    // A row that is not in the list counts as position 0, so Next then leads to position 1.
    const long p = it == rows.end() ? 0 : static_cast<long>(it - rows.begin());
    const long n = static_cast<long>(rows.size());
    // Both ends wrap: with five rows, Previous from 0 gives 4 and Next from 4 gives 0. A single
    // row leads back to itself.
    const long next = name == "Button_Prev" ? (p - 1 < 0 ? n - 1 : p - 1) : (p + 1 >= n ? 0 : p + 1);
    // The target index is worked out above because this call clears m_content, on which the search
    // depends.
    EndUI_Desc();
    StartUI_Desc(rows[static_cast<size_t>(next)]);
}
