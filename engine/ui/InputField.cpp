/*
 * Edits a UTF-8 string by whole code points and shares one focus among all input fields. A click
 * takes the focus, TypeText and Backspace change m_strText, and show() passes the result to the
 * text child and placeholder before onValueChanged runs. Return, disabling or another field's
 * activation ends the edit through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/Handle.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(InputField);

namespace {

// The one focus slot. Only ActivateInputField fills it, always with an InputField, which the cast
// in Focused() relies on.
Handle<Component>& FocusHandle() {
    static Handle<Component> focused;
    return focused;
}

// Decodes one code point; advances i. Broken bytes read as U+FFFD one byte at a time.
char32_t Decode(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xE3 >> 4 is 14, so three bytes. A continuation
    // byte gives 0 and counts as broken.
    size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 2) {
            // Steps over the lead byte alone, so a valid character right after a cut-off sequence
            // is still read.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c <= 0x10FFFF) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

InputField::~InputField() {
    if (FocusHandle().Get() == this) FocusHandle().Reset();
}

void InputField::Bind(Binder<InputField>& b) {
    b.Field("m_TextComponent", &InputField::m_TextComponent);
    b.Field("m_Placeholder", &InputField::m_Placeholder);
    b.Field("m_nCharacterLimit", &InputField::m_nCharacterLimit);
    b.Field("m_strText", &InputField::m_strText);
}

int InputField::CountCharacters(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        Decode(s, i);
        ++n;
    }
    return n;
}

void InputField::SetText(std::string_view text) {
    std::string cut;
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (m_nCharacterLimit > 0 && n >= m_nCharacterLimit) break;
        const size_t from = i;
        Decode(text, i);
        // Copies the source bytes rather than re-encoding, so a cut falls between characters and
        // broken bytes stay as they were.
        cut.append(text.substr(from, i - from));
        ++n;
    }
    // Unchanged text raises no event, so a listener that sets the same text again doesn't loop.
    if (cut == m_strText) return;
    m_strText = std::move(cut);
    show();
    if (onValueChanged) onValueChanged(m_strText);
}

bool InputField::IsFocused() const { return FocusHandle().Get() == this; }

InputField* InputField::Focused() { return static_cast<InputField*>(FocusHandle().Get()); }

void InputField::ActivateInputField() {
    if (IsFocused()) return;
    // The other field's onEndEdit runs before this field holds the focus.
    if (InputField* other = Focused()) other->DeactivateInputField();
    FocusHandle() = Handle<Component>(this);
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Focus goes first, so a callback that deactivates the field again returns at once instead of
    // ending the edit twice.
    FocusHandle().Reset();
    if (onEndEdit) onEndEdit(m_strText);
}

void InputField::TypeText(std::string_view utf8) {
    bool changed = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Decode(utf8, i);
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
            break;
        }
        if (m_nCharacterLimit > 0 && CountCharacters(m_strText) >= m_nCharacterLimit) break;
        if (onValidateInput) c = onValidateInput(m_strText, CountCharacters(m_strText), c);
        // A refused character is skipped; the ones after it are still tried.
        if (c == 0) continue;
        Encode(c, m_strText);
        changed = true;
    }
    if (!changed) return;
    show();
    if (onValueChanged) onValueChanged(m_strText);
}

void InputField::Backspace() {
    if (m_strText.empty()) return;
    size_t i = m_strText.size() - 1;
    // Walks back over continuation bytes to the lead byte, so a three-byte character goes in one
    // press.
    while (i > 0 && (static_cast<unsigned char>(m_strText[i]) >> 6) == 2)
        --i;
    m_strText.erase(i);
    show();
    if (onValueChanged) onValueChanged(m_strText);
}

void InputField::show() {
    if (m_TextComponent) m_TextComponent->SetPlainText(m_strText);
    if (m_Placeholder) m_Placeholder->SetActive(m_strText.empty());
}

void InputField::Start() { show(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnPointerClick(const PointerEvent&) { ActivateInputField(); }

}  // namespace engine
