#pragma once
// The costumes of raiders and defenders with price, stat bonuses and a coloured stat description.
// Rows of costume slots this build does not offer are dropped while loading.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJStatBonus.h"
#include "tables/QJTableRows.h"

class QJDataTable_Costume : public ZBDataTable_CSV {
public:
    class QJCostumeTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_CHAR_ID = 0;
        uint32_t m_COSTUME_SLOT_ID = 0;
        uint32_t m_PRICE = 0;  // gems
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        QJStatBonusList m_aSTAT;
        std::string_view m_TEXT_STATDESC;  // format with {0} and {1}; "none" = no description
        std::string_view
            m_TEXT_STATDESC_PARALLEL;  // party-mode line, {0} level bonus, {1} PMT; "none" = none

        // The stat description with its colour tags, and the party-mode line when that mode is on.
        std::string GetStatDescString() const;
    };
    using List = QJTableRows<QJCostumeTableData>::List;
    using Dict = std::map<uint32_t, List>;

    QJDataTable_Costume();

    const List& ListCostumeTableData() const { return m_listCostumeTableData.Rows(); }
    const Dict& DictCostumeTableDataByCharID() const { return m_dictCostumeTableDataByCharID; }
    const QJCostumeTableData* GetCostumeTableData(uint32_t uiID) const {
        return m_listCostumeTableData.Find(uiID);
    }
    // The character's rows in file order; an empty list for a character without costumes.
    const List& GetCostumeTableDataByCharID(uint32_t uiCharID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJCostumeTableData> m_listCostumeTableData;
    Dict m_dictCostumeTableDataByCharID;
};
