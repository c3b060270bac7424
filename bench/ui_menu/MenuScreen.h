#pragma once
// The menu screen over a player state far into the game (or a new one), for the benchmark and the
// screenshots: tables, formulas, player state, and the menu test scene loaded in a headless world.

#include <cstdint>
#include <memory>

#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_GameData.h"

struct MenuScreen {
    std::unique_ptr<engine::TestDriver> driver;
    std::unique_ptr<QJNetwork_GameData> net;
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;

    // uiStage 0: a new player. Otherwise every fighter hired and levelled, the season's plots built.
    void Make(uint32_t uiStage);
    void Load();
    ~MenuScreen();
};
