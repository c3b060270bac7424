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
        auto& list = g_ListComponent();
        if (std::find(list.begin(), list.end(), static_cast<T*>(this)) == list.end())
            list.push_back(static_cast<T*>(this));
    }
    void leave() { std::erase(g_ListComponent(), static_cast<T*>(this)); }
};
