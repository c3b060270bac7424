/*
 * Stacks children in one pass with a cursor that starts at the leading padding and grows by each
 * child's size plus spacing. Arrange writes the results into each child's layout rectangle data
 * and returns the extent used; it doesn't resize its own object. ForceRebuild hands the whole tree
 * to UiSystem.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutGroup);

void LayoutGroup::Bind(Binder<LayoutGroup>& b) {
    b.Field("m_nDirection", &LayoutGroup::m_nDirection);
    b.Field("m_fSpacing", &LayoutGroup::m_fSpacing);
    b.Field("m_fPaddingLeft", &LayoutGroup::m_fPaddingLeft);
    b.Field("m_fPaddingRight", &LayoutGroup::m_fPaddingRight);
    b.Field("m_fPaddingTop", &LayoutGroup::m_fPaddingTop);
    b.Field("m_fPaddingBottom", &LayoutGroup::m_fPaddingBottom);
    b.Field("m_nChildAlignment", &LayoutGroup::m_nChildAlignment);
    b.Field("m_bControlChildWidth", &LayoutGroup::m_bControlChildWidth);
    b.Field("m_bControlChildHeight", &LayoutGroup::m_bControlChildHeight);
    b.Field("m_bFitContent", &LayoutGroup::m_bFitContent);
}

float LayoutGroup::Arrange(const Rect& own) {
    Object* self = GetObject();
    if (!self) return 0.0f;
    const bool vertical = m_nDirection != Horizontal;
    const float innerW = own.w - m_fPaddingLeft - m_fPaddingRight;
    const float innerH = own.h - m_fPaddingTop - m_fPaddingBottom;
    float cursor = vertical ? m_fPaddingTop : m_fPaddingLeft;
    int placed = 0;
    for (Object* child : self->Children()) {
        // Skipped children take neither room nor spacing.
        if (!child->ActiveSelf() || !child->HasRect()) continue;
        const LayoutElement* le = child->GetComponent<LayoutElement>();
        if (le && le->m_bIgnoreLayout) continue;
        RectData& rd = child->LayoutRect();
        // The child's current size as its own anchors make it, before it is pinned.
        const Rect current = RectLayout::Place(own, rd);
        float w = current.w;
        float h = current.h;
        if (le) {
            if (le->m_fPreferredWidth >= 0.0f) w = le->m_fPreferredWidth;
            if (le->m_fPreferredHeight >= 0.0f) h = le->m_fPreferredHeight;
            // The minimum comes after the preferred size and wins over it: preferred 40 with
            // minimum 60 gives 60.
            w = std::max(w, le->m_fMinWidth);
            h = std::max(h, le->m_fMinHeight);
        }
        // Control across the stacking axis comes last, so it overrides the child's preferred and
        // minimum size there.
        if (vertical && m_bControlChildWidth) w = innerW;
        if (!vertical && m_bControlChildHeight) h = innerH;
        // Spacing goes before each placed child but the first, so none trails the last one.
        if (placed > 0) cursor += m_fSpacing;
        // Pin to the upper-left corner so positions do not depend on the group's own size.
        rd.anchorMin = {0.0f, 1.0f};
        rd.anchorMax = {0.0f, 1.0f};
        rd.sizeDelta = {w, h};
        float x;
        float yTop;
        if (vertical) {
            // Negative when the child is wider than the inner width; centred, it then sticks out
            // equally on both sides.
            const float free = innerW - w;
            x = m_fPaddingLeft + (m_nChildAlignment == 1   ? free * 0.5f
                                  : m_nChildAlignment == 2 ? free
                                                           : 0.0f);
            yTop = cursor;
            cursor += h;
        } else {
            const float free = innerH - h;
            x = cursor;
            yTop = m_fPaddingTop + (m_nChildAlignment == 1   ? free * 0.5f
                                    : m_nChildAlignment == 2 ? free
                                                             : 0.0f);
            cursor += w;
        }
        // The position is that of the pivot, measured from the upper-left corner with y pointing
        // up, hence the minus. With x = 10, w = 100, yTop = 20, h = 40 and a centred pivot it is
        // (60, -40).
        rd.anchoredPosition.x = x + w * rd.pivot.x;
        rd.anchoredPosition.y = -(yTop + h * (1.0f - rd.pivot.y));
        ++placed;
    }
    // Three children of 40 with spacing 5 and padding 10 at both ends return 150; with no child
    // placed, just the two paddings remain.
    return cursor + (vertical ? m_fPaddingBottom : m_fPaddingRight);
}

void LayoutGroup::ForceRebuild(Object* obj) { UiSystem::LayoutTreeOf(obj); }

}  // namespace engine
