/*
 * Holds the screen settings in file-level variables that the game and the backend share through
 * plain getters and setters.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = 720;
int g_height = 1280;
int g_fps = 60;
bool g_neverSleep = true;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
void Screen::SetSize(int width, int height) {
    // A value of zero or less leaves that side as it was; the other side still applies.
    if (width > 0) g_width = width;
    if (height > 0) g_height = height;
}
int Screen::TargetFrameRate() { return g_fps; }
void Screen::SetTargetFrameRate(int fps) { g_fps = fps <= 0 ? -1 : fps; }
bool Screen::NeverSleep() { return g_neverSleep; }
void Screen::SetNeverSleep(bool on) { g_neverSleep = on; }

}  // namespace engine
