#pragma once
// The broker view of the buildings tab: while it shows, the buildings view is hidden and a
// monster figure stands in its place; closing it shows the buildings view again, redrawn.

#include "engine/Handle.h"
#include "ui/menu/QJBattleUI_View.h"

class QJCharacterView;

class QJBattleUI_View_RealtyBroker : public QJBattleUI_View {
public:
    static constexpr const char* kBrokerModel = "prefab/monsters/prefan_2015_mon_mawang";

    engine::Handle<QJCharacterView> m_CharacterView;

    void StartUI_Broker();
    void EndUI_Broker();
    void OnButtonClick(engine::Object* sender);
    void OnMonsterOrbChanged() override {}

    static void Bind(engine::Binder<QJBattleUI_View_RealtyBroker>& b);

protected:
    void initializeUI_View() override {}
};
