/*
 * Picks a raider and a line for the raiders' balloon. Stage lines come from the current season's
 * table, one set per map, while time-slip, level-up and costume lines come from a table common to
 * the seasons. makeNewLine draws a kind by weight and then looks for its texts; the forced line
 * after a boss time-out skips that draw but uses the same speaker choice, so both share the memory
 * of who spoke last.
 */
#include "battle/QJLines_Raider.h"

#include <algorithm>

#include "battle/QJBattleDungeon.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"

namespace {

bool hasTexts(const std::shared_ptr<QJLineTextData>& s) { return s && !s->IsEmpty(); }

const QJDataTable_LinesRaider_Episode::QJLinesTableData* episodeRow(uint32_t id) {
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const QJGameData* g = QJGameData::Instance;
    if (tm == nullptr || g == nullptr) return nullptr;
    const size_t idx = static_cast<size_t>(g->GetCurrentSeasonID_Repeat()) - 1;
    const auto& tables = tm->LinesRaiderTable_Episode();
    if (idx >= tables.size() || !tables[idx]) return nullptr;
    return tables[idx]->GetLineTableData(id);
}

// The map index picks the set, 0 when there is no game data; an index outside the list gives null,
// which callers treat as no texts.
std::shared_ptr<QJLineTextData> atMap(const std::vector<std::shared_ptr<QJLineTextData>>& sets) {
    const QJGameData* g = QJGameData::Instance;
    const int m = g != nullptr ? g->GetCurrentMapIdxInSeason() : 0;
    return m >= 0 && static_cast<size_t>(m) < sets.size() ? sets[static_cast<size_t>(m)] : nullptr;
}

}  // namespace

// The only raider, or another raider than the last speaker; none on an empty strip.
QJCharacter* QJLines_Raider::choiceRaider() {
    QJBattleDungeon* d = QJBattleDungeon::Instance;
    if (d == nullptr || d->ListRaiders().empty()) return nullptr;
    const auto& list = d->ListRaiders();
    // A lone raider may speak every time, and m_uiPrevRaider is not updated.
    if (list.size() < 2) return list.front();
    // Draw among the others directly: bounded, and as fair as redrawing until the id differs.
    std::vector<QJCharacter*>& others = m_listEligible;
    others.clear();
    // Compares ids, not units: with ids 5, 5 and 8 and 5 as the last speaker, only the third
    // raider can be drawn.
    for (QJCharacter* u : list)
        if (u->GetGameData() != nullptr && u->GetGameData()->GetID() != m_uiPrevRaider) others.push_back(u);
    // Nobody is left when the raiders all share the last speaker's id or lack game data; the first
    // in the list then speaks.
    if (others.empty()) return list.front();
    QJCharacter* u = others[static_cast<size_t>(rand().Range(0, static_cast<int>(others.size())))];
    m_uiPrevRaider = u->GetGameData()->GetID();
    return u;
}

bool QJLines_Raider::makeNewLine() {
    QJCharacter* speaker = choiceRaider();
    if (speaker == nullptr) return false;
    const uint32_t id = speaker->GetGameData()->GetID();
    const auto* ep = episodeRow(id);
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const auto* common = tm != nullptr && tm->LinesRaiderTable_Common() != nullptr
                             ? tm->LinesRaiderTable_Common()->GetLineTableData(id)
                             : nullptr;
    QJGameData* g = QJGameData::Instance;
    std::fill(m_aLinesTypeRatio.begin(), m_aLinesTypeRatio.end(), -1.0f);
    // A stage boss line replaces the ordinary stage kinds and weighs 150; the extra kinds below
    // can still be drawn beside it.
    if (QJBattleDungeon::Instance->NeedLines_StageBoss()) {
        m_aLinesTypeRatio[3] = 150.0f;
    } else {
        m_aLinesTypeRatio[0] = 100.0f;
        // Stage 10 still uses Stage_1 and stage 11 uses Stage_2, as does a missing game data
        // object.
        if (g != nullptr && g->GetCurrentStageInSeason() <= 10)
            m_aLinesTypeRatio[1] = 100.0f;
        else
            m_aLinesTypeRatio[2] = 100.0f;
    }
    if (g != nullptr && g->NeedLines_TimeSlip()) m_aLinesTypeRatio[4] = 100.0f;
    if (speaker->NeedLines_Levelup()) m_aLinesTypeRatio[5] = 100.0f;
    // Unlike the defenders' weights, these are set without checking that texts exist, so a drawn
    // kind can turn out empty and the base class asks again after a second. On stage 7 with only
    // level-up open besides, the weights are 100, 100, 100 and 20, so costume comes up once in 16
    // draws.
    m_aLinesTypeRatio[6] = 20.0f;
    std::shared_ptr<QJLineTextData> set;
    const uint32_t slot = speaker->GetGameData()->GetCurrentCostumeSlotID();
    switch (static_cast<eLinesType>(choiceType(m_aLinesTypeRatio, rand()))) {
        case eLinesType::Stage:
            set = ep != nullptr ? atMap(ep->m_aLtd_Text_STAGE) : nullptr;
            break;
        case eLinesType::Stage_1:
            set = ep != nullptr ? atMap(ep->m_aLtd_Text_STAGE_1) : nullptr;
            break;
        case eLinesType::Stage_2:
            set = ep != nullptr ? atMap(ep->m_aLtd_Text_STAGE_2) : nullptr;
            break;
        case eLinesType::StageBoss:
            set = ep != nullptr ? atMap(ep->m_aLtd_Text_STAGE_BOSS) : nullptr;
            break;
        case eLinesType::TimeSlip:
            set = common != nullptr ? common->m_ltd_TEXT_TIMESLIP : nullptr;
            break;
        case eLinesType::LevelUp:
            set = common != nullptr ? common->m_ltd_TEXT_LEVELUP : nullptr;
            break;
        default:
            set =
                common != nullptr && slot >= 1 && slot <= 7 ? common->m_aLtd_TEXT_COSTUME[slot - 1] : nullptr;
            break;
    }
    // Leaves before face, text and jump, so a failed draw does not alter the last line or speaker.
    if (!hasTexts(set)) return false;
    setFaceID(speaker);
    setLinesText(set->GetText(rand()));
    speaker->DoJump_Now();
    return true;
}

void QJLines_Raider::MakeForceLine_BossTimeOver_Raider() {
    QJCharacter* speaker = choiceRaider();
    if (speaker == nullptr) return;
    const auto* ep = episodeRow(speaker->GetGameData()->GetID());
    const std::shared_ptr<QJLineTextData> set =
        ep != nullptr ? atMap(ep->m_aLtd_Text_STAGE_BOSSTIMEOVER) : nullptr;
    if (!hasTexts(set)) return;
    setFaceID(speaker);
    setLinesText(set->GetText(rand()));
    showBalloon(true);
    // An ordinary Show, not ForceShow: after 3 to 5 seconds the line is hidden and the usual cycle
    // goes on. Clearing the flag also ends a wait the dungeon had asked of this channel.
    m_state = eLineState::Show;
    m_fTime = rand().Range(3.0f, 5.0f);
    m_bWaitNextLine = false;
    speaker->DoJump_Now();
}
