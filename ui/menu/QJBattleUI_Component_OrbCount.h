#pragma once
// A label showing the monster orbs; every label of the kind is rewritten by one SetTextOrbs().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_OrbCount : public QJBattleUI_CounterKind<QJBattleUI_Component_OrbCount> {
public:
    engine::Handle<engine::Text> m_Text_OrbCount_0;

    void Awake() override;
    static void SetTextOrbs();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_OrbCount>& b);
};
