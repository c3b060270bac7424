// The settings' switches as the running game scene shows them.
#include "AppFixture.h"
#include "app/QJGameConfig.h"
#include "battle/QJBattleCommonUI.h"
#include "engine/Object.h"

namespace {

// Flips the energy-save setting in the running game scene and expects the top bar's badge to
// follow within the same call, as no frame is stepped in between; where the scene is missing, the
// fixture skips the test.
class SettingsInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        StartGameScene(1.0f);
    }
};

}  // namespace

TEST_F(SettingsInTheGameScene, TheEnergySaveSwitchShowsAndHidesTheTopBarsBadge) {
    QJGameConfig* config = QJGameConfig::Instance;
    QJBattleCommonUI* hud = QJBattleCommonUI::Instance;
    ASSERT_TRUE(config && hud && hud->m_GO_EnergySaveMode);
    const bool before = config->IsEnergySave();
    EXPECT_EQ(hud->m_GO_EnergySaveMode->ActiveSelf(), before);
    config->ToggleEnergySave();
    EXPECT_EQ(hud->m_GO_EnergySaveMode->ActiveSelf(), !before);
    // Toggling back covers both directions, whichever state the setting started in.
    config->ToggleEnergySave();
    EXPECT_EQ(hud->m_GO_EnergySaveMode->ActiveSelf(), before);
}
