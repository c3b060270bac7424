#pragma once
// A hook the title and the game scene call when they start, for devices whose canvases need
// adjusting; this build's canvases scale themselves, so it does nothing.

class HWLCanvasScaler {
public:
    static void ChangeCanvasScalers() {}
};
