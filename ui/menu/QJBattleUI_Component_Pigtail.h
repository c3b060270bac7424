#pragma once
// A label showing the pig tails; every label of the kind is rewritten by one SetTextPigtail().

#include <string>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJBattleUI_CounterKind.h"

class QJBattleUI_Component_Pigtail : public QJBattleUI_CounterKind<QJBattleUI_Component_Pigtail> {
public:
    engine::Handle<engine::Text> m_Text_PigTail;

    void Awake() override;
    static void SetTextPigtail();
    static std::string FormatTotal();
    static void Bind(engine::Binder<QJBattleUI_Component_Pigtail>& b);
};
