// Screenshots of the menu screen in the window backend:
//   ui_menu_shots OUT.png WIDTH HEIGHT STAGE [click path ...]
// Each click is an object path under the canvas, delivered through the test driver as a tap. With
// ZB_SHOTS_PRESENTS=1 the bless and glory lists are switched on, over a player with pig noses,
// gems, a few items bought and a few glory levels. With ZB_SHOTS_SIDEMODES=1 the side modes are
// switched on (the profile's side-mode panel).
// "start:PATH" opens a window that no control opens (the balance panel) with its StartUI.

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

#include "MenuScreen.h"
#include "app/QJGameConfig.h"
#include "battle/QJBattleHooks.h"
#include "bench/common/ShotHarness.h"
#include "engine/ui/UiComponents.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"
#include "ui/menu/QJBattleUIBase.h"

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 1, "STAGE [click ...]");
    if (!args) return 2;
    engine::RegisterUiComponents();
    const char* presents = std::getenv("ZB_SHOTS_PRESENTS");
    QJGameOnOff::cTestScope features;
    if (presents != nullptr && presents[0] == '1') {
        features.Values().m_bBlessOfPig = true;
        features.Values().m_bGloryOfPig = true;
    }
    if (const char* side = std::getenv("ZB_SHOTS_SIDEMODES"); side != nullptr && side[0] == '1')
        features.Values().m_bParallelVuzezUzo = true;
    // The menus' answers to the upward slots, as the menu tests install them (no shell).
    MenusWithoutShellSlots slots;
    MenuScreen screen;
    screen.Make(static_cast<uint32_t>(std::atoi(argv[4])));
    if (presents != nullptr && presents[0] == '1') {
        screen.gd->Statistics().OnStageAdded();
        screen.net->Set_pignose(640);
        screen.net->Set_gem(1500);
        for (uint32_t id : {1u, 3u, 31u})
            screen.gd->AddBlessOfPigItem(id);
        // A plain row, one priced in gems, one above what the high score allows, then a few more.
        const uint32_t levels[] = {3, 9, 305, 21, 0, 14, 2, 7, 30, 1, 5, 11, 4};
        size_t i = 0;
        for (const auto& [id, lv] : std::map<uint32_t, uint32_t>(screen.gd->DictGloryOfPig()))
            screen.gd->SetGloryLevel(id, levels[i++ % std::size(levels)]);
    }
    shots::Window window(args->width, args->height);
    if (!window.Start(screen.driver->GetWorld())) return 1;
    // The settings panel's account line shows a guest, as a first start of the desktop build does.
    QJGameConfig::GetOrCreate().ChangeLoginType(eLoginType::Guest);
    screen.Load();
    for (int i = 5; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("start:", 0) == 0) {
            engine::Object* o = screen.driver->Find("Canvas/" + arg.substr(6));
            QJBattleUIBase* window = o ? o->GetComponent<QJBattleUIBase>() : nullptr;
            if (window)
                window->StartUI();
            else
                std::fprintf(stderr, "no window: %s\n", argv[i]);
            screen.driver->Step(3);
            continue;
        }
        if (!screen.driver->Click(std::string("Canvas/") + argv[i]))
            std::fprintf(stderr, "no click: %s\n", argv[i]);
        screen.driver->Step(3);
    }
    screen.driver->StepSeconds(1.0f);
    return window.CaptureAndStop(screen.driver->GetWorld(), args->out);
}
