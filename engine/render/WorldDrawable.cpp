/*
 * Registers drawables as they are constructed and has a world's live cameras paint its live
 * drawables into the list. CollectAll sorts the cameras by depth and gathers the drawables into
 * one sorted array, which each camera then walks. Per camera it adds an optional background, lets
 * each drawable append its commands, drops those out of view and clips the rest to the camera's
 * rectangle. The working arrays are static and reused between calls, so a nested CollectAll would
 * overwrite the ones in use.
 */
#include "engine/render/WorldDrawable.h"

#include <algorithm>
#include <vector>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"

namespace engine {

namespace {
struct Item {
    const WorldDrawable* d;
    int order;
    float z;
    size_t seq;
};
std::vector<Item>& Scratch() {
    static std::vector<Item> v;
    return v;
}
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> v;
    return v;
}
bool Overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely touch at an edge do not overlap.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
bool Live(const Component* c, const World& world) {
    const Object* o = c ? c->GetObject() : nullptr;
    return o && o->GetWorld() == &world && o->ActiveInHierarchy() && c->IsEnabled() && !c->IsDestroyPending();
}
}  // namespace

WorldDrawable::WorldDrawable() { InstanceList<WorldDrawable>::Add(this); }
WorldDrawable::~WorldDrawable() { InstanceList<WorldDrawable>::Remove(this); }

void WorldDrawable::CollectAll(World& world, DrawList& list) {
    auto& cams = Cameras();
    cams.clear();
    for (Camera* c : InstanceList<Camera>::All())
        if (Live(c, world)) cams.push_back(c);
    // Insertion sort: stable without a buffer (a few cameras).
    for (size_t i = 1; i < cams.size(); ++i) {
        Camera* c = cams[i];
        size_t j = i;
        // Stopping at equal depth leaves such cameras in creation order.
        for (; j > 0 && cams[j - 1]->m_fDepth > c->m_fDepth; --j)
            cams[j] = cams[j - 1];
        cams[j] = c;
    }

    auto& items = Scratch();
    items.clear();
    size_t seq = 0;
    for (const WorldDrawable* d : InstanceList<WorldDrawable>::All()) {
        const Component* c = d->AsComponent();
        if (!Live(c, world)) continue;
        items.push_back({d, d->SortingOrder(), c->GetObject()->WorldPosition().z, seq++});
    }
    // Lower sorting orders first; within one order the farthest (largest z) first.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort is not stable; the sequence number keeps full ties in creation order, so they
        // do not swap between frames.
        return a.seq < b.seq;
    });
    for (const Camera* cam : cams) {
        const Rect view = cam->PixelRect();
        if (cam->m_bClear) {
            DrawCommand& bg = list.Add();
            bg.kind = DrawKind::Rect;
            bg.rect = view;
            bg.color = cam->m_BackgroundColor;
        }
        // Taken after the background, which therefore gets no clip.
        const size_t first = list.Size();
        for (const Item& it : items) {
            const size_t before = list.Size();
            it.d->DrawWorld(list, *cam);
            // What this camera cannot see is dropped (each strip's camera looks at its own part of
            // the world).
            bool visible = false;
            for (size_t i = before; i < list.Size() && !visible; ++i)
                visible = Overlaps(list.Bounds(list[i]), view);
            // One visible command keeps everything this drawable added; otherwise the list returns
            // to its length before the call.
            if (!visible) list.Truncate(before);
        }
        for (size_t i = first; i < list.Size(); ++i) {
            DrawCommand& c = list.At(i);
            c.clipped = true;
            c.clip = view;
        }
    }
}

}  // namespace engine
