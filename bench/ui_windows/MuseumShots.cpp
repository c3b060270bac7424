// Screenshots of the museum and the settings panel's small windows over the game scene in the
// window backend, without a server: a player a little way in, the window opened as from its button.
//   ui_windows_museum_shots OUT.png WIDTH HEIGHT WINDOW
// WINDOW: "museum-story" and "museum-seal" (the museum's two lists, a few pages and seals found),
// "story-cover" and "story-page" (the reader on a cover and on a page with its reward waiting),
// "seal" and "seal-plain" (the viewer on a seal with a picture, its reward waiting, and on one
// without), "tutorial" (the pager on its second page), "credit", "myinfos", "events" (two events
// seen).

#include <cstdio>
#include <memory>
#include <string>

#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork_GameData.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJBattleSettingsUI.h"
#include "ui/menu/QJMenuWindows.h"
#include "ui/windows/QJWindowsInstall.h"

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "WINDOW");
    if (!args) return 2;
    const std::string window = argv[4];
    shots::Harness shot(*args);
    engine::TestDriver& driver = shot.driver;
    if (!shot.Start()) return 1;
    auto mirror = shot.MakeMirror("2026-12-29T14:25:00Z");
    shot.LoadGameScene();
    shot.HideCovers({"CommonUI/CheckMacro"});  // nor the anti-macro check
    static QJWindowsAnswers s_windows;         // the windows answer the menus
    QJMenuWindows::Install(&s_windows);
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
    using W = QJMenuWindows::eWindow;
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
        QJMenuWindows::Get().Open(W::TutorialImages);
        click("Canvas_Menu/UI_ParallelCommon/UI_Settings/Window/Page_ETC/TutorialImages/Window/Button_Next");
    } else if (window == "credit") {
        settings();
        QJMenuWindows::Get().Open(W::Credit);
    } else if (window == "myinfos") {
        settings();
        QJMenuWindows::Get().Open(W::MyInfos);
    } else if (window == "events") {
        settings();
        QJMenuWindows::Get().Open(W::ReviewEvents);
    } else {
        std::fprintf(stderr, "unknown window: %s\n", window.c_str());
        return 2;
    }
    driver.StepSeconds(2.0f);
    return shot.CaptureAndStop();
}
