#pragma once
// The museum's seals: collectible pictures, most won on reaching a stage. The file order is part
// of the save format.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_SealBook : public ZBDataTable_CSV {
public:
    class QJSealBookTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_REWARD_GEM = 0;
        uint32_t m_SHARE_GEM = 0;
        std::string_view m_ICON_NAME;
        uint32_t m_STAGECONDITION = 0;  // 0 = owned from the start
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        std::string_view m_PICTURE_NAME;  // "none" = no picture
        std::string_view m_TEXT_COMMENT;  // ';' of the text table become line breaks
    };
    using List = QJTableRows<QJSealBookTableData>::List;

    QJDataTable_SealBook();

    const List& ListSealBookTableData() const { return m_listSealBookTableData.Rows(); }
    const QJSealBookTableData* GetSealBookTableData(uint32_t uiID) const {
        return m_listSealBookTableData.Find(uiID);
    }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJSealBookTableData> m_listSealBookTableData;
};
