/*
 * Registers the orb label with the engine and binds its single text field.
 */
#include "ui/menu/QJBattleUI_Component_Orb.h"

#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Orb);

void QJBattleUI_Component_Orb::Bind(engine::Binder<QJBattleUI_Component_Orb>& b) {
    b.Field("m_Text_Orb", &QJBattleUI_Component_Orb::m_Text_Orb);
}
