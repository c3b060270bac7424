#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

// Maps an object's local layout space to canvas units: scale about the origin, then offset.
struct Xf {
    float sx = 1.0f, sy = 1.0f, tx = 0.0f, ty = 0.0f;
    Vec2 Apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    Rect Apply(const Rect& r) const {
        const Vec2 a = Apply(Vec2{r.x, r.y});
        return Rect(a.x, a.y, r.w * sx, r.h * sy);
    }
    // This transform followed by a scale of s about point p (in local space).
    Xf ScaledAbout(Vec2 p, Vec2 s) const {
        // local' = p + (local - p) * s, then this.
        Xf r;
        r.sx = sx * s.x;
        r.sy = sy * s.y;
        r.tx = tx + sx * (p.x - p.x * s.x);
        r.ty = ty + sy * (p.y - p.y * s.y);
        return r;
    }
};

struct State {
    UiSystem::LayoutCounters counters;
    uint64_t lastPass = 0;  // serial of the last recorded canvas pass
    std::vector<UiSystem::Node> nodes;
    std::vector<Canvas*> canvases;
    std::vector<WorldDrawable*> drawables;
};

State& S() {
    static State s;
    return s;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The size a graphic is drawn at against its canvas: the smaller of the accumulated scales, so a
// text squeezed one way still fits its rectangle.
float DrawScaleOf(const Xf& xf) { return std::min(std::fabs(xf.sx), std::fabs(xf.sy)); }

Rect ToScreen(const Rect& r, float s) { return Rect(r.x * s, r.y * s, r.w * s, r.h * s); }

Vec2 ScaleOfObject(const Object* o) {
    const Vec3& s = o->GetTransform().localScale;
    return {s.x, s.y};
}

// What a visit's result depends on besides the object's own subtree, as the memo keeps it.
void MemoInput(float (&in)[13], const Rect& local, const Xf& xf, bool clipped, const Rect& clip) {
    const float values[13] = {local.x,
                              local.y,
                              local.w,
                              local.h,
                              xf.sx,
                              xf.sy,
                              xf.tx,
                              xf.ty,
                              clipped ? 1.0f : 0.0f,
                              clipped ? clip.x : 0.0f,
                              clipped ? clip.y : 0.0f,
                              clipped ? clip.w : 0.0f,
                              clipped ? clip.h : 0.0f};
    std::memcpy(in, values, sizeof in);
}

struct Walker {
    float scale;
    std::vector<UiSystem::Node>* record;  // null: place only
    // With a record: this pass's serial and the list of the canvas's previous pass.
    uint64_t pass = 0;
    const std::vector<UiSystem::Node>* previous = nullptr;

    // previousStart: where the object's run began in the previous list (-1: unknown, or its memo
    // is not from that pass); parentStart: where its parent's run begins in this one.
    void Visit(Object* o, const Rect& local, const Xf& xf, bool clipped, const Rect& clip, bool isCanvas,
               int64_t previousStart = -1, uint32_t parentStart = 0) {
        Object::LayoutMemo* memo = nullptr;
        uint32_t first = 0;
        uint64_t visitedBefore = 0;
        if (record) {
            // An unmarked subtree placed as in the previous pass gives the same graphics: copied.
            memo = &o->LayoutMemoOf();
            float in[13];
            MemoInput(in, local, xf, clipped, clip);
            first = static_cast<uint32_t>(record->size());
            if (previousStart >= 0 && !o->LayoutDirty() && std::memcmp(in, memo->input, sizeof in) == 0) {
                const auto from = previous->begin() + previousStart;
                record->insert(record->end(), from, from + memo->count);
                memo->pass = pass;
                memo->offset = first - parentStart;
                return;
            }
            std::memcpy(memo->input, in, sizeof in);
            visitedBefore = memo->visited;
        }
        ++S().counters.objects;
        // The object's own transform: scale about its pivot.
        Xf own = xf;
        const Vec2 s = ScaleOfObject(o);
        if (!isCanvas && (s.x != 1.0f || s.y != 1.0f)) {
            const RectData& rd = o->LayoutRect();
            own = xf.ScaledAbout({local.x + local.w * rd.pivot.x, local.y + local.h * rd.pivot.y}, s);
        }
        Rect rect = local;
        // Layout groups place the children first (and may size this object to its content).
        for (const auto& c : o->Components()) {
            auto* group = c->As<LayoutGroup>();
            if (!group || !group->IsEnabled() || c->IsDestroyPending()) continue;
            const float extent = group->Arrange(rect);
            if (group->m_bFitContent && !isCanvas) {
                RectData& rd = o->LayoutRect();
                const Rect top = rect;
                if (group->m_nDirection == LayoutGroup::Horizontal) {
                    rd.sizeDelta.x += extent - rect.w;
                    rect.w = extent;
                    rect.x = top.x + (top.w - extent) * rd.pivot.x;
                } else {
                    rd.sizeDelta.y += extent - rect.h;
                    rect.h = extent;
                    rect.y = top.y + (top.h - extent) * rd.pivot.y;
                }
            }
        }
        const Rect canvasRect = own.Apply(rect);
        const Rect screen = ToScreen(canvasRect, scale);
        bool childClipped = clipped;
        Rect childClip = clip;
        for (const auto& c : o->Components()) {
            if (c->IsDestroyPending()) continue;
            if (auto* g = c->As<Graphic>()) {
                g->SetLayoutRects(canvasRect, screen);
                if (record && g->IsEnabled())
                    record->push_back({o, g, screen, clipped, clip, scale, scale * DrawScaleOf(own)});
            } else if (c->As<ScrollView>() && c->IsEnabled()) {
                childClip = childClipped ? Intersect(childClip, screen) : screen;
                childClipped = true;
            }
        }
        for (Object* child : o->Children()) {
            if (!child->ActiveSelf()) continue;
            const Rect childLocal = child->HasRect() ? RectLayout::Place(rect, child->LayoutRect()) : rect;
            int64_t childStart = -1;
            if (memo && previousStart >= 0) {
                // A child's memo written by this object's last walk places its run within this
                // object's, which every pass since copied whole or walked.
                const Object::LayoutMemo& cm = child->LayoutMemoOf();
                if (cm.pass == visitedBefore && visitedBefore != 0) childStart = previousStart + cm.offset;
            }
            Visit(child, childLocal, own, childClipped, childClip, false, childStart, first);
        }
        if (memo) {
            memo->pass = pass;
            memo->visited = pass;
            memo->offset = first - parentStart;
            memo->count = static_cast<uint32_t>(record->size()) - first;
        }
    }
};

// Places the tree without recording it (its graphics' rectangles only).
void PlaceCanvas(Canvas* canvas) {
    ++S().counters.passes;
    Walker w{canvas->ScaleFactor(), nullptr};
    w.Visit(canvas->GetObject(), canvas->CanvasRect(), Xf(), false, Rect(), true);
}

bool IsRootCanvas(const Canvas* c) {
    const Object* o = c->GetObject();
    for (const Object* p = o ? o->Parent() : nullptr; p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace

void UiSystem::Layout(World& world) {
    world.SettleLayoutWrites();
    State& s = S();
    s.nodes.clear();
    s.canvases.clear();
    for (Canvas* c : InstanceList<Canvas>::All()) {
        const Object* o = c->GetObject();
        if (o && o->GetWorld() == &world && o->ActiveInHierarchy() && c->IsEnabled() &&
            !c->IsDestroyPending() && IsRootCanvas(c))
            s.canvases.push_back(c);
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a few canvases).
    for (size_t i = 1; i < s.canvases.size(); ++i) {
        Canvas* c = s.canvases[i];
        size_t j = i;
        for (; j > 0 && s.canvases[j - 1]->m_nSortingOrder > c->m_nSortingOrder; --j)
            s.canvases[j] = s.canvases[j - 1];
        s.canvases[j] = c;
    }
    // A canvas whose tree is unchanged since a pass that saw it keeps its graphics' rectangles and
    // gives its graphics again; a gap in the passes (it was switched off, or another world was laid
    // out) could hide a change, so it is then laid out.
    const uint64_t epoch = Object::LayoutEpoch();
    for (Canvas* c : s.canvases) {
        const float scale = c->ScaleFactor();
        const Rect rect = c->CanvasRect();
        const bool seen = c->m_layoutSeenEpoch + 1 == epoch;
        const bool kept =
            seen && !c->GetObject()->LayoutDirty() && scale == c->m_layoutScale && rect == c->m_layoutRect;
        if (!kept) {
            // Within a changed tree the unmarked subtrees are copied from the last pass, when every
            // pass since has seen this canvas (no mark was missed) on the same scale.
            ++S().counters.passes;
            Walker w{scale, &c->m_layoutSpare};
            w.pass = ++s.lastPass;
            w.previous = &c->m_layoutNodes;
            const bool reuse = seen && scale == c->m_layoutScale && c->m_layoutPass != 0 &&
                               c->GetObject()->LayoutMemoOf().pass == c->m_layoutPass;
            c->m_layoutSpare.clear();
            w.Visit(c->GetObject(), rect, Xf(), false, Rect(), true, reuse ? 0 : -1);
            c->m_layoutNodes.swap(c->m_layoutSpare);
            c->m_layoutPass = w.pass;
            c->m_layoutScale = scale;
            c->m_layoutRect = rect;
        }
        c->m_layoutSeenEpoch = epoch;
        s.nodes.insert(s.nodes.end(), c->m_layoutNodes.begin(), c->m_layoutNodes.end());
    }
    Object::EndLayoutEpoch();
}

const UiSystem::LayoutCounters& UiSystem::Counters() { return S().counters; }

void UiSystem::LayoutTreeOf(Object* obj) {
    if (!obj) return;
    Canvas* root = nullptr;
    for (Object* p = obj; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    if (!root) return;
    PlaceCanvas(root);
    // Should the tree go back by the frame's end to what the last pass saw, nothing is marked: the
    // next pass lays it all out, so the graphics' rectangles placed here are not left standing.
    root->m_layoutSeenEpoch = 0;
    root->m_layoutPass = 0;
}

void UiSystem::BuildFrame(World& world, DrawList& list) {
    list.Clear();
    WorldDrawable::CollectAll(world, list);
    for (const Node& n : S().nodes) {
        const size_t before = list.Size();
        n.graphic->Draw(list, n.screen, n.drawScale);
        if (n.clipped) {
            for (size_t i = before; i < list.Size(); ++i) {
                DrawCommand& c = list.At(i);
                c.clipped = true;
                c.clip = n.clip;
            }
        }
    }
}

const UiSystem::Node* UiSystem::Raycast(Vec2 p) {
    const auto& nodes = S().nodes;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->graphic->m_bRaycastTarget) continue;
        if (!it->screen.Contains(p)) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        return &*it;
    }
    return nullptr;
}

const std::vector<UiSystem::Node>& UiSystem::Nodes() { return S().nodes; }

Canvas* UiSystem::CanvasOf(const Object* obj) {
    Canvas* root = nullptr;
    for (const Object* p = obj; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    return root;
}

Rect UiSystem::CanvasRectOf(const Object* obj) {
    if (!obj) return Rect();
    constexpr int kMaxDepth = 64;
    const Object* chain[kMaxDepth];
    int n = 0;
    const Object* canvasObj = nullptr;
    for (const Object* p = obj; p && n < kMaxDepth; p = p->Parent()) {
        chain[n++] = p;
        if (p->GetComponent<Canvas>()) canvasObj = p;
    }
    if (!canvasObj) return Rect();
    // Walk down from the outermost canvas.
    int start = n - 1;
    while (chain[start] != canvasObj)
        --start;
    Rect local = static_cast<const Canvas*>(canvasObj->GetComponent<Canvas>())->CanvasRect();
    Xf xf;
    for (int i = start - 1; i >= 0; --i) {
        const Object* parent = chain[i + 1];
        if (parent != canvasObj) {
            const Vec2 s = ScaleOfObject(parent);
            if (s.x != 1.0f || s.y != 1.0f) {
                const RectData& rd = parent->Rect();
                xf = xf.ScaledAbout({local.x + local.w * rd.pivot.x, local.y + local.h * rd.pivot.y}, s);
            }
        }
        if (chain[i]->HasRect()) local = RectLayout::Place(local, chain[i]->Rect());
    }
    if (obj != canvasObj) {
        const Vec2 s = ScaleOfObject(obj);
        if (s.x != 1.0f || s.y != 1.0f) {
            const RectData& rd = obj->Rect();
            xf = xf.ScaledAbout({local.x + local.w * rd.pivot.x, local.y + local.h * rd.pivot.y}, s);
        }
    }
    return xf.Apply(local);
}

float UiSystem::ScaleOf(const Object* obj) {
    const Canvas* c = CanvasOf(obj);
    return c ? c->ScaleFactor() : 1.0f;
}

Rect UiSystem::ScreenRectOf(const Object* obj) { return ToScreen(CanvasRectOf(obj), ScaleOf(obj)); }

bool UiSystem::ScreenToLocalPoint(const Object* obj, Vec2 screen, Vec2* local) {
    if (!CanvasOf(obj)) return false;
    const float s = ScaleOf(obj);
    const Rect r = CanvasRectOf(obj);
    const RectData& rd = obj->Rect();
    *local = {screen.x / s - (r.x + r.w * rd.pivot.x), screen.y / s - (r.y + r.h * rd.pivot.y)};
    return true;
}

Vec2 UiSystem::LocalToScreenPoint(const Object* obj, Vec2 local) {
    const float s = ScaleOf(obj);
    const Rect r = CanvasRectOf(obj);
    const RectData& rd = obj->Rect();
    return {(local.x + r.x + r.w * rd.pivot.x) * s, (local.y + r.y + r.h * rd.pivot.y) * s};
}

bool UiSystem::WorldToLocalPoint(const Camera* camera, Vec3 world, const Object* obj, Vec2* local) {
    if (!camera || !obj) return false;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    if (!camera->m_bOrthographic && screen.z <= 0.0f) return false;
    return ScreenToLocalPoint(obj, {screen.x, screen.y}, local);
}

}  // namespace engine
