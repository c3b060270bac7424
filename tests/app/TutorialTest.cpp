// The tutorial director's gates: which step starts, when the cutscene waits, when waves may come
// and when fighters take no damage.
#include "AppFixture.h"
#include "app/QJShellBattle.h"
#include "app/QJTutorialManager.h"
#include "engine/World.h"
#include "framework/HWLEvent.h"

namespace {

// A battle screen with its skill buttons up.
class SkillButtonBattle : public QJShellBattle {
public:
    bool GetSkillButton1ScreenPoint(float& x, float& y) override {
        x = 100;
        y = 200;
        return true;
    }
};

class Tutorial : public AppTest {
protected:
    void SetUp() override {
        QJShellBattle::Install(&m_battle);
        engine::World& w = D().GetWorld();
        engine::Object* o = w.CreateObject("Tutorial");
        t = o->AddComponent<QJTutorialManager>();
        t->m_Event_Tutorial_1 =
            engine::Handle<HWLEvent>(w.CreateObject("Event_1", o)->AddComponent<HWLEvent>());
        t->m_Event_Tutorial_2 =
            engine::Handle<HWLEvent>(w.CreateObject("Event_2", o)->AddComponent<HWLEvent>());
    }
    void TearDown() override { QJShellBattle::Install(nullptr); }
    QJTutorialManager* t = nullptr;
    SkillButtonBattle m_battle;
};

TEST_F(Tutorial, AMissingCutsceneSkipsTheTutorialInsteadOfLeavingTheMaskUp) {
    t->m_Event_Tutorial_1.Reset();
    t->SetTutorialStep(0);
    EXPECT_TRUE(t->OnDungeonStartFirst());
    EXPECT_FALSE(t->IsTutotialPlaying());
    EXPECT_EQ(t->GetTutorialStep(), QJTutorialManager::eTutorialStep::tutorial_3);
    EXPECT_TRUE(D().Log().Contains("Tutorial cutscene 1 is missing"));
}

TEST_F(Tutorial, StepsAboveTheLastAreFinishedAndOnlyDueStepsPlay) {
    t->SetTutorialStep(7);
    EXPECT_EQ(t->GetTutorialStep(), QJTutorialManager::eTutorialStep::tutorial_finished);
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
    const bool waits[] = {false, false, false, true,  false, true, true, true,
                          false, false, true,  false, true,  true, true, false};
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
    EXPECT_EQ(t->GetTutorialStep(), QJTutorialManager::eTutorialStep::tutorial_2);
}

TEST_F(Tutorial, WithoutASkillButtonTheSkillStepPassesInsteadOfWaitingForEver) {
    QJShellBattle::Install(nullptr);
    t->SetTutorialStep(0);
    t->OnDungeonStartFirst();
    t->OnEventTuto(10);
    EXPECT_EQ(t->TutoEventFlag(), 11);
    EXPECT_FALSE(t->DoesHWLEventNeedToWait());
}

TEST_F(Tutorial, TheSecondTutorialWaitsOnItsOwnFlags) {
    t->SetTutorialStep(1);
    EXPECT_TRUE(t->OnDungeonStartFirst());  // stage 1 (no player state): not yet due
    for (int flag = 0; flag <= 12; ++flag) {
        t->OnEventTuto(flag);
        EXPECT_FALSE(t->DoesHWLEventNeedToWait());  // not playing
    }
}

}  // namespace
