// The input player: file format errors and commands that wait until they can act.
#include "AppFixture.h"
#include "engine/input/InputScript.h"

namespace {

TEST(InputScriptFormat, RefusesMalformedLinesByNumber) {
    engine::InputScript s;
    std::string error;
    EXPECT_TRUE(s.Parse("# a comment\n\n10 tap A/B\n20 text ぶた\n30 back\n40 key return\n50 quit\n", error));
    EXPECT_EQ(s.Commands().size(), 5u);
    EXPECT_EQ(s.Commands()[1].arg, "ぶた");
    for (const char* bad : {"x tap A", "10 jump A", "10 tap", "20 back\n10 back", "10 key escape", "-1 back",
                            "+-5 back", "+ back"}) {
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
    s.Apply(D().GetWorld(), 2);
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

}  // namespace
