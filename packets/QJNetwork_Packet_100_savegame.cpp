/*
 * Uploads the game save and settles the local bookkeeping once the server confirms it. The three
 * InitializeData forms feed init, which fixes the options; the base class then asks hookValue for
 * the values while it builds each request. OnCompletWWW uses the marks that hookValue captured, so
 * building the request and handling its reply are tied together through m_marks.
 */
#include "packets/QJNetwork_Packet_100_savegame.h"

#include <utility>

#include "gamedata/QJGameData_Statistics.h"
#include "network/QJNetwork_GameData.h"

void QJNetwork_Packet_100_savegame::init(QJNetwork::CompleteDelegate done, bool bShowRetryMessage,
                                         bool bForceSave, bool bStartSave, bool bShowWait) {
    cCallback cb;
    cb.complete = std::move(done);
    QJNetwork_PacketCommand::InitializeData(std::move(cb), {});
    m_bShowRetryMessage = bShowRetryMessage;
    m_bForceSave = bForceSave;
    m_bStartSave = bStartSave;
    m_bShowWaitServer = bShowWait;
    // Only the first save after an offline catch-up carries the mark.
    if (QJGameData* gd = QJGameData::Instance) {
        // Read and cleared here, not at send time, and kept in the packet: a resend still reports
        // "1", while a save initialised next reads false.
        m_bIsOfflineSave = gd->IsOfflineSave();
        gd->SetIsOfflineSave(false);
    }
}

void QJNetwork_Packet_100_savegame::InitializeData(QJNetwork::CompleteDelegate done, bool bShowRetryMessage,
                                                   bool bForceSave) {
    init(std::move(done), bShowRetryMessage, bForceSave, false, false);
}

// Sends "forcesave" as "0" and makes hookValue take the loaded dictionary instead of building a
// new save.
void QJNetwork_Packet_100_savegame::InitializeDataStartSave(QJNetwork::CompleteDelegate done,
                                                            bool bShowRetryMessage) {
    init(std::move(done), bShowRetryMessage, false, true, false);
}

// The one entry that makes Need_ShowWaitServer return true.
void QJNetwork_Packet_100_savegame::InitializeDataShowWait(QJNetwork::CompleteDelegate done,
                                                           bool bShowRetryMessage, bool bForceSave) {
    init(std::move(done), bShowRetryMessage, bForceSave, false, true);
}

void QJNetwork_Packet_100_savegame::ProcessPacket() {
    m_packetStatus = ePacketStatus::Processing;
    // A game being reset has nothing to upload.
    QJGameData* gd = QJGameData::Instance;
    if (gd != nullptr && gd->IsResetData()) {
        onFinished(false, nullptr);
        return;
    }
    sendWWWForm();
}

// The flags travel as the texts "1" and "0". Any key other than those two receives the save text,
// or "{}" when there is no game data.
QJNetwork_PacketCommand::Dict QJNetwork_Packet_100_savegame::hookValue(
    const QJNetwork_CommandTable::cKey& key) {
    const std::string name = key.strName;
    if (name == "forcesave") return m_bForceSave ? "1" : "0";
    if (name == "offlinemode") return m_bIsOfflineSave ? "1" : "0";
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return std::string("{}");
    if (m_bStartSave) {
        const QJGameData::SaveDict* load = gd->DictCurrentLoadData();
        return load != nullptr ? load->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                               : std::string("{}");
    }
    // Built anew for every send: the marks are those of the dictionary that goes out.
    std::string s = gd->GetSaveString(false);
    // Taken right after the text, with nothing in between, so both describe the same state. If
    // entry A is marked now and B changes while the request is under way, the snapshot holds A
    // only and B's mark waits for the next save.
    m_marks = gd->SaveMarkSnapshot();
    return s;
}

void QJNetwork_Packet_100_savegame::OnCompletWWW(bool bSuccess, int nError, const Dict* pDict) {
    // A reply without an error is not enough: if "data" is absent or is anything but "ok", the
    // save counts as failed and the marks stay for a later upload.
    const bool bOk = bSuccess && nError == 0 && pDict != nullptr && QJNetwork_Reply::Has(*pDict, "data") &&
                     QJNetwork_Reply::GetString(*pDict, "data") == "ok";
    if (bOk) {
        QJNetwork_GameData* m = QJNetwork_GameData::Instance;
        if (m != nullptr && QJNetwork_Reply::Has(*pDict, "earnPointData"))
            m->EarnPoint(&QJNetwork_Reply::GetDict(*pDict, "earnPointData"));
        QJGameData* gd = QJGameData::Instance;
        if (m != nullptr)
            m->IncServerSaveCount(gd != nullptr ? gd->Statistics().TotalPlaytime() : ZBTimeSpan());
        // The start-up upload carried the local copy, not the marked entries: its marks stay.
        if (gd != nullptr && !m_bStartSave) gd->ResetSaveGameFlags(m_marks, true);
    }
    // Comes last, so the callback sees points, save count and marks already updated. It receives
    // bOk, not the transport's own success flag.
    onFinished(bOk, pDict);
}
