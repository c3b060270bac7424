#pragma once
// Base of every window and panel of the battle screen: the host initialises it once, then opens it
// with StartUI and closes it with EndUI (EndUI must be safe on a hidden window). It lives with the
// battle screen so that the screen's own top display is one too; the menus build on it.

#include "engine/Component.h"

class QJBattleUIBase : public engine::Component {
public:
    // owner is null for hosted windows, the bottom menu for its tab views, the parent for a sub-view.
    virtual void InitializeUI(QJBattleUIBase* owner) = 0;
    virtual void StartUI() = 0;
    virtual void EndUI() = 0;
};
