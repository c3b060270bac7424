#include "ui/menu/QJBattleUI_View.h"

#include "engine/Object.h"
#include "ui/menu/QJMenuShellSeam.h"

void QJBattleUI_View::Bind(engine::Binder<QJBattleUI_View>& b) {
    b.Field("m_Button_Close", &QJBattleUI_View::m_Button_Close);
}

bool QJBattleUI_View::handleInfoBalloonClick(const engine::Object* sender, engine::Object* balloon,
                                             ZBButton* close) {
    if (sender->Name() == "Button_Info") {
        if (balloon != nullptr) balloon->SetActive(true);
        if (close != nullptr) QJMenuShellSeam::AddBackButton(close);
        return true;
    }
    if (close != nullptr && sender == close->GetObject()) {
        if (balloon != nullptr) balloon->SetActive(false);
        QJMenuShellSeam::RemoveBackButton(close);
        return true;
    }
    return false;
}

void QJBattleUI_View::InitializeUI(QJBattleUIBase* owner) {
    GetObject()->SetActive(false);
    m_Owner = owner;
    initializeUI_View();
}

void QJBattleUI_View::StartUI() {
    if (m_bShow) return;
    GetObject()->SetActive(true);
    m_bShow = true;
    show_View();
    if (ZBButton* close = m_Button_Close.Get()) QJMenuShellSeam::AddBackButton(close);
}

void QJBattleUI_View::EndUI() {
    hide_View();
    GetObject()->SetActive(false);
    if (m_bShow) {
        if (ZBButton* close = m_Button_Close.Get()) QJMenuShellSeam::RemoveBackButton(close);
    }
    m_bShow = false;
}

void QJBattleUI_View::Update(float dt) {
    if (m_bShow) onTick_View(dt);
}
