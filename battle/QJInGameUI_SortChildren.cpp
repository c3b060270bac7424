/*
 * Reorders the child objects so that those lower on screen come later among their siblings.
 * SetNeedToSort only raises a flag, so many moves in one frame cost one sort, which LateUpdate
 * runs after clearing it.
 */
#include "battle/QJInGameUI_SortChildren.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_COMPONENT(QJInGameUI_SortChildren);

void QJInGameUI_SortChildren::Bind(engine::Binder<QJInGameUI_SortChildren>& b) {
    b.Field("m_GO_StripRoot", &QJInGameUI_SortChildren::m_GO_StripRoot);
    b.Field("m_bDungeon", &QJInGameUI_SortChildren::m_bDungeon);
    b.Field("m_Camera", &QJInGameUI_SortChildren::m_Camera);
}

// Active objects come first, then higher ones: y 120 goes before y 80. Equal heights fall back to
// descending names, so "B" precedes "A", which keeps such ties from depending on the current
// order.
int QJInGameUI_SortChildren::compare(const engine::Object* l, const engine::Object* r) {
    if (l == r) return 0;
    if (l->ActiveInHierarchy() != r->ActiveInHierarchy()) return l->ActiveInHierarchy() ? -1 : 1;
    const float ly = l->Rect().anchoredPosition.y, ry = r->Rect().anchoredPosition.y;
    if (ly < ry) return 1;
    if (ly > ry) return -1;
    const int c = r->Name().compare(l->Name());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void QJInGameUI_SortChildren::sortChildren() {
    // Works on a copy, because SetSiblingIndex below reorders the children themselves.
    m_listChildren.assign(GetObject()->Children().begin(), GetObject()->Children().end());
    // A stable insertion sort: the order barely changes between frames, and it takes no heap buffer.
    for (size_t i = 1; i < m_listChildren.size(); ++i) {
        engine::Object* o = m_listChildren[i];
        size_t j = i;
        for (; j > 0 && compare(m_listChildren[j - 1], o) > 0; --j)
            m_listChildren[j] = m_listChildren[j - 1];
        m_listChildren[j] = o;
    }
    for (size_t i = 0; i < m_listChildren.size(); ++i)
        m_listChildren[i]->SetSiblingIndex(static_cast<int>(i));
    m_listChildren.clear();
}

void QJInGameUI_SortChildren::LateUpdate(float) {
    if (!m_bNeedToSort) return;
    m_bNeedToSort = false;
    sortChildren();
}
