#pragma once
// The registry shared by every label of one currency: a counter joins its kind's list when it is
// made and leaves it when it is destroyed, so a refresh never writes into a dead label. The game
// scene's end empties every list (ClearList).

#include <algorithm>
#include <vector>

#include "engine/Component.h"

template <class T>
class QJBattleUI_CounterKind : public engine::Component {
public:
    static std::vector<T*>& g_ListComponent() {
        static std::vector<T*> s;
        return s;
    }
    static void ClearList() { g_ListComponent().clear(); }

    ~QJBattleUI_CounterKind() override { leave(); }
    void OnDestroy() override { leave(); }

protected:
    void join() {
        m_self = static_cast<T*>(this);
        auto& list = g_ListComponent();
        if (std::find(list.begin(), list.end(), m_self) == list.end()) list.push_back(m_self);
    }
    // Uses the pointer kept at join: in the base's destructor the object is no longer a T.
    void leave() {
        if (m_self != nullptr) std::erase(g_ListComponent(), m_self);
        m_self = nullptr;
    }

private:
    T* m_self = nullptr;
};
