/*
 * Runs a row of tab buttons around one shared state, m_nCurrentMenuTab: -1 when no tab is open,
 * else an index into m_aTabMenus. A click goes from OnButtonClick to ChangeMenuTab, which ends the
 * other views, starts the chosen one and then informs the camera and the tutorial. Changes of game
 * data reach the open view through the forwarding hooks, while the automatic level-up calls
 * address tabs 0, 1 and 2 by number, open or not. Update plays the pulse of the three level-up
 * marks. The sprite lookups stand apart from the tabs: they build a picture name, search a list
 * and fall back on a miss.
 */
#include "ui/menu/QJBattleMenuUI.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/QJSoundManager.h"
#include "app/QJTutorialManager.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleMain.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJBattleUI_View_Fighters.h"
#include "ui/menu/QJBattleUI_View_Realty.h"
#include "ui/menu/QJMenuWindows.h"

ENGINE_REGISTER_COMPONENT(QJBattleMenuUI);

QJBattleMenuUI* QJBattleMenuUI::Instance = nullptr;

namespace {
const engine::PictureAsset kNoPicture{};

// The part of the path after its last slash, or the whole path without one: "ui/face_0001_01"
// gives "face_0001_01". An extension would stay in the name. The result points into the asset's
// own path, so it must not outlive the asset.
std::string_view nameOf(const engine::PictureAsset& p) {
    std::string_view s = p.path;
    const size_t slash = s.find_last_of('/');
    return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

// Linear search for an exact name; with duplicates the earliest in the list wins. The pointer
// leads into the vector and dies with any change that moves its elements.
const engine::PictureAsset* findByName(const std::vector<engine::PictureAsset>& list, std::string_view name) {
    for (const engine::PictureAsset& p : list)
        if (nameOf(p) == name) return &p;
    return nullptr;
}

// The last fallback of the lookups. They return references, so an empty list gets kNoPicture,
// which lives as long as the program, rather than a temporary.
const engine::PictureAsset& firstOf(const std::vector<engine::PictureAsset>& list) {
    return list.empty() ? kNoPicture : list.front();
}
}  // namespace

void QJBattleMenuUI::cTabMenu::Bind(engine::Binder<cTabMenu>& b) {
    b.Field("m_Button", &cTabMenu::m_Button);
    b.Field("m_UIView", &cTabMenu::m_UIView);
}

void QJBattleMenuUI::Bind(engine::Binder<QJBattleMenuUI>& b) {
    b.Field("m_aTabMenus", &QJBattleMenuUI::m_aTabMenus);
    b.Field("m_Text_AutoLevelup_Defender", &QJBattleMenuUI::m_Text_AutoLevelup_Defender);
    b.Field("m_Text_AutoLevelup_Raider", &QJBattleMenuUI::m_Text_AutoLevelup_Raider);
    b.Field("m_Text_AutoLevelup_Realty", &QJBattleMenuUI::m_Text_AutoLevelup_Realty);
    b.Field("m_GO_BgAuto_Defender", &QJBattleMenuUI::m_GO_BgAuto_Defender);
    b.Field("m_GO_BgAuto_Raider", &QJBattleMenuUI::m_GO_BgAuto_Raider);
    b.Field("m_GO_BgAuto_Realty", &QJBattleMenuUI::m_GO_BgAuto_Realty);
    b.Field("m_AudioClip_AutoLevelup", &QJBattleMenuUI::m_AudioClip_AutoLevelup);
    b.Field("m_aFaceSprites", &QJBattleMenuUI::m_aFaceSprites);
    b.Field("m_aBuildingSprites", &QJBattleMenuUI::m_aBuildingSprites);
    b.Field("m_aStageSprites", &QJBattleMenuUI::m_aStageSprites);
    b.Field("m_aStatueSprites", &QJBattleMenuUI::m_aStatueSprites);
    b.Field("m_aParallelStageSprites", &QJBattleMenuUI::m_aParallelStageSprites);
    b.Field("m_aStoreIconSprites", &QJBattleMenuUI::m_aStoreIconSprites);
    b.Field("m_ImageChallengeNew", &QJBattleMenuUI::m_ImageChallengeNew);
    b.Method("OnButtonClick", &QJBattleMenuUI::OnButtonClick);
}

// Cleared here as well as in OnDestroy, so the pointer is dropped whichever comes first. The
// comparison keeps a newer menu's registration when an older one goes away after it.
QJBattleMenuUI::~QJBattleMenuUI() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleMenuUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The bounds check makes -1 a valid question, so openView gives null when no tab is open. Null
// also comes back when the tab has no view; callers have to test for it.
QJBattleUI_View* QJBattleMenuUI::tabView(int nTab) const {
    if (nTab < 0 || nTab >= static_cast<int>(m_aTabMenus.size())) return nullptr;
    return m_aTabMenus[static_cast<size_t>(nTab)].m_UIView.Get();
}

QJBattleUI_View* QJBattleMenuUI::openView() const { return tabView(m_nCurrentMenuTab); }

void QJBattleMenuUI::InitializeUI(QJBattleUIBase* owner) {
    (void)owner;
    Instance = this;
    for (cTabMenu& tab : m_aTabMenus)
        if (QJBattleUI_View* view = tab.m_UIView.Get()) view->InitializeUI(this);
}

// Puts every tab back to closed and unpressed. The order matters: the loop enables all the
// buttons, so TutorialSetUI has to come after it to lock some again. The tab index is set directly
// and not through ChangeMenuTab, so neither the camera nor the tutorial is told.
void QJBattleMenuUI::StartUI() {
    GetObject()->SetActive(true);
    for (cTabMenu& tab : m_aTabMenus) {
        if (ZBButton* button = tab.m_Button.Get()) {
            button->SetButtonNormalOn(false);
            button->SetButtonEnable();
        }
        if (QJBattleUI_View* view = tab.m_UIView.Get()) view->EndUI();
    }
    TutorialSetUI();
    m_nCurrentMenuTab = -1;
    CheckChallgengeMenuNew();
    SetAutoLevelUpOnOff();
}

void QJBattleMenuUI::EndUI() { GetObject()->SetActive(false); }

// Recomputes the badges from the current state, so it can be called again at any time. Without
// game data or network data the top bar's badges are switched off; a top bar or settings panel
// that does not exist is passed over.
void QJBattleMenuUI::CheckChallgengeMenuNew() {
    const QJGameData* gd = QJGameData::Instance;
    const QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    if (QJBattleCommonUI* top = QJBattleCommonUI::Instance) {
        top->SetVisibleNewTrophy(gd != nullptr &&
                                 (gd->ExistAchievementComplete() || gd->ExistAchievementDailyComplete()));
        top->SetVisibleNewMenu(net != nullptr && (net->canAttendance() || net->HaveMails()));
    }
    QJMenuWindows::Get().TrophyCheckNew();
    if (QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance) {
        settings->CheckNewAttendance();
        settings->CheckNewMails();
    }
    const bool bMuseum = QJMenuWindows::Get().MuseumCheckNew();
    // SetActive is called only when the state differs, so repeated checks leave an unchanged badge
    // alone.
    if (engine::Image* badge = m_ImageChallengeNew.Get())
        if (badge->GetObject()->ActiveSelf() != bMuseum) badge->GetObject()->SetActive(bMuseum);
}

// Opens tab nTab, or closes the open one when given -1 or the open tab's own index. Any other
// index outside the list is refused before anything changes. The new index is stored first,
// because ChangeNotifyPosition and the steps below read it.
void QJBattleMenuUI::ChangeMenuTab(int nTab) {
    if (nTab != -1 && (nTab < 0 || nTab >= static_cast<int>(m_aTabMenus.size()))) return;
    // A second click closes: with tab 2 open, ChangeMenuTab(2) stores -1, and the loop below then
    // ends tab 2 along with the others.
    m_nCurrentMenuTab = nTab == m_nCurrentMenuTab ? -1 : nTab;
    ChangeNotifyPosition();
    for (int i = 0; i < static_cast<int>(m_aTabMenus.size()); ++i) {
        if (i == m_nCurrentMenuTab) continue;
        cTabMenu& tab = m_aTabMenus[static_cast<size_t>(i)];
        ZBButton* button = tab.m_Button.Get();
        // Disabled buttons are passed over because SetButtonEnable below would unlock a tab that
        // TutorialSetUI has locked. The view behind such a button, or behind a missing one, gets
        // no EndUI here.
        if (button == nullptr || !button->IsButtonEnabled()) continue;
        button->SetButtonNormalOn(false);
        button->SetButtonEnable();
        if (QJBattleUI_View* view = tab.m_UIView.Get()) view->EndUI();
    }
    // The chosen view starts only after the loop has ended the others, so their EndUI cannot undo
    // anything that its StartUI sets up.
    if (m_nCurrentMenuTab >= 0) {
        cTabMenu& tab = m_aTabMenus[static_cast<size_t>(m_nCurrentMenuTab)];
        if (ZBButton* button = tab.m_Button.Get()) {
            button->SetButtonNormalOn(true);
            button->SetButtonEnable();
        }
        if (QJBattleUI_View* view = tab.m_UIView.Get()) view->StartUI();
    }
    // The strips' camera follows the open tab: the castle, the buildings, the dungeon for the rest.
    if (QJBattleMain* main = QJBattleMain::Instance) {
        switch (m_nCurrentMenuTab) {
            case -1:
                main->CameraMode_Default();
                break;
            case 0:
                main->CameraMode_Castle();
                break;
            case 2:
                main->CameraMode_Realty();
                break;
            default:
                main->CameraMode_Dungeon();
                break;
        }
    }
    // The tutorial follows the tabs the player opens and closes.
    if (QJTutorialManager::Instance) QJTutorialManager::Instance->OnMainMenuChanged(m_nCurrentMenuTab);
}

// Takes the tab index from the sender's name: "Button_Tab_2" gives '2' - '0' = 2. Only the one
// character after the prefix counts, so the scheme reaches tabs 0 to 9. The size test guarantees
// that this character exists; an index past the list is refused by ChangeMenuTab.
void QJBattleMenuUI::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    static constexpr std::string_view kPrefix = "Button_Tab_";
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return;
    ChangeMenuTab(name[kPrefix.size()] - '0');
}

// Each hook goes to the view of the open tab and is dropped when there is none. Nothing is queued
// for closed tabs, so a view cannot count on having seen earlier changes when it starts.
#define QJ_FORWARD(hook)                                      \
    void QJBattleMenuUI::hook() {                             \
        if (QJBattleUI_View* view = openView()) view->hook(); \
    }
QJ_FORWARD(OnGoldChanged)
QJ_FORWARD(OnPigTailChanged)
QJ_FORWARD(OnGemChanged)
QJ_FORWARD(OnPignoseChanged)
QJ_FORWARD(OnMonsterOrbChanged)
QJ_FORWARD(OnStageDistChanged)
QJ_FORWARD(OnInvaderLevelChanged)
QJ_FORWARD(OnRealtyUi_CurrentSeasonChanged)
QJ_FORWARD(OnRealtyUi_SeasonAdded)
QJ_FORWARD(OnSkillStatChanged)
#undef QJ_FORWARD

void QJBattleMenuUI::SetTextAP() {
    // Writes no text itself; it has the game data recalculate the values for defenders and
    // raiders, and does nothing before the game data exists.
    if (QJGameData* gd = QJGameData::Instance) {
        gd->CalcDPS_Defenders();
        gd->CalcDPS_Raiders();
    }
}

// A mark and its background show only when the general switch and the group's own setting are both
// on; without game data all three stay hidden. Has to be called again after either changes, since
// nothing here watches them.
void QJBattleMenuUI::SetAutoLevelUpOnOff() {
    const bool on = QJGameOnOff::Instance().BlessOfPig();
    const QJGameData* gd = QJGameData::Instance;
    auto show = [](engine::Handle<engine::Text>& t, engine::Handle<engine::Object>& bg, bool b) {
        if (engine::Text* text = t.Get()) text->GetObject()->SetActive(b);
        if (engine::Object* o = bg.Get()) o->SetActive(b);
    };
    show(m_Text_AutoLevelup_Defender, m_GO_BgAuto_Defender, on && gd && gd->IsAutoLevelup_defender());
    show(m_Text_AutoLevelup_Raider, m_GO_BgAuto_Raider, on && gd && gd->IsAutoLevelup_raider());
    show(m_Text_AutoLevelup_Realty, m_GO_BgAuto_Realty, on && gd && gd->IsAutoLevelup_realty());
    // Zero is the resting value of the timers: pulse returns at once until an automatic level-up
    // sets one to 1.
    m_fAutoLevelup_animation_defender = m_fAutoLevelup_animation_raider = m_fAutoLevelup_animation_realty = 0;
}

// The view is refreshed only while it is showing, but the mark's pulse starts in either case, as
// the mark does not depend on the open tab. The cast gives null both for a missing view and for
// one of another type, so a changed tab order would silently stop the refresh.
void QJBattleMenuUI::OnAutoLevelup_defender() {
    auto* view = dynamic_cast<QJBattleUI_View_Fighters*>(tabView(0));
    if (view && view->IsShowing()) view->OnAutoLevelup();
    m_fAutoLevelup_animation_defender = 1.0f;
}

void QJBattleMenuUI::OnAutoLevelup_raider() {
    auto* view = dynamic_cast<QJBattleUI_View_Fighters*>(tabView(1));
    if (view && view->IsShowing()) view->OnAutoLevelup();
    m_fAutoLevelup_animation_raider = 1.0f;
}

void QJBattleMenuUI::OnAutoLevelup_realty() {
    auto* view = dynamic_cast<QJBattleUI_View_Realty*>(tabView(2));
    if (view && view->IsShowing()) view->OnAutoLevelup();
    m_fAutoLevelup_animation_realty = 1.0f;
}

// Defenders and raiders share one view class, which takes the common base pointer; the tab number
// alone decides which of the two views plays the effect.
void QJBattleMenuUI::OnAutoLevelup_ShowEffect_defender(QJGameData_CharacterDefender* gd) {
    auto* view = dynamic_cast<QJBattleUI_View_Fighters*>(tabView(0));
    if (view && view->IsShowing()) view->ShowLvUpEffect(static_cast<QJGameData_Character*>(gd));
}

void QJBattleMenuUI::OnAutoLevelup_ShowEffect_raider(QJGameData_CharacterRaider* gd) {
    auto* view = dynamic_cast<QJBattleUI_View_Fighters*>(tabView(1));
    if (view && view->IsShowing()) view->ShowLvUpEffect(static_cast<QJGameData_Character*>(gd));
}

void QJBattleMenuUI::OnAutoLevelup_ShowEffect_realty(QJGameData_Realty_Stage* gd) {
    auto* view = dynamic_cast<QJBattleUI_View_Realty*>(tabView(2));
    if (view && view->IsShowing()) view->ShowLvUpEffect(gd);
}

void QJBattleMenuUI::OnAutoLevelup_PlaySound() {
    if (QJSoundManager* sound = QJSoundManager::Existing()) sound->PlayFX(m_AudioClip_AutoLevelup);
}

// Plays one squash-and-stretch on a mark while its timer runs from 1 down to 0. The timer also
// runs down when there is no mark, so an old pulse does not start late once a mark appears.
void QJBattleMenuUI::pulse(float& timer, engine::Text* mark, float dt) {
    if (timer <= 0) return;
    timer -= dt;
    if (mark == nullptr) return;
    engine::Vec3& scale = mark->GetObject()->GetTransform().localScale;
    // The end is handled before the formula: the scale is set to exactly 1, and the tangent below
    // is never taken at a quarter turn, where it has no finite value.
    if (timer <= 0) {
        timer = 0;
        scale = {1, 1, 1};
        return;
    }
    // u goes from 0 to a quarter turn as the timer falls. The sine of the growing tangent swings
    // ever faster while the cubed cosine fades it out. At timer 0.844, tan(u) is about 0.25, the
    // sine is 1 and a is about 0.18, so the mark is 0.82 wide and 1.18 high. At timer 0.5, tan(u)
    // is 1, the sine is 0 and the scale is back at 1.
    const double u = (1.0 - timer) * std::numbers::pi / 2.0;
    const double c = std::cos(u);
    const float a = static_cast<float>(std::sin(2.0 * std::numbers::pi * std::tan(u)) * c * c * c * 0.2);
    scale = {1 - a, 1 + a, 1};
}

void QJBattleMenuUI::Update(float dt) {
    pulse(m_fAutoLevelup_animation_defender, m_Text_AutoLevelup_Defender.Get(), dt);
    pulse(m_fAutoLevelup_animation_raider, m_Text_AutoLevelup_Raider.Get(), dt);
    pulse(m_fAutoLevelup_animation_realty, m_Text_AutoLevelup_Realty.Get(), dt);
}

// Step tutorial_1 locks all the tabs, tutorial_2 leaves only tab 1 usable, and any other step
// frees them all. It sets both states, so calling it after a step change also lifts earlier locks.
void QJBattleMenuUI::TutorialSetUI() {
    bool enable[6] = {true, true, true, true, true, true};
    using eStep = eTutorialStep;
    const eStep step = QJGameDataHooks::Get().Tutorial_GetTutorialStep();
    if (step == eStep::tutorial_1) {
        for (bool& b : enable)
            b = false;
    } else if (step == eStep::tutorial_2) {
        for (int i = 0; i < 6; ++i)
            enable[i] = i == 1;
    }
    // Bounded by the list and by the array of six, so a shorter list is fine and further tabs
    // would keep their state.
    for (size_t i = 0; i < m_aTabMenus.size() && i < 6; ++i)
        if (ZBButton* button = m_aTabMenus[i].m_Button.Get()) button->SetButtonEnableDisable(enable[i]);
}

void QJBattleMenuUI::Tutotial_SetMenuEnable(int nMenuIdx) {
    if (ZBButton* b = nMenuIdx >= 0 && nMenuIdx < static_cast<int>(m_aTabMenus.size())
                          ? m_aTabMenus[static_cast<size_t>(nMenuIdx)].m_Button.Get()
                          : nullptr)
        b->SetButtonEnable();
}

void QJBattleMenuUI::Tutotial_SetMenuDisable(int nMenuIdx) {
    if (ZBButton* b = nMenuIdx >= 0 && nMenuIdx < static_cast<int>(m_aTabMenus.size())
                          ? m_aTabMenus[static_cast<size_t>(nMenuIdx)].m_Button.Get()
                          : nullptr)
        b->SetButtonDisable();
}

// Tells the toasts whether any tab is open, not which one, so it must run after m_nCurrentMenuTab
// has its new value.
void QJBattleMenuUI::ChangeNotifyPosition() {
    if (QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance)
        notify->ChangeNotifyPosition(m_nCurrentMenuTab >= 0);
}

const engine::PictureAsset& QJBattleMenuUI::FindFaceSpriteByName(const std::string& strName) const {
    if (const engine::PictureAsset* p = findByName(m_aFaceSprites, strName)) return *p;
    engine::Log::Error("FindFaceSpriteByName error (sprite not found) : " + strName);
    return firstOf(m_aFaceSprites);
}

// Falls back in steps: the exact costume, then costume 01 of the same character, then the first
// face. For ID 7 and costume 3 it tries "face_0007_03", then "face_0007_01". The miss is logged
// before the second try, so a log entry does not mean that a wrong character was shown.
const engine::PictureAsset& QJBattleMenuUI::FindFaceSprite(uint32_t uiID, uint32_t uiCostumeID) const {
    char name[48];
    std::snprintf(name, sizeof name, "face_%04u_%02u", uiID, uiCostumeID);
    if (const engine::PictureAsset* p = findByName(m_aFaceSprites, name)) return *p;
    engine::Log::Error(std::string("FindFaceSprite error (sprite not found) : ") + name);
    std::snprintf(name, sizeof name, "face_%04u_01", uiID);
    if (const engine::PictureAsset* p = findByName(m_aFaceSprites, name)) return *p;
    return firstOf(m_aFaceSprites);
}

// The padding is a minimum width, not a limit: ID 3 with sub-ID 12 gives "building_03_12", and an
// ID of 100 would print all three digits. The buffer holds even two ten-digit numbers.
const engine::PictureAsset& QJBattleMenuUI::FindBuildingSprite(uint32_t uiID, uint32_t uiSubID) const {
    char name[48];
    std::snprintf(name, sizeof name, "building_%02u_%02u", uiID, uiSubID);
    if (const engine::PictureAsset* p = findByName(m_aBuildingSprites, name)) return *p;
    engine::Log::Error("FindBuildingSprite error (sprite not found) : " + std::to_string(uiID) + ", " +
                       std::to_string(uiSubID));
    return firstOf(m_aBuildingSprites);
}

const engine::PictureAsset& QJBattleMenuUI::FindStageSprite(uint32_t uiID) const {
    char name[48];
    std::snprintf(name, sizeof name, "spr_stage%02u", uiID);
    if (const engine::PictureAsset* p = findByName(m_aStageSprites, name)) return *p;
    engine::Log::Error("FindStageSprite error (sprite not found) : " + std::to_string(uiID));
    return firstOf(m_aStageSprites);
}

const engine::PictureAsset& QJBattleMenuUI::FindStatueSprite(uint32_t uiID) const {
    char name[48];
    std::snprintf(name, sizeof name, "statue_%04u", uiID);
    if (const engine::PictureAsset* p = findByName(m_aStatueSprites, name)) return *p;
    engine::Log::Error("FindStatueSprite error (sprite not found) : " + std::to_string(uiID));
    return firstOf(m_aStatueSprites);
}

const engine::PictureAsset& QJBattleMenuUI::FindParallelStageSprite(uint32_t uiID) const {
    char name[48];
    if (uiID < 100)
        std::snprintf(name, sizeof name, "icon_parallel%02u", uiID);
    else
        std::snprintf(name, sizeof name, "icon_parallelxx");
    if (const engine::PictureAsset* p = findByName(m_aParallelStageSprites, name)) return *p;
    engine::Log::Error("FindParallelStageSprite error (sprite not found) : " + std::to_string(uiID));
    return firstOf(m_aParallelStageSprites);
}

// Unlike the other lookups, a miss is not logged here, so a wrong name shows only as the first
// icon of the list.
const engine::PictureAsset& QJBattleMenuUI::FindStoreIconSprite(std::string_view name) const {
    if (const engine::PictureAsset* p = findByName(m_aStoreIconSprites, name)) return *p;
    return firstOf(m_aStoreIconSprites);
}
