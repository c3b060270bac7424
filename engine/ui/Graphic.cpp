/*
 * Binds the fields that derived graphics take in through Base<Graphic>().
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiFields.h"

namespace engine {

void Graphic::Bind(Binder<Graphic>& b) {
    b.Field("m_Color", &Graphic::m_Color);
    b.Field("m_bRaycastTarget", &Graphic::m_bRaycastTarget);
}

}  // namespace engine
