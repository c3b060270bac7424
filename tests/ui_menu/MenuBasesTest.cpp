// The window and view bases with the bottom menu, the back key, the currency counters and the
// toasts.

#include "MenuFixture.h"
#include "app/QJGameConfig.h"
#include "app/QJSoundManager.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/HeadlessAudioSink.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameDataHooks.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/BackKey.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNetworkNoticeUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleUI_Component_Orb.h"
#include "ui/menu/QJBattleUI_Counters.h"
#include "ui/menu/QJBattleUI_View.h"
#include "ui/menu/QJMenuText.h"

namespace {
// The view behind tab 0.
const std::string kDef = "UI_Menu/Panels/View_Defenders";
}

// The strips' camera per tab is checked on the real battle screen (GameSceneTest); here, without
// one, the tabs switch all the same.
TEST_F(MenuTest, ATabOpensAndClosesWithItsButtonAndMovesTheToasts) {
    LoadScreen();
    auto* tab = Get<ZBButton>("UI_Menu/TabBar/Button_Tab_2");
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    EXPECT_TRUE(Active("UI_Menu/Panels/View_Realty"));
    EXPECT_TRUE(tab->GetButtonNormalOn());
    // An open tab lifts the toasts clear of its view: 1280 / 2 - 120 = 520. Closing it puts them
    // back at 0, checked at the end.
    EXPECT_EQ(Find("UI_ParallelCommon/UI_Notify/Root")->Rect().anchoredPosition.y, 1280 * 0.5f - 120);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_4"));  // a tab without a view still switches
    EXPECT_FALSE(Active("UI_Menu/Panels/View_Realty"));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_4"));
    // -1 means that no tab is open; the second click on the same tab button closed it.
    EXPECT_EQ(QJBattleMenuUI::Instance->GetCurrentMenuTab(), -1);
    EXPECT_EQ(Find("UI_ParallelCommon/UI_Notify/Root")->Rect().anchoredPosition.y, 0.0f);
}

TEST_F(MenuTest, AViewShowsOnceRegistersItsCloseButtonOnceAndTheBackKeyClosesIt) {
    LoadScreen();
    auto* view = Get<QJBattleUI_View>(kDef);
    view->EndUI();  // never shown: nothing to take off
    EXPECT_EQ(backkey::Count(), 0u);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    // The tab click has already shown the view, so this second start must not register the close
    // button again. Otherwise the count would be 2 and one press of the back key would leave an
    // entry behind.
    view->StartUI();
    EXPECT_EQ(backkey::Count(), 1u);
    ASSERT_TRUE(Click(kDef + "/Header/Button_Info"));
    EXPECT_EQ(backkey::Count(), 2u) << "the balloon's close button sits on top";
    // The back key works from the top entry down: the first press takes the balloon and leaves the
    // view, the second takes the view and with it the open tab. With the list empty, a further
    // press returns false.
    EXPECT_TRUE(backkey::Press(Driver()));
    Driver().Step(1);
    EXPECT_FALSE(Active(kDef + "/Balloon"));
    EXPECT_TRUE(view->IsShowing());
    EXPECT_TRUE(backkey::Press(Driver()));
    Driver().Step(1);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_EQ(QJBattleMenuUI::Instance->GetCurrentMenuTab(), -1);
    EXPECT_FALSE(backkey::Press(Driver()));
}

TEST_F(MenuTest, TheBackKeyNeverCallsADestroyedButton) {
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    ASSERT_EQ(backkey::Count(), 1u);
    // The button is destroyed while its entry is still registered. The step lets the destruction
    // take effect before the key is pressed.
    Driver().GetWorld().Destroy(Find(kDef + "/Header/Button_Close"));
    Driver().Step(1);
    EXPECT_FALSE(backkey::Press(Driver()));
    EXPECT_EQ(QJBattleMenuUI::Instance->GetCurrentMenuTab(), 0) << "nothing was clicked";
    EXPECT_EQ(backkey::Count(), 0u) << "the dead entry is dropped";
    EXPECT_TRUE(Driver().Log().Contains("a button no longer exists"));
    // The message was expected here, so it is taken out of the log once it has been checked.
    Driver().Log().Clear();
}

TEST_F(MenuTest, ADisabledTabIsLeftAloneDuringTheSecondTutorialStep) {
    // Steps count from zero, so the second one is 1.
    struct SecondStep : QJMenuBattleHooks {
        int32_t GetTutorialStep() override { return 1; }
    } shell;
    LoadScreen();
    // The hooks go in after the screen has loaded, so StartUI() is run again to make the menu set
    // its buttons by the tutorial step.
    QJBattleHooks::Install(&shell);
    QJBattleMenuUI::Instance->StartUI();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Get<ZBButton>("UI_Menu/TabBar/Button_Tab_" + std::to_string(i))->IsButtonEnabled(), i == 1)
            << i;
    // Passes whether the click is refused outright or goes through without effect; what counts is
    // that tab 0 doesn't open.
    EXPECT_FALSE(Click("UI_Menu/TabBar/Button_Tab_0") && QJBattleMenuUI::Instance->GetCurrentMenuTab() == 0);
    // Opening and closing the one allowed tab updates the bar twice, and neither update may enable
    // the other tabs again.
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    EXPECT_FALSE(Get<ZBButton>("UI_Menu/TabBar/Button_Tab_0")->IsButtonEnabled());
    // The hooks object is a local of this test, so the pointer to it must not stay installed after
    // it is gone.
    QJBattleHooks::Install(nullptr);
}

TEST_F(MenuTest, CountersFormatEachCurrencyByItsRule) {
    LoadScreen();
    struct Case {
        uint64_t gem;
        const char* text;
    };
    // Both sides of the limit: 9,999,999 is still written out in full, and one more switches to
    // the short form.
    for (const Case& c : {Case{9999999, "9,999,999"}, Case{10000000, "10.0B"}}) {
        QJMenuTotals::SetTotalGem(c.gem);
        EXPECT_EQ(TextOf("UI_TopBar/Counter_Gem/Text"), c.text);
    }
    struct Tail {
        double value;
        const char* text;
    };
    // Tails show two decimals below a thousand, then whole grouped numbers, rounded, so 1000.5
    // gives 1,001; at ten million they take the short form as well.
    for (const Tail& t : {Tail{999.5, "999.50"}, Tail{1000.5, "1,001"}, Tail{1.0e7, "10.0B"}}) {
        GD().setPigTail(ZBBigDouble(t.value));
        EXPECT_EQ(TextOf("UI_TopBar/Counter_PigTail/Text"), t.text) << t.value;
    }
    GD().setGold(ZBBigDouble(12.0));
    EXPECT_EQ(TextOf("UI_TopBar/Counter_Gold/Text"), "12");
}

TEST_F(MenuTest, ACounterLeavesItsRegistryWhenItsObjectIsDestroyed) {
    LoadScreen();
    // A reference, not a copy, so the sizes read further down are those of the live registry.
    auto& list = QJBattleUI_Component_Gold::g_ListComponent();
    const size_t before = list.size();
    // The copy brings its own counter component, which has to enter the registry by itself;
    // nothing here adds it.
    engine::Object* extra =
        Driver().GetWorld().Instantiate(*Find("UI_TopBar/Counter_Gold"), Find("UI_TopBar"));
    EXPECT_EQ(list.size(), before + 1);
    GD().setGold(ZBBigDouble(7.0));
    EXPECT_EQ(extra->Find("Text")->GetComponent<engine::Text>()->GetText(), "7") << "both labels follow";
    Driver().GetWorld().Destroy(extra);
    // The object goes away with the frame, so the registry is read only after a step.
    Driver().Step(1);
    EXPECT_EQ(list.size(), before);
    GD().setGold(ZBBigDouble(8.0));  // writes only into live labels (the sanitizer build checks)
    EXPECT_EQ(TextOf("UI_TopBar/Counter_Gold/Text"), "8");
}

// The orb label is named in data files by its class and field; it follows no total, so an orb
// change rewrites the orb counters and leaves it as the scene wrote it.
TEST_F(MenuTest, AnOrbLabelIsCreatedByNameAndFollowsNoTotal) {
    LoadScreen();
    const engine::TypeInfo* type = engine::ComponentTypes::Find("QJBattleUI_Component_Orb");
    ASSERT_NE(type, nullptr);
    // The field has to be found by name too, since data files link the label through it.
    ASSERT_NE(type->bindings->FindField("m_Text_Orb"), nullptr);
    engine::Object* o = Driver().GetWorld().CreateObject("Orb", Find("UI_TopBar"));
    auto* text = o->AddComponent<engine::Text>();
    text->SetText("orbs");
    o->AddComponent<QJBattleUI_Component_Orb>()->m_Text_Orb = text;
    GD().setMonsterOrbs(ZBBigDouble(42.0));
    EXPECT_EQ(text->GetText(), "orbs");
}

TEST_F(MenuTest, APigNoseCounterHidesItselfWhileTheFeatureIsOff) {
    // The test rests on this switch being off by default, so it stops here if that changes.
    ASSERT_FALSE(QJGameOnOff::Instance().Pignose());
    LoadScreen();
    engine::Object* o = Driver().GetWorld().CreateObject("Pignose", Find("UI_TopBar"));
    // Adding the component is enough to hide the object: no frame is stepped before the checks. It
    // also stays out of the registry, so no later total is written to it.
    auto* c = o->AddComponent<QJBattleUI_Component_Pignose>();
    (void)c;
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(QJBattleUI_Component_Pignose::g_ListComponent().empty());
}

TEST_F(MenuTest, ToastsStackSettleAndQueueWhenThePoolIsEmpty) {
    LoadScreen();
    QJBattleNotifyUI* notify = QJBattleNotifyUI::Instance;
    ASSERT_NE(notify, nullptr);
    using K = QJBattleNotifyUI_Content::eNotifyType;
    QJSoundManager::Instance();
    // Emptied so that the count below holds only the sounds of these toasts.
    engine::Audio::Sink().Clear();
    // One toast more than the four boxes: "第0" to "第3" are shown and "第4" has to wait in the
    // queue.
    for (int i = 0; i < 5; ++i)
        notify->ShowNotify("実績", "第" + std::to_string(i), K::Achievement, 0.0f);
    ASSERT_EQ(notify->ListNotify().size(), 4u);
    Driver().Step(2);
    EXPECT_EQ(engine::Audio::Sink().CountEffects("Sound/notify"), 1) << "toasts of one frame chime once";
    EXPECT_EQ(notify->QueuedCount(), 1u);
    // The third toast sits two places up at 120, which fits 60 units a place. The 0.0f passed as
    // the last argument gives a toast the total time of 3 seconds checked next.
    EXPECT_EQ(notify->ListNotify()[2]->GetObject()->GetTransform().localPosition.y, 120.0f);
    EXPECT_EQ(notify->ListNotify()[0]->TotalTime(), 3.0f);
    Click("UI_ParallelCommon/UI_Notify/Root/Notify_01/Image_InBox");  // the oldest, tapped
    Driver().Step(1);
    EXPECT_EQ(notify->QueuedCount(), 0u) << "the freed box takes the waiting request";
    EXPECT_EQ(notify->ListNotify().size(), 4u);
    // With the oldest gone, the others move down a place over time rather than at once, so the
    // position is read after half a second.
    Driver().StepSeconds(0.5f);
    EXPECT_EQ(notify->ListNotify()[0]->GetObject()->GetTransform().localPosition.y, 0.0f) << "settled down";
    // Longer than the 3 seconds of a toast, so the one that came from the queue has run out as
    // well.
    Driver().StepSeconds(3.5f);
    EXPECT_TRUE(notify->ListNotify().empty());
}

TEST_F(MenuTest, TheSettingsPanelFlipsASwitchAndWritesTheSettingsOnClose) {
    QJGameConfig& cfg = QJGameConfig::GetOrCreate();
    LoadScreen();
    const std::string w = "UI_ParallelCommon/UI_Settings/Window/";
    EXPECT_FALSE(Active("UI_ParallelCommon/UI_Settings"));
    ASSERT_TRUE(Click("UI_TopBar/Button_Menu"));
    ASSERT_TRUE(Active("UI_ParallelCommon/UI_Settings"));
    EXPECT_TRUE(Active(w + "Page_ETC")) << "the panel opens on the other page first";
    EXPECT_EQ(TextOf(w + "Page_ETC/Text_Ver"), "Ver 1.0.0");
    ASSERT_TRUE(Click(w + "Button_Setting"));
    EXPECT_TRUE(Active(w + "Page_Setting"));
    EXPECT_EQ(TextOf(w + "Page_Setting/Button_BGM/Text"), QJMenuText::Get("BGM_On"));
    ASSERT_TRUE(Click(w + "Page_Setting/Button_BGM"));
    EXPECT_EQ(TextOf(w + "Page_Setting/Button_BGM/Text"), QJMenuText::Get("BGM_Off"));
    EXPECT_TRUE(Get<ZBButton>(w + "Page_Setting/Button_BGM")->GetButtonNormalOn()) << "the off mark shows";
    EXPECT_FALSE(cfg.IsOnSoundBGM());
    // The second flip brings the music back to where it started, yet the settings still count as
    // changed. The flag records that something was set, not that the values differ, so the close
    // still writes.
    ASSERT_TRUE(Click(w + "Page_Setting/Button_BGM"));
    EXPECT_TRUE(cfg.IsOnSoundBGM());
    EXPECT_TRUE(cfg.IsChanged());
    ASSERT_TRUE(Click(w + "Button_Close"));
    EXPECT_FALSE(cfg.IsChanged()) << "the close wrote the settings file";
    EXPECT_FALSE(Active("UI_ParallelCommon/UI_Settings"));
    EXPECT_EQ(backkey::Count(), 0u);
}

// In the game the switches are the settings object's: a flip takes effect there and the close
// writes the file, so the choice is still there after a restart.
TEST_F(MenuTest, InTheGameTheSwitchesAreTheSettingsFilesAndTheCloseWritesIt) {
    // Dropping the object and deleting its file makes the next one start from the defaults: music
    // on, nothing changed.
    QJGameConfig::DestroyInstance();
    engine::PersistentData& pd = engine::World::Current()->GetPersistentData();
    pd.Delete(QJGameConfig::kFileName);
    QJGameConfig& cfg = QJGameConfig::GetOrCreate();
    ASSERT_TRUE(cfg.IsOnSoundBGM());
    ASSERT_FALSE(cfg.IsChanged());
    LoadScreen();
    const std::string w = "UI_ParallelCommon/UI_Settings/Window/";
    ASSERT_TRUE(Click("UI_TopBar/Button_Menu"));
    ASSERT_TRUE(Click(w + "Button_Setting"));
    ASSERT_TRUE(Click(w + "Page_Setting/Button_Balloon"));
    ASSERT_TRUE(Click(w + "Page_Setting/Button_BGM"));
    EXPECT_FALSE(cfg.IsOnSoundBGM());
    EXPECT_EQ(TextOf(w + "Page_Setting/Button_BGM/Text"), QJMenuText::Get("BGM_Off"));
    EXPECT_TRUE(cfg.IsChanged());
    ASSERT_TRUE(Click(w + "Button_Close"));
    EXPECT_FALSE(cfg.IsChanged()) << "the close wrote the file";

    // Copied out first, because cfg refers to the object that the next line destroys.
    const bool lines = cfg.IsOnShowLines();
    // Acts as a restart: the new object can know the choice only from the file written on close.
    QJGameConfig::DestroyInstance();
    QJGameConfig& again = QJGameConfig::GetOrCreate();
    EXPECT_FALSE(again.IsOnSoundBGM());
    EXPECT_EQ(again.IsOnShowLines(), lines);
    // Leaves neither the object nor the file behind for the tests that follow.
    QJGameConfig::DestroyInstance();
    pd.Delete(QJGameConfig::kFileName);
}

TEST_F(MenuTest, TheNoticeTickerScrollsByTypeKeepsAnUnchangedNoticeAndHidesOnATap) {
    int requests = 0;
    std::string text = "メンテナンスのお知らせ";
    // Captures by reference, so every poll raises the counter that the test reads and resets. The
    // type is sent as a string, not a number.
    m_replyNotice = [&] {
        ++requests;
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["exists"] = true;
        d["text"] = text;
        d["type"] = "1";
        return d;
    };
    LoadScreen();
    // Logged in without the shell, the screen starts the ticker itself.
    Drain();
    EXPECT_EQ(requests, 1);
    // Drops the poll the screen made by itself, so that the counts below start with the
    // StartNotice() call.
    requests = 0;
    auto* notice = Get<QJBattleNetworkNoticeUI>("UI_ParallelCommon/UI_Notice");
    ASSERT_NE(notice, nullptr);
    bool done = false;
    notice->StartNotice([&] { done = true; });
    EXPECT_FALSE(done) << "the start-up chain waits for the reply";
    Drain();
    EXPECT_TRUE(done) << "the start-up chain goes on after the first reply";
    // A reply sets the wait for the next poll to 310 seconds, while a tap, further down, sets it
    // to 300.
    EXPECT_NEAR(notice->CheckTime(), 310.0f, 0.1f);
    ASSERT_TRUE(Active("UI_ParallelCommon/UI_Notice/Line"));
    engine::Object* line = Find("UI_ParallelCommon/UI_Notice/Line");
    // It starts at the right edge (one frame has scrolled it since the reply).
    const float x0 = line->Rect().anchoredPosition.x;
    // At 30 frames a second, 100 units a second is about 3.33 a frame, so the line may be that far
    // from 960; the 0.01 allows for rounding.
    EXPECT_NEAR(x0, 960.0f, 100.0f / 30.0f + 0.01f);
    EXPECT_EQ(Get<engine::Text>("UI_ParallelCommon/UI_Notice/Line/Text_Notice")->GetColor(),
              engine::Color::FromBytes(160, 160, 128, 255));
    Driver().StepSeconds(1.0f);
    EXPECT_NEAR(line->Rect().anchoredPosition.x, x0 - 100.0f, 2.0f) << "100 units a second";
    // A pass ends once the line has left the screen; the pause of type "1" is 5 seconds.
    Driver().StepSeconds((960.0f + line->Rect().sizeDelta.x) / 100.0f);
    EXPECT_GT(notice->NextShowDelay(), 3.5f);
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(Click("UI_ParallelCommon/UI_Notice"));
    EXPECT_FALSE(notice->IsShowingNotice());
    EXPECT_NEAR(notice->CheckTime(), 300.0f, 0.1f);
    // One second past the wait, so exactly one more poll is made. Its text is the same as before,
    // yet the notice hidden by the tap shows again.
    Driver().StepSeconds(301.0f);
    EXPECT_EQ(requests, 2) << "the next poll 300 seconds after the tap";
    EXPECT_TRUE(notice->IsShowingNotice());
}
