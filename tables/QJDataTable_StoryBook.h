#pragma once
// The museum's story pages: each fighter's story of several pages, grouped by episode. A
// character's rows stand together in the file (the player state makes one book per run of rows).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_StoryBook : public ZBDataTable_CSV {
public:
    class QJStoryBookTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_CHARACTER_ID = 0;
        uint32_t m_SUB_ID = 0;
        uint32_t m_REWARD_GEM = 0;
        uint32_t m_SHARE_GEM = 0;
        uint32_t m_EPISODE = 0;
        uint32_t m_BOSSSTAGE = 0;
        std::string_view m_ICON_NAME;
        std::string_view m_TEXT_NAME;
        std::string_view m_PICTURE_NAME;  // "none" = no picture
        std::string_view m_TEXT_STORY;    // ';' of the text table become line breaks
    };
    using List = QJTableRows<QJStoryBookTableData>::List;

    QJDataTable_StoryBook();

    const List& ListStoryBookTableData() const { return m_listStoryBookTableData.Rows(); }
    const QJStoryBookTableData* GetStoryBookTableData(uint32_t uiID) const {
        return m_listStoryBookTableData.Find(uiID);
    }
    std::vector<const QJStoryBookTableData*> GetStoryBookTableData_ByCharacterID(
        uint32_t uiCharacterID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJStoryBookTableData> m_listStoryBookTableData;
};
