#pragma once
// The nodes of the grace-of-pig upgrade tree (and the time-slip rows read by the time-slip menu),
// sorted for display: sort group descending, then id ascending.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJTableRows.h"

class QJDataTable_GraceOfPig : public ZBDataTable_CSV {
public:
    enum class eGraceOfPigType : int32_t { TIMESLIP = 0, GEM = 1, PIGTAIL = 2, PIGTAIL2 = 3 };
    ZB_ENUM_ENTRIES(eGraceOfPigType, {"TIMESLIP", 0}, {"GEM", 1}, {"PIGTAIL", 2}, {"PIGTAIL2", 3})

    class QJGraceOfPigTableData {
    public:
        uint32_t m_ID = 0;
        std::string_view m_GRACEOFPIG_ID;  // the lookup key, e.g. "bodyattack"
        eGraceOfPigType m_TYPE = eGraceOfPigType::TIMESLIP;
        uint32_t m_SORT_GROUP = 0;
        std::vector<uint32_t> m_PARENT_ID;
        double m_VAL_ARG = 0;
        double m_VAL_ARG_ADD = 0;
        uint32_t m_MAX_LEVEL = 0;
        double m_NEEDPIGTAIL_PER_LEVEL = 0;
        double m_NEEDPIGTAIL2_LEVEL1 = 0;
        double m_NEEDPIGTAIL2_MULT = 0;
        uint32_t m_NEEDGEM_LEVEL1 = 0;
        uint32_t m_NEEDGEM_PER_LEVEL = 0;
        uint32_t m_NEEDGEM_LIMIT = 0;
        std::string_view m_ICON_NAME;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        std::string_view m_TEXT_DESC_PARALLEL;

        bool HaveParentOf(uint32_t uiID) const;
    };
    using List = QJTableRows<QJGraceOfPigTableData>::List;

    QJDataTable_GraceOfPig();

    // In sorted order (file order when the load failed before the end step).
    const List& ListGraceOfPigTableData() const { return m_listTableData.Rows(); }
    // The first row in list order whose key equals the text exactly; null when none.
    const QJGraceOfPigTableData* GetGraceOfPigTableData(const std::string& strID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJGraceOfPigTableData> m_listTableData;
    // Built by the end step, after the sort; empty (and lookups scan) when the load failed.
    std::unordered_map<std::string, const QJGraceOfPigTableData*> m_dictByKey;
};
