// The strip overlays in the game scene, over running battles: the wipe of the overlay base, the
// skill bars (cool-down, use, gating, the all-skills button), the boss banner and the advert offer
// of the dungeon, and the building map's pages and plots.

#include <gtest/gtest.h>

#include <functional>

#include "FakeServer.h"

#include "app/QJAppComponents.h"
#include "battle/QJBattleCastle.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJRealty.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJBattleUI_Battle_Castle.h"
#include "ui/menu/QJBattleUI_Battle_Castle_Crystal.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill.h"
#include "ui/menu/QJBattleUI_Battle_Dungeon_Skill_Content.h"
#include "ui/menu/QJBattleUI_Battle_Realty.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Season.h"
#include "ui/menu/QJBattleUI_Battle_Realty_Stage.h"

#include "tests/common/CountingAllocator.h"
#include "tests/common/MenuSlots.h"

namespace {
// The shell's answers the overlays and the dungeon ask for, recorded, over the menus' own.
class RecordingShell : public QJMenuBattleHooks {
public:
    bool IsEffectHigh() override { return m_bEffectHigh; }
    int32_t GetTutorialStep() override { return m_nStep; }
    void ShowMessageBox_Notify(const std::string& t, const std::string& m) override {
        m_notices.push_back(t + "|" + m);
    }
    bool m_bEffectHigh = true;
    int32_t m_nStep = 3;
    std::vector<std::string> m_notices;
};

const char* kCanvas = "Canvas_Battle/";
}  // namespace

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        m_driver = std::make_unique<engine::TestDriver>();
        QJBattleHooks::Install(&m_shell);
        QJDataTableManager::LoadDataTableScene();
        m_driver->Step(1);
        ASSERT_TRUE(m_driver->LoadScene("Scene_01_Castle", true));
        m_driver->Step(12);
        ASSERT_NE(QJBattleMain::Instance, nullptr);
        ASSERT_NE(QJBattleUI_Battle_Dungeon::Instance, nullptr);
        ASSERT_TRUE(QJBattleUI_Battle_Dungeon::Instance->IsInitialized());
    }
    void TearDown() override {
        EXPECT_EQ(m_driver->Log().Errors(), std::vector<std::string>{});
        m_driver.reset();
        QJBattleHooks::Install(nullptr);
    }
    // The menus' own answers; the battles' calls into the shell go to m_shell.
    MenusWithoutShellSlots m_slots;
    engine::Object* Find(const std::string& p) const { return m_driver->Find(kCanvas + p); }
    bool Active(const std::string& p) const {
        engine::Object* o = Find(p);
        return o != nullptr && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& p) const {
        engine::Object* o = Find(p);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    QJBattleUI_Battle_Dungeon_Skill* RaiderBar() const {
        return QJBattleUI_Battle_Dungeon::Instance->m_SkillUI.Get();
    }
    QJGameData& GD() const { return *QJGameData::Instance; }

    RecordingShell m_shell;
    std::unique_ptr<engine::TestDriver> m_driver;
};

TEST_F(OverlayTest, TheSkillBarsHaveOneButtonPerFighterClonedAlongTheStrip) {
    struct Case {
        QJBattleUI_Battle_Dungeon_Skill* bar;
        size_t count;
        float spacing;
        std::string path;
    } cases[] = {{RaiderBar(), GD().ListRaider().size(), 68.0f, "Overlay_Dungeon/SkillBar/"},
                 {QJBattleUI_Battle_Castle::Instance->m_SkillUI.Get(), GD().ListDefender().size(), 63.0f,
                  "Overlay_Castle/SkillBar/"}};
    for (const Case& c : cases) {
        ASSERT_NE(c.bar, nullptr);
        const auto& list = c.bar->ListSkillContent();
        ASSERT_EQ(list.size(), c.count);
        ASSERT_GE(c.count, 4u);
        const float x0 = list[0]->GetObject()->Rect().anchoredPosition.x;
        for (size_t k = 0; k < list.size(); ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "Skill_%02zu", k + 1);
            EXPECT_EQ(list[k]->GetObject()->Name(), name);
            EXPECT_EQ(Find(c.path + name), list[k]->GetObject());
            EXPECT_FLOAT_EQ(list[k]->GetObject()->Rect().anchoredPosition.x,
                            x0 + c.spacing * static_cast<float>(k));
        }
    }
    // A defender hired while the castle runs shows its button at once.
    GD().AddGold(ZBBigDouble(1.0e12));
    for (const auto& def : GD().ListDefender())
        if (def->GetLevel() == 0) {
            GD().Hire_Defender(def.get());
            QJBattleUI_Battle_Dungeon_Skill* castleBar = QJBattleUI_Battle_Castle::Instance->m_SkillUI.Get();
            EXPECT_TRUE(castleBar->ListSkillContent()[castleBar->findCharacterIdx(def->GetID())]
                            ->GetObject()
                            ->ActiveSelf());
            break;
        }
    // A new player: hired fighters show their button, the others stay hidden.
    for (QJBattleUI_Battle_Dungeon_Skill_Content* b : RaiderBar()->ListSkillContent())
        EXPECT_EQ(b->GetObject()->ActiveSelf(), b->GetGameData()->GetLevel() > 0) << b->GetObject()->Name();
}

TEST_F(OverlayTest, ASkillButtonRisesWhenReadyRunsItsSkillThenCoolsDown) {
    QJBattleUI_Battle_Dungeon_Skill_Content* b = RaiderBar()->ListSkillContent()[0];
    QJGameData_Character* rec = b->GetGameData();
    ASSERT_GT(rec->GetLevel(), 0u);
    const std::string p = "Overlay_Dungeon/SkillBar/Skill_01/";

    // Cooling down: low, minutes and seconds.
    rec->SetCurrentSkillCoolTime(125.95f);
    m_driver->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(b->GetObject()->Rect().anchoredPosition.y, -12.0f);
    EXPECT_TRUE(Active(p + "CoolTime"));
    EXPECT_EQ(TextOf(p + "CoolTime/Text"), "02:05");
    ASSERT_TRUE(m_driver->Click(std::string(kCanvas) + p.substr(0, p.size() - 1)));
    EXPECT_FLOAT_EQ(rec->CurrentSkillDuration(), 0.0f) << "a cooling skill does not start";

    // Ready: rises to 32 within 0.22 s, no panel.
    rec->SetCurrentSkillCoolTime(0.0f);
    m_driver->StepSeconds(0.23f);
    EXPECT_FLOAT_EQ(b->GetObject()->Rect().anchoredPosition.y, 32.0f);
    EXPECT_FALSE(Active(p + "CoolTime"));
    EXPECT_TRUE(RaiderBar()->m_Button_SkillAll->IsButtonEnabled());

    // A tap starts it: the strip shakes, the name flashes, the panel counts the seconds down.
    engine::Object* strip = QJBattleDungeon::Instance->GetObject();
    const engine::Vec3 home = strip->GetTransform().localPosition;
    ASSERT_LT(home.y, -100.0f) << "the dungeon strip sits below the castle's, where its camera looks";
    ASSERT_TRUE(m_driver->Click(std::string(kCanvas) + p.substr(0, p.size() - 1)));
    EXPECT_GT(rec->CurrentSkillDuration(), 0.0f);
    EXPECT_TRUE(QJBattleDungeon::Instance->IsEarthquake());
    EXPECT_TRUE(Active(p + "Text_SkillName"));
    rec->SetCurrentSkillDuration(9.7f);
    m_driver->Step(1);
    EXPECT_EQ(TextOf(p + "CoolTime/Text"), "09");
    m_driver->StepSeconds(0.2f);
    // The shake moves the strip about its own place, a few units at most.
    EXPECT_NEAR(strip->GetTransform().localPosition.x, home.x, 5.0f);
    EXPECT_NEAR(strip->GetTransform().localPosition.y, home.y, 4.0f);
    m_driver->StepSeconds(0.9f);
    EXPECT_FALSE(Active(p + "Text_SkillName")) << "the flash lasts one second";
    m_driver->StepSeconds(2.0f);
    EXPECT_FALSE(QJBattleDungeon::Instance->IsEarthquake());
    EXPECT_EQ(strip->GetTransform().localPosition.x, home.x) << "back in its place after the shake";
    EXPECT_EQ(strip->GetTransform().localPosition.y, home.y);

    // With high effects off a skill starts without the flash.
    m_shell.m_bEffectHigh = false;
    rec->SetCurrentSkillDuration(0.0f);
    rec->SetCurrentSkillCoolTime(0.0f);
    ASSERT_TRUE(b->UseSkill());
    EXPECT_FALSE(Active(p + "Text_SkillName"));
}

TEST_F(OverlayTest, TheAllSkillsButtonStartsEveryReadySkillAndWaitsForTheNext) {
    QJBattleUI_Battle_Dungeon_Skill* bar = RaiderBar();
    // Three raiders hired (by the player state, as the raiders tab does) and ready.
    GD().AddGold(ZBBigDouble(1.0e12));
    int ready = 0;
    for (size_t i = 0; i < bar->ListSkillContent().size() && ready < 3; ++i) {
        QJGameData_CharacterRaider* rec = GD().ListRaider()[i].get();
        if (rec->GetLevel() == 0) GD().Hire_Raider(rec);
        ASSERT_GT(rec->GetLevel(), 0u);
        EXPECT_TRUE(bar->ListSkillContent()[i]->GetObject()->ActiveSelf())
            << "a hire shows the button at once";
        rec->SetCurrentSkillCoolTime(0.0f);
        rec->SetCurrentSkillDuration(0.0f);
        ++ready;
    }
    ASSERT_EQ(ready, 3);
    m_driver->Step(1);
    ZBButton* all = bar->m_Button_SkillAll.Get();
    ASSERT_TRUE(all->IsButtonEnabled());
    ASSERT_TRUE(m_driver->Click(std::string(kCanvas) + "Overlay_Dungeon/SkillBar/Button_SkillAll"));
    int running = 0;
    for (QJBattleUI_Battle_Dungeon_Skill_Content* b : bar->ListSkillContent())
        if (b->GetGameData()->CurrentSkillDuration() > 0.0f) ++running;
    EXPECT_EQ(running, 3);
    EXPECT_FALSE(all->IsButtonEnabled());
    m_driver->Step(3);
    EXPECT_FALSE(all->IsButtonEnabled()) << "nothing is ready";
    // One skill coming off its cool-down lights the button up again.
    QJGameData_Character* first = bar->ListSkillContent()[0]->GetGameData();
    first->SetCurrentSkillDuration(0.0f);
    first->SetCurrentSkillCoolTime(0.0f);
    m_driver->Step(1);
    EXPECT_TRUE(all->IsButtonEnabled());
}

TEST_F(OverlayTest, TheInfoPopUpStaysInsideTheBarAndClosesByItself) {
    QJBattleUI_Battle_Dungeon_Skill* bar = RaiderBar();
    QJBattleUI_Battle_Dungeon_Skill_Content* b = bar->ListSkillContent()[0];
    b->OnButtonPress(b->GetObject());
    engine::Object* info = bar->m_GO_SkillInfo.Get();
    ASSERT_TRUE(info->ActiveSelf());
    const float w = info->Rect().sizeDelta.x, W = bar->GetObject()->Rect().sizeDelta.x;
    EXPECT_FLOAT_EQ(info->Rect().anchoredPosition.x - w / 2, 5 - W / 2) << "pushed right, 5 units inside";
    EXPECT_NE(
        TextOf("Overlay_Dungeon/SkillBar/SkillInfo/Text_SkillDesc").find(b->GetGameData()->GetSkillName()),
        std::string::npos);
    m_driver->StepSeconds(10.1f);
    EXPECT_FALSE(info->ActiveSelf()) << "closes after 10 s even while held";
}

TEST_F(OverlayTest, TheAdvertOfferCountsDownAndIsAnsweredOnce) {
    QJBattleUI_Battle_Dungeon* d = QJBattleUI_Battle_Dungeon::Instance;
    // The server hears of every accepted offer's view.
    FakeServer& server = *FakeServer::AttachLoggedIn();
    // Declined by itself: 5 while sliding in, 5..1, 0 while sliding out, gone after 5.4 s.
    ASSERT_TRUE(QJBattleHooks::Get().Dungeon_StartShowAdsBroker());
    const std::string count = "Overlay_Dungeon/AdsBroker/Text_Count";
    EXPECT_EQ(TextOf(count), "5");
    EXPECT_FLOAT_EQ(Find("Overlay_Dungeon/AdsBroker")->Rect().anchoredPosition.y, -360.0f);
    std::string seen;
    for (int i = 0; i < 330 && d->IsShowingAdsBroker(); ++i) {
        m_driver->Step(1);
        const std::string t = TextOf(count);
        if (seen.empty() || seen.back() != t[0]) seen += t;
    }
    EXPECT_EQ(seen, "543210");
    EXPECT_FALSE(Active("Overlay_Dungeon/AdsBroker"));
    EXPECT_EQ(server.Requests("view_ads3").size(), 0u);

    // Accepted: no advert can play here, so the failed view is reported and a notice shown. A
    // second tap in the same moment does not accept it again.
    ASSERT_TRUE(QJBattleHooks::Get().Dungeon_StartShowAdsBroker());
    m_driver->StepSeconds(1.0f);
    const std::string button = std::string(kCanvas) + "Overlay_Dungeon/AdsBroker/Button_Ads";
    engine::Object* ads = m_driver->Find(button);
    ASSERT_NE(ads, nullptr);
    d->OnButtonClick_Ads(ads);
    d->OnButtonClick_Ads(ads);
    EXPECT_EQ(m_shell.m_notices.size(), 1u);
    EXPECT_FALSE(QJBattleDungeon::Instance->IsPauseAskAds());
    m_driver->Step(2);
    const std::vector<FakeServer::Dict> views = server.Requests("view_ads3");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("viewsuccess", true), false) << views[0].dump();
}

TEST_F(OverlayTest, TheBossBannerAndTimerFollowTheBossPhases) {
    QJBattleUI_Battle_Dungeon* d = QJBattleUI_Battle_Dungeon::Instance;
    d->ShowMapStart();
    EXPECT_TRUE(d->IsShowingMapStart());
    m_driver->StepSeconds(1.0f);
    d->ShowMapStart();
    EXPECT_NEAR(d->MapStartTime(), 0.1f, 1e-6f) << "a second start restarts at full strength";
    d->ShowBoss();
    EXPECT_FALSE(d->IsShowingMapStart()) << "the boss ends the floor banner";
    d->ShowMapStart();
    EXPECT_FALSE(d->IsShowingMapStart()) << "no floor banner over the boss banner";

    GD().SetDungeonBossTime(75.5f);
    d->ShowBossTime();
    EXPECT_FALSE(Active("Overlay_Dungeon/DistInfo"));
    EXPECT_TRUE(Active("Overlay_Dungeon/BossTime"));
    d->SetBossTime_Clear();
    m_driver->Step(1);
    EXPECT_EQ(TextOf("Overlay_Dungeon/BossTime/Text_BossTime"),
              QJDataTableManager::Instance()->GetText("Boss_Clear"));
    d->HideBossTime();
    EXPECT_TRUE(Active("Overlay_Dungeon/DistInfo"));
    m_driver->StepSeconds(2.1f);
    EXPECT_FALSE(d->IsShowingBoss()) << "the boss banner flashes for 2 s";
}

TEST_F(OverlayTest, TheBuildingMapAddsAPagePerSeasonAndDrawsItsPlots) {
    QJBattleUI_Battle_Realty* r = QJBattleUI_Battle_Realty::Instance;
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->ListRealtySeason().size(), 1u);
    EXPECT_EQ(r->ListRealtySeason()[0]->GetObject()->Name(), "Season_01");
    EXPECT_FALSE(r->m_Button_PrevSeason->IsButtonEnabled());
    EXPECT_FALSE(r->m_Button_NextSeason->IsButtonEnabled());

    // Stage 305: the second season's page comes when the floor loads; the view stays put.
    GD().SetDungeonStage(305);
    GD().OnCurrentStageChanged();
    GD().checkRealtyGameData();
    QJBattleHooks::Get().Realty_OnCurrentStageChanged();
    m_driver->Step(2);
    ASSERT_EQ(r->ListRealtySeason().size(), 2u);
    EXPECT_EQ(r->ListRealtySeason()[1]->GetObject()->Name(), "Season_02");
    EXPECT_EQ(r->GetCurrentSeason(), 1);
    EXPECT_FALSE(r->m_Button_PrevSeason->IsButtonEnabled());
    EXPECT_TRUE(r->m_Button_NextSeason->IsButtonEnabled());
    ASSERT_TRUE(m_driver->Click(std::string(kCanvas) + "Overlay_Realty/Button_Tab_Right"));
    m_driver->Step(2);
    EXPECT_EQ(r->GetCurrentSeason(), 2);
    EXPECT_TRUE(r->m_Button_PrevSeason->IsButtonEnabled());
    EXPECT_FALSE(r->m_Button_NextSeason->IsButtonEnabled());

    // Plots of season 2 not reached yet: grey beyond stage 5, white up to it.
    QJBattleUI_Battle_Realty_Season* page = r->ListRealtySeason()[1];
    for (uint32_t k = 1; k <= 10; ++k) {
        const QJGameData_Realty_Stage* rec = GD().GetGameData_RealtyStage(2, k);
        ASSERT_NE(rec, nullptr);
        if (rec->GetBuildingMaxLevel() != 0) continue;
        const engine::Color c = page->m_aImageStages[k - 1]->GetColor();
        EXPECT_EQ(c.r<1.0f, k> 5) << "plot " << k;
    }
}

// The dungeon's own floor change: the strip wipes to black, the floor changes under it, and the
// building map hears of the new floor only once it has loaded (stage 301 opens season 2).
TEST_F(OverlayTest, AFloorChangeWipesTheDungeonAndTheMapReadsTheNewFloor) {
    QJBattleUI_Battle_Realty* r = QJBattleUI_Battle_Realty::Instance;
    QJBattleUI_Battle_Dungeon* d = QJBattleUI_Battle_Dungeon::Instance;
    QJBattleDungeon* battle = QJBattleDungeon::Instance;
    ASSERT_NE(r, nullptr);
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(r->ListRealtySeason().size(), 1u);
    GD().SetDungeonStage(300);
    battle->gotoNextFloor_sub();
    m_driver->Step(1);
    EXPECT_EQ(d->FadeType(), QJBattleUI_Battle::eFadeType::FadeOut);
    EXPECT_TRUE(d->IsCoverShown());
    EXPECT_EQ(r->ListRealtySeason().size(), 1u);
    for (int i = 0; i < 120 && GD().DungeonStage() != 301u; ++i)
        m_driver->Step(1);
    ASSERT_EQ(GD().DungeonStage(), 301u);
    EXPECT_TRUE(d->IsCoverShown());
    ASSERT_EQ(r->ListRealtySeason().size(), 2u);
    EXPECT_EQ(r->ListRealtySeason()[1]->GetObject()->Name(), "Season_02");
    EXPECT_EQ(r->GetCurrentSeason(), 1);
    EXPECT_TRUE(r->m_Button_NextSeason->IsButtonEnabled());
    // The floor fades back in over 0.5 s.
    EXPECT_EQ(d->FadeType(), QJBattleUI_Battle::eFadeType::FadeIn);
    m_driver->StepSeconds(0.55f);
    EXPECT_FALSE(d->IsCoverShown());
    EXPECT_EQ(d->FadeType(), QJBattleUI_Battle::eFadeType::None);
}

TEST_F(OverlayTest, APlotShowsItsGoldAndAlwaysCreditsIt) {
    QJBattleUI_Battle_Realty* r = QJBattleUI_Battle_Realty::Instance;
    QJBattleUI_Battle_Realty_Stage* plot = r->GetUiBattleRealtyStage(1, 1);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(r->GetUiBattleRealtyStage(2, 1), nullptr);
    const ZBBigDouble before = GD().ZBNGold();
    plot->ShowGetGold(ZBBigDouble(500.0));
    EXPECT_GT(plot->GetGoldTime(), 0.0f);
    // The page scrolls away before the coin flew: the gold still arrives.
    plot->SetVisibleOff();
    m_driver->StepSeconds(3.0f);
    EXPECT_EQ(plot->GetCurrentGetGold(), ZBBigDouble::Zero);
    EXPECT_GE(GD().ZBNGold(), before + ZBBigDouble(500.0));
    // A second collection while the first coin still shows: the first amount flies off at once
    // instead of being replaced by the second.
    plot->SetVisibleOn();
    plot->ShowGetGold(ZBBigDouble(300.0));
    m_driver->StepSeconds(0.2f);
    const int flying = QJBattleCommonUI::Instance->ActiveAbsorbItems();
    plot->ShowGetGold(ZBBigDouble(200.0));
    EXPECT_EQ(QJBattleCommonUI::Instance->ActiveAbsorbItems(), flying + 1);
    EXPECT_EQ(plot->GetCurrentGetGold(), ZBBigDouble(200.0));
    plot->SetVisibleOff();
    // The strip ends (a pause, a time slip) while a coin shows: its gold flies all the same.
    plot->SetVisibleOn();
    plot->ShowGetGold(ZBBigDouble(900.0));
    const int inFlight = QJBattleCommonUI::Instance->ActiveAbsorbItems();
    QJBattleHooks::Get().Realty_EndUI();
    EXPECT_EQ(QJBattleCommonUI::Instance->ActiveAbsorbItems(), inFlight + 1);
    EXPECT_EQ(plot->GetCurrentGetGold(), ZBBigDouble::Zero);
    QJBattleHooks::Get().Realty_StartUI();
    plot->SetVisibleOff();
    // Off the page in view, gold goes straight to the top display.
    const ZBBigDouble mid = GD().ZBNGold();
    plot->ShowGetGold(ZBBigDouble(70.0));
    EXPECT_LT(plot->GetGoldTime(), 0.0f);
    m_driver->StepSeconds(2.0f);
    EXPECT_GE(GD().ZBNGold(), mid + ZBBigDouble(70.0));
}

TEST_F(OverlayTest, ABuildAnimationIsNotCutShortByALevelUp) {
    using A = QJBattleUI_Battle_Realty_Stage::eBuildingAnimation;
    QJBattleUI_Battle_Realty_Stage* plot = QJBattleUI_Battle_Realty::Instance->GetUiBattleRealtyStage(1, 1);
    plot->PlayAnimation_BuildNew();
    EXPECT_EQ(plot->CurrentAnimation(), A::BuildNew);
    m_driver->StepSeconds(0.3f);
    plot->PlayAnimation_LevelUp();
    EXPECT_EQ(plot->CurrentAnimation(), A::BuildNew);
    m_driver->StepSeconds(1.0f);
    EXPECT_EQ(plot->CurrentAnimation(), A::none) << "the build lasts 1.15 s";
    plot->PlayAnimation_LevelUp();
    EXPECT_EQ(plot->CurrentAnimation(), A::BuilLevelUp);
}

TEST_F(OverlayTest, TheTopDisplayShowsTheTotalsInLetterUnits) {
    GD().AddGold(ZBBigDouble(1234567.0));
    m_driver->Step(1);
    const std::string gold = TextOf("TopDisplay/Counter_Gold/Text_Value_Gold");
    EXPECT_NE(gold.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << gold;
}

// Wipes are driven by the frame: a reveal of 0.5 s ends in the frame that reaches 0.5 s, after the
// overlay's own tick, with the cover hidden before its callback runs; EndUI drops what is pending.
TEST_F(OverlayTest, AWipeEndsOnTimeAndEndUIDropsItsCallback) {
    QJBattleUI_Battle_Dungeon* d = QJBattleUI_Battle_Dungeon::Instance;
    engine::Image* cover = d->m_Image_Fade.Get();
    int revealed = 0, covered = 0;
    bool hiddenWhenRevealed = false;
    d->FadeOut(engine::Color::Black(), 0.5f, [&] { ++covered; });
    d->FadeIn(engine::Color::Black(), 0.5f, [&] {
        ++revealed;
        hiddenWhenRevealed = !cover->GetObject()->ActiveSelf();
    });
    EXPECT_FLOAT_EQ(cover->FillAmount(), 1.0f);
    m_driver->StepSeconds(0.45f);
    EXPECT_EQ(revealed, 0);
    m_driver->StepSeconds(0.1f);
    EXPECT_EQ(revealed, 1);
    EXPECT_TRUE(hiddenWhenRevealed);
    EXPECT_EQ(covered, 0) << "the replaced cover wipe's callback never runs";

    d->FadeOut(engine::Color::Black(), 0.5f, [&] { ++covered; });
    m_driver->StepSeconds(0.6f);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(cover->GetObject()->ActiveSelf()) << "a finished cover keeps covering";
    d->FadeIn(engine::Color::Black(), 0.5f, [&] { ++revealed; });
    EXPECT_FLOAT_EQ(cover->FillAmount(), 1.0f);
    d->EndUI();
    m_driver->StepSeconds(1.0f);
    EXPECT_EQ(revealed, 1);
    EXPECT_FALSE(cover->GetObject()->ActiveSelf());
    d->StartUI();
}

// The overlays' own frames allocate nothing while they count down skills, the boss clock, buffs
// and the advert offer and fill the plots' gauges (the battles are not stepped here).
TEST_F(OverlayTest, TheOverlaysSteadyFramesAllocateNothing) {
    QJBattleUI_Battle_Dungeon* d = QJBattleUI_Battle_Dungeon::Instance;
    std::vector<engine::Component*> ticking = {d, QJBattleUI_Battle_Castle::Instance,
                                               QJBattleUI_Battle_Realty::Instance, RaiderBar()};
    for (QJBattleUI_Battle_Dungeon_Skill_Content* b : RaiderBar()->ListSkillContent())
        ticking.push_back(b);
    for (QJBattleUI_Battle_Realty_Season* page : QJBattleUI_Battle_Realty::Instance->ListRealtySeason())
        for (auto& h : page->m_aRealtyStages)
            ticking.push_back(h.Get());
    QJGameData_Character* first = RaiderBar()->ListSkillContent()[0]->GetGameData();
    first->SetCurrentSkillDuration(3.0f);
    GD().SetDungeonBossTime(40.0f);
    GD().SetBuffTime_Attack(50.0f);
    d->ShowBossTime();
    d->CheckBuffIcon();
    QJBattleHooks::Get().Dungeon_StartShowAdsBroker();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            GD().SetDungeonBossTime(GD().DungeonBossTime() - 1.0f / 60.0f);
            GD().SetBuffTime_Attack(GD().BuffTime_Attack() - 1.0f / 60.0f);
            for (engine::Component* c : ticking)
                c->Update(1.0f / 60.0f);
        }
    };
    frames(30);  // every text has been written once
    CountingAllocator::Start();
    frames(240);
    const long allocations = CountingAllocator::Stop();
    // A text changes about once a second; writing it reuses the label's storage.
    EXPECT_EQ(allocations, 0);
}

// The crystal panel (its switch is off in the shipped build, so the test sets it up itself): the
// refill timer in seconds up to a minute, then in started minutes capped at the step.
TEST_F(OverlayTest, TheCrystalTimerCountsSecondsThenStartedMinutes) {
    std::unique_ptr<QJNetwork_GameData> own;
    if (QJNetwork_GameData::Instance == nullptr) {
        own = std::make_unique<QJNetwork_GameData>();
        own->Awake();
    }
    QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    QJBattleUI_Battle_Castle_Crystal* panel = QJBattleUI_Battle_Castle_Crystal::Instance;
    ASSERT_NE(panel, nullptr);
    panel->InitializeUI();
    const std::string sec = QJDataTableManager::Instance()->GetText("SECOND");
    const std::string min = QJDataTableManager::Instance()->GetText("MINUTE");
    struct Case {
        const char* full;
        int64_t step;
        std::string timer;  // empty: hidden
    } cases[] = {{"2026-12-26T12:01:00", 300, "60" + sec},
                 {"2026-12-26T12:01:01", 300, "2" + min},
                 {"2026-12-26T12:04:59", 300, "5" + min},
                 {"2026-12-26T12:02:00", 120, "2" + min},
                 {"2026-12-26T11:00:00", 300, ""}};
    for (const Case& c : cases) {
        ASSERT_TRUE(net.Set_ServerNow("2026-12-26T12:00:00"));
        net.Set_crystal(QJNetwork_GameData::Dict(c.full), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(c.step));
        panel->SetValues();
        SCOPED_TRACE(c.full);
        EXPECT_EQ(Active("Overlay_Castle/UI_Crystal/Text_RemainTime"), !c.timer.empty());
        if (!c.timer.empty()) {
            EXPECT_EQ(TextOf("Overlay_Castle/UI_Crystal/Text_RemainTime"), c.timer);
        }
    }
    EXPECT_EQ(TextOf("Overlay_Castle/UI_Crystal/Text_Count"), "x5");
    // Touched with too few pig lands: the not-yet notice.
    ASSERT_NE(shellbox::AddCommonUI(*m_driver), nullptr);
    net.Set_piglandcount(1);
    panel->OnCrystalTouch(panel->GetObject());
    EXPECT_EQ(shellbox::Current().title, QJDataTableManager::Instance()->GetText("pddnotyet_title"));
}

TEST_F(OverlayTest, AnEmptyPlotWobblesEverySixSecondsAndARedrawKeepsTheLoop) {
    using A = QJBattleUI_Battle_Realty_Stage::eBuildingAnimation;
    // The run passes the first map: its plot becomes land to build on.
    GD().SetDungeonStage(12);
    GD().OnCurrentStageChanged();
    GD().checkRealtyGameData();
    QJBattleHooks::Get().Realty_OnCurrentStageChanged();
    const QJGameData_Realty_Stage* rec = GD().GetGameData_RealtyStage(1, 1);
    ASSERT_GT(rec->GetBuildingMaxLevel(), 0u);
    ASSERT_EQ(rec->GetBuildingLevel(), 0u);
    QJBattleUI_Battle_Realty_Stage* plot = QJBattleUI_Battle_Realty::Instance->GetUiBattleRealtyStage(1, 1);
    EXPECT_EQ(plot->CurrentAnimation(), A::Empty);
    m_driver->StepSeconds(1.1f);
    EXPECT_EQ(plot->CurrentAnimation(), A::EmptyAgainWait);
    plot->SetRealtyImage();
    EXPECT_EQ(plot->CurrentAnimation(), A::EmptyAgainWait) << "a redraw does not restart the first wobble";
    m_driver->StepSeconds(5.0f);
    EXPECT_EQ(plot->CurrentAnimation(), A::EmptyAgain);
}

// A player in the first tutorial steps sees the castle and building strips under a dark cover until
// the tutorial reveals them, each with a 0.5 s wipe.
class OverlayTutorialTest : public OverlayTest {
protected:
    OverlayTutorialTest() { m_shell.m_nStep = 0; }
    void SetUp() override {
        OverlayTest::SetUp();
        QJBattleHooks::Install(&m_shell);
    }
};

TEST_F(OverlayTutorialTest, TheTutorialCoversTheCastleAndBuildingStripsUntilItRevealsThem) {
    struct Strip {
        QJBattleUI_Battle* overlay;
        std::function<void()> reveal;
    };
    ASSERT_NE(QJBattleCastle::Instance, nullptr);
    ASSERT_NE(QJRealty::Instance, nullptr);
    const Strip strips[] = {
        {QJBattleUI_Battle_Castle::Instance, [] { QJBattleCastle::Instance->TutorialShowCastle(); }},
        {QJBattleUI_Battle_Realty::Instance, [] { QJRealty::Instance->TutorialShowRealty(); }},
    };
    for (const Strip& s : strips) {
        ASSERT_NE(s.overlay, nullptr);
        ASSERT_TRUE(s.overlay->IsCoverShown());
        const engine::Color c = s.overlay->m_Image_Fade->GetColor();
        EXPECT_EQ(c.r + c.g + c.b, 0.0f);
        EXPECT_NEAR(c.a, 0.8f, 1e-4f);
        EXPECT_EQ(s.overlay->m_Image_Fade->FillAmount(), 1.0f);
        s.reveal();
        EXPECT_EQ(s.overlay->FadeType(), QJBattleUI_Battle::eFadeType::FadeIn);
        m_driver->StepSeconds(0.45f);
        EXPECT_TRUE(s.overlay->IsCoverShown());
        m_driver->StepSeconds(0.1f);
        EXPECT_FALSE(s.overlay->IsCoverShown());
    }
    // The dungeon strip is never covered; its skill bar waits for its own reveal.
    EXPECT_FALSE(QJBattleUI_Battle_Dungeon::Instance->IsCoverShown());
    engine::Object* bar = RaiderBar()->GetObject();
    EXPECT_FALSE(bar->ActiveSelf());
    QJBattleDungeon::Instance->TutotialShowSkillUI();
    EXPECT_TRUE(bar->ActiveSelf());
}
