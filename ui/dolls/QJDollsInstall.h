#pragma once
// The doll, pet and travel-point screens' wiring into the layers below, installed once by the
// game's start-up.

class QJDolls {
public:
    static void Install();
    // The travel-point panel's doll button: the doll window while the dolls are switched on, else
    // the "not yet" notice.
    static void OpenToyView();
};
