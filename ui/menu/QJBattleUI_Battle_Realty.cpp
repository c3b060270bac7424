/*
 * Keeps a list of season pages cloned from templates and follows both the player's current season
 * and the page in view. InitializeUI hides the templates and adds the page for season 1; StartUI,
 * which does nothing before that, brings the list to the current season, sets the pages up and
 * works out their visibility. Later, OnCurrentStageChanged adds pages for new seasons and onTick
 * refreshes visibility when the list turns. Index i of the list stands for season i + 1, and the
 * lookups rely on that order.
 */
#include "ui/menu/QJBattleUI_Battle_Realty.h"

#include <cstdio>

#include "battle/QJObjectPool.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Season.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Stage.h"
#include "ui/menu/QJMenuOverlayEnv.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Battle_Realty);

QJBattleUI_Battle_Realty* QJBattleUI_Battle_Realty::Instance = nullptr;

namespace {
// Counts from 1 and falls back to 1 without game data, which matches the single page InitializeUI
// adds.
int currentSeason() {
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? static_cast<int>(gd->GetCurrentSeasonID()) : 1;
}
}  // namespace

void QJBattleUI_Battle_Realty::Bind(engine::Binder<QJBattleUI_Battle_Realty>& b) {
    using C = QJBattleUI_Battle_Realty;
    BindBase(b);
    b.Field("m_ScrollRect", &C::m_ScrollRect);
    b.Field("m_Button_PrevSeason", &C::m_Button_PrevSeason);
    b.Field("m_Button_NextSeason", &C::m_Button_NextSeason);
    b.Field("m_GO_SeasonParent", &C::m_GO_SeasonParent);
    b.Field("m_RealtySeason", &C::m_RealtySeason);
    b.Field("m_AudioClip_CollectCoins", &C::m_AudioClip_CollectCoins);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// The first one awake keeps the slot. OnDestroy clears it just for its holder, so destroying a
// second one leaves Instance as it was.
void QJBattleUI_Battle_Realty::Awake() {
    if (Instance == nullptr) Instance = this;
}

void QJBattleUI_Battle_Realty::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_Battle_Realty::InitializeUI() {
    QJBattleUI_Battle::InitializeUI();
    engine::ScrollView* scroll = m_ScrollRect.Get();
    m_pageList = scroll ? scroll->GetObject()->GetComponent<engine::PageList>() : nullptr;
    if (m_pageList) m_pageList->onPageChanged = [this](int page) { SetMapName(page); };
    // The templates stay hidden as sources for the clones; appendSeason switches its copy on.
    for (auto& h : m_RealtySeason)
        if (QJBattleUI_Battle_Realty_Season* s = h.Get()) s->GetObject()->SetActive(false);
    m_listRealtySeason.clear();
    m_bInitialized = true;
    appendSeason(1);
}

// A clone of the season's page template, shown at the end of the list.
void QJBattleUI_Battle_Realty::appendSeason(uint32_t uiSeason) {
    engine::Object* parent = m_GO_SeasonParent.Get();
    if (parent == nullptr || m_RealtySeason.empty()) return;
    // The page of the season's built season (the seasons repeat their maps); a scene with fewer
    // templates than that wraps round rather than reading past its list.
    const QJGameData* gd = QJGameData::Instance;
    // Without game data the season number is used directly: season 7 with five templates gives (7
    // - 1) % 5 = 1, the second template.
    const uint32_t built = gd != nullptr ? gd->GetSeasonID_Repeat(uiSeason) : uiSeason;
    QJBattleUI_Battle_Realty_Season* tmpl = m_RealtySeason[(built - 1) % m_RealtySeason.size()].Get();
    if (tmpl == nullptr) return;
    engine::Object* copy = GetWorld()->Instantiate(*tmpl->GetObject(), parent);
    copy->GetTransform().localPosition = {0, 0, 0};
    copy->GetTransform().localScale = {1, 1, 1};
    char name[24];
    std::snprintf(name, sizeof name, "Season_%02u", uiSeason);
    copy->SetName(name);
    copy->SetActive(true);
    if (auto* page = copy->GetComponent<QJBattleUI_Battle_Realty_Season>())
        m_listRealtySeason.push_back(page);
}

// Takes a season number, so 3 becomes page 2. Forgetting the last visible page lets onTick work
// visibility out again even if the list comes back to the same page number.
void QJBattleUI_Battle_Realty::resetPageList(int nStartPage) {
    m_nVisiblePage = -1;
    if (m_pageList == nullptr) return;
    m_pageList->m_nStartingPage = nStartPage - 1;
    m_pageList->GoToPage(nStartPage - 1);
}

void QJBattleUI_Battle_Realty::makeRealtySeason() {
    const size_t S = static_cast<size_t>(currentSeason());
    // A time slip can lower the season: the extra pages go, their smoke back to the pool.
    while (m_listRealtySeason.size() > S && m_listRealtySeason.size() > 1) {
        QJBattleUI_Battle_Realty_Season* page = m_listRealtySeason.back();
        // The smoke has to go back while the page still exists, so this comes before Destroy. The
        // pointer then leaves the list at once, so later loops do not reach a destroyed page.
        page->ReturnSmokeEffects();
        GetWorld()->Destroy(page->GetObject());
        m_listRealtySeason.pop_back();
    }
    while (m_listRealtySeason.size() < S)
        appendSeason(static_cast<uint32_t>(m_listRealtySeason.size() + 1));
    resetPageList(static_cast<int>(S));
    // Kept pages are set up again too, while addRealtySeason sets up the new ones alone. The
    // set-up marks the plots visible, so SetVisble_Seasons has to run after it to switch the
    // distant pages off.
    for (size_t i = 0; i < m_listRealtySeason.size(); ++i)
        m_listRealtySeason[i]->InitializeSeason(static_cast<uint32_t>(i + 1));
}

void QJBattleUI_Battle_Realty::StartUI() {
    if (!m_bInitialized) return;
    makeRealtySeason();
    // The list turns to its page over the next frames; the season shown is the one asked for.
    SetMapName(currentSeason() - 1);
    SetVisble_Seasons();
}

// The pages stay in the list for the next StartUI; their own EndUI passes on the gold still shown
// in pop-ups.
void QJBattleUI_Battle_Realty::EndUI() {
    QJBattleUI_Battle::EndUI();
    for (QJBattleUI_Battle_Realty_Season* page : m_listRealtySeason)
        page->EndUI();
}

void QJBattleUI_Battle_Realty::onTick(float) {
    if (!m_bInitialized) return;
    if (m_pageList != nullptr && m_pageList->CurrentPage() != m_nVisiblePage) SetVisble_Seasons();
}

// Takes a page index from 0 and clamps the season to 1..S. With S = 3, page 0 gives season 1 with
// the previous button off, page 2 gives season 3 with the next button off, and page 5 is pulled
// back to season 3. With S = 1 both buttons are off.
void QJBattleUI_Battle_Realty::SetMapName(int nCurrentScreen) {
    const int S = currentSeason();
    m_nCurrentSeason = nCurrentScreen + 1;
    ZBButton* prev = m_Button_PrevSeason.Get();
    ZBButton* next = m_Button_NextSeason.Get();
    if (m_nCurrentSeason > 1) {
        if (prev) prev->SetButtonEnable();
    } else {
        m_nCurrentSeason = 1;
        if (prev) prev->SetButtonDisable();
    }
    if (m_nCurrentSeason < S) {
        if (next) next->SetButtonEnable();
    } else {
        m_nCurrentSeason = S;
        if (next) next->SetButtonDisable();
    }
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnRealtyUi_CurrentSeasonChanged();
}

// Only the page in view and its neighbours count as visible for pop-ups and smoke.
void QJBattleUI_Battle_Realty::SetVisble_Seasons() {
    // With page 3 in view, indexes 2, 3 and 4 are on and the rest off. Without a page list the
    // season last set by SetMapName stands in.
    const int p = m_pageList ? m_pageList->CurrentPage() : m_nCurrentSeason - 1;
    m_nVisiblePage = p;
    for (size_t i = 0; i < m_listRealtySeason.size(); ++i) {
        const int d = static_cast<int>(i) - p;
        if (d >= -1 && d <= 1)
            m_listRealtySeason[i]->SetVisibleOn();
        else
            m_listRealtySeason[i]->SetVisibleOff();
    }
}

// Goes to the last page, which checks for itself that it is the current season's and otherwise
// ignores the call.
void QJBattleUI_Battle_Realty::SetMapPos(float fPos) {
    if (!m_listRealtySeason.empty()) m_listRealtySeason.back()->SetMapPos(fPos);
}

void QJBattleUI_Battle_Realty::addRealtySeason() {
    const size_t S = static_cast<size_t>(currentSeason());
    const size_t n = m_listRealtySeason.size();
    while (m_listRealtySeason.size() < S)
        appendSeason(static_cast<uint32_t>(m_listRealtySeason.size() + 1));
    // Stays on the season being viewed, where makeRealtySeason jumps to the newest.
    resetPageList(m_nCurrentSeason);
    for (size_t i = n; i < m_listRealtySeason.size(); ++i)
        m_listRealtySeason[i]->InitializeSeason(static_cast<uint32_t>(i + 1));
    SetVisble_Seasons();
}

void QJBattleUI_Battle_Realty::OnCurrentStageChanged() {
    if (!m_bInitialized) return;
    // Kept to notice added pages: going from two seasons to three while viewing the second has to
    // enable the next button. The menu's OnRealtyUi_SeasonAdded is called whether or not a page
    // was added.
    const size_t before = m_listRealtySeason.size();
    addRealtySeason();
    for (QJBattleUI_Battle_Realty_Season* page : m_listRealtySeason)
        page->OnCurrentStageChanged();
    // The buttons follow the new season count.
    if (m_listRealtySeason.size() != before) SetMapName(m_nCurrentSeason - 1);
    if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->OnRealtyUi_SeasonAdded();
}

// Both numbers count from 1; zero or a season beyond the list gives null.
QJBattleUI_Battle_Realty_Stage* QJBattleUI_Battle_Realty::GetUiBattleRealtyStage(uint32_t uiSeason,
                                                                                 uint32_t uiStage) const {
    if (uiSeason == 0 || uiSeason > m_listRealtySeason.size()) return nullptr;
    return m_listRealtySeason[uiSeason - 1]->GetUiBattleRealtyStage(uiStage);
}

// The buttons are told apart by their object's name, so these two strings have to match the scene.
void QJBattleUI_Battle_Realty::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr || m_pageList == nullptr) return;
    if (sender->Name() == "Button_Tab_Left")
        m_pageList->PreviousPage();
    else if (sender->Name() == "Button_Tab_Right")
        m_pageList->NextPage();
}

void QJBattleUI_Battle_Realty::PlayCollectCoins() { QJMenuOverlayEnv::PlayFX(m_AudioClip_CollectCoins); }
