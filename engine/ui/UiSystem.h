#pragma once
// Lays out every canvas of a world (layout groups, then each graphic's rectangle), builds the frame's
// draw list (world renderers through their cameras, then the canvases over them) and finds the
// graphic under a screen point. Also the conversions between screen pixels and a UI rectangle's space.

#include <cstdint>
#include <vector>

#include "engine/Vector.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class World;
class Object;
class Canvas;
class Graphic;
class Camera;

class UiSystem {
public:
    struct Node {
        Object* object;
        Graphic* graphic;
        Rect screen;
        bool clipped;
        Rect clip;
        float canvasScale;  // screen pixels per canvas unit
        // Screen pixels per unit of the graphic's own rectangle: the canvas's scale times the scales
        // of the object and its ancestors, so a text or a picture's border in a scaled window is
        // drawn at the window's size.
        float drawScale;
    };

    // Canvas trees laid out and objects visited since the start, for tests and benches that count
    // the layout work of a frame.
    struct LayoutCounters {
        uint64_t passes = 0;
        uint64_t objects = 0;
    };
    static const LayoutCounters& Counters();

    // Lays out the outermost canvases of the world, in sorting order, and keeps the graphics they
    // place for BuildFrame and Raycast. Runs at the end of every tick; a canvas whose tree did not
    // change since the last pass keeps its layout, so the drawing's call after a tick costs no walk.
    static void Layout(World& world);
    // Lays out only the canvas tree that holds obj.
    static void LayoutTreeOf(Object* obj);
    // World renderers, then canvases; Layout must have run this frame.
    static void BuildFrame(World& world, DrawList& list);
    // The topmost graphic that catches presses at a screen point, from the last Layout. Null if none.
    static const Node* Raycast(Vec2 screen);
    // The graphics of the last Layout in drawing order.
    static const std::vector<Node>& Nodes();

    static Canvas* CanvasOf(const Object* obj);
    // An object's rectangle in its canvas's units, from its current rectangle data (no layout run).
    static Rect CanvasRectOf(const Object* obj);
    static Rect ScreenRectOf(const Object* obj);
    // Screen pixels per canvas unit for the canvas that holds obj (1 without one).
    static float ScaleOf(const Object* obj);
    // A screen point in obj's rectangle space (origin at its pivot, canvas units). False without a canvas.
    static bool ScreenToLocalPoint(const Object* obj, Vec2 screen, Vec2* local);
    static Vec2 LocalToScreenPoint(const Object* obj, Vec2 local);
    // A world point seen by a camera, in obj's rectangle space (gauges and floating texts over a
    // battle strip). False when the camera is missing or the point is behind it.
    static bool WorldToLocalPoint(const Camera* camera, Vec3 world, const Object* obj, Vec2* local);
};

}  // namespace engine
