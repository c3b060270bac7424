#pragma once
// One seal of the museum: owned once the dungeon passes its stage condition, then rewarded;
// saved as one character of the "seal" token.

#include <cstdint>

#include "tables/QJDataTable_SealBook.h"

class QJGameData_SealBook {
public:
    enum class eState : int32_t { None = 0, Have = 1, Rewarded = 2 };
    using Row = QJDataTable_SealBook::QJSealBookTableData;

    void InitializeSealBookGameData(const Row* td);
    void ClearState();

    uint32_t GetID() const { return m_uiID; }
    const Row* GetTableData() const { return m_tableData; }
    eState GetState() const { return m_state; }
    void SetStateHave();
    void SetStateRewarded();
    void SetState_FromSave(eState state) { m_state = state; }

private:
    uint32_t m_uiID = 0;
    const Row* m_tableData = nullptr;
    eState m_state = eState::None;
};
