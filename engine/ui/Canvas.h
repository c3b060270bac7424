#pragma once
// The root of a UI tree: lays its reference resolution (720 x 1280 for this portrait game) over the
// screen, so everything below it is placed in canvas units and scaled to the window. Canvases are
// drawn over the world in their sorting order. Every canvas is laid out once at the end of each
// frame, headless too (UiSystem::Layout), so rectangles read by code after a frame match what
// is drawn.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Rect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 m_vReferenceResolution{720.0f, 1280.0f};
    float m_fMatchWidthOrHeight = 0.5f;  // 0 follows width, 1 height
    int m_nSortingOrder = 0;

    Canvas();
    ~Canvas() override;
    static void Bind(Binder<Canvas>& b);

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units: (0, 0) to the screen size / ScaleFactor.
    Rect CanvasRect() const;

private:
    friend class UiSystem;
    // The graphics of this tree's last layout as an outermost canvas, kept while its tree holds no
    // layout mark, the screen keeps its size and every pass since has seen it.
    std::vector<UiSystem::Node> m_layoutNodes;
    std::vector<UiSystem::Node> m_layoutSpare;  // the next pass's list, swapped in when it is done
    uint64_t m_layoutSeenEpoch = 0;             // the epoch of the last pass that laid it out or kept it
    uint64_t m_layoutPass = 0;  // the pass that made m_layoutNodes; 0: none its objects can reuse
    float m_layoutScale = 0.0f;
    Rect m_layoutRect;
};

}  // namespace engine
