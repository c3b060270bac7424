// The object tree: parents, sibling order, paths, transforms and component kinds.
#include <gtest/gtest.h>

#include <vector>

#include "engine/TestDriver.h"

namespace {

TEST(Objects, TreeOrderPathsAndLookups) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    engine::Object* root = w.CreateObject("Root");
    engine::Object* a = w.CreateObject("A", root);
    engine::Object* b = w.CreateObject("B", root);
    engine::Object* c = w.CreateObject("C", b);
    EXPECT_EQ(c->Path(), "Root/B/C");
    EXPECT_EQ(root->Find("B/C"), c);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("B/X"), nullptr);
    EXPECT_EQ(w.Find("Root/B/C"), c);
    EXPECT_EQ(b->SiblingIndex(), 1);

    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
    // An index past the end is clamped to the last place, so 99 with two children puts b at the
    // back.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->Children().back(), b);

    // No cycles.
    engine::LogCapture log;
    // c lies two levels below root, so the call is refused with one logged error and root stays
    // without a parent.
    root->SetParent(c);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(log.CountErrors(), 1);

    c->SetParent(a);
    EXPECT_EQ(c->Path(), "Root/A/C");
    EXPECT_EQ(b->ChildCount(), 0u);
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_EQ(c->Root(), root);
}

TEST(Objects, WorldPositionFollowsTheParentChainBothWays) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    engine::Object* parent = w.CreateObject("P");
    parent->GetTransform().localPosition = {100, 0, 0};
    parent->GetTransform().localScale = {2, 2, 1};
    parent->GetTransform().localRotationZ = 180;
    engine::Object* child = w.CreateObject("C", parent);
    child->GetTransform().localPosition = {5, 1, 3};
    // Scale is applied first, then rotation, then the parent's position: (5, 1, 3) scales to (10,
    // 2, 3), a half turn makes it (-10, -2, 3), and adding 100 to x gives (90, -2, 3).
    const engine::Vec3 wp = child->WorldPosition();
    EXPECT_NEAR(wp.x, 90.0f, 1e-4);
    EXPECT_NEAR(wp.y, -2.0f, 1e-4);
    EXPECT_NEAR(wp.z, 3.0f, 1e-4);
    EXPECT_FLOAT_EQ(child->WorldRotationZ(), 180.0f);
    EXPECT_EQ(child->LossyScale(), (engine::Vec3{2, 2, 1}));

    // The same steps undone in reverse: (100, 10) less the parent's (100, 0) is (0, 10), turned
    // back it is (0, -10), and divided by the scale of 2 it is (0, -5).
    child->SetWorldPosition({100, 10, 0});
    EXPECT_NEAR(child->GetTransform().localPosition.x, 0.0f, 1e-4);
    EXPECT_NEAR(child->GetTransform().localPosition.y, -5.0f, 1e-4);

    // Re-parenting can keep the world position.
    engine::Object* other = w.CreateObject("O");
    other->GetTransform().localPosition = {50, 50, 0};
    // The second argument asks for the world position to be kept, so the local one is worked out
    // again for the new parent: (100, 10) less (50, 50) gives (50, -40).
    child->SetParent(other, true);
    const engine::Vec3 after = child->WorldPosition();
    EXPECT_NEAR(after.x, 100.0f, 1e-3);
    EXPECT_NEAR(after.y, 10.0f, 1e-3);
}

TEST(Objects, RectOffsetsFollowPositionSizeAndPivot) {
    engine::RectData r;
    r.pivot = {0.0f, 1.0f};
    r.anchoredPosition = {10, -20, 0};
    r.sizeDelta = {100, 40};
    // The pivot is the share of the size that lies below and left of the position. With (0, 1) the
    // whole height hangs below it: y runs from -20 - 40 = -60 up to -20, and x from 10 to 110.
    EXPECT_EQ(r.OffsetMin(), (engine::Vec2{10, -60}));
    EXPECT_EQ(r.OffsetMax(), (engine::Vec2{110, -20}));
    r.SetOffsetMin({0, -31});  // the lower-left corner moves, the upper-right stays
    EXPECT_EQ(r.OffsetMax(), (engine::Vec2{110, -20}));
    // The size is recomputed as the gap between the corners: 110 - 0 = 110 wide and -20 - (-31) =
    // 11 high.
    EXPECT_EQ(r.sizeDelta, (engine::Vec2{110, 11}));
    r.SetOffsetMax({120, -10});
    EXPECT_EQ(r.OffsetMin(), (engine::Vec2{0, -31}));
    EXPECT_EQ(r.sizeDelta, (engine::Vec2{120, 21}));
}

TEST(Objects, ComponentLookupsInChildrenAndParents) {
    engine::TestDriver driver;
    engine::World& w = driver.GetWorld();
    struct Mark : engine::Component {};
    engine::Object* root = w.CreateObject("Root");
    engine::Object* mid = w.CreateObject("Mid", root);
    engine::Object* leaf = w.CreateObject("Leaf", mid);
    auto* m1 = leaf->AddComponent<Mark>();
    auto* m2 = mid->AddComponent<Mark>();
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), m2);
    // A parent's components come before those of its children, so m2 leads although m1 was added
    // first.
    EXPECT_EQ(root->GetComponentsInChildren<Mark>(), (std::vector<Mark*>{m2, m1}));
    EXPECT_EQ(leaf->GetComponentInParent<Mark>(), m1);
    mid->SetActive(false);
    // Switching mid off hides the whole branch from the search, including leaf, which was not
    // switched off itself. Passing true searches inactive objects as well.
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(true), m2);
    EXPECT_EQ(m1->GetComponent<Mark>(), m1);
}

}  // namespace

namespace {
struct Tappable {
    virtual ~Tappable() = default;
    virtual int Tap() = 0;
};
class BaseKind : public engine::Component {};
// An interface after the component base, so its part lies away from the component's start.
class DerivedKind : public BaseKind, public Tappable {
public:
    int m_nValue = 7;
    int Tap() override { return m_nValue; }
};
class OtherKind : public engine::Component {};
}  // namespace

// Kinds by type id answer as the compiler's cast does, the first time and every time after, for
// classes, their bases and interfaces placed away from the component's start.
TEST(Objects, KindsByTypeIdMatchTheCast) {
    engine::TestDriver driver;
    engine::World& world = driver.GetWorld();
    engine::Object* a = world.CreateObject("A");
    engine::Object* b = world.CreateObject("B");
    auto* other = a->AddComponent<OtherKind>();
    auto* derived = a->AddComponent<DerivedKind>();
    auto* base = b->AddComponent<BaseKind>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetComponent<BaseKind>(), derived);
        EXPECT_EQ(a->GetComponent<OtherKind>(), other);
        EXPECT_EQ(b->GetComponent<DerivedKind>(), nullptr);
        EXPECT_EQ(b->GetComponent<BaseKind>(), base);
        Tappable* t = a->GetComponent<Tappable>();
        // The cast moves the pointer to the Tappable part of the object. A lookup that handed back
        // the component's own address under another type would fail here, and calling Tap()
        // through it would be undefined.
        ASSERT_EQ(t, static_cast<Tappable*>(derived));
        EXPECT_EQ(t->Tap(), 7);
        EXPECT_EQ(b->GetComponent<Tappable>(), nullptr);
        EXPECT_EQ(other->As<Tappable>(), nullptr);
        const engine::Component* c = derived;
        EXPECT_EQ(c->As<DerivedKind>(), derived);
        // A search for the base class also returns the derived component, with a's before b's.
        EXPECT_EQ(world.FindComponents<BaseKind>(), (std::vector<BaseKind*>{derived, base}));
    }
}
