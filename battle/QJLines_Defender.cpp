/*
 * Picks a castle speaker and a line for the defenders' balloon. choiceDefender finds the
 * character, rowOf its row in the line table, and makeNewLine weighs the kinds of line that apply
 * now, draws one and sets a text from it. The weights and the list of candidates are refilled
 * before each use; only the last drawn speaker's id carries over to later calls.
 */
#include "battle/QJLines_Defender.h"

#include <algorithm>

#include "battle/QJBattleCastle.h"
#include "battle/QJCharacter.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"

namespace {

// Null when the table, the unit or its game data is missing, so a row in hand also means that
// GetGameData() can be read without another check.
const QJDataTable_LinesDefender::QJLinesTableData* rowOf(const QJCharacter* u) {
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    if (tm == nullptr || tm->LinesDefenderTable() == nullptr || u == nullptr || u->GetGameData() == nullptr)
        return nullptr;
    return tm->LinesDefenderTable()->GetLineTableData(u->GetGameData()->GetID());
}

bool hasTexts(const std::shared_ptr<QJLineTextData>& s) { return s && !s->IsEmpty(); }

}  // namespace

// A speaker with lines, never the same one twice running when another can speak; none when the
// castle holds nobody with lines.
QJCharacter* QJLines_Defender::choiceDefender() {
    QJBattleCastle* castle = QJBattleCastle::Instance;
    if (castle == nullptr) return nullptr;
    // The pig king takes precedence over the defenders and leaves m_uiPrevDefender as it was.
    if (castle->IsNpcPlaying() && castle->NPC_Pigking() != nullptr) return castle->NPC_Pigking();
    const auto& list = castle->ListDefenders();
    if (list.empty()) return nullptr;
    // A lone defender is returned without asking for lines; makeNewLine looks up the row itself.
    if (list.size() == 1) return list.front();
    m_listEligible.clear();
    for (QJCharacter* u : list)
        if (rowOf(u) != nullptr && u->GetGameData()->GetID() != m_uiPrevDefender) m_listEligible.push_back(u);
    // Nobody with another id has lines, so the last speaker is allowed again instead of leaving
    // the castle silent.
    if (m_listEligible.empty()) {
        for (QJCharacter* u : list)
            if (rowOf(u) != nullptr) m_listEligible.push_back(u);
    }
    if (m_listEligible.empty()) return nullptr;
    QJCharacter* u =
        m_listEligible[static_cast<size_t>(rand().Range(0, static_cast<int>(m_listEligible.size())))];
    m_uiPrevDefender = u->GetGameData()->GetID();
    return u;
}

bool QJLines_Defender::makeNewLine() {
    QJCharacter* speaker = choiceDefender();
    const auto* row = rowOf(speaker);
    if (speaker == nullptr || row == nullptr) return false;
    QJGameData* g = QJGameData::Instance;
    // A weight of -1 keeps a kind out of the draw. Castle lines go in without a look at their
    // texts, so an empty set can be drawn; it is caught before the balloon changes. With level-up
    // and costume lines open as well, the weights are 50, 50 and 20, and costume comes up once in
    // six draws.
    std::fill(m_aLinesTypeRatio.begin(), m_aLinesTypeRatio.end(), -1.0f);
    m_aLinesTypeRatio[0] = 50.0f;
    if (hasTexts(row->m_ltd_TEXT_LEVELUP) && speaker->NeedLines_Levelup()) m_aLinesTypeRatio[1] = 50.0f;
    if (hasTexts(row->m_ltd_TEXT_BUILDING) && g != nullptr && g->NeedLines_Building())
        m_aLinesTypeRatio[2] = 50.0f;
    if (hasTexts(row->m_ltd_TEXT_TIMESLIP) && g != nullptr && g->NeedLines_TimeSlip())
        m_aLinesTypeRatio[3] = 50.0f;
    // Slots 1 to 7 map to entries 0 to 6; another slot has no costume lines.
    const uint32_t slot = speaker->GetGameData()->GetCurrentCostumeSlotID();
    const std::shared_ptr<QJLineTextData>* costume =
        slot >= 1 && slot <= 7 ? &row->m_aLtd_TEXT_COSTUME[slot - 1] : nullptr;
    if (costume != nullptr && hasTexts(*costume)) m_aLinesTypeRatio[4] = 20.0f;
    std::shared_ptr<QJLineTextData> set;
    switch (static_cast<eLinesType>(choiceType(m_aLinesTypeRatio, rand()))) {
        case eLinesType::LevelUp:
            set = row->m_ltd_TEXT_LEVELUP;
            break;
        case eLinesType::Building:
            set = row->m_ltd_TEXT_BUILDING;
            break;
        case eLinesType::TimeSlip:
            set = row->m_ltd_TEXT_TIMESLIP;
            break;
        case eLinesType::Costume:
            set = costume != nullptr ? *costume : nullptr;
            break;
        default:
            set = row->m_ltd_TEXT_CASTLE;
            break;
    }
    if (!hasTexts(set)) return false;
    setFaceID(speaker);
    setLinesText(set->GetText(rand()));
    if (QJBattleCastle::Instance == nullptr || speaker != QJBattleCastle::Instance->NPC_Pigking())
        speaker->DoJump_Now();
    return true;
}
