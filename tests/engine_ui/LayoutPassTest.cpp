// How much layout a frame does: one pass at the end of the tick, shared with the drawing; an
// outermost canvas whose tree did not change keeps its layout, a canvas inside another goes with its
// outer one, and a switched-off canvas or subtree costs nothing. Every kind of change to a tree lays
// that tree (and only it) out again, so what is drawn is never stale.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

Object* Widget(World& w, const char* name, Object* parent) {
    Object* o = w.CreateObject(name, parent);
    o->SetHasRect(true);
    o->Rect().sizeDelta = {100, 50};
    o->AddComponent<Image>();
    return o;
}

// Writes its object's rectangle and scale every frame, as tweens and panels do.
class EveryFrameWriter : public Component {
public:
    Vec2 size{100, 50};
    Vec3 scale{1, 1, 1};
    void Update(float) override {
        GetObject()->Rect().sizeDelta = size;
        GetObject()->GetTransform().localScale = scale;
    }
};

const UiSystem::Node* NodeOf(const Object* o) {
    for (const UiSystem::Node& n : UiSystem::Nodes())
        if (n.object == o) return &n;
    return nullptr;
}

class LayoutPass : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(720, 1280);
        a = w.CreateObject("CanvasA");
        a->AddComponent<Canvas>();
        one = Widget(w, "One", a);
        inner = Widget(w, "Inner", a);
        inner->AddComponent<Canvas>();  // laid out with CanvasA
        two = Widget(w, "Two", inner);
        hidden = Widget(w, "Hidden", a);
        underHidden = Widget(w, "UnderHidden", hidden);
        hidden->SetActive(false);
        b = w.CreateObject("CanvasB");
        b->AddComponent<Canvas>();
        three = Widget(w, "Three", b);
        Object* off = w.CreateObject("CanvasOff");
        off->AddComponent<Canvas>();
        Widget(w, "Four", off);
        off->SetActive(false);
        driver.Step();
    }
    void TearDown() override { Screen::SetSize(720, 1280); }

    // The canvases and objects laid out by the next frames.
    UiSystem::LayoutCounters Step(int frames = 1) {
        const UiSystem::LayoutCounters before = UiSystem::Counters();
        driver.Step(frames);
        const UiSystem::LayoutCounters& after = UiSystem::Counters();
        return {after.passes - before.passes, after.objects - before.objects};
    }

    TestDriver driver;
    World& w = driver.GetWorld();
    Object *a, *one, *inner, *two, *hidden, *underHidden, *b, *three;
};

TEST_F(LayoutPass, TheFirstFrameLaysEachOutermostCanvasOutOnceAndAnUnchangedTreeKeepsIt) {
    // After SetUp's frame nothing changed: no canvas is laid out again, the drawing keeps its list.
    EXPECT_EQ(UiSystem::Nodes().size(), 4u);  // One, Inner, Two, Three
    const UiSystem::LayoutCounters idle = Step(60);
    EXPECT_EQ(idle.passes, 0u);
    EXPECT_EQ(UiSystem::Nodes().size(), 4u);
    ASSERT_NE(NodeOf(two), nullptr);
    EXPECT_EQ(NodeOf(underHidden), nullptr);
    // The drawing's call after a tick walks nothing; after a change made outside a tick it lays out
    // the changed tree.
    const uint64_t before = UiSystem::Counters().passes;
    UiSystem::Layout(w);
    EXPECT_EQ(UiSystem::Counters().passes, before);
    three->Rect().anchoredPosition.x += 10;
    UiSystem::Layout(w);
    EXPECT_EQ(UiSystem::Counters().passes, before + 1);
    EXPECT_EQ(NodeOf(three)->screen.x, UiSystem::ScreenRectOf(three).x);
}

TEST_F(LayoutPass, EveryKindOfChangeLaysOutOnlyItsOwnTreeAgain) {
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t passes;  // canvases laid out by the next frame
        std::function<bool()> seen;
    };
    Object* moved = nullptr;
    const Case cases[] = {
        {"a rectangle moves", [&] { three->Rect().anchoredPosition.x += 40; }, 1,
         [&] { return NodeOf(three) && NodeOf(three)->screen.x == UiSystem::ScreenRectOf(three).x; }},
        {"a scale changes",
         [&] {
             two->GetTransform().localScale = {2, 2, 1};
         },
         1, [&] { return NodeOf(two) && NodeOf(two)->screen.w == UiSystem::ScreenRectOf(two).w; }},
        {"a widget is switched off", [&] { one->SetActive(false); }, 1, [&] { return !NodeOf(one); }},
        {"and on", [&] { one->SetActive(true); }, 1, [&] { return NodeOf(one) != nullptr; }},
        {"a graphic is disabled", [&] { three->GetComponent<Image>()->SetEnabled(false); }, 1,
         [&] { return !NodeOf(three); }},
        {"and enabled", [&] { three->GetComponent<Image>()->SetEnabled(true); }, 1,
         [&] { return NodeOf(three) != nullptr; }},
        {"a hidden subtree changes and shows",
         [&] {
             underHidden->Rect().sizeDelta = {300, 20};
             hidden->SetActive(true);
         },
         1, [&] { return NodeOf(underHidden) && NodeOf(underHidden)->screen.w > NodeOf(one)->screen.w; }},
        {"a widget moves to the other canvas", [&] { one->SetParent(b); }, 2,
         [&] {
             return NodeOf(one) > NodeOf(three);  // drawn after CanvasB's first graphic
         }},
        {"sibling order changes", [&] { one->SetAsFirstSibling(); }, 1,
         [&] { return NodeOf(one) < NodeOf(three); }},
        {"a widget is made", [&] { moved = Widget(w, "Made", a); }, 1,
         [&] { return NodeOf(moved) != nullptr; }},
        {"a widget is destroyed", [&] { w.Destroy(moved); }, 1,
         [&] {
             for (const UiSystem::Node& n : UiSystem::Nodes())
                 if (n.object->Name() == "Made") return false;
             return true;
         }},
        {"a layout group is added", [&] { b->AddComponent<LayoutGroup>(); }, 1,
         [&] { return NodeOf(one) && NodeOf(three) && NodeOf(one)->screen.y != NodeOf(three)->screen.y; }},
        {"the screen changes size", [&] { Screen::SetSize(540, 960); }, 2,
         [&] { return NodeOf(two) && NodeOf(two)->canvasScale < 1.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(Step().passes, c.passes);
        EXPECT_TRUE(c.seen());
        EXPECT_EQ(Step().passes, 0u) << "settled again";
    }
}

TEST_F(LayoutPass, AWriteOfTheValueAlreadyThereLeavesTheTreeKeptAndAnyOtherValueLaysItOut) {
    // A component writing the same rectangle and scale every frame costs no layout; when what it
    // writes changes, its tree is laid out once and settles again.
    auto* writer = three->AddComponent<EveryFrameWriter>();
    Step();
    EXPECT_EQ(Step(30).passes, 0u);
    writer->scale = {0.5f, 0.5f, 1};
    EXPECT_EQ(Step().passes, 1u);
    EXPECT_FLOAT_EQ(NodeOf(three)->screen.w, 50.0f * NodeOf(three)->canvasScale);
    EXPECT_EQ(Step(10).passes, 0u);
    writer->size = {300, 50};
    EXPECT_EQ(Step().passes, 1u);
    EXPECT_FLOAT_EQ(NodeOf(three)->screen.w, 150.0f * NodeOf(three)->canvasScale);

    Object* gone = nullptr;
    RectData* kept = nullptr;
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t passes;
    };
    const Case cases[] = {
        {"the same rectangle", [&] { one->Rect() = static_cast<const Object*>(one)->Rect(); }, 0},
        {"the same scale",
         [&] {
             two->GetTransform().localScale = {1, 1, 1};
         },
         0},
        {"a change undone before the layout",
         [&] {
             one->Rect().anchoredPosition.x += 8;
             two->GetTransform().localScale.x = 3;
             one->Rect().anchoredPosition.x -= 8;
             two->GetTransform().localScale.x = 1;
         },
         0},
        {"a reference kept from the accessor, written later in the frame",
         [&] {
             kept = &one->Rect();
             (void)one->Rect();
             kept->sizeDelta.x = 180;
         },
         1},
        {"a position that is not a number", [&] { one->Rect().anchoredPosition.y = std::nanf(""); }, 1},
        {"and the same not-a-number again", [&] { one->Rect().anchoredPosition.y = std::nanf(""); }, 0},
        {"back to a number", [&] { one->Rect().anchoredPosition.y = 0; }, 1},
        {"an object written, then destroyed before the layout",
         [&] {
             gone = Widget(w, "Gone", b);
             driver.Step();
             gone->Rect().sizeDelta.x = 10;
             w.DestroyImmediate(gone);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(Step().passes, c.passes);
        EXPECT_EQ(Step().passes, 0u) << "settled again";
    }
    EXPECT_FLOAT_EQ(NodeOf(one)->screen.w, 180.0f * NodeOf(one)->canvasScale);
}

// The objects whose graphics a full layout draws, in drawing order: the canvases in order, each
// tree in preorder, hidden objects and disabled graphics left out.
void DrawnInOrder(const Object* o, std::vector<const Object*>& out) {
    if (!o->ActiveSelf()) return;
    if (const Image* g = o->GetComponent<Image>(); g && g->IsEnabled()) out.push_back(o);
    for (const Object* c : o->Children())
        DrawnInOrder(c, out);
}

TEST_F(LayoutPass, InAChangedTreeOnlyThePathToTheChangeIsWalkedAndEveryGraphicLandsAsInAFullLayout) {
    Object* holder = w.CreateObject("Holder", a);
    holder->SetHasRect(true);
    holder->Rect().anchorMin = {0, 0};
    holder->Rect().anchorMax = {1, 1};
    holder->Rect().sizeDelta = {0, 0};
    std::vector<Object*> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(Widget(w, "Row", holder));
    Step();
    struct Case {
        const char* what;
        std::function<void()> change;
        uint64_t objects;  // walked by the next frame
    };
    const Case cases[] = {
        {"a leaf moves", [&] { one->Rect().anchoredPosition.x += 5; }, 2},
        {"a parent moves, its child follows", [&] { inner->Rect().anchoredPosition.y += 7; }, 3},
        {"a parent is scaled",
         [&] {
             inner->GetTransform().localScale = {1.5f, 1.5f, 1};
         },
         3},
        {"one row of many changes size", [&] { rows[17]->Rect().sizeDelta.x = 60; }, 3},
        {"a row is switched off", [&] { rows[3]->SetActive(false); }, 2},
        {"and on again, moved",
         [&] {
             rows[3]->SetActive(true);
             rows[3]->Rect().anchoredPosition.y = -200;
         },
         3},
        {"a row is made", [&] { rows.push_back(Widget(w, "Row", holder)); }, 3},
        {"a row goes under another parent", [&] { rows[5]->SetParent(inner); }, 4},
        {"sibling order changes", [&] { rows[20]->SetAsFirstSibling(); }, 2},
        {"the holder arranges its rows", [&] { holder->AddComponent<LayoutGroup>(); }, 2 + 30},
        {"its first row is destroyed", [&] { w.Destroy(holder->GetChild(0)); }, 2 + 29},
        {"the tree is scaled as a whole",
         [&] {
             holder->GetTransform().localScale = {0.5f, 0.5f, 1};
         },
         2 + 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const UiSystem::LayoutCounters done = Step();
        EXPECT_EQ(done.passes, 1u);
        EXPECT_EQ(done.objects, c.objects);
        std::vector<const Object*> expected;
        DrawnInOrder(a, expected);
        DrawnInOrder(b, expected);
        ASSERT_EQ(UiSystem::Nodes().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const UiSystem::Node& n = UiSystem::Nodes()[i];
            EXPECT_EQ(n.object, expected[i]) << i;
            const Rect full = UiSystem::ScreenRectOf(n.object);
            EXPECT_TRUE(n.screen.x == full.x && n.screen.y == full.y && n.screen.w == full.w &&
                        n.screen.h == full.h)
                << n.object->Name() << " " << i;
        }
    }
}

TEST_F(LayoutPass, ACanvasSwitchedOffAndOnIsLaidOutAgainWhateverChangedMeanwhile) {
    a->SetActive(false);
    EXPECT_EQ(Step().passes, 0u);
    // Changed while its canvas was off, by a path that marks nothing above the canvas's root.
    one->Rect().sizeDelta = {222, 50};
    Step();
    a->SetActive(true);
    EXPECT_EQ(Step().passes, 1u);
    ASSERT_NE(NodeOf(one), nullptr);
    EXPECT_FLOAT_EQ(NodeOf(one)->screen.w, 222.0f * NodeOf(one)->canvasScale);
}

}  // namespace
