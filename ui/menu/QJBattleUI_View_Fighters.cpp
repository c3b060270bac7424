/*
 * Builds and drives the fighter list for both kinds, with m_kind supplying the records and the
 * automatic level-up state. Initialization clones the rows and ties each to a record; after that,
 * change notices fan out to the rows and, where it matters, to the open profile. The profile view
 * hides and restores this view's object itself, so it is opened and closed here only through its
 * own methods.
 */
#include "ui/menu/QJBattleUI_View_Fighters.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_FighterContent.h"
#include "ui/menu/QJBattleUI_FighterContent_All.h"
#include "ui/menu/QJBattleUI_View_FighterDesc.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_Defenders);
ENGINE_REGISTER_COMPONENT(QJBattleUI_View_Raiders);

// The two Bind functions below share these bindings. The row fields are left to them, because
// their bound names differ by kind although they land in the same members.
template <class T>
void QJBattleUI_View_Fighters::BindFields(engine::Binder<T>& b) {
    b.template Base<QJBattleUI_View>();
    b.Field("m_DescView", &T::m_DescView);
    b.Field("m_GO_BalloonInfo", &T::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &T::m_Button_BalloonClose);
    b.Field("m_Button_AutoLevelup", &T::m_Button_AutoLevelup);
    b.Field("m_Text_AutoLevelup", &T::m_Text_AutoLevelup);
    b.Method("OnButtonClick", &T::OnButtonClick);
}

void QJBattleUI_View_Defenders::Bind(engine::Binder<QJBattleUI_View_Defenders>& b) {
    BindFields(b);
    b.Field("m_DefenderContent_All", &QJBattleUI_View_Defenders::m_Content_All);
    b.Field("m_DefenderContent", &QJBattleUI_View_Defenders::m_Content);
}

void QJBattleUI_View_Raiders::Bind(engine::Binder<QJBattleUI_View_Raiders>& b) {
    BindFields(b);
    b.Field("m_RaiderContent_All", &QJBattleUI_View_Raiders::m_Content_All);
    b.Field("m_RaiderContent", &QJBattleUI_View_Raiders::m_Content);
}

// The profile is initialized with this view as owner, which it needs in order to find the kind and
// the list.
void QJBattleUI_View_Fighters::initializeUI_View() {
    if (QJBattleUI_View_FighterDesc* desc = m_DescView.Get()) desc->InitializeUI(this);
    m_listContent.clear();
    QJBattleUI_FighterContent* first = m_Content.Get();
    if (first != nullptr) {
        m_listContent.push_back(first);
        // The template is row 1, so four records give the template plus copies 2 to 4. Cloning
        // ends before any InitContent call, so the copies are taken from a row not yet tied to a
        // fighter.
        for (size_t i = 2; i <= m_kind.Count(); ++i)
            if (engine::Object* copy = QJMenuClone::CloneRow(first->GetObject(), static_cast<uint32_t>(i)))
                m_listContent.push_back(copy->GetComponent<QJBattleUI_FighterContent>());
    }
    if (QJBattleUI_FighterContent_All* all = m_Content_All.Get()) all->InitContent(this);
    // Row k shows record k; the double bound covers a failed clone or an empty record set.
    for (size_t k = 0; k < m_listContent.size() && k < m_kind.Count(); ++k)
        if (m_listContent[k] != nullptr) m_listContent[k]->InitContent(this, m_kind.Record(k));
    if (engine::Object* balloon = m_GO_BalloonInfo.Get()) balloon->SetActive(false);
}

// A showing profile needs EndUI_Desc, which also forgets its row and makes the list active again.
// One that is not showing gets plain EndUI, so that the list is not activated as a side effect.
void QJBattleUI_View_Fighters::closeDesc() {
    QJBattleUI_View_FighterDesc* desc = m_DescView.Get();
    if (desc == nullptr) return;
    if (desc->IsShowing())
        desc->EndUI_Desc();
    else
        desc->EndUI();
}

void QJBattleUI_View_Fighters::show_View() {
    SetContent();
    closeDesc();
    if (engine::Object* balloon = m_GO_BalloonInfo.Get()) balloon->SetActive(false);
    setButtonAutoLevelUp();
}

void QJBattleUI_View_Fighters::hide_View() {
    closeDesc();
    engine::Object* balloon = m_GO_BalloonInfo.Get();
    if (balloon != nullptr && balloon->ActiveSelf()) {
        balloon->SetActive(false);
        // Done only for an open balloon, so the back-button manager keeps no entry for a button
        // that is going out of sight.
        if (ZBButton* close = m_Button_BalloonClose.Get()) QJBackButtonManager::Remove(close);
    }
}

void QJBattleUI_View_Fighters::SetContent() {
    for (QJBattleUI_FighterContent* row : m_listContent)
        if (row != nullptr) row->SetContent();
    if (QJBattleUI_FighterContent_All* all = m_Content_All.Get()) all->SetContent();
}

// Gold changes ask the rows only for CheckGold instead of the full redraw done by SetContent.
void QJBattleUI_View_Fighters::OnGoldChanged() {
    for (QJBattleUI_FighterContent* row : m_listContent)
        if (row != nullptr) row->CheckGold();
    if (QJBattleUI_FighterContent_All* all = m_Content_All.Get()) all->CheckGold();
}

// An open profile shows the level and status too, so it is refreshed together with the list.
void QJBattleUI_View_Fighters::OnSkillStatChanged() {
    SetContent();
    QJBattleUI_View_FighterDesc* desc = m_DescView.Get();
    if (desc != nullptr && desc->IsShowing()) desc->SetDesc();
}

void QJBattleUI_View_Fighters::ShowLvUpEffect(QJGameData_Character* gd) {
    for (QJBattleUI_FighterContent* row : m_listContent)
        if (row != nullptr) row->ShowLvUpEffect(gd);
}

// Clicking the fighter already shown just refreshes the text. For another fighter the old profile
// is ended first, so StartUI_Desc begins from a closed state.
void QJBattleUI_View_Fighters::OnProfileButtonClick(QJBattleUI_FighterContent* row) {
    QJBattleUI_View_FighterDesc* desc = m_DescView.Get();
    if (desc == nullptr) return;
    if (desc->IsShowing()) {
        if (desc->GetContent() == row) return desc->SetDesc();
        desc->EndUI_Desc();
    }
    desc->StartUI_Desc(row);
}

void QJBattleUI_View_Fighters::setButtonAutoLevelUp() {
    const bool on = m_kind.IsAutoLevelup();
    showAutoLevelupToggle(m_Button_AutoLevelup.Get(), m_Text_AutoLevelup.Get(), on);
}

void QJBattleUI_View_Fighters::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        closeOwnerTab();
        return;
    }
    if (handleInfoBalloonClick(sender, m_GO_BalloonInfo.Get(), m_Button_BalloonClose.Get())) return;
    if (ZBButton* toggle = m_Button_AutoLevelup.Get(); toggle && sender == toggle->GetObject()) {
        // Absent game data counts as not allowed and leads to the notice, with the toggle left as
        // it was.
        const QJGameData* gd = QJGameData::Instance;
        if (gd != nullptr && gd->CanUseAutoLevelup()) {
            m_kind.ToggleAutoLevelup();
            // Follows the flip, since the button is drawn from the state kept in m_kind; the menu
            // is told last for the same reason.
            setButtonAutoLevelUp();
            if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetAutoLevelUpOnOff();
        } else {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("NoAutoLevelup_title"),
                                              QJMenuText::Get("NoAutoLevelup_msg"));
        }
    }
}
