/*
 * Declares a story book whose pages are addressed by their index in table order, with rows and
 * states held side by side and conversion to and from the save text.
 */
#pragma once
// One character's story book: its pages (story pictures) in table order, each None, Have or
// Rewarded; saved as one item of the "story" token.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/QJDataTable_StoryBook.h"

class QJGameData_StoryBook {
public:
    // The numbers are written to the save as single digits, so changing them would change the
    // meaning of existing saves.
    enum class eState : int32_t { None = 0, Have = 1, Rewarded = 2 };
    using Row = QJDataTable_StoryBook::QJStoryBookTableData;

    void InitializeSealBookGameData(uint32_t uiCharacterID);
    void ClearState();

    uint32_t GetCharacterID() const { return m_uiCharacterID; }
    int32_t GetLength() const { return static_cast<int32_t>(m_aTableData.size()); }
    const Row* GetTableData(int32_t nIdx) const;
    eState GetState(int32_t nIdx) const;
    bool AppearOnBossStage() const;
    uint32_t GetEpisode() const;
    bool HaveCoverPage() const;
    uint32_t GetSpawnPieceID() const;
    int32_t FindIndexByTableID(uint32_t uiTableID) const;
    void SetStateHave(int32_t nIdx);
    void SetStateRewarded(int32_t nIdx);
    bool IsComplete() const;
    bool ExistStoryBookHave() const;
    std::string GetCompleteCountString() const;
    int32_t FindNextPage(int32_t nCurrentPage) const;
    int32_t FindPrevPage(int32_t nCurrentPage) const;

    std::string GetSaveString() const;
    void SetState_FromSave(const std::string& strData);

private:
    // Relies on m_aState being as long as m_aTableData, since GetLength counts the rows only.
    bool validIndex(int32_t nIdx) const { return nIdx >= 0 && nIdx < GetLength(); }

    uint32_t m_uiCharacterID = 0;
    // The rows are only pointed to, not owned, so the table's rows must outlive this book.
    std::vector<const Row*> m_aTableData;
    std::vector<eState> m_aState;
};
