// The input player: file format errors and commands that wait until they can act.
#include <chrono>
#include <thread>
#include "AppFixture.h"

#include "app/QJCommonUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

TEST(InputScriptFormat, RefusesMalformedLinesByNumber) {
    engine::InputScript s;
    std::string error;
    EXPECT_TRUE(s.Parse("# a comment\n\n10 tap A/B\n20 text ぶた\n30 back\n40 key return\n50 quit\n", error));
    EXPECT_EQ(s.Commands().size(), 5u);
    EXPECT_EQ(s.Commands()[1].arg, "ぶた");
    ASSERT_TRUE(s.Parse("10 expect A/B\n+5 within 20000 tap A/B C\n20 gone A\n", error)) << error;
    EXPECT_EQ(s.Commands()[0].within, engine::InputScript::kDefaultWithin);
    EXPECT_EQ(s.Commands()[1].within, 20000);
    EXPECT_EQ(s.Commands()[1].arg, "A/B C");  // a path may hold spaces
    ASSERT_TRUE(s.Parse("10 match A/Label in A/Grid\n20 shot store_open-2\n30 close\n", error)) << error;
    EXPECT_EQ(s.Commands()[0].arg, "A/Label in A/Grid");
    ASSERT_TRUE(s.Parse("10 drag A/B C 12 -300\n", error)) << error;
    EXPECT_EQ(s.Commands()[0].arg, "A/B C");
    EXPECT_EQ(s.Commands()[0].dx, 12.0f);
    EXPECT_EQ(s.Commands()[0].dy, -300.0f);
    for (const char* bad :
         {"x tap A",          "10 jump A",          "10 tap",       "20 back\n10 back",  "10 key escape",
          "-1 back",          "+-5 back",           "+ back",       "10 expect",         "10 gone",
          "10 within tap A",  "10 within -5 tap A", "10 within 5",  "10 within 5 hop A", "10 drag A 5",
          "10 drag A x 5",    "10 drag 1 2",        "10 match A/B", "10 match",          "10 shot",
          "10 shot ../store", "10 shot a b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(s.Parse(bad, error));
        EXPECT_NE(error.find("line"), std::string::npos);
    }
}

class InputScriptRun : public AppTest {};

TEST_F(InputScriptRun, ATapWaitsForItsObjectAndQuitEndsTheRun) {
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 tap AdvertScreen/Button_Close\n0 quit\n", error));
    s.Apply(D().GetWorld(), 0);
    EXPECT_FALSE(s.Done());  // nothing to tap yet
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    ASSERT_NE(D().Instantiate("prefab/app/AdvertScreen"), nullptr);
    D().Step();
    s.Apply(D().GetWorld(), 1);
    // A player's touch: the pointer is on the button and the finger stays down for the frame.
    engine::Vec2 centre;
    ASSERT_TRUE(
        engine::PointerInput::TapPoint(D().GetWorld(), D().Find("AdvertScreen/Button_Close"), &centre));
    EXPECT_TRUE(engine::Input::IsPointerDown());
    EXPECT_EQ(engine::Input::PointerPosition().x, centre.x);
    EXPECT_EQ(engine::Input::PointerPosition().y, centre.y);
    s.Apply(D().GetWorld(), 2);
    EXPECT_FALSE(engine::Input::IsPointerDown());
    EXPECT_TRUE(s.Done());
    EXPECT_TRUE(D().GetWorld().QuitRequested());
}

// A "+N" command comes N frames after the one before it acted, however long that one waited.
TEST_F(InputScriptRun, ARelativeFrameCountsFromWhenThePreviousCommandActed) {
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 tap AdvertScreen/Button_Close\n+30 quit\n", error));
    ASSERT_TRUE(s.Commands()[1].relative);
    s.Apply(D().GetWorld(), 0);  // nothing to tap until frame 100
    ASSERT_NE(D().Instantiate("prefab/app/AdvertScreen"), nullptr);
    D().Step();
    s.Apply(D().GetWorld(), 100);
    ASSERT_FALSE(s.Done());
    s.Apply(D().GetWorld(), 129);
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    s.Apply(D().GetWorld(), 130);
    EXPECT_TRUE(D().GetWorld().QuitRequested());
}

// "close" is the window's close button: the frame loop offers it to the game, which may finish its
// work before it quits.
TEST_F(InputScriptRun, CloseAsksTheFrameLoopToCloseTheWindow) {
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("5 close\n", error)) << error;
    s.Apply(D().GetWorld(), 5);
    EXPECT_TRUE(s.Done());
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    EXPECT_TRUE(D().GetWorld().TakeCloseRequest());
    EXPECT_FALSE(D().GetWorld().TakeCloseRequest());  // taken once
}

// The checks a replay makes between its taps: a window it expects open, one it expects closed.
TEST_F(InputScriptRun, ExpectAndGoneWaitForTheObjectsState) {
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 expect AdvertScreen/Button_Close\n+0 gone AdvertScreen\n+0 quit\n", error));
    s.Apply(D().GetWorld(), 0);
    s.Apply(D().GetWorld(), 1);
    EXPECT_FALSE(s.Done());
    engine::Object* advert = D().Instantiate("prefab/app/AdvertScreen");
    ASSERT_NE(advert, nullptr);
    s.Apply(D().GetWorld(), 2);  // the expect acts; the gone waits while the screen is up
    s.Apply(D().GetWorld(), 3);
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    advert->SetActive(false);
    s.Apply(D().GetWorld(), 4);
    EXPECT_TRUE(D().GetWorld().QuitRequested());
    EXPECT_TRUE(s.Finish(D().GetWorld()));
}

// A wait past the default limit is the game's own progress (a window then draws less); a wait
// within it, or none, is not.
TEST_F(InputScriptRun, AWaitPastTheDefaultLimitIsALongOneUntilTheCommandActs) {
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(
        s.Parse("0 within 5000 expect AdvertScreen/Button_Close\n+0 within 5000 gone AdvertScreen\n", error));
    const long long limit = engine::InputScript::kDefaultWithin;
    for (long long frame : {0LL, 1LL, limit}) {
        s.Apply(D().GetWorld(), frame);
        EXPECT_FALSE(s.WaitsLong()) << frame;
    }
    s.Apply(D().GetWorld(), limit + 1);
    EXPECT_TRUE(s.WaitsLong());
    ASSERT_NE(D().Instantiate("prefab/app/AdvertScreen"), nullptr);
    s.Apply(D().GetWorld(), limit + 2);  // the expect acts; the gone starts a wait of its own
    EXPECT_FALSE(s.WaitsLong());
    s.Apply(D().GetWorld(), 2 * limit + 2);
    EXPECT_FALSE(s.WaitsLong());
    s.Apply(D().GetWorld(), 2 * limit + 3);
    EXPECT_TRUE(s.WaitsLong());
    EXPECT_FALSE(D().GetWorld().QuitRequested());
}

// Rows cloned from a template keep its name and the template is hidden: a path names the shown one.
TEST_F(InputScriptRun, APathNamesTheShownOneOfObjectsSharingAName) {
    engine::Object* hidden = D().Instantiate("prefab/app/AdvertScreen");
    engine::Object* shown = D().Instantiate("prefab/app/AdvertScreen");
    ASSERT_TRUE(hidden && shown);
    hidden->SetActive(false);
    D().Step();
    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 expect AdvertScreen/Button_Close\n+0 tap AdvertScreen/Button_Close\n", error));
    s.Apply(D().GetWorld(), 0);
    s.Apply(D().GetWorld(), 1);
    EXPECT_TRUE(s.Done());
    ASSERT_TRUE(s.Parse("0 gone AdvertScreen/Button_Close\n", error));
    s.Apply(D().GetWorld(), 2);
    EXPECT_FALSE(s.Done());  // the shown one is still up
    shown->SetActive(false);
    s.Apply(D().GetWorld(), 3);
    EXPECT_TRUE(s.Done());
}

// A label-matching tap: the child of the grid that reads what the label reads, as a player finds
// the button showing the character the puzzle shows; it waits while no child matches.
TEST_F(InputScriptRun, MatchTapsTheChildThatReadsAsTheLabel) {
    LoadCommonUI();
    int ok = 0, cancel = 0;
    QJCommonUI::Instance->ShowMessageBox(
        "?", "", [&] { ++ok; }, [&] { ++cancel; });
    D().Find("CommonUI/Image_Fade_All")->SetActive(false);  // the start's black lies over everything
    D().Step();
    const std::string box = "CommonUI/MessageBox/Panel/";
    auto text = [&](const std::string& path) {
        engine::Object* o = D().GetWorld().Find(box + path);
        return o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
    };
    engine::Text* title = text("Header/Text_Title");
    engine::Text* cancelLabel = text("TwoButton/Button_Cancel/Text");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(cancelLabel, nullptr);
    ASSERT_NE(cancelLabel->GetText(), text("TwoButton/Button_Ok/Text")->GetText());

    engine::InputScript s;
    std::string error;
    ASSERT_TRUE(s.Parse("0 match " + box + "Header/Text_Title in " + box + "TwoButton\n", error)) << error;
    s.Apply(D().GetWorld(), 0);  // "?" is on no button
    EXPECT_FALSE(s.Done());
    title->SetText(cancelLabel->GetText());
    s.Apply(D().GetWorld(), 1);
    s.Apply(D().GetWorld(), 2);  // the finger lifts
    EXPECT_TRUE(s.Done());
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
}

// A replay's picture is of a settled screen: while the overlay's fade covers it, even nearly clear,
// the shot waits, and it is taken once the fade has gone; one that never goes fails the run by name.
TEST_F(InputScriptRun, AShotWaitsUntilTheScreenFadeHasGone) {
    LoadCommonUI();
    D().Step();
    engine::Object* fade = D().Find("CommonUI/Image_Fade_All");
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(fade->ActiveInHierarchy());  // the black every scene starts under
    engine::Screenshot::Request("tour.png");
    engine::InputScript s;
    s.SetFrameSeconds(0.0);
    std::string error;
    ASSERT_TRUE(s.Parse("0 shot settled\n", error)) << error;
    s.Apply(D().GetWorld(), 0);
    EXPECT_FALSE(s.Done());
    QJCommonUI::Instance->FadeIn_All(engine::Color(0, 0, 0, 1), 0.5f, nullptr);
    long long frame = 0;
    float lastAlphaSeen = 1.0f;
    while (!s.Done() && frame < 120) {
        if (fade->ActiveInHierarchy()) lastAlphaSeen = fade->GetComponent<engine::Image>()->Alpha();
        D().Step();
        s.Apply(D().GetWorld(), ++frame);
        if (!s.Done()) {
            EXPECT_EQ(engine::Screenshot::TakeNamed(), "");
        }
    }
    ASSERT_TRUE(s.Done());
    EXPECT_TRUE(!fade->ActiveInHierarchy() || fade->GetComponent<engine::Image>()->Alpha() == 0.0f);
    EXPECT_LT(lastAlphaSeen, 0.1f);  // it waited through the whole fade, not a fixed count
    EXPECT_GE(frame, 30);
    EXPECT_EQ(engine::Screenshot::TakeNamed(), "tour-settled.png");

    std::vector<std::string> errors;
    const int hook = engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    });
    QJCommonUI::Instance->FadeOut_All_now(engine::Color(0, 0, 0, 1));
    ASSERT_TRUE(s.Parse("0 within 5 shot dark\n", error)) << error;
    for (long long f = 0; f <= 6; ++f)
        s.Apply(D().GetWorld(), f);
    EXPECT_TRUE(s.Failed());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CommonUI/Image_Fade_All still shows"), std::string::npos) << errors[0];
    engine::Log::RemoveHook(hook);
    engine::Screenshot::Clear();
}

// A step that never comes ends the run as a failure with an error naming its line, instead of
// hanging; a run that ends before the script has played through fails the same way.
TEST_F(InputScriptRun, AStepThatNeverComesFailsTheRunByItsLine) {
    std::vector<std::string> errors;
    const int hook = engine::Log::AddHook([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    });
    engine::InputScript s;
    s.SetFrameSeconds(0.0);  // frames only here; the real-time half is below
    std::string error;
    ASSERT_TRUE(s.Parse("# waits\n10 within 50 expect Nowhere/Window\n+10 quit\n", error));
    s.Apply(D().GetWorld(), 59);
    EXPECT_FALSE(s.Failed());
    EXPECT_FALSE(D().GetWorld().QuitRequested());
    s.Apply(D().GetWorld(), 60);
    EXPECT_TRUE(s.Failed());
    EXPECT_TRUE(D().GetWorld().QuitRequested());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("line 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Nowhere/Window"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no part of the path exists"), std::string::npos) << errors[0];
    s.Apply(D().GetWorld(), 61);  // nothing more is played after the failure
    EXPECT_FALSE(s.Done());
    EXPECT_FALSE(s.Finish(D().GetWorld()));
    EXPECT_EQ(errors.size(), 1u);  // already told

    // A run stepping faster than real time waits as long in real time as the frames stand for.
    s.SetFrameSeconds(0.01);
    ASSERT_TRUE(s.Parse("0 within 5 tap Nowhere/Button\n", error));
    s.Apply(D().GetWorld(), 0);
    s.Apply(D().GetWorld(), 1000);
    EXPECT_FALSE(s.Failed());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    s.Apply(D().GetWorld(), 1001);
    EXPECT_TRUE(s.Failed());

    // A path that goes astray names what the scene holds where it does.
    ASSERT_NE(D().Instantiate("prefab/app/AdvertScreen"), nullptr);
    s.SetFrameSeconds(0.0);
    ASSERT_TRUE(s.Parse("0 within 1 tap AdvertScreen/Button_Closed\n", error));
    s.Apply(D().GetWorld(), 1);
    EXPECT_NE(errors.back().find("AdvertScreen holds "), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("Button_Close"), std::string::npos) << errors.back();

    ASSERT_TRUE(s.Parse("0 back\n100 back\n", error));
    s.Apply(D().GetWorld(), 0);
    EXPECT_FALSE(s.Finish(D().GetWorld()));
    EXPECT_NE(errors.back().find("line 2"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find("never happened"), std::string::npos) << errors.back();
    engine::Log::RemoveHook(hook);
}

}  // namespace
