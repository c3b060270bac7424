#pragma once
// A label showing the player's gold; every label of the kind is rewritten by one SetTextGold().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Gold : public QJBattleUI_CounterKind<QJBattleUI_Component_Gold> {
public:
    engine::Handle<engine::Text> m_Text_Gold;

    void Awake() override;
    static void SetTextGold();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Gold>& b);
};
