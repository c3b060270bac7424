/*
 * On waking, takes the key from the field or, if that is empty, from the label, then replaces the
 * label's text; without a Text component or a key nothing changes.
 */
#include "ui/menu/QJMenuTextKey.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJMenuTextKey);

void QJMenuTextKey::Awake() {
    engine::Text* text = GetObject()->GetComponent<engine::Text>();
    if (text == nullptr) return;
    if (m_strKey.empty()) m_strKey = text->GetText();
    if (!m_strKey.empty()) text->SetText(QJMenuText::Get(m_strKey));
}
