#pragma once
// Settings for the authoring tool's guide box: the fixed 1280 x 720 screen drawn around a centre.
// Nothing happens at run time.

#include "engine/Component.h"
#include "engine/Fields.h"

class ZBDrawGizmoBox : public engine::Component {
public:
    int m_CenterX = 0;
    int m_CenterY = 0;
    int m_FixedWidth = 1280;
    int m_FixedHeight = 720;

    static void Bind(engine::Binder<ZBDrawGizmoBox>& b) {
        b.Field("m_CenterX", &ZBDrawGizmoBox::m_CenterX);
        b.Field("m_CenterY", &ZBDrawGizmoBox::m_CenterY);
        b.Field("m_FixedWidth", &ZBDrawGizmoBox::m_FixedWidth);
        b.Field("m_FixedHeight", &ZBDrawGizmoBox::m_FixedHeight);
    }
};
