/*
 * Lets one screen serve both fighter kinds by turning m_kind into a choice between the defender
 * and the raider half of the game data, the level-up code and the tables. The object holds only
 * the kind, so its const methods can still change game data. Before the game data exists, queries
 * give empty, zero or false answers and actions do nothing.
 */
#include "ui/menu/QJMenuFighterKind.h"

#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Defender.h"
#include "tables/QJDataTable_Raider.h"

size_t QJMenuFighterKind::Count() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return 0;
    return m_kind == eKind::Defender ? gd->ListDefender().size() : gd->ListRaider().size();
}

QJGameData_Character* QJMenuFighterKind::Record(size_t i) const {
    const QJGameData* gd = QJGameData::Instance;
    // The bound comes from Count, which picks the list by the same kind, so the index suits
    // whichever list is read below. The list keeps ownership of the record returned.
    if (gd == nullptr || i >= Count()) return nullptr;
    if (m_kind == eKind::Defender) return gd->ListDefender()[i].get();
    return gd->ListRaider()[i].get();
}

QJLevelUp::cQuery QJMenuFighterKind::QueryLevelUpAll(uint64_t ulTo) const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    // The Hired filter has to match the one LevelUpAll passes to Execute, so that the quoted gold
    // covers the same fighters that are then raised.
    if (m_kind == eKind::Defender)
        return QJLevelUp::Query(*gd, gd->ListDefender(), ulTo, QJLevelUp::eWho::Hired);
    return QJLevelUp::Query(*gd, gd->ListRaider(), ulTo, QJLevelUp::eWho::Hired);
}

QJLevelUp::cBatchRange QJMenuFighterKind::BatchRange() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return {};
    if (m_kind == eKind::Defender) return QJLevelUp::BatchRange(gd->ListDefender());
    return QJLevelUp::BatchRange(gd->ListRaider());
}

void QJMenuFighterKind::CalcDPS() const {
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    if (m_kind == eKind::Defender)
        gd->CalcDPS_Defenders();
    else
        gd->CalcDPS_Raiders();
}

ZBBigDouble QJMenuFighterKind::TotalDPS() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return ZBBigDouble::Zero;
    return m_kind == eKind::Defender ? gd->TotalDPS_Defenders() : gd->TotalDPS_Raiders();
}

bool QJMenuFighterKind::IsAutoLevelup() const {
    const QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return false;
    return m_kind == eKind::Defender ? gd->IsAutoLevelup_defender() : gd->IsAutoLevelup_raider();
}

void QJMenuFighterKind::ToggleAutoLevelup() const {
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) return;
    if (m_kind == eKind::Defender)
        gd->ToggleAutoLevelup_defender();
    else
        gd->ToggleAutoLevelup_raider();
}

bool QJMenuFighterKind::IsKindID(uint32_t uiID) const {
    const QJDataTableManager* t = QJDataTableManager::Instance();
    if (t == nullptr) return false;
    // The table is tested before the lookup because it can be absent even when the manager exists;
    // an ID missing from this kind's table gives false.
    if (m_kind == eKind::Defender)
        return t->DefenderTable() && t->DefenderTable()->GetDefenderTableData(uiID) != nullptr;
    return t->RaiderTable() && t->RaiderTable()->GetRaiderTableData(uiID) != nullptr;
}
