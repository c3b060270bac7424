// The composition root fills every upward slot, and a slot left empty is an error line when the
// game scene starts, and again, once, when it is first called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "game/QJGameRoot.h"
#include "gamedata/QJGameDataHooks.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "network/QJNetworkHooks.h"
#include "tables/QJDataTableManager.h"
#include "ui/dolls/QJPointsWiring.h"

namespace {

bool HasLine(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

}  // namespace

TEST(GameRoot, FillsEverySlot) {
    engine::TestDriver driver;
    QJGameRoot::Install();
    EXPECT_EQ(QJGameRoot::ReportEmptySlots(), std::vector<std::string>{});
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

TEST(GameRoot, AnEmptySlotIsAnErrorWhenTheGameSceneStartsAndWhenItIsCalled) {
    engine::TestDriver driver;
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    QJGameRoot::Install();
    QJGameDataHooks::Install(nullptr);  // the slot left empty
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    ASSERT_TRUE(driver.LoadScene("Scene_01_Castle"));
    driver.Step(2);
    const std::vector<std::string> errors = driver.Log().Errors();
    EXPECT_TRUE(HasLine(errors, "start-up: the upward slot QJGameDataHooks is empty"))
        << ::testing::PrintToString(errors);
    EXPECT_FALSE(HasLine(errors, "upward slot QJBattleMenuSeam")) << "only the empty slot is named";

    // A call through it gives the neutral answer and one error line, however often it comes.
    EXPECT_FALSE(QJGameDataHooks::Get().HaveBattleMenu());
    EXPECT_FALSE(QJGameDataHooks::Get().HaveBattleMenu());
    const std::vector<std::string> after = driver.Log().Errors();
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& l) {
                                return l.find("empty upward slot QJGameDataHooks") != std::string::npos;
                            }),
              1);
    QJGameRoot::Install();
}

// The server-state mirror has one answer for the travel-point screens and the side modes alike: a
// second install for the travel points used to replace the side modes' answer, so a day change
// never sent a side-mode lobby that was fading into its battle back to the stage list.
TEST(GameRoot, TheMirrorsOneAnswerReachesTheTravelPointScreensAndTheSideModes) {
    engine::TestDriver driver;
    QJGameRoot::Install();
    EXPECT_NE(dynamic_cast<QJPointsMirrorHooks*>(&QJNetworkHooks::Get()), nullptr);
    engine::Object* holder = driver.GetWorld().CreateObject("ParallelVuzezuzo");
    auto* manager = holder->AddComponent<QJParallelVuzezuzoManager>();
    driver.Step(1);
    ASSERT_EQ(QJParallelVuzezuzoManager::Instance, manager);
    using Mode = QJParallelVuzezuzoManager::eParallelVuzezuzoMode;
    manager->SetMode(Mode::Fade);
    QJNetworkHooks::Get().Parallel_OnServerDateChanged();
    EXPECT_EQ(manager->CurrentMode(), Mode::StageList);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}
