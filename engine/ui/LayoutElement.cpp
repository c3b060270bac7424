/*
 * Binds the sizes and the ignore flag that LayoutGroup::Arrange reads from each child; it does no
 * layout of its own.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::Bind(Binder<LayoutElement>& b) {
    b.Field("m_fMinWidth", &LayoutElement::m_fMinWidth);
    b.Field("m_fMinHeight", &LayoutElement::m_fMinHeight);
    b.Field("m_fPreferredWidth", &LayoutElement::m_fPreferredWidth);
    b.Field("m_fPreferredHeight", &LayoutElement::m_fPreferredHeight);
    b.Field("m_bIgnoreLayout", &LayoutElement::m_bIgnoreLayout);
}

}  // namespace engine
