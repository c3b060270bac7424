#pragma once
// Command 100: uploads the save dictionary (or, for the start-up upload, the local copy read at
// start, unchanged). Success means the reply's "data" is "ok"; then the request itself advances the
// server save count and clears exactly the change marks its own dictionary carried, so callers must
// not do either.

#include "gamedata/QJGameData.h"
#include "packets/QJNetwork_PacketCommand.h"

class QJNetwork_Packet_100_savegame : public QJNetwork_PacketCommand {
public:
    QJNetwork_Packet_100_savegame() : QJNetwork_PacketCommand(100) {}

    void InitializeData(QJNetwork::CompleteDelegate done, bool bShowRetryMessage, bool bForceSave);
    void InitializeDataStartSave(QJNetwork::CompleteDelegate done, bool bShowRetryMessage);
    void InitializeDataShowWait(QJNetwork::CompleteDelegate done, bool bShowRetryMessage, bool bForceSave);

    void ProcessPacket() override;
    bool IsSavePacket() const override { return true; }

protected:
    Dict hookValue(const QJNetwork_CommandTable::cKey& key) override;
    void OnCompletWWW(bool bSuccess, int nError, const Dict* pDict) override;

private:
    void init(QJNetwork::CompleteDelegate done, bool bShowRetryMessage, bool bForceSave, bool bStartSave,
              bool bShowWait);

    bool m_bStartSave = false;
    bool m_bForceSave = false;
    bool m_bIsOfflineSave = false;
    QJGameData::cSaveMarks m_marks;
};
