// Screenshots of the menu screen in the window backend:
//   ui_menu_shots OUT.png WIDTH HEIGHT STAGE [click path ...]
// Each click is an object path under the canvas, delivered through the test driver as a tap;
// "start:PATH" opens a window that no control opens (the balance panel) with its StartUI.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "MenuScreen.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiComponents.h"
#include "ui/menu/QJBattleUIBase.h"
#include "ui/menu/QJMenuAccountSeam.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT STAGE [click ...]\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    engine::RegisterUiComponents();
    MenuScreen screen;
    screen.Make(static_cast<uint32_t>(std::atoi(argv[4])));
    engine::SdlBackend::Config config;
    config.width = w;
    config.height = h;
    config.audio = false;
    engine::SdlBackend backend(config);
    if (!backend.Start(screen.driver->GetWorld())) return 1;
    engine::Screen::SetSize(w, h);
    // The settings panel's account line shows a guest, as a first start of the desktop build does.
    QJMenuAccountSeam::Get().loginType = [] { return static_cast<int>(QJMenuAccountSeam::Guest); };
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
    const bool ok = backend.Capture(screen.driver->GetWorld(), argv[1]);
    backend.Stop(screen.driver->GetWorld());
    return ok ? 0 : 1;
}
