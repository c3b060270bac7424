#include "ui/menu/QJMenuTextKey.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "engine/ui/Text.h"
#include "ui/menu/QJMenuText.h"

ENGINE_REGISTER_COMPONENT(QJMenuTextKey);

void QJMenuTextKey::Awake() { QJMenuText::LocalizeLabel(GetObject()->GetComponent<engine::Text>()); }
