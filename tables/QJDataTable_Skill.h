#pragma once
// The one active skill of each fighter, with a row for the main game (PARALLELMODE 0) and one for
// the party mode (PARALLELMODE 1). There is no lookup by the skill's own id.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJStatBonus.h"
#include "tables/QJTableRows.h"

class QJDataTable_Skill : public ZBDataTable_CSV {
public:
    // Who gets the stats: only the owner, or every fighter of the side.
    enum class eStatTarget : int32_t { self = 0, allplayers = 1 };
    ZB_ENUM_ENTRIES(eStatTarget, {"self", 0}, {"allplayers", 1})

    class QJSkillTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_CHARACTER_ID = 0;  // the owning raider or defender
        uint32_t m_PARALLELMODE = 0;  // 0 main game, 1 party mode
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        std::string_view m_TEXT_DESC_PARALLEL;
        eStatTarget m_STAT_TARGET = eStatTarget::self;
        uint32_t m_COOLTIME = 0;  // minutes in the main game, seconds in the party mode
        uint32_t m_DURATION = 0;  // seconds
        QJStatBonusList m_aSTAT;
    };
    using List = QJTableRows<QJSkillTableData>::List;

    QJDataTable_Skill();

    const List& ListSkillTableData() const { return m_listSkillTableData.Rows(); }
    const QJSkillTableData* GetSkillTableData_story(uint32_t uiCharacterID) const;
    const QJSkillTableData* GetSkillTableData_parallel(uint32_t uiCharacterID) const;

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    QJTableRows<QJSkillTableData> m_listSkillTableData;
    // First row per character, one map per mode.
    std::unordered_map<uint32_t, const QJSkillTableData*> m_dictStory;
    std::unordered_map<uint32_t, const QJSkillTableData*> m_dictParallel;
};
