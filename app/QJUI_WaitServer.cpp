/*
 * Shows the wait overlay in one of several variants that differ in message and in whether they can
 * be cancelled. The public entry points all go through show, which sets the texts, stores the
 * cancel callback and dresses the mascot. A click on the cancel button uses that callback up;
 * hiding the overlay is left to HideWaitServer.
 */
#include "app/QJUI_WaitServer.h"

#include "engine/Object.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterRaider.h"
#include "tables/QJDataTableManager.h"

void QJUI_WaitServer::Bind(engine::Binder<QJUI_WaitServer>& b) {
    b.Field("m_Text_Message", &QJUI_WaitServer::m_Text_Message);
    b.Field("m_Button_Cancel", &QJUI_WaitServer::m_Button_Cancel);
    b.Field("m_Text_ButtonCancel", &QJUI_WaitServer::m_Text_ButtonCancel);
    b.Field("m_Tobble", &QJUI_WaitServer::m_Tobble);
    b.Method("OnButtonClick", &QJUI_WaitServer::OnButtonClick);
}

namespace {
// Gives an empty text when the design tables are not loaded.
std::string lookup(const char* key) {
    QJDataTableManager* t = QJDataTableManager::Instance();
    return t ? t->GetText(key) : std::string();
}
}  // namespace

void QJUI_WaitServer::show(const char* key, bool withCancel, CancelDelegate cancel) {
    GetObject()->SetActive(true);
    if (m_Text_Message) m_Text_Message->SetText(lookup(key));
    if (m_Button_Cancel) m_Button_Cancel->GetObject()->SetActive(withCancel);
    if (withCancel && m_Text_ButtonCancel) m_Text_ButtonCancel->SetText(lookup("Cancel"));
    // Replaced on every show, so a variant without Cancel also drops the callback of an earlier
    // one.
    m_delegate_Cancel = std::move(cancel);
    setTobble();
}

void QJUI_WaitServer::ShoawWaitServer() { show("Server", false, nullptr); }
// The desktop build has no iPhone platform.
void QJUI_WaitServer::ShoawWaitServer_GameService(CancelDelegate cancel) {
    show("GoogleServer", true, std::move(cancel));
}
void QJUI_WaitServer::ShoawWaitServer_FaceBook(CancelDelegate cancel) {
    show("FaceBookServer", true, std::move(cancel));
}
void QJUI_WaitServer::ShoawWaitServer_Offline() { show("offline_calc", false, nullptr); }
void QJUI_WaitServer::HideWaitServer() { GetObject()->SetActive(false); }

// Leaves the skin as it is when the game data, the mascot or raider 1 is missing. Costume slot 3
// selects the skin "cos_3".
void QJUI_WaitServer::setTobble() {
    QJGameData* gd = QJGameData::Instance;
    if (!gd || !m_Tobble) return;
    QJGameData_CharacterRaider* raider = gd->GetRaiderGameData(1);
    if (!raider) return;
    m_Tobble->State().SetSkin("cos_" + std::to_string(raider->GetCurrentCostumeSlotID()), nullptr);
}

void QJUI_WaitServer::OnButtonClick(engine::Object* sender) {
    if (!sender || !m_Button_Cancel || sender != m_Button_Cancel->GetObject() || !m_delegate_Cancel) return;
    // The callback is taken out and the member cleared before the call. A second click then does
    // nothing, and a callback that shows the overlay again keeps the new delegate it sets. The
    // explicit null is needed because a moved-from std::function has no specified content.
    CancelDelegate cb = std::move(m_delegate_Cancel);
    m_delegate_Cancel = nullptr;
    cb();
}
