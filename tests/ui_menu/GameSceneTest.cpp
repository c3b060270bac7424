// The game scene with the battles and the menus together: the battle screen makes a new player's
// state and starts its strips, the menus' host initialises the windows over it, every tab opens
// and closes by taps with its strip's camera, and a costume worn from a profile reaches the raider
// on the dungeon strip.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeServer.h"
#include "app/QJAppComponents.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Achievement_daily.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleNotifyUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJMenuTotals.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJWindowsInstall.h"

namespace {

// The game scene with its battles and menus, a few frames in.
bool LoadGameScene(engine::TestDriver& driver) {
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    if (!driver.LoadScene("Scene_01_Castle", true)) return false;
    driver.Step(12);
    return true;
}

// The network client logged in at the scripted server, which confirms every costume purchase.
FakeServer* ConnectToScriptedServer() {
    FakeServer* s = FakeServer::AttachLoggedIn();
    s->handler = [](const FakeServer::cPost& post) {
        FakeServer::cAnswer a;
        if (post.request.is_object() && post.request.value("command", "") == "buy_costume")
            a.payload = {{"success", true}};
        return a;
    };
    return s;
}

void RegisterComponents() {
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
}

}  // namespace

TEST(GameScene, TheMenusRunOverTheBattlesAndEveryTabOpensWithItsCamera) {
    // The game scene without the shell: the menus' answers, neutral ones for the shell's slots.
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    ASSERT_TRUE(LoadGameScene(driver));
    ASSERT_NE(QJBattleMain::Instance, nullptr);
    ASSERT_TRUE(QJBattleMain::Instance->IsInitialized());
    ASSERT_NE(QJBattleMenuUI::Instance, nullptr);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});

    // The top bar's menu button opens the settings panel of the shared panels, which the shell
    // initialises when the battle screen first starts.
    EXPECT_EQ(QJBattleSettingsUI::Instance, nullptr);
    QJShellMenuHooks::Get().InitializeParallelCommonUI();
    ASSERT_TRUE(driver.Click("Canvas_Battle/TopDisplay/Button_Menu"));
    driver.Step(1);
    EXPECT_TRUE(driver.Find("Canvas_Menu/UI_ParallelCommon/UI_Settings")->ActiveInHierarchy());
    ASSERT_TRUE(driver.Click("Canvas_Menu/UI_ParallelCommon/UI_Settings/Window/Button_Close"));
    driver.Step(1);

    using eCam = QJBattleMain::eCameraMode;
    const eCam cams[] = {eCam::Castle,  eCam::Dungeon, eCam::Realty,
                         eCam::Dungeon, eCam::Dungeon, eCam::Dungeon};
    for (int i = 0; i < 6; ++i) {
        const std::string tab = "Canvas_Menu/UI_Menu/TabBar/Button_Tab_" + std::to_string(i);
        ASSERT_TRUE(driver.Click(tab));
        driver.StepSeconds(0.5f);
        EXPECT_EQ(QJBattleMenuUI::Instance->GetCurrentMenuTab(), i);
        EXPECT_EQ(QJBattleMain::Instance->CurrentCameraMode(), cams[i]) << i;
    }
    ASSERT_TRUE(driver.Click("Canvas_Menu/UI_Menu/TabBar/Button_Tab_5"));
    driver.StepSeconds(0.5f);
    EXPECT_EQ(QJBattleMain::Instance->CurrentCameraMode(), eCam::Default);

    // A bought costume is worn at once, by the record and by the raider on the strip.
    ASSERT_NE(shellbox::AddCommonUI(driver), nullptr);
    FakeServer* server = ConnectToScriptedServer();
    QJMenuTotals::SetTotalGem(1000);
    ASSERT_TRUE(driver.Click("Canvas_Menu/UI_Menu/TabBar/Button_Tab_1"));
    driver.Step(1);
    ASSERT_TRUE(
        driver.Click("Canvas_Menu/UI_Menu/Panels/View_Raiders/Scroll_List/Content/Row_01/Button_Profile"));
    driver.Step(1);
    ASSERT_TRUE(driver.Click(
        "Canvas_Menu/UI_Menu/Panels/View_RaidersDesc/Scroll_List/Content/Costume_03/Button_Buy"));
    driver.Step(1);
    EXPECT_TRUE(shellbox::Current().twoButtons) << "the purchase asks first";
    ASSERT_TRUE(shellbox::Press());
    driver.Step(4);
    ASSERT_FALSE(server->posts.empty());
    EXPECT_EQ(server->posts.back().request["command"], "buy_costume");

    QJGameData_Character* allen = QJGameData::Instance->ListRaider()[0].get();
    EXPECT_EQ(allen->GetCurrentCostumeSlotID(), 3u);
    EXPECT_EQ(server->posts.back().request["costumeid"], allen->GetCurrentCostumeID())
        << "the server sold it";
    QJCharacter* unit = QJBattleDungeon::Instance->FindCharacter(allen->GetID());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetCharacterGameData(), allen);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

// The tab bar covers the same share of the window at every shape, so at 3:4 (where the canvas is
// scaled up) it hides no more of the building strip than at the reference.
TEST(GameScene, TheTabBarCoversTheSameShareOfTheWindowAtEveryShape) {
    // The game scene without the shell: the menus' answers, neutral ones for the shell's slots.
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    ASSERT_TRUE(LoadGameScene(driver));
    engine::Object* bar = driver.Find("Canvas_Menu/UI_Menu/TabBar");
    ASSERT_NE(bar, nullptr);
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}, std::pair{1080, 1440}}) {
        engine::Screen::SetSize(w, h);
        driver.Step(1);
        const engine::Rect r = engine::UiSystem::ScreenRectOf(bar);
        EXPECT_NEAR(r.y + r.h, 120.0f / 1280.0f * static_cast<float>(h), 1.0f) << w << "x" << h;
        EXPECT_NEAR(r.w, static_cast<float>(w), 1.0f) << w << "x" << h;
    }
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

// The info balloons of the bottom menu's tabs hold their text clear of the close button in their
// corner at both shapes, so no line runs under it.
TEST(GameScene, TheInfoBalloonsTextsStandClearOfTheirCloseButtonsAtBothShapes) {
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    ASSERT_TRUE(LoadGameScene(driver));
    for (const char* view : {"View_Defenders", "View_Raiders", "View_Realty", "View_PresentOfPig"}) {
        const std::string path = std::string("Canvas_Menu/UI_Menu/Panels/") + view;
        engine::Object* panel = driver.Find(path);
        engine::Object* balloon = driver.Find(path + "/Balloon");
        ASSERT_TRUE(panel && balloon) << view;
        panel->SetActive(true);
        balloon->SetActive(true);
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
            engine::Screen::SetSize(w, h);
            driver.Step(1);
            const engine::Rect text =
                engine::UiSystem::ScreenRectOf(driver.Find(path + "/Balloon/Text_Balloon"));
            const engine::Rect close =
                engine::UiSystem::ScreenRectOf(driver.Find(path + "/Balloon/Button_BalloonClose"));
            const engine::Rect box = engine::UiSystem::ScreenRectOf(balloon);
            EXPECT_GT(text.w, box.w * 0.8f) << view << " at " << w;
            EXPECT_LE(text.xMax(), close.x) << view << " at " << w;
        }
        balloon->SetActive(false);
        panel->SetActive(false);
    }
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

// The badges of something to claim: the top bar's trophy badge for a finished mission, its menu
// badge for mail or today's check-in, and the museum tab's for a story page or seal.
TEST(GameScene, TheTopBarAndMuseumBadgesFollowWhatCanBeClaimed) {
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    SlotWith<QJMenuWindows, QJWindowsAnswers>
        windows;  // as the game's start-up: the museum answers for its badge
    ASSERT_TRUE(LoadGameScene(driver));
    // The top controller made the connection, and with it the server-state mirror.
    QJNetwork_GameData* mirror = QJNetwork_GameData::Instance;
    ASSERT_NE(mirror, nullptr);
    QJGameData& gd = *QJGameData::Instance;
    // A new player owns the first seal with its reward waiting.
    for (auto& seal : gd.ListSealBook())
        seal->SetStateRewarded();
    QJBattleMenuUI& menu = *QJBattleMenuUI::Instance;
    menu.CheckChallgengeMenuNew();
    auto shown = [&](const char* path) { return driver.Find(path)->ActiveSelf(); };
    const char* trophy = "Canvas_Battle/TopDisplay/News_Achievement";
    const char* menuBadge = "Canvas_Battle/TopDisplay/News_Menu";
    const char* museum = "Canvas_Menu/UI_Menu/TabBar/Button_Tab_4/New";
    EXPECT_FALSE(shown(trophy));
    EXPECT_FALSE(shown(menuBadge));
    EXPECT_FALSE(shown(museum));
    gd.ListAchievementDaily().at(0)->setAchievementState_Completed();
    EXPECT_TRUE(shown(trophy));
    mirror->SetHaveMails(true);
    EXPECT_TRUE(shown(menuBadge));
    gd.ListStoryBook().at(0)->SetStateHave(1);
    EXPECT_TRUE(shown(museum));
    gd.ListStoryBook().at(0)->SetStateRewarded(1);
    EXPECT_FALSE(shown(museum));
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.xMax() <= outer.xMax() + e && inner.y >= outer.y - e &&
           inner.yMax() <= outer.yMax() + e;
}
std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

}  // namespace

// What floats over the main screen stands clear of what a player reads or taps under it, at the
// reference shape and at 3:4, with no tab open and with one: the automatic level-up marks stay
// inside the tab bar (the lists' last row above it stays whole), the castle's speech balloons
// beside the crystal panel, a toast on the screen and off the tab bar, the open tab's panel and
// the dungeon's floor and boss banners, and the travel-point panel in its strip clear of every plot's name
// and level.
TEST(GameScene, NoticesAndPanelsStandClearOfWhatTheyCoverAtBothShapes) {
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    ASSERT_TRUE(LoadGameScene(driver));
    QJShellMenuHooks::Get().InitializeParallelCommonUI();
    ASSERT_NE(QJBattleNotifyUI::Instance, nullptr);
    QJBattleNotifyUI::Instance->ShowNotify("title", "message",
                                           QJBattleNotifyUI_Content::eNotifyType::SealBook, 60.0f);
    const std::string bar = "Canvas_Menu/UI_Menu/TabBar";
    const std::string castle = "Canvas_Battle/Strip_Castle/";
    const std::string crystal = "Canvas_Battle/Overlay_Castle/UI_Crystal";
    const std::string toast = "Canvas_Menu/UI_ParallelCommon/UI_Notify/Root/Notify_01";
    const std::string travel = "Canvas_Menu/UI_ParallelCommon/UI_TravelPoint/Panel";
    const std::string plots = "Canvas_Battle/Overlay_Realty/Scroll/Content/SeasonTemplate_01/Plots/Plot_";
    ASSERT_NE(driver.Find(toast), nullptr);
    ASSERT_TRUE(driver.Find(toast)->ActiveInHierarchy());

    // Shown as a player with everything on meets them (the switches and timers that show them are
    // not what is checked here), then laid out as drawn.
    auto rectOf = [&](const std::string& path) {
        engine::Object* o = driver.Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (o == nullptr) return engine::Rect{};
        o->SetActive(true);
        engine::UiSystem::Layout(driver.GetWorld());
        return engine::UiSystem::ScreenRectOf(o);
    };
    auto clearOf = [&](const std::string& notice, const std::string& under) {
        const engine::Rect a = rectOf(notice), b = rectOf(under);
        EXPECT_FALSE(Overlap(a, b)) << notice << " " << Describe(a) << " over " << under << " "
                                    << Describe(b);
    };
    auto inside = [&](const std::string& notice, const std::string& area) {
        const engine::Rect a = rectOf(notice), b = rectOf(area);
        EXPECT_TRUE(Inside(a, b)) << notice << " " << Describe(a) << " out of " << area << " " << Describe(b);
    };

    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        engine::Screen::SetSize(w, h);
        for (int tab : {-1, 0, 1, 3}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", tab " + std::to_string(tab));
            QJBattleMenuUI::Instance->ChangeMenuTab(tab);
            driver.StepSeconds(0.5f);  // past the strips' zoom
            const engine::Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};

            const char* marks[] = {"Defender", "Raider", "Realty"};
            for (int i = 0; i < 3; ++i) {
                const std::string mark = bar + "/BgAuto_" + marks[i];
                inside(mark, bar);
                clearOf(mark, bar + "/Button_Tab_" + std::to_string(i) + "/Text");
            }

            for (const char* balloon : {"Balloon_Defender", "Balloon_MonsterCastle"}) {
                clearOf(castle + balloon, crystal);
                inside(castle + balloon, "Canvas_Battle/Strip_Castle");
            }
            clearOf(castle + "Balloon_Defender", castle + "Balloon_MonsterCastle");

            EXPECT_TRUE(Inside(rectOf(toast), screen)) << Describe(rectOf(toast));
            clearOf(toast, bar);
            if (tab >= 0) clearOf(toast, "Canvas_Menu/UI_Menu/Panels");
            // A seal comes with a new floor, whose banner the enlarged dungeon strip shows then.
            if (tab == 1 || tab == 3)
                for (const char* banner : {"MapStart", "Boss"})
                    clearOf(toast, std::string("Canvas_Battle/Overlay_Dungeon/") + banner);

            if (tab < 0) {
                inside(travel, "Canvas_Battle/Strip_Realty");
                for (int p = 1; p <= 10; ++p) {
                    const std::string plot = plots + (p < 10 ? "0" : "") + std::to_string(p) + "/BuildingUI/";
                    clearOf(travel, plot + "Name");
                    clearOf(travel, plot + "Level");
                }
            }
        }
        QJBattleMenuUI::Instance->ChangeMenuTab(-1);
    }
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}

// With a tab open the two half-size strips stand on the enlarged one, under the top bar. At 3:4
// the top bar is taller than the layout's bar (its canvas scales by both sides): the strips' top
// rows, the castle's pig timer, the dungeon's header and the plots' names, stay whole below it.
TEST(GameScene, TheStripsTopRowsStandClearOfTheTopBarWithATabOpenAtBothShapes) {
    MenusWithoutShellSlots slots;
    RegisterComponents();
    engine::TestDriver driver;
    ASSERT_TRUE(LoadGameScene(driver));
    const std::string top = "Canvas_Battle/TopDisplay";
    const std::string plots = "Canvas_Battle/Overlay_Realty/Scroll/Content/SeasonTemplate_01/Plots/Plot_";
    auto rectOf = [&](const std::string& path) {
        engine::Object* o = driver.Find(path);
        EXPECT_NE(o, nullptr) << path;
        if (o == nullptr) return engine::Rect{};
        o->SetActive(true);
        engine::UiSystem::Layout(driver.GetWorld());
        return engine::UiSystem::ScreenRectOf(o);
    };
    for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{960, 1280}}) {
        engine::Screen::SetSize(w, h);
        QJBattleMain::Instance->CameraMode_Init();  // as the game lays out its first frame
        for (int tab : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + ", tab " + std::to_string(tab));
            QJBattleMenuUI::Instance->ChangeMenuTab(tab);
            driver.StepSeconds(0.5f);  // past the strips' zoom
            std::vector<std::string> rows = {"Canvas_Battle/Strip_Castle/PigTime",
                                             "Canvas_Battle/Overlay_Dungeon/Text_MapName"};
            for (int p = 1; p <= 10; ++p)
                rows.push_back(plots + (p < 10 ? "0" : "") + std::to_string(p) + "/BuildingUI/Name");
            const engine::Rect bar = rectOf(top);
            for (const std::string& row : rows) {
                const engine::Rect r = rectOf(row);
                // The top row's names touch the strip's top edge by a pixel at 720 x 1280 too.
                EXPECT_LE(r.yMax(), bar.y + 1.5f)
                    << row << " " << Describe(r) << " under the top bar " << Describe(bar);
            }
        }
        QJBattleMenuUI::Instance->ChangeMenuTab(-1);
    }
    engine::Screen::SetSize(720, 1280);
    QJBattleMain::Instance->CameraMode_Init();
    EXPECT_EQ(driver.Log().Errors(), std::vector<std::string>{});
}
