/*
 * Keeps a character's story pages as two parallel lists, table rows and states, and works out from
 * them which page to spawn next, which page to turn to and what to save.
 * InitializeSealBookGameData fills both lists and must run before SetState_FromSave, which
 * compares the saved string's length with the state list. The two setters move a page to Have or
 * Rewarded, mark the story save as changed and then call the menu hook. An index outside the book
 * is tolerated: the getters answer null or None and the setters do nothing.
 */
#include "gamedata/QJGameData_StoryBook.h"

#include <algorithm>

#include "framework/ZBStringFormat.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJRecordTables.h"

namespace {

// A book of this many Rewarded pages is finished ("_all" in the save).
constexpr int32_t kFinishedPages = 7;

}  // namespace

void QJGameData_StoryBook::InitializeSealBookGameData(uint32_t uiCharacterID) {
    m_uiCharacterID = uiCharacterID;
    m_aTableData = qjrecords::StoryBookRowsByChar(uiCharacterID);
    // One state per row keeps the two lists the same length, so an index checked against the rows
    // also fits the states. Calling this again forgets the earlier progress.
    m_aState.assign(m_aTableData.size(), eState::None);
}

void QJGameData_StoryBook::ClearState() {
    for (eState& s : m_aState)
        s = eState::None;
}

const QJGameData_StoryBook::Row* QJGameData_StoryBook::GetTableData(int32_t nIdx) const {
    return validIndex(nIdx) ? m_aTableData[static_cast<size_t>(nIdx)] : nullptr;
}

QJGameData_StoryBook::eState QJGameData_StoryBook::GetState(int32_t nIdx) const {
    return validIndex(nIdx) ? m_aState[static_cast<size_t>(nIdx)] : eState::None;
}

// The first row answers for the whole book, here and in GetEpisode; a book without rows gives
// false here and 0 there.
bool QJGameData_StoryBook::AppearOnBossStage() const {
    return !m_aTableData.empty() && m_aTableData[0]->m_BOSSSTAGE != 0;
}

uint32_t QJGameData_StoryBook::GetEpisode() const {
    return m_aTableData.empty() ? 0 : m_aTableData[0]->m_EPISODE;
}

bool QJGameData_StoryBook::HaveCoverPage() const {
    return !m_aTableData.empty() && m_aTableData[0]->m_PICTURE_NAME != "none";
}

// Pages from index 1 on are offered in table order, and the cover at index 0 only when none of
// them is None any more. With the states None, Have, None the page at index 2 is chosen. The
// result is a table id, not an index, and 0 means that nothing is left to spawn.
uint32_t QJGameData_StoryBook::GetSpawnPieceID() const {
    for (size_t i = 1; i < m_aState.size(); ++i) {
        if (m_aState[i] == eState::None) return m_aTableData[i]->m_ID;
    }
    if (HaveCoverPage() && m_aState[0] == eState::None) return m_aTableData[0]->m_ID;
    return 0;
}

int32_t QJGameData_StoryBook::FindIndexByTableID(uint32_t uiTableID) const {
    for (size_t i = 0; i < m_aTableData.size(); ++i) {
        if (m_aTableData[i]->m_ID == uiTableID) return static_cast<int32_t>(i);
    }
    return -1;
}

// The index check has to come first, because the notification below reads the row through the same
// index.
void QJGameData_StoryBook::SetStateHave(int32_t nIdx) {
    if (!validIndex(nIdx)) return;
    m_aState[static_cast<size_t>(nIdx)] = eState::Have;
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Story();
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    hooks.StoryBookView_SetContents();
    hooks.ShowNotify(qjrecords::Text("NEWSTORY_NOTI"),
                     std::string(m_aTableData[static_cast<size_t>(nIdx)]->m_TEXT_NAME),
                     QJGameDataHooks::eNotifyKind::StoryBook);
    hooks.Menu_CheckChallgengeMenuNew();
}

void QJGameData_StoryBook::SetStateRewarded(int32_t nIdx) {
    if (!validIndex(nIdx)) return;
    m_aState[static_cast<size_t>(nIdx)] = eState::Rewarded;
    if (QJGameData::Instance != nullptr) QJGameData::Instance->SetChanged_Story();
    QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
}

// Have is not enough here, each page must be Rewarded; a book without pages counts as complete.
bool QJGameData_StoryBook::IsComplete() const {
    for (eState s : m_aState) {
        if (s != eState::Rewarded) return false;
    }
    return true;
}

bool QJGameData_StoryBook::ExistStoryBookHave() const {
    for (eState s : m_aState) {
        if (s == eState::Have) return true;
    }
    return false;
}

// Have and Rewarded both count as found, so None, Have, Rewarded gives "(2/3)".
std::string QJGameData_StoryBook::GetCompleteCountString() const {
    int32_t nFound = 0;
    for (eState s : m_aState)
        nFound += s != eState::None ? 1 : 0;
    return ZBStringFormat::Format("({0}/{1})", nFound, GetLength());
}

int32_t QJGameData_StoryBook::FindNextPage(int32_t nCurrentPage) const {
    for (int32_t i = nCurrentPage + 1; i < GetLength(); ++i) {
        // The test for i >= 0 covers a current page below -1; passing -1 itself starts the search
        // at the cover.
        if (i >= 0 && m_aState[static_cast<size_t>(i)] != eState::None) return i;
    }
    return -1;
}

int32_t QJGameData_StoryBook::FindPrevPage(int32_t nCurrentPage) const {
    // The min pulls a current page beyond the end back to the length, so the search starts at the
    // last page at most.
    for (int32_t i = std::min(nCurrentPage, GetLength()) - 1; i >= 0; --i) {
        if (m_aState[static_cast<size_t>(i)] != eState::None) return i;
    }
    return -1;
}

// Writes the character id, an underscore and one digit per page: character 12 with None, Have,
// Rewarded gives "12_012". A book with no progress gives an empty string.
std::string QJGameData_StoryBook::GetSaveString() const {
    int32_t nRewarded = 0;
    bool bAllNone = true;
    for (eState s : m_aState) {
        nRewarded += s == eState::Rewarded ? 1 : 0;
        bAllNone = bAllNone && s == eState::None;
    }
    if (nRewarded >= kFinishedPages) return std::to_string(m_uiCharacterID) + "_all";
    if (bAllNone) return {};
    std::string str = std::to_string(m_uiCharacterID) + "_";
    for (eState s : m_aState)
        str.push_back(static_cast<char>('0' + static_cast<int32_t>(s)));
    return str;
}

// Takes only the part after the id and underscore that GetSaveString writes, such as "012" or
// "all".
void QJGameData_StoryBook::SetState_FromSave(const std::string& strData) {
    if (strData == "all") {
        for (eState& s : m_aState)
            s = eState::Rewarded;
        return;
    }
    // A string of another length cannot be matched to the pages, so the states stay as they were.
    if (strData.size() != m_aState.size()) return;
    for (size_t i = 0; i < m_aState.size(); ++i) {
        const char c = strData[i];
        // A character other than '1' or '2' is read as None.
        m_aState[i] = c == '1' ? eState::Have : (c == '2' ? eState::Rewarded : eState::None);
    }
}
