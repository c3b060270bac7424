#pragma once
// The doll window's opener. The doll, pet and travel-point screens have no upward call of their
// own; their answers to the server-state mirror (QJPointsMirrorHooks) are part of the mirror's one
// answer, which the composition root installs.

class QJDolls {
public:
    // The travel-point panel's doll button: the doll window while the dolls are switched on, else
    // the "not yet" notice.
    static void OpenToyView();
};
