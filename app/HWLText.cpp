/*
 * Resolves the element's font and text once, in Start, from the fields Bind exposes; without a
 * text component or the data tables it leaves the element untouched.
 */
#include "app/HWLText.h"

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "tables/QJDataTableManager.h"

void HWLText::Bind(engine::Binder<HWLText>& b) {
    b.Field("m_UseTextAsTag", &HWLText::m_UseTextAsTag);
    b.Field("m_Tag", &HWLText::m_Tag);
    b.Field("m_UseSystemFont", &HWLText::m_UseSystemFont);
}

void HWLText::Start() {
    engine::Text* text = GetObject()->GetComponent<engine::Text>();
    QJDataTableManager* tables = QJDataTableManager::Instance();
    if (!text || !tables) return;
    const std::string& font =
        m_UseSystemFont ? tables->SystemFont.m_strName : tables->LocalizedFont.m_strName;
    if (!font.empty()) text->SetFont(font);
    // An empty m_Tag makes the shown text the key.
    if (m_UseTextAsTag) text->SetText(tables->GetText(m_Tag.empty() ? text->GetText() : m_Tag));
}
