#pragma once
// A label showing the server-held gems; every label of the kind is rewritten by one SetTextGem().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Gem : public QJBattleUI_CounterKind<QJBattleUI_Component_Gem> {
public:
    engine::Handle<engine::Text> m_Text_Gem;

    void Awake() override;
    static void SetTextGem();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Gem>& b);
};
