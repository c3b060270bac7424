#pragma once
// A one-line text entry (the nickname, coupon codes): a tap focuses it, typed characters pass the
// per-character filter and the character limit, the text shows in its text child (plain, never as
// tags), the placeholder shows while it is empty, and losing focus or Return ends the edit.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Text;

class InputField : public Component, public PointerHandler {
public:
    Text* m_TextComponent = nullptr;
    Object* m_Placeholder = nullptr;
    int m_nCharacterLimit = 0;  // in characters; 0 for none
    std::string m_strText;

    // (text so far, insert index in characters, typed character) -> the character to insert, or 0
    // to refuse it.
    std::function<char32_t(const std::string& text, int index, char32_t c)> onValidateInput;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    ~InputField() override;
    static void Bind(Binder<InputField>& b);

    const std::string& GetText() const { return m_strText; }
    // Sets the text as code wants it (no filter; the limit still applies).
    void SetText(std::string_view text);
    bool IsFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    static InputField* Focused();

    // Typed input while focused (from Input).
    void TypeText(std::string_view utf8);
    void Backspace();

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& e) override;

    static int CountCharacters(std::string_view utf8);

private:
    void show();
};

}  // namespace engine
