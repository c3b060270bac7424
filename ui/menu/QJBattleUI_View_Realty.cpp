/*
 * Builds ten plot rows from one template and keeps them, the level-all row, the broker view and
 * the balloon in step with the game data. Rows are made once at initialisation, filled on show and
 * on every season change through SetContent_Stage, and reset on hide. The season comes from a
 * single helper, so all rows describe the same page. Button clicks arrive in OnButtonClick and
 * gold changes are handed on to the rows.
 */
#include "ui/menu/QJBattleUI_View_Realty.h"

#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Realty.h"
#include "ui/menu/QJBattleUI_BuildingDesc.h"
#include "ui/menu/QJBattleUI_RealtyContent.h"
#include "ui/menu/QJBattleUI_RealtyContent_All.h"
#include "ui/menu/QJBattleUI_View_RealtyBroker.h"
#include "ui/menu/QJMenuClone.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_Realty);

void QJBattleUI_View_Realty::Bind(engine::Binder<QJBattleUI_View_Realty>& b) {
    using C = QJBattleUI_View_Realty;
    b.template Base<QJBattleUI_View>();
    b.Field("m_RealtyContent_All", &C::m_RealtyContent_All);
    b.Field("m_RealtyContent", &C::m_RealtyContent);
    b.Field("m_GO_BalloonInfo", &C::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &C::m_Button_BalloonClose);
    b.Field("m_Button_AutoLevelup", &C::m_Button_AutoLevelup);
    b.Field("m_Text_AutoLevelup", &C::m_Text_AutoLevelup);
    b.Field("m_View_Broker", &C::m_View_Broker);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The list is emptied first, so a second run does not leave pointers to earlier rows in it.
void QJBattleUI_View_Realty::initializeUI_View() {
    m_listRealtyContent.clear();
    QJBattleUI_RealtyContent* tpl = m_RealtyContent.Get();
    if (tpl != nullptr) {
        // Copies are numbered 1 to 10. A copy that could not be made is left out, while one
        // without the row component goes in as null, which is why each loop over the list tests
        // its entries.
        for (uint32_t i = 1; i <= 10; ++i)
            if (engine::Object* copy = QJMenuClone::CloneRow(tpl->GetObject(), i))
                m_listRealtyContent.push_back(copy->GetComponent<QJBattleUI_RealtyContent>());
        // The template is only a pattern and must not show as an eleventh row; it is hidden after
        // the last copy has been taken from it.
        tpl->GetObject()->SetActive(false);
    }
    if (QJBattleUI_RealtyContent_All* all = m_RealtyContent_All.Get()) all->InitRealtyContent(this);
    // The broker view gets this view as its owner and starts out closed. Plain EndUI is used
    // because EndUI_Broker would also clear the figure and switch this view's object on.
    if (QJBattleUI_View_RealtyBroker* broker = m_View_Broker.Get()) {
        broker->InitializeUI(this);
        broker->EndUI();
    }
    // A row's number is its list position plus one: index 0 gets 1, index 9 gets 10.
    for (size_t k = 0; k < m_listRealtyContent.size(); ++k)
        if (m_listRealtyContent[k])
            m_listRealtyContent[k]->InitRealtyContent(this, static_cast<uint32_t>(k + 1));
    if (engine::Object* balloon = m_GO_BalloonInfo.Get()) balloon->SetActive(false);
}

namespace {

// The season of the page the building strip shows once it shows pages, else the run's current one.
uint32_t shownSeason() {
    // The strip may be turned to another page than the run's season: with page 2 shown during
    // season 3 this gives 2. Before the strip is initialised the game data answers, and without
    // game data the season is 1.
    if (const QJBattleUI_Battle_Realty* r = QJBattleUI_Battle_Realty::Instance;
        r != nullptr && r->IsInitialized())
        return static_cast<uint32_t>(r->GetCurrentSeason());
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? gd->GetCurrentSeasonID() : 1;
}

}  // namespace

// The season is read once, ahead of the loop, so the plot rows and the level-all row get the same
// value.
void QJBattleUI_View_Realty::SetContent_Stage() {
    const uint32_t season = shownSeason();
    for (QJBattleUI_RealtyContent* row : m_listRealtyContent)
        if (row) row->SetContent(season);
    if (QJBattleUI_RealtyContent_All* all = m_RealtyContent_All.Get()) all->SetContent(season);
}

void QJBattleUI_View_Realty::show_View() {
    SetContent_Stage();
    if (engine::Object* balloon = m_GO_BalloonInfo.Get()) balloon->SetActive(false);
    setButtonAutoLevelUp();
}

void QJBattleUI_View_Realty::hide_View() {
    // Closing the tab closes the broker view too (the tab is shown again by whoever opens it).
    if (QJBattleUI_View_RealtyBroker* broker = m_View_Broker.Get(); broker && broker->IsShowing())
        broker->EndUI();
    for (QJBattleUI_RealtyContent* row : m_listRealtyContent)
        if (row) row->ResetContent();
    if (QJBattleUI_RealtyContent_All* all = m_RealtyContent_All.Get()) all->ResetContent();
    engine::Object* balloon = m_GO_BalloonInfo.Get();
    // The close button leaves the back-button manager only together with an open balloon, so a
    // closed balloon has no entry there to remove.
    if (balloon != nullptr && balloon->ActiveSelf()) {
        balloon->SetActive(false);
        if (ZBButton* close = m_Button_BalloonClose.Get()) QJBackButtonManager::Remove(close);
    }
}

// Orb changes end up here too, which is why the level-all row checks its orbs in this method.
void QJBattleUI_View_Realty::OnGoldChanged() {
    for (QJBattleUI_RealtyContent* row : m_listRealtyContent)
        if (row) row->OnGoldChanged();
    if (QJBattleUI_RealtyContent_All* all = m_RealtyContent_All.Get()) all->CheckOrb();
}

// No row is looked up here: each row receives the plot and has to decide for itself whether it is
// meant.
void QJBattleUI_View_Realty::ShowLvUpEffect(const QJGameData_Realty_Stage* gd) {
    for (QJBattleUI_RealtyContent* row : m_listRealtyContent)
        if (row) row->ShowLvUpEffect(gd);
}

void QJBattleUI_View_Realty::OnProfileClick(QJBattleUI_RealtyContent* row) {
    const QJGameData_Realty_Stage* plot = row ? row->Plot() : nullptr;
    QJBattleUI_BuildingDesc* desc = QJBattleUI_BuildingDesc::Instance;
    // Statues, plots with a maximum level of 0 and rows without a plot open no description. Of the
    // rest, level 0 gets the "ready" text and level 1 or more the "real" one.
    if (plot == nullptr || desc == nullptr || plot->GetBuildingMaxLevel() == 0 || plot->IsStatue()) return;
    if (plot->GetBuildingLevel() > 0)
        desc->ShowRealBuildingDesc(plot, row->Stage());
    else
        desc->ShowReadyBuildingDesc(plot, row->Stage());
}

// The toggle's look is read from the game data each time, not remembered here; without game data
// it shows as off.
void QJBattleUI_View_Realty::setButtonAutoLevelUp() {
    const QJGameData* gd = QJGameData::Instance;
    const bool on = gd && gd->IsAutoLevelup_realty();
    showAutoLevelupToggle(m_Button_AutoLevelup.Get(), m_Text_AutoLevelup.Get(), on);
}

void QJBattleUI_View_Realty::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        closeOwnerTab();
        return;
    }
    if (handleInfoBalloonClick(sender, m_GO_BalloonInfo.Get(), m_Button_BalloonClose.Get())) return;
    if (name == "Button_Broker") {
        if (QJBattleUI_View_RealtyBroker* broker = m_View_Broker.Get()) broker->StartUI_Broker();
        return;
    }
    // The toggle is recognised by its object, not by its name as the buttons above are.
    if (ZBButton* toggle = m_Button_AutoLevelup.Get(); toggle && sender == toggle->GetObject()) {
        QJGameData* gd = QJGameData::Instance;
        if (gd != nullptr && gd->CanUseAutoLevelup()) {
            // The flag has to flip before the two refreshes, since neither is given the new value
            // as an argument.
            gd->ToggleAutoLevelup_realty();
            setButtonAutoLevelUp();
            if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->SetAutoLevelUpOnOff();
        } else {
            if (QJCommonUI* common = QJCommonUI::Instance)
                common->ShowMessageBox_Notify(QJMenuText::Get("NoAutoLevelup_title"),
                                              QJMenuText::Get("NoAutoLevelup_msg"));
        }
    }
}
