// The tutorial director's gates: which step starts, when the cutscene waits, when waves may come
// and when fighters take no damage; and, in the game scene, the skill step that waits for a tap on
// the dungeon's first skill button.
#include <filesystem>

#include "AppFixture.h"
#include "app/QJShellMenuHooks.h"
#include "app/QJTutorialManager.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "framework/HWLEvent.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleSettingsUI.h"

namespace {

class Tutorial : public AppTest {
protected:
    // The director alone, without the battle screen.
    void SetUp() override {
        engine::World& w = D().GetWorld();
        engine::Object* o = w.CreateObject("Tutorial");
        t = o->AddComponent<QJTutorialManager>();
        t->m_Event_Tutorial_1 =
            engine::Handle<HWLEvent>(w.CreateObject("Event_1", o)->AddComponent<HWLEvent>());
        t->m_Event_Tutorial_2 =
            engine::Handle<HWLEvent>(w.CreateObject("Event_2", o)->AddComponent<HWLEvent>());
    }
    QJTutorialManager* t = nullptr;
};

TEST_F(Tutorial, AMissingCutsceneSkipsTheTutorialInsteadOfLeavingTheMaskUp) {
    t->m_Event_Tutorial_1.Reset();
    t->SetTutorialStep(0);
    EXPECT_TRUE(t->OnDungeonStartFirst());
    EXPECT_FALSE(t->IsTutotialPlaying());
    EXPECT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_3);
    EXPECT_TRUE(D().Log().Contains("Tutorial cutscene 1 is missing"));
}

TEST_F(Tutorial, StepsAboveTheLastAreFinishedAndOnlyDueStepsPlay) {
    t->SetTutorialStep(7);
    EXPECT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_finished);
    EXPECT_TRUE(t->OnDungeonStartFirst());
    EXPECT_FALSE(t->IsTutotialPlaying());
    t->SetTutorialStep(0);
    EXPECT_FALSE(t->OnDungeonStartFirst());
    EXPECT_TRUE(t->IsTutotialPlaying());
}

TEST_F(Tutorial, TheFirstTutorialGatesItsCutsceneWavesAndDamage) {
    t->SetTutorialStep(0);
    t->OnDungeonStartFirst();
    EXPECT_TRUE(t->OnDungeonNext());  // flag 0: the first wave at once
    // Flag 10, the skill step, waits for the skill button's tap; without the battle screen there
    // is no button and it passes on (its wait is tested in the game scene below).
    const bool waits[] = {false, false, false, true,  false, true, true, true,
                          false, false, false, false, true,  true, true, false};
    for (int flag = 0; flag <= 15; ++flag) {
        SCOPED_TRACE(flag);
        t->OnEventTuto(flag);
        EXPECT_EQ(t->DoesHWLEventNeedToWait(), waits[flag]);
    }
    t->OnEventTuto(7);
    t->OnMainMenuChanged(-1);  // menu closed at 7 -> 8
    EXPECT_EQ(t->TutoEventFlag(), 8);
    EXPECT_TRUE(t->OnDungeonNext());
    EXPECT_EQ(t->TutoEventFlag(), 9);
    EXPECT_TRUE(t->IsNoDamage());
    EXPECT_FALSE(t->OnDungeonNext());
    t->OnEventTuto(2);  // a flag without a row only changes the flag
    EXPECT_EQ(t->TutoEventFlag(), 2);
    t->OnEventTuto(16);
    EXPECT_FALSE(t->IsTutotialPlaying());
    EXPECT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_2);
}

TEST_F(Tutorial, WithoutASkillButtonTheSkillStepPassesInsteadOfWaitingForEver) {
    // No battle screen: nothing to tap (a hidden button in the game scene is tested below).
    t->SetTutorialStep(0);
    t->OnDungeonStartFirst();
    t->OnEventTuto(10);
    EXPECT_EQ(t->TutoEventFlag(), 11);
    EXPECT_FALSE(t->DoesHWLEventNeedToWait());
    for (const std::string& e : D().Log().Errors())
        EXPECT_EQ(e.find("skill"), std::string::npos) << e;
    EXPECT_TRUE(D().Log().Contains("Tutorial: no skill button, the skill step is passed"));
}

TEST_F(Tutorial, TheSecondTutorialWaitsOnItsOwnFlags) {
    t->SetTutorialStep(1);
    EXPECT_TRUE(t->OnDungeonStartFirst());  // stage 1 (no player state): not yet due
    for (int flag = 0; flag <= 12; ++flag) {
        t->OnEventTuto(flag);
        EXPECT_FALSE(t->DoesHWLEventNeedToWait());  // not playing
    }
}

// Menus whose first raiders tab button sits stretched inside a panel of another canvas.
class OneTabMenus : public QJShellMenuHooks {
public:
    engine::Object* tab = nullptr;
    engine::Object* Tutorial_GetControl(eTutorialControl c) override {
        return c == eTutorialControl::MenuTab1 ? tab : nullptr;
    }
};

TEST_F(Tutorial, ALiftedControlKeepsItsPlaceOnScreenAndGoesBackAsItWas) {
    engine::World& w = D().GetWorld();
    auto ui = [&](const char* name, engine::Object* parent) {
        engine::Object* o = w.CreateObject(name, parent);
        o->SetHasRect(true);
        return o;
    };
    engine::Object* menu = w.CreateObject("Canvas_Menu");
    menu->AddComponent<engine::Canvas>();
    engine::Object* bar = ui("TabBar", menu);
    bar->Rect().sizeDelta = {600, 120};
    bar->Rect().anchoredPosition = {0, -500, 0};
    engine::Object* tab = ui("Button_Tab_1", bar);
    tab->Rect().anchorMin = {0.25f, 0};
    tab->Rect().anchorMax = {0.5f, 1};
    tab->Rect().sizeDelta = {-10, -10};
    engine::Object* top = w.CreateObject("Canvas_Tutorial");
    top->AddComponent<engine::Canvas>();
    engine::Object* root = ui("RootForTemp", top);
    root->Rect().anchorMin = {0, 0};
    root->Rect().anchorMax = {1, 1};
    root->Rect().sizeDelta = {0, 0};
    engine::Object* finger = ui("Finger", top);
    finger->SetActive(false);
    t->m_RT_RootForTemp = engine::Handle<engine::Object>(root);
    t->m_RT_Tutorial_1_Finger = engine::Handle<engine::Object>(finger);
    OneTabMenus menus;
    menus.tab = tab;
    QJShellMenuHooks::Install(&menus);

    const engine::RectData before = tab->Rect();
    const engine::Rect screen = engine::UiSystem::ScreenRectOf(tab);
    t->SetTutorialStep(0);
    t->OnDungeonStartFirst();
    t->OnEventTuto(5);
    D().StepSeconds(0.2f);
    EXPECT_EQ(tab->Parent(), root);
    const engine::Rect lifted = engine::UiSystem::ScreenRectOf(tab);
    EXPECT_NEAR(lifted.x, screen.x, 0.5f);
    EXPECT_NEAR(lifted.y, screen.y, 0.5f);
    EXPECT_NEAR(lifted.w, screen.w, 0.5f);
    EXPECT_NEAR(lifted.h, screen.h, 0.5f);
    EXPECT_TRUE(finger->ActiveSelf());
    const engine::Rect pointer = engine::UiSystem::ScreenRectOf(finger);
    EXPECT_NEAR(pointer.x, screen.Center().x, 0.5f);  // on the tab's centre (its pivot)
    EXPECT_NEAR(pointer.y, screen.Center().y, 0.5f);

    t->OnMainMenuChanged(1);  // the tab was opened: put back
    EXPECT_EQ(tab->Parent(), bar);
    EXPECT_EQ(tab->Rect().anchorMin, before.anchorMin);
    EXPECT_EQ(tab->Rect().anchorMax, before.anchorMax);
    EXPECT_EQ(tab->Rect().sizeDelta, before.sizeDelta);
    EXPECT_FALSE(finger->ActiveSelf());
    QJShellMenuHooks::Install(nullptr);
}

// The game scene as it runs: the battles, the strip overlays and the menus behind their seams.
class TutorialInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        StartGameScene(2.0f);
        t = QJTutorialManager::Instance;
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->IsTutotialPlaying());  // a new player
    }
    QJTutorialManager* t = nullptr;
};

TEST_F(TutorialInTheGameScene, TheSkillStepPointsAtTheFirstSkillButtonAndWaitsForItsTap) {
    engine::Object* bar = D().Find("Canvas_Battle/Overlay_Dungeon/SkillBar");
    engine::Object* button = D().Find("Canvas_Battle/Overlay_Dungeon/SkillBar/Skill_01");
    engine::Object* finger = D().Find("GameMain/Canvas_Tutorial/Tutorial_1/Finger");
    ASSERT_TRUE(bar && button && finger);
    EXPECT_FALSE(bar->ActiveInHierarchy());  // the first tutorial keeps the skills back
    QJGameData_CharacterRaider* raider = QJGameData::Instance->GetRaiderGameData(1);
    ASSERT_NE(raider, nullptr);

    t->OnEventTuto(8);  // the raiders' view closed: the mask goes
    t->OnEventTuto(10);
    D().StepSeconds(5.0f);
    EXPECT_EQ(t->TutoEventFlag(), 10);
    EXPECT_TRUE(t->DoesHWLEventNeedToWait());
    EXPECT_TRUE(bar->ActiveInHierarchy());
    ASSERT_TRUE(finger->ActiveInHierarchy());
    // The finger's tip stays 30 units over the button's pivot once the ready button has risen.
    const engine::Rect b = engine::UiSystem::ScreenRectOf(button);
    const engine::Rect f = engine::UiSystem::ScreenRectOf(finger);
    const float s = engine::UiSystem::ScaleOf(finger);
    EXPECT_NEAR(f.x, b.x + b.w * 0.5f, 0.5f);
    EXPECT_NEAR(f.y, b.y + b.h * button->Rect().pivot.y + 30.0f * s, 0.5f);
    EXPECT_FLOAT_EQ(raider->CurrentSkillDuration(), 0.0f);

    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(), button));  // a real tap: nothing covers it
    D().Step(2);
    EXPECT_GT(raider->CurrentSkillDuration(), 0.0f);
    EXPECT_EQ(t->TutoEventFlag(), 11);
    EXPECT_FALSE(finger->ActiveSelf());
    EXPECT_FALSE(D().Log().Contains("no skill button"));
    EXPECT_EQ(D().Log().Errors(), std::vector<std::string>{});
}

TEST_F(TutorialInTheGameScene, AHiddenSkillButtonLetsTheSkillStepPassInsteadOfWaitingForEver) {
    // The button is hidden while its raider is not hired: nothing to tap.
    engine::Object* button = D().Find("Canvas_Battle/Overlay_Dungeon/SkillBar/Skill_01");
    ASSERT_NE(button, nullptr);
    button->SetActive(false);
    t->OnEventTuto(8);
    t->OnEventTuto(10);
    EXPECT_EQ(t->TutoEventFlag(), 11);
    EXPECT_FALSE(t->DoesHWLEventNeedToWait());
    EXPECT_TRUE(D().Log().Contains("Tutorial: no skill button, the skill step is passed"));
}

TEST_F(TutorialInTheGameScene, ASkillStepUnderTheMaskDropsItSoTheTapCanCome) {
    engine::Object* mask = t->m_Image_Black->GetObject();
    ASSERT_TRUE(mask->ActiveSelf());  // the cutscene waits for the gold at flag 3
    t->OnEventTuto(10);
    D().Step(2);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_TRUE(D().Log().Contains("the mask is up at the skill step"));
    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(),
                                            D().Find("Canvas_Battle/Overlay_Dungeon/SkillBar/Skill_01")));
    D().Step(2);
    EXPECT_EQ(t->TutoEventFlag(), 11);
}

}  // namespace

namespace {
// The corners (2 px inside) and the centre of a control's rectangle on screen.
std::vector<engine::Vec2> CornersAndCentre(const engine::Object* o) {
    const engine::Rect r = engine::UiSystem::ScreenRectOf(o);
    const float i = 2.0f;
    return {{r.x + i, r.y + i},
            {r.xMax() - i, r.y + i},
            {r.x + i, r.yMax() - i},
            {r.xMax() - i, r.yMax() - i},
            r.Center()};
}

// Every point of the control's rectangle hits the control (or a part of it).
void ExpectTapsHit(engine::World& world, engine::Object* control) {
    ASSERT_NE(control, nullptr);
    for (const engine::Vec2 p : CornersAndCentre(control)) {
        engine::Object* h = engine::PointerInput::HandlerAt(world, p);
        EXPECT_TRUE(h == control || (h != nullptr && h->IsChildOf(control)))
            << control->Path() << " missed at (" << p.x << ", " << p.y
            << "): " << (h != nullptr ? h->Path() : std::string("nothing"));
    }
}
}  // namespace

TEST_F(TutorialInTheGameScene, ATapAnywhereOnAHighlightedControlHitsIt) {
    const std::string lifted = "GameMain/Canvas_Tutorial/RootForTemp/";
    // The raiders' tab, the first raider's level-up and the close button, as the first tutorial
    // lifts them one after the other (the finger pointing at each).
    QJGameData::Instance->AddGold(ZBBigDouble(1.0e6));  // the level-up's price
    t->OnEventTuto(5);
    D().StepSeconds(0.5f);
    ExpectTapsHit(D().GetWorld(), D().Find(lifted + "Button_Tab_1"));
    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(), D().Find(lifted + "Button_Tab_1")));
    D().StepSeconds(0.5f);
    ASSERT_EQ(t->TutoEventFlag(), 6);
    ExpectTapsHit(D().GetWorld(), D().Find(lifted + "Button_LevelUp"));
    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(), D().Find(lifted + "Button_LevelUp")));
    D().StepSeconds(0.5f);
    ASSERT_EQ(t->TutoEventFlag(), 7);
    ExpectTapsHit(D().GetWorld(), D().Find(lifted + "Button_Close"));
    ASSERT_TRUE(engine::PointerInput::Click(D().GetWorld(), D().Find(lifted + "Button_Close")));
    D().StepSeconds(0.5f);
    ASSERT_EQ(t->TutoEventFlag(), 8);
    // The skill step's button, which the finger points at without lifting it.
    t->OnEventTuto(10);
    D().StepSeconds(5.0f);
    ExpectTapsHit(D().GetWorld(), D().Find("Canvas_Battle/Overlay_Dungeon/SkillBar/Skill_01"));
}

// The second tutorial holds the dungeon's next wave until its flag passes 11.
TEST_F(TutorialInTheGameScene, TheSecondTutorialHoldsTheDungeonUntilItsFlagPassesEleven) {
    t->SetTutorialStep(1);
    QJGameData::Instance->SetDungeonStage(2);
    EXPECT_FALSE(t->OnDungeonStartFirst());  // the second tutorial plays
    ASSERT_TRUE(t->IsTutotialPlaying());
    ASSERT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_2);
    struct Case {
        int flag;
        bool next;
    };
    for (const Case& c : {Case{0, false}, Case{10, false}, Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.flag);
        t->OnEventTuto(c.flag);
        EXPECT_EQ(t->OnDungeonNext(), c.next);
    }
}

// A tutorial plays over a bare main screen: the open tab (and its enlarged strip), the settings
// panel and every window close when it starts; the top bar's menu and trophy buttons stay off
// until it ends, so nothing opens under it.
TEST_F(TutorialInTheGameScene, StartingATutorialClosesTheTabAndEveryWindow) {
    t->SetTutorialStep(1);
    QJBattleMenuUI* menu = QJBattleMenuUI::Instance;
    QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance;
    engine::Object* timeSlip = D().Find("Canvas_Menu/UI_TimeSlip");
    engine::Object* menuButton = D().Find("Canvas_Battle/TopDisplay/Button_Menu");
    engine::Object* trophyButton = D().Find("Canvas_Battle/TopDisplay/Button_Trophy");
    ASSERT_TRUE(menu && settings && timeSlip && menuButton && trophyButton && QJBattleMain::Instance);
    menu->ChangeMenuTab(1);
    settings->StartUI();
    timeSlip->SetActive(true);
    D().StepSeconds(0.5f);
    ASSERT_EQ(QJBattleMain::Instance->CurrentCameraMode(), QJBattleMain::eCameraMode::Dungeon);

    QJGameData::Instance->SetDungeonStage(2);
    EXPECT_FALSE(t->OnDungeonStartFirst());  // the second tutorial plays
    ASSERT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_2);
    D().StepSeconds(0.5f);
    EXPECT_EQ(menu->GetCurrentMenuTab(), -1);
    EXPECT_EQ(QJBattleMain::Instance->CurrentCameraMode(), QJBattleMain::eCameraMode::Default);
    EXPECT_FALSE(settings->GetObject()->ActiveSelf());
    EXPECT_FALSE(timeSlip->ActiveSelf());
    EXPECT_FALSE(menuButton->ActiveSelf());
    EXPECT_FALSE(trophyButton->ActiveSelf());

    t->OnEventTuto(13);  // its last step
    EXPECT_FALSE(t->IsTutotialPlaying());
    EXPECT_TRUE(menuButton->ActiveSelf());
    EXPECT_TRUE(trophyButton->ActiveSelf());
}

// The game reset and the stop of play close every panel and window, the shared ones too.
TEST_F(TutorialInTheGameScene, TheBattleScreensEndAllUIClosesEveryPanel) {
    QJBattleSettingsUI* settings = QJBattleSettingsUI::Instance;
    engine::Object* timeSlip = D().Find("Canvas_Menu/UI_TimeSlip");
    engine::Object* building = D().Find("Canvas_Menu/UI_BuildingDesc");
    ASSERT_TRUE(settings && timeSlip && building && QJBattleMain::Instance);
    settings->StartUI();
    timeSlip->SetActive(true);
    building->SetActive(true);
    QJBattleMain::Instance->EndAllUI();
    EXPECT_FALSE(settings->GetObject()->ActiveSelf());
    EXPECT_FALSE(timeSlip->ActiveSelf());
    EXPECT_FALSE(building->ActiveSelf());
}

// A tab the tutorial keeps closed looks locked (dimmed, its icon too), so the player sees why a
// tap on it does nothing; the last line of the first tutorial tells what opens them.
TEST_F(TutorialInTheGameScene, TabsTheTutorialKeepsClosedLookLocked) {
    auto locked = [this](int tab) {
        engine::Object* o =
            D().Find("Canvas_Menu/UI_Menu/TabBar/Button_Tab_" + std::to_string(tab) + "/Locked");
        return o != nullptr && o->ActiveInHierarchy();
    };
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_TRUE(locked(tab)) << tab;
    t->SetTutorialStep(1);
    QJBattleMenuUI::Instance->TutorialSetUI();
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_EQ(locked(tab), tab != 1) << tab;  // waiting for the first boss: only the raiders
    t->SetTutorialStep(3);
    QJBattleMenuUI::Instance->TutorialSetUI();
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_FALSE(locked(tab)) << tab;
}

// The two guides never talk at once: the first one leaves with its tutorial, before the second
// tutorial's guide comes.
TEST_F(TutorialInTheGameScene, OnlyTheRunningTutorialsGuideShows) {
    engine::Object* guide1 = D().Find("GameMain/Canvas_Tutorial/Tutorial_1/RootCharacter");
    engine::Object* guide2 = D().Find("GameMain/Canvas_Tutorial/Tutorial_2/RootCharacter");
    ASSERT_TRUE(guide1 && guide2);
    D().StepSeconds(1.0f);
    EXPECT_TRUE(guide1->ActiveInHierarchy());
    EXPECT_FALSE(guide2->ActiveInHierarchy());
    t->OnEventTuto(16);  // the first tutorial's end
    ASSERT_EQ(t->GetTutorialStep(), eTutorialStep::tutorial_2);
    D().StepSeconds(0.5f);
    EXPECT_FALSE(guide1->ActiveInHierarchy());
    QJGameData::Instance->SetDungeonStage(2);
    EXPECT_FALSE(t->OnDungeonStartFirst());
    D().StepSeconds(1.0f);
    EXPECT_FALSE(guide1->ActiveInHierarchy());
    EXPECT_TRUE(guide2->ActiveInHierarchy());
}
