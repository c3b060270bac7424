// Every scene and template the game ships loads with all of its component types and serialised
// fields resolved, so a misspelt field name in a data file is caught here, not on a player's screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/QJAppComponents.h"
#include "engine/TestDriver.h"
#include "engine/demo/DemoComponents.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "game/QJGameRoot.h"
#include "tables/QJDataTableManager.h"

TEST(EveryDataFile, ShippedScenesAndTemplatesLoadWithEveryBindingResolved) {
    engine::RegisterUiComponents();
    engine::RegisterDemoComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    // The scenes run with the game's own answers to every upward call.
    QJGameRoot::Install();
    engine::TestDriver driver;
    QJDataTableManager::LoadDataTableScene();  // the holder's type is then known by name too
    ASSERT_NE(QJDataTableManager::Instance(), nullptr);
    for (const char* folder : {"scenes", "prefab", "engine_demo"}) {
        const std::vector<std::string> errors = driver.LoadEveryDataFile(folder);
        EXPECT_EQ(errors, std::vector<std::string>{}) << "in data/" << folder;
    }
}
