#pragma once
// The phone's back key closes whatever was opened last: a stack of the close buttons of open
// windows, and a second stack of message-box back buttons that take precedence while the screen is
// blocked or a tutorial runs. With nothing open the back key brings up the exit prompt.

#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

class ZBButton;

class QJBackButtonManager : public engine::Component {
public:
    // Made on first use, on an object of its own that survives scene loads.
    static QJBackButtonManager& Instance();
    static QJBackButtonManager* Existing() { return s_Instance; }

    void AddBackButton(ZBButton* button);
    void AddBackButton_MessageBox(ZBButton* button);
    void RemoveBackButton(ZBButton* button);
    // Takes a closing window's button off the stack, when there is one (none is made for it).
    static void Remove(ZBButton* button) {
        if (s_Instance) s_Instance->RemoveBackButton(button);
    }

    // One press of the back key (Update calls it when the key went down this frame).
    void OnBackKey();

    size_t CountBackButtons() const { return m_listButton.size(); }
    size_t CountMessageBoxButtons() const { return m_listButtonMessageBox.size(); }
    ZBButton* TopBackButton() const;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

    static void Bind(engine::Binder<QJBackButtonManager>&) {}

private:
    void removeDestroyed();
    bool removeHiddenTop();
    static void click(ZBButton* button);

    static QJBackButtonManager* s_Instance;
    std::vector<engine::Handle<ZBButton>> m_listButton;
    std::vector<engine::Handle<ZBButton>> m_listButtonMessageBox;
};
