#pragma once
// The doll window's opening from the travel-point panel. The travel-point screens' answers to the
// mirror are QJPointsMirrorHooks (QJPointsWiring.h), installed by the game's composition root.

class QJDolls {
public:
    // The travel-point panel's doll button: the doll window while the dolls are switched on, else
    // the "not yet" notice.
    static void OpenToyView();
};
