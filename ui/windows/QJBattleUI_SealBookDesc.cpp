/*
 * Shows one seal with its text and optional picture, and claims its reward. setContent chooses the
 * layout from the table row and the buttons from the seal's state. A claim goes out through
 * QJNetwork, and its reply marks the seal rewarded and refreshes the buttons. The window holds at
 * most one picture, released when another seal is set or the window ends. Closing by button goes
 * through endUI_SealBookDesc, which also updates the seal list.
 */
#include "ui/windows/QJBattleUI_SealBookDesc.h"

#include "app/QJBackButtonManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "engine/render/PictureCache.h"
#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData_SealBook.h"
#include "network/QJNetwork.h"
#include "ui/menu/QJMenuText.h"
#include "ui/windows/QJBattleUI_View_Museum.h"
#include "ui/windows/QJWindowsClaim.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_SealBookDesc);

namespace {
using State = QJGameData_SealBook::eState;

// Accepts null and leaves an object alone that is already in the wanted state.
void setActive(engine::Object* o, bool b) {
    if (o != nullptr && o->ActiveSelf() != b) o->SetActive(b);
}
}  // namespace

QJBattleUI_SealBookDesc* QJBattleUI_SealBookDesc::Instance = nullptr;

QJBattleUI_SealBookDesc::~QJBattleUI_SealBookDesc() {
    if (Instance == this) Instance = nullptr;
}

void QJBattleUI_SealBookDesc::Bind(engine::Binder<QJBattleUI_SealBookDesc>& b) {
    using C = QJBattleUI_SealBookDesc;
    b.Field("m_Button_Close", &C::m_Button_Close);
    b.Field("m_GO_Contents_Type_0", &C::m_GO_Contents_Type_0);
    b.Field("m_Text_Title_0", &C::m_Text_Title_0);
    b.Field("m_Text_Comments_0", &C::m_Text_Comments_0);
    b.Field("m_GO_Contents_Type_1", &C::m_GO_Contents_Type_1);
    b.Field("m_Text_Title_1", &C::m_Text_Title_1);
    b.Field("m_Text_Comments_1", &C::m_Text_Comments_1);
    b.Field("m_RawImage_Seal", &C::m_RawImage_Seal);
    b.Field("m_GO_ButtonsNormal", &C::m_GO_ButtonsNormal);
    b.Field("m_GO_ButtonsReward", &C::m_GO_ButtonsReward);
    b.Field("m_Text_Ok", &C::m_Text_Ok);
    b.Field("m_Text_GetReward", &C::m_Text_GetReward);
    b.Field("m_Text_Reward", &C::m_Text_Reward);
    b.Method("OnButtonClick", &C::OnButtonClick);
}

// Only the fixed button labels are set here; title, comment, picture and reward amount depend on
// the seal and come with setContent.
void QJBattleUI_SealBookDesc::InitializeUI(QJBattleUIBase*) {
    Instance = this;
    QJMenuText::LocalizeLabel(m_Text_Ok.Get());
    QJMenuText::LocalizeLabel(m_Text_GetReward.Get());
}

void QJBattleUI_SealBookDesc::StartUI() {
    GetObject()->SetActive(true);
    if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Instance().AddBackButton(close);
}

// The back button is removed while the window still counts as active, because the test would fail
// after SetActive(false). The picture is dropped on every call, which does nothing when none is
// loaded.
void QJBattleUI_SealBookDesc::EndUI() {
    if (GetObject()->ActiveSelf())
        if (ZBButton* close = m_Button_Close.Get()) QJBackButtonManager::Remove(close);
    GetObject()->SetActive(false);
    unloadTexture();
}

bool QJBattleUI_SealBookDesc::IsShowing() const { return GetObject()->ActiveSelf(); }

// StartUI by itself only opens the window and registers the back button; the seal's content is put
// in here.
void QJBattleUI_SealBookDesc::StartUI_SealBookDesc(QJGameData_SealBook* seal) {
    StartUI();
    setContent(seal);
}

// Unlike plain EndUI, this also has the list view set its contents again, so a seal claimed here
// does not stay listed in its former state.
void QJBattleUI_SealBookDesc::endUI_SealBookDesc() {
    EndUI();
    if (QJBattleUI_View_SealBook* list = QJBattleUI_View_SealBook::Instance) list->SetContents();
}

// A null seal or one without a table row is logged and changes nothing: the return comes before
// the first assignment. The picture name "none" selects layout 0, text only; any other name
// selects layout 1 with the picture.
void QJBattleUI_SealBookDesc::setContent(QJGameData_SealBook* seal) {
    const QJGameData_SealBook::Row* row = seal ? seal->GetTableData() : nullptr;
    if (row == nullptr) {
        engine::Log::Error("QJBattleUI_SealBookDesc : no seal to show");
        return;
    }
    // Kept as a pointer, not a copy, so setButtons and the claim read the seal's current state
    // later on.
    m_gameData = seal;
    // Needed here although loadTexture unloads as well: a seal without a picture never gets there,
    // and the former seal's picture would stay loaded.
    unloadTexture();
    const bool bPicture = row->m_PICTURE_NAME != "none";
    setActive(m_GO_Contents_Type_0.Get(), !bPicture);
    setActive(m_GO_Contents_Type_1.Get(), bPicture);
    if (!bPicture) {
        if (engine::Text* t = m_Text_Title_0.Get()) t->SetText(row->m_TEXT_NAME);
        if (engine::Text* t = m_Text_Comments_0.Get()) {
            t->SetText(row->m_TEXT_COMMENT);
            t->SetLineSpacing(1.0f);
            t->SetFontSize(19);
        }
    } else {
        if (engine::Text* t = m_Text_Title_1.Get()) t->SetText(row->m_TEXT_NAME);
        if (engine::Text* t = m_Text_Comments_1.Get()) {
            t->SetText(row->m_TEXT_COMMENT);
            t->SetLineSpacing(1.2f);
        }
        loadTexture("SEAL/" + std::string(row->m_PICTURE_NAME));
    }
    setButtons();
}

// Have is the one state that brings up the reward buttons; with any other state, or with no seal,
// the normal ones show. The two groups are never active together. A reward of 30 reads "x30".
void QJBattleUI_SealBookDesc::setButtons() {
    const bool bReward = m_gameData != nullptr && m_gameData->GetState() == State::Have;
    setActive(m_GO_ButtonsNormal.Get(), !bReward);
    setActive(m_GO_ButtonsReward.Get(), bReward);
    if (bReward)
        if (engine::Text* t = m_Text_Reward.Get())
            if (const auto* row = m_gameData->GetTableData())
                t->SetText(ZBStringFormat::Format("x{0}", row->m_REWARD_GEM));
}

void QJBattleUI_SealBookDesc::loadTexture(const std::string& strFileName) {
    unloadTexture();
    engine::World* world = GetObject()->GetWorld();
    if (world == nullptr) return;
    m_texture_seal = world->GetResources().LoadPicture(strFileName);
    // A picture that is not found is only logged; the window still opens with the seal's texts.
    if (!m_texture_seal.Found()) engine::Log::Warning("QJBattleUI_SealBookDesc : no picture " + strFileName);
    if (engine::RawImage* picture = m_RawImage_Seal.Get()) picture->SetTexture(m_texture_seal);
}

// A non-empty path is the sign that a picture is held, so repeated calls return at once. The image
// and the member both let go of the picture before ReleaseUnused runs; otherwise they would still
// refer to it at that point.
void QJBattleUI_SealBookDesc::unloadTexture() {
    if (m_texture_seal.path.empty()) return;
    if (engine::RawImage* picture = m_RawImage_Seal.Get()) picture->SetTexture(engine::PictureAsset{});
    m_texture_seal = engine::PictureAsset{};
    engine::PictureCache::ReleaseUnused();
}

// Reward and share send the same claim and differ only in the share value, 0 or 1.
void QJBattleUI_SealBookDesc::OnButtonClick(engine::Object* sender) {
    if (sender == nullptr) return;
    const std::string& name = sender->Name();
    if (name == "Button_Reward")
        sendRewardPacket(0);
    else if (name == "Button_Share")
        sendRewardPacket(1);
    else if (name == "Button_Ok" || name == "Button_Close")
        endUI_SealBookDesc();
}

// With no seal, or one that is not in state Have, nothing is sent and the window closes instead.
// Without a network client nothing is sent either, but the window stays open.
void QJBattleUI_SealBookDesc::sendRewardPacket(uint32_t uiShare) {
    if (m_gameData == nullptr || m_gameData->GetState() != State::Have) {
        endUI_SealBookDesc();
        return;
    }
    QJNetwork* client = QJNetwork::Find();
    if (client == nullptr) return;
    // The reply can arrive after this window is gone, so the callback holds a handle instead of
    // this and does nothing once Get returns null.
    const engine::Handle<QJBattleUI_SealBookDesc> self(this);
    // Captured on its own because m_gameData may point to another seal by the time the reply
    // comes.
    QJGameData_SealBook* seal = m_gameData;
    client->AddSendPacket_sealbook(
        [self, seal](bool bSuccess, const QJNetwork_Reply::Dict* pDict) {
            if (QJBattleUI_SealBookDesc* p = self.Get()) p->onSendSealBookComplete(bSuccess, pDict, seal);
        },
        m_gameData->GetID(), uiShare);
}

// The reply belongs to the seal it claimed, whichever the viewer shows since.
void QJBattleUI_SealBookDesc::onSendSealBookComplete(bool bSuccess, const QJNetwork_Reply::Dict* pDict,
                                                     QJGameData_SealBook* seal) {
    // A failed request leaves the seal in its state, so the reward buttons stay and the claim can
    // be sent again.
    if (!bSuccess) return;
    if (!QJWindowsClaim::ReadReply(pDict, 1802, "onSendSealBookComplete")) return;
    // The state changes only after ReadReply has accepted the reply, never at the moment of
    // sending.
    seal->SetStateRewarded();
    // If another seal is on display by now, its buttons are left as they are.
    if (m_gameData == seal) setButtons();
}
