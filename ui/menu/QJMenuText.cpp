/*
 * Looks keys up in the table manager, fetched anew on each call, and gives an empty string while
 * there is none.
 */
#include "ui/menu/QJMenuText.h"

#include "engine/ui/Text.h"
#include "tables/QJDataTableManager.h"

std::string QJMenuText::Get(const std::string& strKey) {
    const QJDataTableManager* tables = QJDataTableManager::Instance();
    return tables != nullptr ? tables->GetText(strKey) : std::string();
}

// Call it once per label: a second call would look up the translated text as a key.
void QJMenuText::LocalizeLabel(engine::Text* text) {
    if (text == nullptr || text->GetText().empty()) return;
    text->SetText(Get(text->GetText()));
}
