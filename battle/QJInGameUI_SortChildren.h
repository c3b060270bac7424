#pragma once
// Keeps the draw order of its children by their height on screen (lower draws in front), re-sorted
// at the end of a frame in which a child moved. It also carries which strip its children float
// over, so they can follow units of that strip: one of the main screen's strips, or a battle seen
// by a camera of its own (a side mode's), named here.

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

class QJInGameUI_SortChildren : public engine::Component {
public:
    // The strip root whose local units the children follow, and whether it is the dungeon.
    engine::Object* m_GO_StripRoot = nullptr;
    bool m_bDungeon = false;
    // The camera that draws the strip root when it is not a main-screen strip; null there.
    engine::Camera* m_Camera = nullptr;

    static void Bind(engine::Binder<QJInGameUI_SortChildren>& b);
    void LateUpdate(float dt) override;

    void SetNeedToSort() { m_bNeedToSort = true; }
    // -1 when lhs draws first, 1 when rhs does, 0 for the same child.
    static int compare(const engine::Object* lhs, const engine::Object* rhs);

private:
    void sortChildren();

    bool m_bNeedToSort = false;
    std::vector<engine::Object*> m_listChildren;  // scratch, kept to avoid allocating
};
