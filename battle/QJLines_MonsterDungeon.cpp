/*
 * Chooses the dungeon monsters' lines from the table of the current season. makeNewLine serves the
 * ordinary cycle with a random monster and the texts of the current map, while
 * MakeForceLine_BossTimeOver bypasses the timer and puts up a line of the first monster in the
 * list at once.
 */
#include "battle/QJLines_MonsterDungeon.h"

#include "battle/QJBattleDungeon.h"
#include "battle/QJCharacter.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"

namespace {

const QJDataTable_LinesMonster_Episode::QJLinesTableData* episodeRow(const QJCharacter* u) {
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const QJGameData* g = QJGameData::Instance;
    if (tm == nullptr || g == nullptr || u->GetGameData() == nullptr) return nullptr;
    // Season 1 reads table 0. A season of 0 wraps round to the largest size_t, which the range
    // check below turns into null.
    const size_t idx = static_cast<size_t>(g->GetCurrentSeasonID_Repeat()) - 1;
    const auto& tables = tm->LinesMonsterTable_Episode();
    if (idx >= tables.size() || !tables[idx]) return nullptr;
    return tables[idx]->GetLineTableData(u->GetGameData()->GetID());
}

}  // namespace

bool QJLines_MonsterDungeon::makeNewLine() {
    QJBattleDungeon* d = QJBattleDungeon::Instance;
    if (d == nullptr || d->ListMonsters().empty()) return false;
    const auto& list = d->ListMonsters();
    QJCharacter* u = list[static_cast<size_t>(rand().Range(0, static_cast<int>(list.size())))];
    if (!u->Initialized()) return false;
    const auto* row = episodeRow(u);
    const int m = QJGameData::Instance->GetCurrentMapIdxInSeason();
    if (row == nullptr || m < 0 || static_cast<size_t>(m) >= row->m_aLtd_TEXT_DUNGEON.size()) return false;
    const auto& set = row->m_aLtd_TEXT_DUNGEON[static_cast<size_t>(m)];
    if (!set || set->IsEmpty()) return false;
    setFaceID(u);
    setLinesText(set->GetText(rand()));
    u->DoJump_Now();
    return true;
}

void QJLines_MonsterDungeon::MakeForceLine_BossTimeOver() {
    QJBattleDungeon* d = QJBattleDungeon::Instance;
    if (d == nullptr || d->ListMonsters().empty()) return;
    QJCharacter* boss = d->ListMonsters().front();
    const auto* row = episodeRow(boss);
    if (row == nullptr || !row->m_ltd_TEXT_BOSSTIMEOVER || row->m_ltd_TEXT_BOSSTIMEOVER->IsEmpty()) return;
    setFaceID(boss);
    setLinesText(row->m_ltd_TEXT_BOSSTIMEOVER->GetText(rand()));
    showBalloon(true);
    // ForceShow differs from Show in how it ends: after the 5 seconds OnTick hides the line and
    // holds the channel back, so no ordinary line follows until a hide, resume or reset.
    m_state = eLineState::ForceShow;
    m_fTime = 5.0f;
    m_bWaitNextLine = true;
}
