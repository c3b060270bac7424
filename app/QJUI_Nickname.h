#pragma once
// The window in which a new player types a nickname: typing is limited to digits, Latin letters,
// kana and their full-width forms; a confirmation step hands the name to the caller, which sends
// it to the server and reports a refusal itself.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class QJUI_Nickname : public engine::Component {
public:
    using CancelDelegate = std::function<void()>;
    using OkDelegate = std::function<void(const std::string& strNickName)>;

    engine::Handle<engine::InputField> m_InputField;
    engine::Handle<engine::Object> m_GO_Confirm;
    engine::Handle<engine::Text> m_Text_ConfirmNickname;

    void StartNicknameUI(const std::string& strDefaultName, CancelDelegate delCancel, OkDelegate delOk);
    // The input field's filter: the character itself when allowed, else 0 (logged).
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar);
    static bool IsAllowedCodeUnit(char16_t unit);
    // Keeps only the allowed UTF-16 code units of a UTF-8 text, in order; refused units are logged.
    static std::string FilterName(const std::string& strName);
    void OnButtonClick(engine::Object* sender);

    bool IsShowing() const { return m_bShow; }
    bool IsConfirming() const;

    void Awake() override;
    static void Bind(engine::Binder<QJUI_Nickname>& b);

private:
    void endNicknameUI();

    bool m_bShow = false;
    CancelDelegate m_delegate_Cancel;
    OkDelegate m_delegate_Ok;
};
