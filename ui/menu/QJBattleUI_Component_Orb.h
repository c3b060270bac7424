#pragma once
// A label that names the monster orbs beside an amount another screen writes. Unlike the orb
// counter it keeps no list and follows no total: it only carries its text for the scene.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class QJBattleUI_Component_Orb : public engine::Component {
public:
    engine::Handle<engine::Text> m_Text_Orb;

    static void Bind(engine::Binder<QJBattleUI_Component_Orb>& b);
};
