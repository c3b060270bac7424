#pragma once
// A label showing the server-held pig noses; every label of the kind is rewritten by one SetTextPignose().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Pignose : public QJBattleUI_CounterKind<QJBattleUI_Component_Pignose> {
public:
    engine::Handle<engine::Text> m_Text_Pignose;

    void Awake() override;
    static void SetTextPignose();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Pignose>& b);
};
