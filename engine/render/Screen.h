#pragma once
// The screen the game draws to: its size in pixels (set by the backend; a portrait 720 x 1280 until
// one says otherwise) and the frame rate the game asks for.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // Frames per second the window backend aims for; -1 lets it run as fast as presenting allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Keep the display awake while the game runs (the window backend turns the screen saver off).
    static bool NeverSleep();
    static void SetNeverSleep(bool on);
};

}  // namespace engine
