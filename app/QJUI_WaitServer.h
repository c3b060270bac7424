#pragma once
// The wait overlay shown while requests or platform sign-ins run: a message, the mascot dressed
// like raider 1, and (for the sign-ins) a Cancel button.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Text;
class SkeletonAnimation;
}  // namespace engine
class ZBButton;

class QJUI_WaitServer : public engine::Component {
public:
    using CancelDelegate = std::function<void()>;

    engine::Handle<engine::Text> m_Text_Message;
    engine::Handle<ZBButton> m_Button_Cancel;
    engine::Handle<engine::Text> m_Text_ButtonCancel;
    engine::Handle<engine::SkeletonAnimation> m_Tobble;

    void ShoawWaitServer();
    void ShoawWaitServer_GameService(CancelDelegate cancel);
    void ShoawWaitServer_FaceBook(CancelDelegate cancel);
    void ShoawWaitServer_Offline();
    void HideWaitServer();
    bool IsShowing() const { return GetObject()->ActiveSelf(); }
    bool HasCancel() const { return static_cast<bool>(m_delegate_Cancel); }

    void OnButtonClick(engine::Object* sender);

    static void Bind(engine::Binder<QJUI_WaitServer>& b);

private:
    void show(const char* key, bool withCancel, CancelDelegate cancel);
    void setTobble();

    CancelDelegate m_delegate_Cancel;
};
