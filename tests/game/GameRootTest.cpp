// The composition root fills every upward slot, and a slot left empty is an error line when the
// game scene starts, and again, once, when it is first called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "engine/TestDriver.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "game/QJGameRoot.h"
#include "gamedata/QJRecordHooks.h"
#include "modes/QJModesSeams.h"
#include "network/QJNetwork_GameDataHooks.h"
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

// One object answers the server-state mirror; each library's answers extend the one below, and the
// top one is what the root leaves in the slot (a later install would drop the side modes' day
// change and crystal counter, as it once did).
TEST(GameRoot, TheMirrorsSlotHoldsTheSideModesAnswersOverTheTravelPointScreens) {
    engine::TestDriver driver;
    QJGameRoot::Install();
    EXPECT_EQ(&QJNetwork_GameDataHooks::Get(), &QJModesSeams::MirrorHooks());
    EXPECT_NE(dynamic_cast<QJPointsMirrorHooks*>(&QJNetwork_GameDataHooks::Get()), nullptr);
}

TEST(GameRoot, AnEmptySlotIsAnErrorWhenTheGameSceneStartsAndWhenItIsCalled) {
    engine::TestDriver driver;
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    QJGameRoot::Install();
    QJRecordHooks::Install(nullptr);  // the slot left empty
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    ASSERT_TRUE(driver.LoadScene("Scene_01_Castle"));
    driver.Step(2);
    const std::vector<std::string> errors = driver.Log().Errors();
    EXPECT_TRUE(HasLine(errors, "start-up: the upward slot QJRecordHooks is empty"))
        << ::testing::PrintToString(errors);
    EXPECT_FALSE(HasLine(errors, "upward slot QJGameDataHooks")) << "only the empty slot is named";

    // A call through it gives the neutral answer and one error line, however often it comes.
    EXPECT_FALSE(QJRecordHooks::Get().HaveBattleMenu());
    EXPECT_FALSE(QJRecordHooks::Get().HaveBattleMenu());
    const std::vector<std::string> after = driver.Log().Errors();
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const std::string& l) {
                                return l.find("empty upward slot QJRecordHooks") != std::string::npos;
                            }),
              1);
    QJGameRoot::Install();
}
