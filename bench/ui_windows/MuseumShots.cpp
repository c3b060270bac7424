// Screenshots of the museum and the settings panel's small windows over the game scene in the
// window backend, without a server: a player a little way in, the window opened as from its button.
//   ui_windows_museum_shots OUT.png WIDTH HEIGHT WINDOW
// WINDOW: "museum-story" and "museum-seal" (the museum's two lists, a few pages and seals found),
// "story-cover" and "story-page" (the reader on a cover and on a page with its reward waiting),
// "seal" and "seal-plain" (the viewer on a seal with a picture, its reward waiting, and on one
// without), "tutorial" (the pager on its second page), "credit", "myinfos", "events" (two events
// seen).

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJMenuRecordWindowsSeam.h"
#include "ui/windows/QJWindowsInstall.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT WINDOW\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    const std::string window = argv[4];
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    engine::TestDriver driver;
    engine::SdlBackend::Config config;
    config.width = w;
    config.height = h;
    config.audio = false;
    engine::SdlBackend backend(config);
    if (!backend.Start(driver.GetWorld())) return 1;
    engine::Screen::SetSize(w, h);
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    auto mirror = std::make_unique<QJNetwork_GameData>();
    mirror->Awake();
    mirror->Set_ServerNow("2026-12-29T14:25:00Z");
    driver.LoadScene("Scene_01_Castle", true);
    driver.Step(12);
    // No server here: the shell's fade, its login boxes and the anti-macro check would cover the screen.
    for (const char* path : {"CommonUI/Image_Fade_All", "CommonUI/MessageBox", "CommonUI/MessageBox_Network",
                             "CommonUI/CheckMacro"})
        if (engine::Object* cover = driver.Find(path)) cover->SetActive(false);
    QJWindows::Install();
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return 1;
    // A player a little way in: some pages and seals found, a few paid.
    auto& books = gd->ListStoryBook();
    books.at(0)->SetStateRewarded(0);
    books.at(0)->SetStateRewarded(1);
    books.at(0)->SetStateHave(2);
    books.at(1)->SetStateHave(0);
    for (int32_t k = 0; k < books.at(2)->GetLength(); ++k)
        books.at(2)->SetStateRewarded(k);
    books.at(4)->SetStateRewarded(3);
    auto& seals = gd->ListSealBook();
    for (size_t i = 0; i < 6; ++i)
        seals.at(i)->SetStateRewarded();
    seals.at(3)->SetStateHave();
    seals.at(1)->SetStateHave();
    seals.at(9)->SetStateHave();
    gd->SetListEventFlag({1, 2});
    const std::string museum = "Canvas_Menu/UI_Menu/Panels/View_Museum";
    auto click = [&](const std::string& path) {
        driver.Step(1);
        if (!driver.Click(path)) std::fprintf(stderr, "no %s\n", path.c_str());
    };
    // As the tab button does (a new player's tutorial keeps the tabs off).
    auto openMuseum = [&] {
        if (QJBattleMenuUI* menu = QJBattleMenuUI::Instance) menu->ChangeMenuTab(4);
    };
    using W = QJMenuRecordWindowsSeam::eWindow;
    auto settings = [&] {
        // As the shell's start does once, then the top bar's menu button (no composition root here).
        if (engine::Object* common = driver.Find("Canvas_Menu/UI_ParallelCommon"))
            if (auto* panels = common->GetComponent<QJBattleParallelCommonUI>()) panels->Initialize();
        if (QJBattleSettingsUI* s = QJBattleSettingsUI::Instance) s->StartUI();
    };
    const std::string story = museum + "/StoryBook/View_StoryBook/Scroll_List/Content/";
    const std::string seal = museum + "/SealBook/View_SealBook/Scroll_List/Content/";
    if (window == "museum-story") {
        openMuseum();
    } else if (window == "museum-seal") {
        openMuseum();
        click(museum + "/Button_SealBook");
    } else if (window == "story-cover" || window == "story-page") {
        openMuseum();
        click(story +
              (window == "story-cover" ? "StoryBook_01/Button_Paper_1" : "StoryBook_01/Button_Paper_3"));
    } else if (window == "seal" || window == "seal-plain") {
        openMuseum();
        click(museum + "/Button_SealBook");
        click(seal + (window == "seal" ? "Seal_01/Button_View" : "SealFixed_2/Button_View"));
    } else if (window == "tutorial") {
        settings();
        QJMenuRecordWindowsSeam::Open(W::TutorialImages);
        click("Canvas_Menu/UI_ParallelCommon/UI_Settings/Window/Page_ETC/TutorialImages/Window/Button_Next");
    } else if (window == "credit") {
        settings();
        QJMenuRecordWindowsSeam::Open(W::Credit);
    } else if (window == "myinfos") {
        settings();
        QJMenuRecordWindowsSeam::Open(W::MyInfos);
    } else if (window == "events") {
        settings();
        QJMenuRecordWindowsSeam::Open(W::ReviewEvents);
    } else {
        std::fprintf(stderr, "unknown window: %s\n", window.c_str());
        return 2;
    }
    driver.StepSeconds(2.0f);
    const bool ok = backend.Capture(driver.GetWorld(), argv[1]);
    backend.Stop(driver.GetWorld());
    return ok ? 0 : 1;
}
