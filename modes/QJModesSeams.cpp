#include "modes/QJModesSeams.h"

#include "app/QJCommonUI.h"
#include "app/QJShellSideModes.h"
#include "engine/Object.h"
#include "modes/raids/QJUI_CheckMacro.h"

namespace {

class ModesSideModes : public QJShellSideModes {
public:
    // The lobby is not built yet: the switch into the side modes stays refused.
    bool HaveSideModes() override { return false; }
    void InitializeCheckMacroUI() override {
        const QJCommonUI* common = QJCommonUI::Instance;
        engine::Object* o = common != nullptr ? common->m_CheckMacroUI.Get() : nullptr;
        if (QJUI_CheckMacro* macro = o != nullptr ? o->GetComponent<QJUI_CheckMacro>() : nullptr)
            macro->InitializeUI();
    }
};

}  // namespace

void QJModesSeams::Install() {
    static ModesSideModes sideModes;
    QJShellSideModes::Install(&sideModes);
}

void QJModesSeams::Uninstall() { QJShellSideModes::Install(nullptr); }
