#pragma once
// A label showing the server-held pig coins; every label of the kind is rewritten by one SetTextPigcoin().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Pigcoin : public QJBattleUI_CounterKind<QJBattleUI_Component_Pigcoin> {
public:
    engine::Handle<engine::Text> m_Text_Pigcoin;

    void Awake() override;
    static void SetTextPigcoin();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Pigcoin>& b);
};
