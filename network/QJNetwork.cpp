/*
 * Sends the game's requests one at a time, in order, from a queue of packets that it owns. Update
 * looks at the head alone: it starts a waiting one, leaves a running one and removes a finished
 * one. Packets taken out of the queue move to m_listDropped and are freed in a later Update,
 * because their own code may still be running. A second queue carries waiting packets over a
 * restart of the game, and messages to the player go through QJNetworkHooks.
 */
#include "network/QJNetwork.h"

#include <cstdio>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Device.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_CommandTable.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Packet.h"
#include "network/QJNetwork_Settings.h"
#include "network/QJNetwork_www.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {

// Set in Awake and cleared when the object goes; it does not own the object.
QJNetwork* g_instance = nullptr;

std::string text(const char* key) {
    QJDataTableManager* tables = QJDataTableManager::Instance();
    return tables != nullptr ? tables->GetText(key) : std::string();
}

// One plain mail address: the server supplies it, and it must not add fields to the mail.
bool isPlainMailAddress(const std::string& s) {
    if (s.empty() || s.size() > 254) return false;
    size_t at = 0;
    for (char c : s) {
        // The set leaves out '?', '&', '%' and ',', so the text can neither open a mailto field
        // nor name a second receiver.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '_' || c == '-' || c == '@';
        if (!ok) return false;
        if (c == '@') ++at;
    }
    return at == 1 && s.front() != '@' && s.back() != '@';
}

}  // namespace

// Creates the network object on first use and so needs a current world. Code that must not create
// one uses Find, which returns null instead.
QJNetwork& QJNetwork::Instance() {
    if (g_instance != nullptr) return *g_instance;
    engine::World* world = engine::World::Current();
    // The network object is made by the title after the world exists; there is no network without one.
    QJNetwork* n = world->GetOrCreatePersistent<QJNetwork>("QJNetwork");
    return *n;
}

QJNetwork* QJNetwork::Find() { return g_instance; }

QJNetwork::~QJNetwork() {
    // Compared with this, so that an object going away late does not clear the pointer of one that
    // has taken its place.
    if (g_instance == this) g_instance = nullptr;
}

void QJNetwork::Awake() {
    g_instance = this;
    engine::Object* o = GetObject();
    // Each component is added only when the object lacks it, so one that is already there keeps
    // its state.
    if (o->GetComponent<QJNetwork_www>() == nullptr) o->AddComponent<QJNetwork_www>();
    if (o->GetComponent<QJNetwork_GameData>() == nullptr) o->AddComponent<QJNetwork_GameData>();
}

void QJNetwork::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void QJNetwork::Update(float dt) {
    (void)dt;
    // Frees the packets dropped since the last Update. This stands before the check so that they
    // are freed while the network is not initialized too.
    m_listDropped.clear();
    if (!m_bInitialized) return;
    ProcessPacketNow();
}

// Takes one step a call: a finished head leaves in one Update and the next packet starts in a
// later one. A head in any other state is left to run.
void QJNetwork::ProcessPacketNow() {
    if (m_listPacketQueue.empty()) return;
    QJNetwork_Packet* head = m_listPacketQueue.front().get();
    switch (head->PacketStatus()) {
        case QJNetwork_Packet::ePacketStatus::Finished:
            m_listDropped.push_back(std::move(m_listPacketQueue.front()));
            m_listPacketQueue.erase(m_listPacketQueue.begin());
            // The queue is shorter now, so the wait display goes if no packet left in it asks for
            // one.
            CheckWaitServer();
            break;
        case QJNetwork_Packet::ePacketStatus::Initialized:
            startHead();
            break;
        default:
            break;
    }
}

void QJNetwork::startHead() {
    if (QJNetwork_www::Instance != nullptr) QJNetwork_www::Instance->StartNewPacket();
    // A raw pointer: the request's own completion may enqueue (moving the list) or clear the queue.
    QJNetwork_Packet* head = m_listPacketQueue.front().get();
    head->ProcessPacket();
}

const QJNetwork_Packet* QJNetwork::HeadPacket() const {
    return m_listPacketQueue.empty() ? nullptr : m_listPacketQueue.front().get();
}

// Appends without starting: Update starts the packet once it is the head and the network is
// initialized. A null packet is ignored.
void QJNetwork::EnqueuePacket(std::unique_ptr<QJNetwork_Packet> packet) {
    if (!packet) return;
    m_listPacketQueue.push_back(std::move(packet));
    CheckWaitServer();
}

void QJNetwork::EnqueuePacket_checkRestart(std::unique_ptr<QJNetwork_Packet> packet) {
    if (packet && QJNetworkHooks::Get().IsRestarting()) {
        // During a restart the packet waits in the backup queue until RestoreBackupPacketQueue
        // moves it over.
        m_listPacketQueue_backup.push_back(std::move(packet));
        return;
    }
    EnqueuePacket(std::move(packet));
}

void QJNetwork::EnqueuePacket_startIfIdle(std::unique_ptr<QJNetwork_Packet> packet) {
    if (!packet) return;
    // Read before the packet is added. An empty queue means nothing is running, so the packet
    // starts within this call, without waiting for Update or for m_bInitialized; otherwise it
    // takes its turn behind the others.
    const bool bWasEmpty = m_listPacketQueue.empty();
    EnqueuePacket(std::move(packet));
    if (bWasEmpty) startHead();
}

// One packet that asks for the wait display is enough, wherever it stands in the queue.
void QJNetwork::CheckWaitServer() {
    for (const auto& p : m_listPacketQueue) {
        if (p->Need_ShowWaitServer()) {
            ShowWaitServer();
            return;
        }
    }
    HideWaitServer();
}

void QJNetwork::ShowWaitServer() { QJNetworkHooks::Get().ShowWaitServer(); }

void QJNetwork::HideWaitServer() { QJNetworkHooks::Get().HideWaitServer(); }

void QJNetwork::ShowWaitServer_GameService(BasicDelegate cancel) {
    QJNetworkHooks::Get().ShowWaitServer_GameService(std::move(cancel));
}

void QJNetwork::ShowWaitServer_FaceBook(BasicDelegate cancel) {
    QJNetworkHooks::Get().ShowWaitServer_FaceBook(std::move(cancel));
}

// Looks at the main queue alone and counts a save packet in any state, even a finished one not yet
// removed.
bool QJNetwork::IsSendingSavePacket() const {
    for (const auto& p : m_listPacketQueue) {
        if (p->IsSavePacket()) return true;
    }
    return false;
}

// Finished packets are not counted, since one can stay at the head until the next Update. The
// backup queue is counted because its packets are still to be sent; an unknown command gives
// false.
bool QJNetwork::IsCommandQueued(std::string_view strCommand) const {
    const QJNetwork_CommandTable::cRow* row = QJNetwork_CommandTable::FindByCommand(strCommand);
    if (row == nullptr) return false;
    const int nCommand = row->nNumber;
    for (const Queue* q : {&m_listPacketQueue, &m_listPacketQueue_backup})
        for (const auto& p : *q)
            if (p->CommandNumber() == nCommand &&
                p->PacketStatus() != QJNetwork_Packet::ePacketStatus::Finished)
                return true;
    return false;
}

// Expects packets already taken out of their queue. The running request is given up first, so that
// it is no longer under way when the packets hear that they were dropped.
void QJNetwork::dropPackets(Queue&& dropped) {
    bool bInFlight = false;
    for (const auto& p : dropped) {
        if (p->PacketStatus() == QJNetwork_Packet::ePacketStatus::Processing) bInFlight = true;
    }
    if (bInFlight && QJNetwork_www::Instance != nullptr) QJNetwork_www::Instance->AbandonRequest();
    for (auto& p : dropped) {
        QJNetwork_Packet* raw = p.get();
        // Ownership moves to m_listDropped before OnDropped runs, so the packet lives until a
        // later Update even if that call changes the queues. The raw pointer stays good because
        // moving a unique_ptr does not move the packet.
        m_listDropped.push_back(std::move(p));
        raw->OnDropped();
    }
}

void QJNetwork::ClearPacketQueue() {
    Queue dropped = std::move(m_listPacketQueue);
    // The queue is empty before any OnDropped runs, so a packet enqueued from there stays in it.
    m_listPacketQueue.clear();
    dropPackets(std::move(dropped));
}

// Splits the queue in one pass and keeps the order of the rest: save, A, save, B leaves A, B. A
// save packet that is running is abandoned as well.
void QJNetwork::ClearSavePacketQueue() {
    Queue kept;
    Queue dropped;
    for (auto& p : m_listPacketQueue)
        (p->IsSavePacket() ? dropped : kept).push_back(std::move(p));
    m_listPacketQueue = std::move(kept);
    dropPackets(std::move(dropped));
}

// Replaces the old backup with the packets not yet started. With A running, B and C waiting and D
// in the old backup, B and C are kept while A and D are dropped.
void QJNetwork::BackupPacketQueue() {
    Queue dropped = std::move(m_listPacketQueue_backup);
    m_listPacketQueue_backup.clear();
    for (auto& p : m_listPacketQueue) {
        if (p->PacketStatus() == QJNetwork_Packet::ePacketStatus::Initialized) {
            m_listPacketQueue_backup.push_back(std::move(p));
        } else {
            dropped.push_back(std::move(p));
        }
    }
    m_listPacketQueue.clear();
    dropPackets(std::move(dropped));
}

// Appends the saved packets behind those already queued, in their old order. Nothing starts here;
// Update gets to them.
void QJNetwork::RestoreBackupPacketQueue() {
    for (auto& p : m_listPacketQueue_backup)
        m_listPacketQueue.push_back(std::move(p));
    m_listPacketQueue_backup.clear();
}

// The queue is emptied and the login marked as failed before the restart hook runs, so the hook
// finds both settled; the packets hear of the drop last. The backup queue is not touched.
void QJNetwork::ShowMessage_ServerErrorExitGame(int nError) {
    Queue dropped = std::move(m_listPacketQueue);
    m_listPacketQueue.clear();
    if (QJNetwork_www::Instance != nullptr) QJNetwork_www::Instance->AbandonRequest();
    m_loginStatus = eLoginStatus::FailedGameServer;
    HideWaitServer();
    QJNetworkHooks::Get().RestartGame(nError);
    dropPackets(std::move(dropped));
}

void QJNetwork::ShowMessage_ServerLoginErrorExitGame(int nError) {
    // The callback asks for Instance when the button is pressed rather than holding this object,
    // so it does not depend on this one still existing then.
    QJNetworkHooks::Get().ShowMessageBox_LoginFailed(nError, [] { QJNetwork::Instance().OnOkQuit(); });
}

void QJNetwork::ShowMessage_DifferentClientVersion() {
    QJNetworkHooks::Get().ShowMessageBox_ClientVersion([] { QJNetwork::Instance().onGoToStore(); },
                                                       [] { QJNetwork::Instance().OnOkQuit(); });
}

void QJNetwork::ShowMessage_BannedUser() {
    QJNetworkHooks::Get().ShowMessageBox_BannedUser([] { QJNetwork::Instance().onSendMail(); },
                                                    [] { QJNetwork::Instance().OnOkQuit(); });
}

void QJNetwork::onGoToStore() {
    const std::string& url = QJGameOnOff::Instance().StoreURL();
    if (!url.empty()) engine::Device::OpenURL(url);
    // Shown again, so the player who comes back from the store has the same two choices.
    ShowMessage_DifferentClientVersion();
}

void QJNetwork::onSendMail() {
    // An empty result means the address was refused. The error is logged, no mail opens, and the
    // message returns in both cases.
    const std::string url = BuildHelpMailURL();
    if (url.empty()) {
        engine::Log::Error("onSendMail : the help address is not a plain mail address");
    } else {
        engine::Device::OpenURL(url);
    }
    ShowMessage_BannedUser();
}

void QJNetwork::OnOkQuit() { QJNetworkHooks::Get().ForceQuit(); }

std::string QJNetwork::GetLoggedInID() const {
    QJNetworkHooks& hooks = QJNetworkHooks::Get();
    const auto type = static_cast<eLoginType>(hooks.LoginType());
    switch (type) {
        case eLoginType::GooglePlayGame:
            return "Google " + hooks.GameService_UserID();
        case eLoginType::AppleGameCenter:
            return "Apple " + hooks.GameService_UserID();
        case eLoginType::FaceBook:
            return "FaceBook " + hooks.FaceBook_UserID();
        case eLoginType::Guest: {
            engine::World* w = engine::World::Current();
            if (w != nullptr && w->GetPreferences().HasKey("guestID"))
                return "Guest ID " + w->GetPreferences().GetString("guestID");
            // Three marks tell a guest without a stored id from an account type that is none of
            // the four, which gets a single one.
            return "Guest ID ???";
        }
        default:
            return "Guest ID ?";
    }
}

std::string QJNetwork::myEscapeURL(const std::string& strText) {
    std::string out;
    // Works on bytes, so a letter of several UTF-8 bytes becomes several groups: C3 A9 gives
    // "%C3%A9". The unsigned type matters, as a negative char would be widened and print more than
    // two digits.
    for (unsigned char c : strText) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '!' || c == '~' || c == '*' ||
                           c == '\'' || c == '(' || c == ')';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for '%', two hex digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof(buf), "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string QJNetwork::BuildHelpMailURL() const {
    const std::string strAddress =
        QJNetwork_GameData::Instance != nullptr ? QJNetwork_GameData::Instance->HelpAddress() : std::string();
    // The address goes into the link unescaped, so it is checked before anything is built.
    if (!isPlainMailAddress(strAddress)) return {};
    const std::string line = "______________________________________";
    std::string body = text("PleaseEnterYourMessageHere");
    body += "\n\n\n\n" + line + "\n\n";
    body += text("PleaseDoNotModifyThis");
    body += "\n\nModel: " + engine::Device::Model();
    body += "\n   OS: " + engine::Device::OperatingSystem();
    // A guest's id is its credential: the mail names the account kind only.
    const int32_t type = QJNetworkHooks::Get().LoginType();
    // An account type of None counts as a guest too.
    const bool guest =
        type == static_cast<int32_t>(eLoginType::Guest) || type == static_cast<int32_t>(eLoginType::None);
    body += "\n\n   ID: " + (guest ? std::string("Guest") : GetLoggedInID());
    body += "\n  Ver: " + QJNetwork_Settings::Values().strClientVersion;
    body += "\n" + line;
    // Subject and body are escaped apart from the separators, so an '&' or a line break inside
    // them becomes "%26" or "%0A" and does not split the link.
    return "mailto:" + strAddress + "?subject=" + myEscapeURL(text("Feedback")) +
           "&body=" + myEscapeURL(body);
}
