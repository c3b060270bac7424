/*
 * Gives a random castle monster a line from its row in the castle table. One monster is drawn per
 * call; if it is not initialized or has no texts the call fails, and the base class asks again a
 * second later. Face and text are touched only once every check has passed.
 */
#include "battle/QJLines_MonsterCastle.h"

#include "battle/QJBattleCastle.h"
#include "battle/QJCharacter.h"
#include "tables/QJDataTableManager.h"

bool QJLines_MonsterCastle::makeNewLine() {
    QJBattleCastle* castle = QJBattleCastle::Instance;
    if (castle == nullptr || castle->ListMonsters().empty()) return false;
    const auto& list = castle->ListMonsters();
    QJCharacter* u = list[static_cast<size_t>(rand().Range(0, static_cast<int>(list.size())))];
    if (!u->Initialized() || u->GetGameData() == nullptr) return false;
    const QJDataTableManager* tm = QJDataTableManager::Instance();
    const auto* row = tm != nullptr && tm->LinesMonsterTable_Castle() != nullptr
                          ? tm->LinesMonsterTable_Castle()->GetLineTableData(u->GetGameData()->GetID())
                          : nullptr;
    if (row == nullptr || !row->m_ltd_TEXT_CASTLE || row->m_ltd_TEXT_CASTLE->IsEmpty()) return false;
    setFaceID(u);
    setLinesText(row->m_ltd_TEXT_CASTLE->GetText(rand()));
    return true;
}
