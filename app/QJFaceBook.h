#pragma once
// The social sign-in of the desktop build: a stand-in that signs in a local social account after
// a moment, shares no e-mail address (the placeholder stands) and honours Cancel like the real one.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

class QJFaceBook : public engine::Component {
public:
    using CompleteDelegate = std::function<void(bool bSuccess)>;
    static constexpr const char* kPlaceholderEmail = "noreply@invalid.example";

    static QJFaceBook* Instance;
    static QJFaceBook& GetOrCreate();

    void Login(CompleteDelegate done);
    void Logout();
    bool IsLoggedIn() const { return m_bLoggedIn; }
    std::string GetUserID() const;
    std::string GetEmail() const { return m_bLoggedIn ? m_strEmail : std::string(); }

    void Awake() override;
    void OnDestroy() override;
    static void Bind(engine::Binder<QJFaceBook>& b);

private:
    void onLoginAnswer();
    void onCancel();

    CompleteDelegate m_delegate_LoginComplete;
    std::string m_strEmail = kPlaceholderEmail;
    bool m_bLoggedIn = false;
};
