/*
 * Hosts three sub-views behind tab buttons and keeps at most one of them open. m_presentOfPigTab
 * is the shared state: ChangeTab sets it, openView turns it into a view, and it survives hiding,
 * so the tab comes back where the player left it. Change notices are passed on to all the
 * sub-views, which redraw on those they override.
 */
#include "ui/menu/QJBattleUI_View_PresentOfPig.h"

#include "app/QJBackButtonManager.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_View_PresentOfPig);

void QJBattleUI_View_PresentOfPig::Bind(engine::Binder<QJBattleUI_View_PresentOfPig>& b) {
    using C = QJBattleUI_View_PresentOfPig;
    b.template Base<QJBattleUI_View>();
    b.Field("m_Button_GraceOfPig", &C::m_Button_GraceOfPig);
    b.Field("m_Button_BlessOfPig", &C::m_Button_BlessOfPig);
    b.Field("m_Button_GloryOfPig", &C::m_Button_GloryOfPig);
    b.Field("m_GO_GraceOfPigDesc", &C::m_GO_GraceOfPigDesc);
    b.Field("m_GO_BlessOfPigDesc", &C::m_GO_BlessOfPigDesc);
    b.Field("m_GO_GloryOfPigDesc", &C::m_GO_GloryOfPigDesc);
    b.Field("m_View_GraceOfPig", &C::m_View_GraceOfPig);
    b.Field("m_View_BlessOfPig", &C::m_View_BlessOfPig);
    b.Field("m_View_GloryOfPig", &C::m_View_GloryOfPig);
    b.Field("m_GO_BalloonInfo", &C::m_GO_BalloonInfo);
    b.Field("m_Text_BalloonInfo", &C::m_Text_BalloonInfo);
    b.Field("m_Button_BalloonClose", &C::m_Button_BalloonClose);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

void QJBattleUI_View_PresentOfPig::initializeUI_View() {
    // The three handles share one type, so a single loop can treat the sub-views alike and skip
    // unset ones.
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) {
            view->InitializeUI(this);
            // Each sub-view starts closed; ChangeTab opens the wanted one when this view is shown.
            view->EndUI();
        }
    const QJGameOnOff& onoff = QJGameOnOff::Instance();
    // The bless and glory buttons need both their feature switch and a live view. The grace button
    // has no such condition, since grace is the fallback tab.
    if (ZBButton* b = m_Button_BlessOfPig.Get())
        b->GetObject()->SetActive(onoff.BlessOfPig() && m_View_BlessOfPig.Alive());
    if (ZBButton* b = m_Button_GloryOfPig.Get())
        b->GetObject()->SetActive(onoff.GloryOfPig() && m_View_GloryOfPig.Alive());
    if (engine::Object* o = m_GO_BalloonInfo.Get()) o->SetActive(false);
}

// Null when the current tab's handle is unset, which show_View uses to detect a tab it cannot
// reopen.
QJBattleUI_View* QJBattleUI_View_PresentOfPig::openView() const {
    switch (m_presentOfPigTab) {
        case ePresentOfPigTab::Tab_Grace:
            return m_View_GraceOfPig.Get();
        case ePresentOfPigTab::Tab_Bless:
            return m_View_BlessOfPig.Get();
        case ePresentOfPigTab::Tab_Glory:
            return m_View_GloryOfPig.Get();
    }
    return nullptr;
}

void QJBattleUI_View_PresentOfPig::ChangeTab(ePresentOfPigTab tab) {
    // Set before anything else, because the openView calls below read it.
    m_presentOfPigTab = tab;
    const std::pair<ePresentOfPigTab, std::pair<engine::Handle<ZBButton>*, engine::Handle<engine::Object>*>>
        rows[] = {{ePresentOfPigTab::Tab_Grace, {&m_Button_GraceOfPig, &m_GO_GraceOfPigDesc}},
                  {ePresentOfPigTab::Tab_Bless, {&m_Button_BlessOfPig, &m_GO_BlessOfPigDesc}},
                  {ePresentOfPigTab::Tab_Glory, {&m_Button_GloryOfPig, &m_GO_GloryOfPigDesc}}};
    for (const auto& [t, pair] : rows) {
        if (ZBButton* b = pair.first->Get()) b->SetButtonNormalOn(t == tab);
        if (engine::Object* o = pair.second->Get()) o->SetActive(t == tab);
    }
    // The other sub-views are closed before the chosen one starts. Choosing the current tab again
    // closes nothing of its own and just calls StartUI once more.
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get(); view && view != openView()) view->EndUI();
    if (QJBattleUI_View* view = openView()) view->StartUI();
}

void QJBattleUI_View_PresentOfPig::show_View() {
    if (engine::Object* o = m_GO_BalloonInfo.Get()) o->SetActive(false);
    // Reopens the last tab if its view exists. A player who left on bless returns to bless, while
    // a missing bless view leads to grace.
    ChangeTab(openView() ? m_presentOfPigTab : ePresentOfPigTab::Tab_Grace);
}

// Ends all three sub-views but leaves the stored tab alone, so the next show can return to it.
void QJBattleUI_View_PresentOfPig::hide_View() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->EndUI();
    engine::Object* balloon = m_GO_BalloonInfo.Get();
    if (balloon != nullptr && balloon->ActiveSelf()) {
        balloon->SetActive(false);
        // An open balloon's close button leaves the back-button manager along with it; a balloon
        // already hidden needs no removal.
        if (ZBButton* close = m_Button_BalloonClose.Get()) QJBackButtonManager::Remove(close);
    }
}

// Every sub-view hears every change, shown or not, so a hidden list is current when it opens.
void QJBattleUI_View_PresentOfPig::OnPigTailChanged() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->OnPigTailChanged();
}
// The grace and glory lists redraw on gem changes.
void QJBattleUI_View_PresentOfPig::OnGemChanged() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->OnGemChanged();
}
// The bless and glory lists redraw on pig-nose changes.
void QJBattleUI_View_PresentOfPig::OnPignoseChanged() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->OnPignoseChanged();
}
// All three lists override this one, so each redraws its rows.
void QJBattleUI_View_PresentOfPig::OnStageDistChanged() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->OnStageDistChanged();
}
// Of the three lists, only bless overrides this notice.
void QJBattleUI_View_PresentOfPig::OnInvaderLevelChanged() {
    for (auto* v : {&m_View_GraceOfPig, &m_View_BlessOfPig, &m_View_GloryOfPig})
        if (QJBattleUI_View* view = v->Get()) view->OnInvaderLevelChanged();
}

void QJBattleUI_View_PresentOfPig::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        closeOwnerTab();
    } else if (name == "Button_GraceOfPig") {
        ChangeTab(ePresentOfPigTab::Tab_Grace);
    } else if (name == "Button_BlessOfPig" && m_View_BlessOfPig.Alive()) {
        ChangeTab(ePresentOfPigTab::Tab_Bless);
    } else if (name == "Button_GloryOfPig" && m_View_GloryOfPig.Alive()) {
        ChangeTab(ePresentOfPigTab::Tab_Glory);
    } else {
        handleInfoBalloonClick(sender, m_GO_BalloonInfo.Get(), m_Button_BalloonClose.Get());
    }
}
