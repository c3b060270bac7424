#pragma once
// The message queue of a unit's state machines: the framework queue's order and timing (drained,
// oldest first, at the start of the machine's next update, messages queued while draining
// included) in a list that keeps its room once grown, so queuing in a running fight allocates
// nothing.

#include <vector>

#include "framework/ZBMessage.h"

class ZBStateMachine;

class QJUnitMessageQueue {
public:
    // Room for a frame in which a whole strip strikes one unit, made with the machine.
    QJUnitMessageQueue() { m_list.reserve(32); }
    void Push(ZBMessagePtr msg) { m_list.push_back(std::move(msg)); }
    // Hands every queued message to the machine at once.
    void Drain(ZBStateMachine& machine);
    void Clear();
    size_t Count() const { return m_list.size() - m_head; }

private:
    std::vector<ZBMessagePtr> m_list;
    size_t m_head = 0;
};
