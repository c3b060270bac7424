#pragma once
// Stacks the active children of its object in sibling order, top to bottom (vertical) or left to
// right (horizontal), with padding and spacing; rows cloned from a template line up by themselves.
// With m_bFitContent the object grows along the stacking axis to hold them (scroll contents).
// Layout runs before every drawn frame; ForceRebuild runs it at once for code that reads rectangles
// right after changing rows.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Rect.h"

namespace engine {

class LayoutGroup : public Component {
public:
    enum eDirection { Vertical = 0, Horizontal = 1 };
    // Where children sit across the stacking axis: 0 start (left or top), 1 centre, 2 end.
    int m_nDirection = Vertical;
    float m_fSpacing = 0.0f;
    float m_fPaddingLeft = 0.0f;
    float m_fPaddingRight = 0.0f;
    float m_fPaddingTop = 0.0f;
    float m_fPaddingBottom = 0.0f;
    int m_nChildAlignment = 0;
    bool m_bControlChildWidth = false;   // vertical: children take the inner width
    bool m_bControlChildHeight = false;  // horizontal: children take the inner height
    bool m_bFitContent = false;

    static void Bind(Binder<LayoutGroup>& b);

    // Places the children inside `own` (this object's rectangle in its local layout space) and returns
    // the extent the content needs along the stacking axis.
    float Arrange(const Rect& own);
    // Lays out the canvas tree that holds obj now.
    static void ForceRebuild(Object* obj);
};

}  // namespace engine
