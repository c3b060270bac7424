// The settings' switches as the running game scene shows them.
#include <filesystem>

#include "AppFixture.h"
#include "app/QJGameConfig.h"
#include "app/QJShellBattleLink.h"
#include "battle/QJBattleCommonUI.h"
#include "engine/Object.h"
#include "engine/ui/UiComponents.h"

namespace {

class SettingsInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(engine::TestDriver::DefaultDataDir() +
                                     "/scenes/Scene_01_Castle.scene.json"))
            GTEST_SKIP() << "the game scene is not in this tree";
        engine::RegisterUiComponents();
        QJShellBattle::Install(&QJShellBattleLink::Battle());
        LoadTables();
        D().Step();
        ASSERT_TRUE(D().LoadScene("Scene_01_Castle"));
        D().StepSeconds(1.0f);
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
    config->ToggleEnergySave();
    EXPECT_EQ(hud->m_GO_EnergySaveMode->ActiveSelf(), before);
}
