#pragma once
// The back-key stack the menus use until the shell's own stack is linked in: open windows push
// their close buttons, the back key clicks the topmost one. Buttons are held by weak handle, so a
// destroyed window's button is skipped and dropped, never called.

#include <vector>

#include "engine/Handle.h"
#include "framework/ZBButton.h"

class QJMenuBackKeyStack {
public:
    static QJMenuBackKeyStack& Default();

    void AddBackButton(ZBButton* button);
    void RemoveBackButton(ZBButton* button);
    // Clicks the topmost live button; false when none is left.
    bool PressBack();
    size_t Count() const { return m_list.size(); }
    void Clear() { m_list.clear(); }

private:
    void dropDead();
    std::vector<engine::Handle<ZBButton>> m_list;
};
