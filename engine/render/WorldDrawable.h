#pragma once
// Components drawn in the 2D world (sprites, lines, skeletons) rather than on a canvas. Each camera
// draws the live ones in sorting order, then by depth (larger z further back), into its viewport.

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Component;
class World;

class WorldDrawable {
public:
    WorldDrawable();
    virtual ~WorldDrawable();
    WorldDrawable(const WorldDrawable&) = delete;
    WorldDrawable& operator=(const WorldDrawable&) = delete;

    virtual const Component* AsComponent() const = 0;
    virtual int SortingOrder() const = 0;
    virtual void DrawWorld(DrawList& list, const Camera& camera) const = 0;

    // Every camera of the world, in depth order, draws every visible drawable.
    static void CollectAll(World& world, DrawList& list);
};

}  // namespace engine
