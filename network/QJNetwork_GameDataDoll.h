#pragma once
// One doll the player owns on the server: the server's unique id, table id and power-up level,
// joined with its design-table row and with where it is worn. Only the equipment mirror makes
// them. A table id without a row (never sent by the server) gives a record with neutral answers:
// no name, no stats, no sale value, no evolution and no power-up.

#include <cstdint>
#include <string>

#include "tables/QJDataTable_Doll.h"

class QJNetwork_GameDataDoll {
public:
    using TableRow = QJDataTable_Doll::QJDollTableData;

    // The doll table of the table holder, or null before it loaded.
    static const QJDataTable_Doll* DefaultTable();

    // Power is reset to 0 for rows of grade 4 or lower; the table defaults to DefaultTable().
    QJNetwork_GameDataDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower);
    QJNetwork_GameDataDoll(uint64_t ulID, uint32_t uiDollID, uint32_t uiPower, const QJDataTable_Doll* table);

    uint64_t ID() const { return m_ulID; }
    uint32_t DollID() const { return m_uiDollID; }
    uint32_t Power() const { return m_uiPower; }
    uint32_t EquippedCharacter() const { return m_uiEquippedCharacter; }
    uint32_t EquippedSlotIdx() const { return m_uiEquippedSlotIdx; }
    // Null only for a table id without a row.
    const TableRow* TableData() const { return m_pTableData; }
    void SetID(uint64_t ul) { m_ulID = ul; }
    void SetPower(uint32_t ui) { m_uiPower = ui; }

    std::string GetDollName() const;
    // The power with a rich-text colour tag.
    std::string GetDollNameColored() const;
    // The row's sell cost plus the server's extra price of the power level, in 64 bits: two
    // 32-bit prices may add up past 2^32.
    uint64_t GetSellCost() const;

    // 0, 0 marks the doll as not worn.
    void OnEquipped(uint32_t uiCharacterID, uint32_t uiSlotIdx);
    // The table id changes in place; id, power and equipment stay.
    void OnEvolved(uint32_t uiNewDollID);
    // -1 not possible, 0 the same doll, 1 a related doll, 2 an evolution material.
    int GetEvolutionTypeBy(const QJNetwork_GameDataDoll* materialDoll) const;
    bool CanPowerUp() const;
    void OnPowerUp();

    // Stat nStatIdx of the story / side-mode list with the power bonus (v + v x p / 5); 0 past the end.
    uint32_t GetStat_Story(int nStatIdx) const;
    uint32_t GetStat_Parallel(int nStatIdx) const;
    // The first time-slip value, without power bonus; 0 without one.
    uint32_t GetStat_TimeSlip() const;

private:
    void lookUpRow();

    uint64_t m_ulID = 0;
    uint32_t m_uiDollID = 0;
    uint32_t m_uiPower = 0;
    uint32_t m_uiEquippedCharacter = 0;
    uint32_t m_uiEquippedSlotIdx = 0;
    const QJDataTable_Doll* m_pTable = nullptr;
    const TableRow* m_pTableData = nullptr;
};
