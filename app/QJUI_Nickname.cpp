/*
 * Runs the nickname window from opening to the confirmed name. StartNicknameUI stores the
 * callbacks, filters the default name and hooks the character filter into the input field.
 * OnButtonClick then moves between typing and confirming, and endNicknameUI unhooks the filter and
 * hides the window before a callback runs. The default name and typed characters pass the same
 * test, IsAllowedCodeUnit.
 */
#include "app/QJUI_Nickname.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ZBString.h"

void QJUI_Nickname::Bind(engine::Binder<QJUI_Nickname>& b) {
    b.Field("m_InputField", &QJUI_Nickname::m_InputField);
    b.Field("m_GO_Confirm", &QJUI_Nickname::m_GO_Confirm);
    b.Field("m_Text_ConfirmNickname", &QJUI_Nickname::m_Text_ConfirmNickname);
    b.Method("OnButtonClick", &QJUI_Nickname::OnButtonClick);
}

void QJUI_Nickname::Awake() {
    // Leaves the window visible if StartNicknameUI has already asked for it.
    if (!m_bShow) GetObject()->SetActive(false);
}

bool QJUI_Nickname::IsAllowedCodeUnit(char16_t c) {
    // The ranges have gaps: '7' (0x37) passes, while '_' (0x5F) falls between the capital and
    // small letters and is refused, as are spaces and kanji.
    return (c >= 0x0030 && c <= 0x0039) || (c >= 0x0041 && c <= 0x005A) || (c >= 0x0061 && c <= 0x007A) ||
           (c >= 0x3040 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF10 && c <= 0xFF19) ||
           (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

std::string QJUI_Nickname::FilterName(const std::string& strName) {
    std::u16string kept;
    // "A 1" becomes "A1", and the space is logged as 32. The result can be empty.
    for (char16_t unit : ZBString::ToUtf16(strName)) {
        if (IsAllowedCodeUnit(unit)) {
            kept.push_back(unit);
        } else {
            engine::Log::Info("nCode = " + std::to_string(static_cast<int>(unit)));
        }
    }
    return ZBString::FromUtf16(kept);
}

char32_t QJUI_Nickname::OnValidateInput(const std::string&, int, char32_t addedChar) {
    // A character outside the basic plane arrives as one value but would be two surrogate units,
    // both refused; the first is logged.
    const char16_t unit = addedChar > 0xFFFF ? static_cast<char16_t>(0xD800 + ((addedChar - 0x10000) >> 10))
                                             : static_cast<char16_t>(addedChar);
    // U+1F600, for example, gives the unit 0xD83D, so 55357 is logged and 0 is returned.
    if (addedChar <= 0xFFFF && IsAllowedCodeUnit(unit)) return addedChar;
    engine::Log::Info("nCode = " + std::to_string(static_cast<int>(unit)));
    return 0;
}

void QJUI_Nickname::StartNicknameUI(const std::string& strDefaultName, CancelDelegate delCancel,
                                    OkDelegate delOk) {
    m_delegate_Cancel = std::move(delCancel);
    m_delegate_Ok = std::move(delOk);
    // Button_ConfirmOk closes the window with this panel still on, so each start switches it off.
    if (m_GO_Confirm) m_GO_Confirm->SetActive(false);
    // Set before activation, so that an Awake run by it does not hide the window again.
    m_bShow = true;
    GetObject()->SetActive(true);
    if (engine::InputField* field = m_InputField.Get()) {
        field->SetText(FilterName(strDefaultName));
        field->onValidateInput = [this](const std::string& t, int i, char32_t c) {
            return OnValidateInput(t, i, c);
        };
        field->ActivateInputField();
    }
}

void QJUI_Nickname::endNicknameUI() {
    if (engine::InputField* field = m_InputField.Get()) {
        // The hook holds a pointer to this object, so it is removed when the window closes.
        field->onValidateInput = nullptr;
        field->DeactivateInputField();
    }
    GetObject()->SetActive(false);
    m_bShow = false;
}

bool QJUI_Nickname::IsConfirming() const { return m_GO_Confirm && m_GO_Confirm->ActiveSelf(); }

void QJUI_Nickname::OnButtonClick(engine::Object* sender) {
    if (!sender) return;
    const std::string& name = sender->Name();
    if (name == "Button_Cancel") {
        endNicknameUI();
        // Calls a copy, so the callback may reopen the window and replace the member while it is
        // running.
        if (auto cb = m_delegate_Cancel) cb();
    } else if (name == "Button_Ok") {
        engine::InputField* field = m_InputField.Get();
        // An empty name never reaches the confirmation panel.
        if (!field || field->GetText().empty()) return;
        if (m_Text_ConfirmNickname) m_Text_ConfirmNickname->SetText(field->GetText());
        if (m_GO_Confirm) m_GO_Confirm->SetActive(true);
    } else if (name == "Button_ConfirmCancel") {
        if (m_GO_Confirm) m_GO_Confirm->SetActive(false);
    } else if (name == "Button_ConfirmOk") {
        // Read before closing, so the name does not depend on what deactivation does to the field.
        const std::string nick = m_InputField ? m_InputField->GetText() : std::string();
        endNicknameUI();
        if (auto cb = m_delegate_Ok) cb(nick);
    }
}
