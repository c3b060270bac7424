/*
 * Keeps a list whose last entry answers the back key; adding, removing and pressing drop dead
 * handles on the way.
 */
#include "ui/menu/QJMenuBackKeyStack.h"

#include <algorithm>

QJMenuBackKeyStack& QJMenuBackKeyStack::Default() {
    static QJMenuBackKeyStack s;
    return s;
}

void QJMenuBackKeyStack::dropDead() {
    std::erase_if(m_list, [](const engine::Handle<ZBButton>& h) { return !h.Alive(); });
}

void QJMenuBackKeyStack::AddBackButton(ZBButton* button) {
    if (button == nullptr) return;
    dropDead();
    // Removing first keeps a button from being listed twice and moves it to the top: A, B and then
    // A again gives B, A.
    RemoveBackButton(button);
    m_list.emplace_back(button);
}

void QJMenuBackKeyStack::RemoveBackButton(ZBButton* button) {
    std::erase_if(m_list, [&](const engine::Handle<ZBButton>& h) { return !h.Alive() || h.Get() == button; });
}

bool QJMenuBackKeyStack::PressBack() {
    dropDead();
    if (m_list.empty()) return false;
    ZBButton* top = m_list.back().Get();
    // The press does not take the entry off the list; it stays until the button is removed or
    // destroyed.
    top->OnBackButtonClick();
    return true;
}
