/*
 * Declares a table whose rows tie a fighter to a name and a description. The parsing overrides
 * fill one row list, and the accessors then read it by row id or by fighter.
 */
#pragma once
// One glory-of-pig entry per fighter.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_GloryOfPig : public ZBDataTable_CSV {
public:
    class QJGloryOfPigTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_CHARACTER = 0;
        // A view owns no characters, so the text behind it must stay alive for as long as the row
        // is read.
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
    };
    using List = QJTableRows<QJGloryOfPigTableData>::List;

    QJDataTable_GloryOfPig();

    const List& ListGloryOfPigTableData() const { return m_listTableData.Rows(); }
    const QJGloryOfPigTableData* GetGloryOfPigTableData(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }
    // Returns null when no row names the fighter, so check the result before use.
    const QJGloryOfPigTableData* GetGloryOfPigTableDataByCharacter(uint32_t uiCharacter) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJGloryOfPigTableData> m_listTableData;
};
