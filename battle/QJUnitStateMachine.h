#pragma once
// The common base of a unit's two machines: the framework machine with a message queue and a
// state change that allocate nothing once the unit is set up, so a running fight (swings,
// flinches, walks ending and starting, targets won and lost) builds no texts or nodes. Order and
// timing are the framework's: queued messages are drained, oldest first, at the start of the next
// update (those queued meanwhile included); a change ends the current state and begins the next,
// also when it is the same one.

#include <string>
#include <string_view>

#include "battle/QJUnitMessageQueue.h"
#include "framework/ZBStateMachine.h"

class QJUnitStateMachine : public ZBStateMachine {
public:
    QJUnitStateMachine();

    // The first time, InitStateMachine; a machine of an earlier life is set up again for owner
    // instead: its states and their room are kept, its queue, current state and what its states
    // held are not, so setting up a pooled unit allocates nothing.
    bool StartStateMachine(engine::Object* owner);

    void ZBSendMessage(ZBMessagePtr msg) { m_queue.Push(std::move(msg)); }
    void OnUpdate(float dt);
    size_t QueuedMessageCount() const { return m_queue.Count(); }
    // Lets go of the messages still queued (a machine waiting for its next unit must not keep the
    // messages of the last one alive).
    void DropQueuedMessages();
    void processChangeState(std::string_view name);

protected:
    // The state a machine set up again enters. A machine whose first state depends on its battle
    // (a pet waits in the one-punch run) answers anew each time.
    virtual std::string_view restartStateName() { return m_strInitState; }

private:
    QJUnitMessageQueue m_queue;
    std::string m_strPreviousState;
    std::string m_strInitState;
};
