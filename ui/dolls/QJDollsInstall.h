#pragma once
// The doll, pet and travel-point screens' wiring into the layers below, installed once by the
// game's start-up.

class QJDolls {
public:
    static void Install();
};
