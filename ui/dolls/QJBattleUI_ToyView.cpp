/*
 * Runs the doll window: sets it up, opens and closes it, switches its four tabs and finds doll
 * pictures for the cells. InitializeUI has to come before StartUI because it prepares the panels.
 * StartUI then hands over to ChangeTab, which starts the chosen tab's panel, ends the others and
 * refreshes the shared grid. Cells read Instance and the current tab while they are drawn, so both
 * are set before a panel is touched. The close buttons of the window and of its help text are
 * registered with the back-button manager on opening and removed on closing.
 */
#include "ui/dolls/QJBattleUI_ToyView.h"

#include <algorithm>
#include <string>

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "framework/ZBStringFormat.h"
#include "tables/QJGameOnOff.h"
#include "ui/dolls/QJBattleUI_Inventory.h"
#include "ui/dolls/QJBattleUI_PetCollection.h"
#include "ui/dolls/QJBattleUI_ToyBalloon.h"
#include "ui/dolls/QJBattleUI_ToyCollection.h"
#include "ui/dolls/QJBattleUI_ToyEvolution.h"
#include "ui/dolls/QJBattleUI_ToyInventory.h"
#include "ui/dolls/QJDollsCommon.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_ToyView);

namespace {
constexpr engine::Vec2 kWindowSize{720.0f, 1280.0f};
}  // namespace

// A plain pointer that owns nothing. It is null until a window awakes or is initialised, and again
// once that window is destroyed, so readers test it first.
QJBattleUI_ToyView* QJBattleUI_ToyView::Instance = nullptr;

QJBattleUI_ToyView::~QJBattleUI_ToyView() {
    // Another window may have taken over Instance by now, so only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

// The names are plain strings that the compiler does not check against the members beside them, so
// a slip here can only show at run time.
void QJBattleUI_ToyView::Bind(engine::Binder<QJBattleUI_ToyView>& b) {
    using C = QJBattleUI_ToyView;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_Button_Equip", &C::m_Button_Equip);
    b.Field("m_Button_Evolve", &C::m_Button_Evolve);
    b.Field("m_Button_Collection", &C::m_Button_Collection);
    b.Field("m_Button_Pet", &C::m_Button_Pet);
    b.Field("m_GO_BalloonInfo", &C::m_GO_BalloonInfo);
    b.Field("m_Button_BalloonClose", &C::m_Button_BalloonClose);
    b.Field("m_Text_BalloonInfo", &C::m_Text_BalloonInfo);
    b.Field("m_Text_MenuEquip", &C::m_Text_MenuEquip);
    b.Field("m_Text_DescEquip", &C::m_Text_DescEquip);
    b.Field("m_Text_MenuEvolve", &C::m_Text_MenuEvolve);
    b.Field("m_Text_DescEvolve", &C::m_Text_DescEvolve);
    b.Field("m_Text_MenuCollection", &C::m_Text_MenuCollection);
    b.Field("m_Text_DescCollection", &C::m_Text_DescCollection);
    b.Field("m_Text_Pet", &C::m_Text_Pet);
    b.Field("m_Text_DescPet", &C::m_Text_DescPet);
    b.Field("m_GO_EquipMenu", &C::m_GO_EquipMenu);
    b.Field("m_ToyInventory", &C::m_ToyInventory);
    b.Field("m_GO_EvolveMenu", &C::m_GO_EvolveMenu);
    b.Field("m_ToyEvolution", &C::m_ToyEvolution);
    b.Field("m_GO_CollectionMenu", &C::m_GO_CollectionMenu);
    b.Field("m_ToyCollection", &C::m_ToyCollection);
    b.Field("m_CommonInventory", &C::m_CommonInventory);
    b.Field("m_GO_TabPet", &C::m_GO_TabPet);
    b.Field("m_GO_Pet", &C::m_GO_Pet);
    b.Field("m_PetCollection", &C::m_PetCollection);
    b.Field("m_Spr_BrightStar", &C::m_Spr_BrightStar);
    b.Field("m_Spr_DarkStar", &C::m_Spr_DarkStar);
    b.Field("m_aToySprites", &C::m_aToySprites);
    b.Field("m_GO_Window", &C::m_GO_Window);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// May run more than once. Each run takes over Instance, enters itself with the holder only if the
// holder's handle is still empty, and goes back to the equip tab. What follows the m_bSetUp test
// happens on the first run alone. The owner argument is not used.
void QJBattleUI_ToyView::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    // The window lies beside the shared-panel holder in the scene; the holder closes it with its
    // other windows.
    if (QJBattleParallelCommonUI* holder = QJBattleParallelCommonUI::Instance)
        if (holder->m_ToyViewUI.Get() == nullptr) holder->m_ToyViewUI = engine::Handle<QJBattleUIBase>(this);
    // Only the flag is cleared here; whether the object is active is left as it was.
    m_bShow = false;
    m_ToyViewTab = eToyViewTab::Tab_Equip;
    // Both the menu host and the shared-panel holder set the window up; the labels and the cloned
    // cells are made once.
    if (m_bSetUp) return;
    m_bSetUp = true;
    for (auto* h : {&m_Text_MenuEquip, &m_Text_DescEquip, &m_Text_MenuEvolve, &m_Text_DescEvolve,
                    &m_Text_MenuCollection, &m_Text_DescCollection, &m_Text_Pet, &m_Text_DescPet})
        QJMenuText::LocalizeLabel(h->Get());
    if (QJBattleUI_ToyInventory* p = m_ToyInventory.Get()) p->InitializeUI();
    if (QJBattleUI_ToyEvolution* p = m_ToyEvolution.Get()) p->InitializeUI();
    if (QJBattleUI_ToyCollection* p = m_ToyCollection.Get()) p->InitializeUI();
    if (QJBattleUI_Inventory* p = m_CommonInventory.Get()) p->InitInventory();
    QJDollsUI::SetActive(m_GO_BalloonInfo.Get(), false);
    if (engine::Text* t = m_Text_BalloonInfo.Get()) {
        t->SetText(ZBStringFormat::Format(
            "{0}{1}{2}{3}{4}{5}", QJMenuText::Get("HELP_VuzezuzoToy_1"),
            QJMenuText::Get("HELP_VuzezuzoToy_2"), QJMenuText::Get("HELP_VuzezuzoToy_3"),
            QJMenuText::Get("HELP_VuzezuzoToy_4"), QJMenuText::Get("HELP_VuzezuzoToy_5"),
            QJMenuText::Get("HELP_VuzezuzoToy_6")));
        t->SetLineSpacing(1.2f);
    }
    // With the pet switch off the panel is not initialised and its tab is hidden. ChangeTab tests
    // the same switch before it calls the panel, which keeps it from starting one that was not set
    // up.
    const bool bPet = QJGameOnOff::Instance().Pet();
    if (bPet)
        if (QJBattleUI_PetCollection* p = m_PetCollection.Get()) p->InitializeUI();
    QJDollsUI::SetActive(m_GO_TabPet.Get(), bPet);
}

// Runs on each opening, so a canvas size that changed while the window was closed is picked up.
// Without a frame or a canvas the scale stays as it was.
void QJBattleUI_ToyView::fitWindow() {
    engine::Object* window = m_GO_Window.Get();
    const engine::Canvas* canvas = GetObject()->GetComponentInParent<engine::Canvas>();
    if (window == nullptr || canvas == nullptr) return;
    const engine::Rect r = canvas->CanvasRect();
    // The 1.0 keeps the window from growing, and one factor for both axes keeps its proportions. A
    // 720 x 1000 canvas gives 1000 / 1280 = 0.78125; a 1080 x 1920 one would give 1.5 and stays at
    // 1.
    const float s = std::min({1.0f, r.w / kWindowSize.x, r.h / kWindowSize.y});
    window->GetTransform().localScale = {s, s, 1.0f};
}

void QJBattleUI_ToyView::StartUI() {
    m_bShow = true;
    GetObject()->SetActive(true);
    fitWindow();
    QJDollsUI::SetActive(m_GO_BalloonInfo.Get(), false);
    // EndUI leaves m_ToyViewTab alone, so the window reopens on the tab it was closed on. Going
    // through ChangeTab also restarts that tab's panel and redraws the grid.
    ChangeTab(m_ToyViewTab);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

void QJBattleUI_ToyView::EndUI() {
    // Tested before the object is switched off below, so that a further EndUI on a hidden window
    // leaves the close button's registration alone.
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    // The help text closes with the window; otherwise its close button would stay registered for
    // the back key after the window has gone.
    if (engine::Object* help = m_GO_BalloonInfo.Get(); help != nullptr && help->ActiveSelf()) {
        help->SetActive(false);
        if (ZBButton* b = m_Button_BalloonClose.Get()) QJBackButtonManager::Remove(b);
    }
    // The balloon belongs to the grid; it never outlives the window.
    if (QJBattleUI_Inventory* grid = m_CommonInventory.Get())
        if (QJBattleUI_ToyBalloon* balloon = grid->m_Balloon.Get()) balloon->HideBalloon();
    GetObject()->SetActive(false);
    m_bShow = false;
}

// Choosing the tab that is already open is not skipped: its panel is started again, which StartUI
// relies on when it reopens the window.
void QJBattleUI_ToyView::ChangeTab(eToyViewTab newTab) {
    m_ToyViewTab = newTab;
    const int tab = static_cast<int>(newTab);
    if (tab < 0 || tab > 3) return;
    ZBButton* buttons[] = {m_Button_Equip.Get(), m_Button_Evolve.Get(), m_Button_Collection.Get(),
                           m_Button_Pet.Get()};
    for (int i = 0; i < 4; ++i)
        if (buttons[i] != nullptr) buttons[i]->SetButtonNormalOn(i == tab);
    // Panels in column order, so the grid is redrawn last, after the tab's panel set its state.
    QJDollsUI::SetActive(m_GO_EquipMenu.Get(), tab == 0);
    // A panel whose tab is not chosen gets EndUI on each change, even if it was not open, so EndUI
    // must tolerate being repeated. The same holds for the panels below.
    if (QJBattleUI_ToyInventory* p = m_ToyInventory.Get()) tab == 0 ? p->StartUI() : p->EndUI();
    QJDollsUI::SetActive(m_GO_EvolveMenu.Get(), tab == 1);
    if (QJBattleUI_ToyEvolution* p = m_ToyEvolution.Get()) tab == 1 ? p->StartUI() : p->EndUI();
    QJDollsUI::SetActive(m_GO_CollectionMenu.Get(), tab == 2);
    if (QJBattleUI_ToyCollection* p = m_ToyCollection.Get()) tab == 2 ? p->StartUI() : p->EndUI();
    QJDollsUI::SetActive(m_GO_Pet.Get(), tab == 3);
    if (QJBattleUI_PetCollection* p = m_PetCollection.Get(); p != nullptr && QJGameOnOff::Instance().Pet())
        tab == 3 ? p->StartUI() : p->EndUI();
    // Tabs 0 and 1 share the grid, and filling it again lets its cells take on the new tab's
    // marks. On tabs 2 and 3 the grid is switched off and its balloon is closed with it.
    if (QJBattleUI_Inventory* grid = m_CommonInventory.Get()) {
        QJDollsUI::SetActive(grid->GetObject(), tab <= 1);
        if (tab <= 1)
            grid->SetContent();
        else if (QJBattleUI_ToyBalloon* balloon = grid->m_Balloon.Get())
            balloon->HideBalloon();
    }
}

// Buttons are told apart by their object's name, so a renamed button object falls through without
// an error. The help text's close button is the exception: it is matched by object, and its name
// does not matter.
void QJBattleUI_ToyView::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Close") {
        EndUI();
    } else if (name == "Button_EquipMode") {
        ChangeTab(eToyViewTab::Tab_Equip);
    } else if (name == "Button_EvolveMode") {
        ChangeTab(eToyViewTab::Tab_Evolve);
    } else if (name == "Button_CollectionMode") {
        ChangeTab(eToyViewTab::Tab_Collection);
    } else if (name == "Button_PetMode") {
        ChangeTab(eToyViewTab::Tab_Pet);
    } else if (name == "Button_Help") {
        QJDollsUI::SetActive(m_GO_BalloonInfo.Get(), true);
        if (ZBButton* b = m_Button_BalloonClose.Get()) QJBackButtonManager::Instance().AddBackButton(b);
    } else if (ZBButton* b = m_Button_BalloonClose.Get(); b != nullptr && sender == b->GetObject()) {
        QJDollsUI::SetActive(m_GO_BalloonInfo.Get(), false);
        QJBackButtonManager::Remove(b);
    }
}

// Searches the list from the front on each call. The result refers into m_aToySprites, so callers
// must not hold it across a change to that list.
const engine::PictureAsset& QJBattleUI_ToyView::FindToySpriteByName(std::string_view name) const {
    for (const engine::PictureAsset& p : m_aToySprites) {
        // Only the part after the last slash counts. For "dolls/toys_0012_03" slash is 5 and
        // substr(6) gives "toys_0012_03"; a path without a slash is compared whole. The match is
        // exact, so a path ending in a file extension would not be found.
        const size_t slash = p.path.rfind('/');
        if (std::string_view(p.path).substr(slash == std::string::npos ? 0 : slash + 1) == name) return p;
    }
    engine::Log::Error("FindToySprite error (sprite not found) : " + std::string(name));
    // An empty list has no first picture to refer to, so a static default asset takes its place
    // and the reference stays valid.
    static const engine::PictureAsset none;
    return m_aToySprites.empty() ? none : m_aToySprites.front();
}
