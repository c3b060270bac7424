#pragma once
// The event review: one row per story event (placed in the scene with its event id), each
// replaying its cutscene once the player has seen it.

#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "ui/menu/QJBattleUIBase.h"

class QJBattleUI_ReviewEvents_Content : public engine::Component {
public:
    uint32_t m_EventID = 0;
    engine::Handle<engine::Text> m_Text_Name;
    engine::Handle<ZBButton> m_Button;

    // The event's name, when the event table knows the id.
    void InitializeContent();
    // Enabled at full opacity when the event was seen; greyed and disabled otherwise.
    void StartUI();

    static void Bind(engine::Binder<QJBattleUI_ReviewEvents_Content>& b);
};

class QJBattleUI_ReviewEvents : public QJBattleUIBase {
public:
    static QJBattleUI_ReviewEvents* Instance;

    engine::Handle<ZBButton> m_Button_Close;
    engine::Handle<engine::Text> m_Text_Title;

    ~QJBattleUI_ReviewEvents() override;
    void InitializeUI(QJBattleUIBase* owner) override;
    void StartUI() override;
    void EndUI() override;
    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJBattleUI_ReviewEvents>& b);

private:
    template <class F>
    void forEachRow(F&& f);
};
