/*
 * Moves one museum seal through its states: the table row decides the start state, and both later
 * steps flag the seals as changed and have the challenge menu check its new mark.
 */
#include "gamedata/QJGameData_SealBook.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJRecordTables.h"

void QJGameData_SealBook::InitializeSealBookGameData(const Row* td) {
    m_tableData = td;
    m_uiID = td != nullptr ? td->m_ID : 0;
    ClearState();
}

void QJGameData_SealBook::ClearState() {
    // A seal without a stage condition is owned from the start.
    m_state = (m_tableData != nullptr && m_tableData->m_STAGECONDITION == 0) ? eState::Have : eState::None;
}

// The state is set before the hooks run, so a view that reads this seal while refreshing finds it
// owned. Without a row the notice gets an empty name.
void QJGameData_SealBook::SetStateHave() {
    m_state = eState::Have;
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Seal();
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    hooks.SealBookView_SetContents();
    hooks.ShowNotify(qjrecords::Text("NEWSEAL_NOTI"),
                     m_tableData != nullptr ? std::string(m_tableData->m_TEXT_NAME) : std::string(),
                     QJGameDataHooks::eNotifyKind::SealBook);
    hooks.Menu_CheckChallgengeMenuNew();
}

void QJGameData_SealBook::SetStateRewarded() {
    m_state = eState::Rewarded;
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Seal();
    QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
}
