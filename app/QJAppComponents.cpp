/*
 * Hands the shell's component types to the engine's registry in one pass, one template call per
 * class.
 */
#include "app/QJAppComponents.h"

#include "app/HWLText.h"
#include "app/QJAdjust.h"
#include "app/QJAds.h"
#include "app/QJBackButtonManager.h"
#include "app/QJCommonUI.h"
#include "app/QJFaceBook.h"
#include "app/QJGameMain.h"
#include "app/QJGameService.h"
#include "app/QJSoundManager.h"
#include "app/QJTestCamera.h"
#include "app/QJTitle.h"
#include "app/QJTutorialManager.h"
#include "app/QJUI_MessageBox.h"
#include "app/QJUI_Nickname.h"
#include "app/QJUI_PopupNotice.h"
#include "app/QJUI_WaitServer.h"
#include "engine/TypeInfo.h"

// The headers above are needed because the template is instantiated with the full class. A
// component added to the shell needs its own line here, or scene files cannot create it by name;
// its fields and methods become reachable through the names its Bind gives.
void QJAppComponents::RegisterAll() {
    engine::RegisterComponent<QJTitle>();
    engine::RegisterComponent<QJGameMain>();
    engine::RegisterComponent<QJCommonUI>();
    engine::RegisterComponent<QJUI_MessageBox>();
    engine::RegisterComponent<QJUI_WaitServer>();
    engine::RegisterComponent<QJUI_Nickname>();
    engine::RegisterComponent<QJUI_PopupNotice>();
    engine::RegisterComponent<QJTutorialManager>();
    engine::RegisterComponent<QJSoundManager>();
    engine::RegisterComponent<QJBackButtonManager>();
    engine::RegisterComponent<QJGameService>();
    engine::RegisterComponent<QJFaceBook>();
    engine::RegisterComponent<QJAds>();
    engine::RegisterComponent<QJAdjust>();
    engine::RegisterComponent<HWLText>();
    engine::RegisterComponent<QJTestCamera>();
}
