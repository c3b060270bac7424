// The common overlay's fades and screen saver.
#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace {

class Overlay : public AppTest {
protected:
    void SetUp() override { LoadCommonUI(); }
    QJCommonUI& UI() { return *QJCommonUI::Instance; }
    engine::Image& Fade() { return *UI().m_Image_Fade_All; }
    // The second of stepping gives the controller time to reach the Battle mode, which the last
    // line checks before a test relies on it.
    void StartMain() {
        SignInAsGuest();
        ASSERT_NE(D().Instantiate("prefab/app/GameMain"), nullptr);
        D().StepSeconds(1.0f);
        ASSERT_EQ(QJGameMain::Instance->GameMode(), eGameMode::Battle);
    }
};

TEST_F(Overlay, FadesRunTheirCompletionAfterATenthMoreThanTheirLength) {
    int done = 0;
    UI().FadeIn_All(engine::Color(0, 0, 0, 1), 0.5f, [&] { ++done; });
    // A 0.5 s fade completes at 0.55 s: not yet after 0.5, done after 0.57. A fixed tenth of a
    // second would mean 0.6 and fail the second check.
    D().StepSeconds(0.5f);
    EXPECT_EQ(done, 0);
    D().StepSeconds(0.07f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Fade().GetObject()->ActiveSelf());

    UI().FadeOut_All(engine::Color(1, 1, 1, 1), 1.0f, [&] { ++done; });
    // Just past the 1.1 s this fade takes. It ends with the image switched on and opaque, where
    // the fade-in switched it off.
    D().StepSeconds(1.12f);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(Fade().GetObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(Fade().Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Fade().GetColor().r, 1.0f);
}

TEST_F(Overlay, TheScreenSaverComesAfterAMinuteUntouchedInTheMainModeOnly) {
    QJGameConfig::GetOrCreate();
    D().StepSeconds(70.0f);
    EXPECT_FALSE(UI().IsInScreenSaveMode());  // no top controller: nothing counts
    StartMain();
    engine::Input::SetFingerCount(1);
    D().StepSeconds(70.0f);
    EXPECT_FALSE(UI().IsInScreenSaveMode());  // a finger held keeps it away
    engine::Input::SetFingerCount(0);
    // The 70 s under the finger count for nothing; 61 s from its lifting are enough to pass the
    // minute.
    D().StepSeconds(61.0f);
    EXPECT_TRUE(UI().IsInScreenSaveMode());
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 10);
    ASSERT_TRUE(D().Click("CommonUI/ScreenSave/Button_ScreenSave"));
    EXPECT_FALSE(UI().IsInScreenSaveMode());
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
}

}  // namespace
