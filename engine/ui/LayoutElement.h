#pragma once
// Sizes a layout group gives one child: at least the minimum, the preferred size where set (negative
// means unset), or no place at all when the child ignores layout.

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class LayoutElement : public Component {
public:
    float m_fMinWidth = -1.0f;
    float m_fMinHeight = -1.0f;
    float m_fPreferredWidth = -1.0f;
    float m_fPreferredHeight = -1.0f;
    bool m_bIgnoreLayout = false;

    static void Bind(Binder<LayoutElement>& b);
};

}  // namespace engine
