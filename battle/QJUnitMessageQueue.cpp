/*
 * Hands messages over by index, each moved out first, because a receiver may push more and
 * reallocate the list.
 */
#include "battle/QJUnitMessageQueue.h"

#include "framework/ZBStateMachine.h"

void QJUnitMessageQueue::Drain(ZBStateMachine& machine) {
    while (m_head < m_list.size()) {
        ZBMessagePtr msg = std::move(m_list[m_head]);
        ++m_head;
        machine.ZBSendMessageImmediately(msg);
    }
    Clear();
}

void QJUnitMessageQueue::Clear() {
    m_list.clear();
    m_head = 0;
}
