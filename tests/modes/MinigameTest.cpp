// The minigame mode as its template carries it: the list, the ready screen's buttons, the black
// fades between them, and the runner's acceleration, jump and scrolling tiles on a fixed step.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/QJAppComponents.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMenuSeam.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkHooks.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameDataHooks.h"
#include "modes/minigame/QJMinigame.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

namespace {

using Mode = QJMinigameUI_Common::eMode;
const std::string kRoot = "Minigame/";

class Minigame : public ::testing::Test {
protected:
    // The shell's answers as the game installs them; no menus and no side modes around it.
    ShellSlots m_shellSlots;
    NeutralSlots<QJBattleMenuSeam, QJShellMenuHooks> m_noOthers;
    void SetUp() override {
        m_driver = std::make_unique<engine::TestDriver>();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJDataTableManager::LoadDataTableScene();
        ASSERT_NE(m_driver->Instantiate("prefab/modes/Minigame"), nullptr);
        m_driver->Step();
        m_manager = QJMinigameManager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_manager->InitializeMinigameManager();
        m_manager->StartMinigameMode();
        m_driver->Step();
    }
    void TearDown() override {
        m_driver.reset();
        ZBFrameworkHooks::Install(nullptr);
        QJGameDataHooks::Install(nullptr);
    }
    engine::Object* Find(const std::string& path) { return m_driver->Find(kRoot + path); }
    QJMinigameUI_Common& Common() { return *m_manager->m_UI_MinigameCommon; }
    QJMinigame_1_Player& Runner() {
        return *Find("Minigame_1/Game/Player")->GetComponent<QJMinigame_1_Player>();
    }
    bool Enabled(const char* name) {
        return Find(std::string("Canvas_Minigame/Common/Bar/") + name)
            ->GetComponent<ZBButton>()
            ->IsButtonEnabled();
    }
    std::string BackLabel() { return Common().m_Text_ButtonBack->GetText(); }
    std::string Text(const char* key) { return QJDataTableManager::Instance()->GetText(key); }

    std::unique_ptr<engine::TestDriver> m_driver;
    QJMinigameManager* m_manager = nullptr;
};

TEST_F(Minigame, TheListOpensTheRunnerBehindAFadeAndBackReturnsToTheList) {
    EXPECT_EQ(Common().Mode(), Mode::MinigameList);
    EXPECT_TRUE(Find("Canvas_Minigame/Menu")->ActiveSelf());
    EXPECT_FALSE(Find("Minigame_1")->ActiveSelf());
    EXPECT_TRUE(Enabled("Button_Back"));
    EXPECT_FALSE(Enabled("Button_Play") || Enabled("Button_Practice") || Enabled("Button_GemPlay"));
    EXPECT_EQ(BackLabel(), Text("MINIGAME_BACK"));
    // Back on the list asks the top controller, whose end does nothing: the list stays.
    ASSERT_TRUE(m_driver->Click(kRoot + "Canvas_Minigame/Common/Bar/Button_Back"));
    m_driver->StepSeconds(1.0f);
    EXPECT_EQ(Common().Mode(), Mode::MinigameList);

    ASSERT_TRUE(m_driver->Click(kRoot + "Canvas_Minigame/Menu/Row_01/Button_Play"));
    m_driver->Step();
    EXPECT_TRUE(Common().m_Image_Fade->GetObject()->ActiveSelf());  // fading out
    EXPECT_FALSE(Find("Minigame_1")->ActiveSelf());
    m_driver->StepSeconds(0.5f);
    EXPECT_TRUE(Find("Minigame_1")->ActiveSelf());
    EXPECT_FALSE(Find("Canvas_Minigame/Menu")->ActiveSelf());
    EXPECT_EQ(Common().Mode(), Mode::MinigameReady);
    EXPECT_TRUE(Enabled("Button_Play") && Enabled("Button_Practice") && Enabled("Button_GemPlay"));
    EXPECT_EQ(BackLabel(), Text("MINIGAME_LIST"));
    m_driver->StepSeconds(0.6f);
    EXPECT_FALSE(Common().m_Image_Fade->GetObject()->ActiveSelf());  // faded in

    ASSERT_TRUE(m_driver->Click(kRoot + "Canvas_Minigame/Common/Bar/Button_Back"));
    m_driver->StepSeconds(0.55f);
    EXPECT_FALSE(Find("Minigame_1")->ActiveSelf());
    EXPECT_TRUE(Find("Canvas_Minigame/Menu")->ActiveSelf());
    EXPECT_EQ(Common().Mode(), Mode::MinigameList);
    m_driver->StepSeconds(0.6f);
    EXPECT_FALSE(Common().m_Image_Fade->GetObject()->ActiveSelf());

    // An id that is no minigame changes nothing.
    EXPECT_FALSE(m_manager->SelectMinigame(7));
}

TEST_F(Minigame, TheRunnerSpeedsUpForTwelveSecondsAndJumpsOnceAtATime) {
    m_manager->SelectMinigame(1);
    m_manager->SelectMinigameMain();
    m_driver->Step();  // the first frame after the start moves the runner already
    QJMinigame_1_Player& r = Runner();
    // x = -300 + 50 t^2 while accelerating.
    m_driver->StepSeconds(2.0f);
    const float t = 2.0f + m_driver->Dt();
    EXPECT_NEAR(r.Position().x, -300.0f + 50.0f * t * t, 2.0f);

    // A jump: 0.7 s in the air, highest 122.5 at 0.35 s; a second tap in the air changes nothing.
    ASSERT_TRUE(m_driver->Click(kRoot + "Minigame_1/Canvas_Game/Button_Jump"));
    m_driver->StepSeconds(0.2f);
    ASSERT_TRUE(r.IsJumping());
    ASSERT_TRUE(m_driver->Click(kRoot + "Minigame_1/Canvas_Game/Button_Jump"));
    m_driver->StepSeconds(0.15f);
    EXPECT_NEAR(r.Height().y, 122.5f, 1.0f);
    m_driver->StepSeconds(0.4f);
    EXPECT_FALSE(r.IsJumping());
    EXPECT_EQ(r.Height().y, 0.0f);

    // At top speed after 12 s: 6900, then 1200 a second; the layer keeps the runner 100 left of
    // its anchor and the first tile stands at whole tile widths.
    m_driver->StepSeconds(12.0f - 2.75f - 2 * m_driver->Dt());
    const float x12 = r.Position().x;
    EXPECT_NEAR(x12, 6900.0f, 25.0f);
    m_driver->StepSeconds(1.0f);
    EXPECT_NEAR(r.Position().x - x12, 1200.0f, 1.0f);
    const float x = r.Position().x + 100.0f;
    EXPECT_FLOAT_EQ(Find("Minigame_1/Game")->GetTransform().localPosition.x, -x);
    EXPECT_FLOAT_EQ(Find("Minigame_1/Game/Stage00")->GetTransform().localPosition.x,
                    std::floor(x / 1024.0f) * 1024.0f);
}

TEST_F(Minigame, ASecondManagerRemovesItself) {
    ASSERT_NE(m_driver->Instantiate("prefab/modes/Minigame"), nullptr);
    m_driver->Step();
    EXPECT_EQ(QJMinigameManager::Instance, m_manager);
}

}  // namespace
