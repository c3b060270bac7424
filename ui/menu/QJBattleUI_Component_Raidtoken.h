#pragma once
// A label showing the server-held raid tokens; every label of the kind is rewritten by one
// SetTextRaidtoken().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Raidtoken : public QJBattleUI_CounterKind<QJBattleUI_Component_Raidtoken> {
public:
    engine::Handle<engine::Text> m_Text_Raidtoken;

    void Awake() override;
    static void SetTextRaidtoken();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Raidtoken>& b);
};
