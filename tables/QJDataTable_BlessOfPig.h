/*
 * Describes items whose argument changes form with their effect type. Each row holds its argument
 * through a shared pointer to a common base class, and the parser chooses the subclass while it
 * reads the row. A reader checks the type, takes the argument through the accessor of that form
 * and gets null from the accessors of the other forms. Rows are filled during parsing and reached
 * afterwards by ID or through the whole list.
 */
#pragma once
// The bless-of-pig items bought with pig noses: one of 28 effect types with an argument whose form
// depends on the type, a target group, a condition and the modes the item works in.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "framework/ZBEnum.h"
#include "tables/QJStatBonus.h"
#include "tables/QJTableRows.h"

class QJDataTable_BlessOfPig : public ZBDataTable_CSV {
public:
    // Cells name these values through the entry list below, so a new effect needs a line in both
    // places. If it takes anything but one number, it also needs a case in OnParsed_Data and an
    // argument class.
    enum class eType : int32_t {
        stat_up = 0,
        orb_up = 1,
        bossfail_bosshpdown = 2,
        atk_up_byGop10101 = 3,
        orb_up_byGop10101 = 4,
        buildinggold_up = 5,
        adsbufftime_up = 6,
        pigtail_up = 7,
        atk_up_byHighScore = 8,
        auto_levelup = 9,
        cp2cd = 10,
        orb_up_byHighScore = 11,
        buildinggold_up_byHighScore = 12,
        pstat_up = 13,
        auto_pigclick = 14,
        pigtail_up_byGop10102 = 15,
        atk_up_byInvaderLevel = 16,
        buff_to_defender = 17,
        orb_up_byInvaderLevel = 18,
        gold_up_byInvaderLevel = 19,
        lastweek_InvaderLevel = 20,
        statue_level = 21,
        atk_up_byParallelHighScore = 22,
        gold_up_byParallelHighScore = 23,
        pigtail_up_byParallelHighScore = 24,
        atk_up_byGloryLevel = 25,
        atk_up_byLowGlory = 26,
        pigtail_up_byLowGlory = 27,
        MAX = 28,  // the count of types, not an effect
    };
    // The strings are the words of the ENUM_TYPE cells: "pstat_up" gives 13. The numbers are
    // written by hand and have to equal those of the enum.
    ZB_ENUM_ENTRIES(eType, {"stat_up", 0}, {"orb_up", 1}, {"bossfail_bosshpdown", 2},
                    {"atk_up_byGop10101", 3}, {"orb_up_byGop10101", 4}, {"buildinggold_up", 5},
                    {"adsbufftime_up", 6}, {"pigtail_up", 7}, {"atk_up_byHighScore", 8}, {"auto_levelup", 9},
                    {"cp2cd", 10}, {"orb_up_byHighScore", 11}, {"buildinggold_up_byHighScore", 12},
                    {"pstat_up", 13}, {"auto_pigclick", 14}, {"pigtail_up_byGop10102", 15},
                    {"atk_up_byInvaderLevel", 16}, {"buff_to_defender", 17}, {"orb_up_byInvaderLevel", 18},
                    {"gold_up_byInvaderLevel", 19}, {"lastweek_InvaderLevel", 20}, {"statue_level", 21},
                    {"atk_up_byParallelHighScore", 22}, {"gold_up_byParallelHighScore", 23},
                    {"pigtail_up_byParallelHighScore", 24}, {"atk_up_byGloryLevel", 25},
                    {"atk_up_byLowGlory", 26}, {"pigtail_up_byLowGlory", 27}, {"MAX", 28})

    enum class eTarget : int32_t {
        // The value of a row before its cell is read.
        none = 0,
        all = 1,
        raiders_all = 2,
        defenders_all = 3,
        // The numbered entries run without gaps: raiders_n is n + 3 and defenders_n is n + 12, so
        // raiders_5 is 8 and defenders_2 is 14. An entry inserted between them would break this.
        raiders_1 = 4,
        raiders_2 = 5,
        raiders_3 = 6,
        raiders_4 = 7,
        raiders_5 = 8,
        raiders_6 = 9,
        raiders_7 = 10,
        raiders_8 = 11,
        raiders_9 = 12,
        defenders_1 = 13,
        defenders_2 = 14,
        defenders_3 = 15,
        defenders_4 = 16,
    };
    // Repeats the numbers above by hand, so a renumbering has to be made in both lists.
    ZB_ENUM_ENTRIES(eTarget, {"none", 0}, {"all", 1}, {"raiders_all", 2}, {"defenders_all", 3},
                    {"raiders_1", 4}, {"raiders_2", 5}, {"raiders_3", 6}, {"raiders_4", 7}, {"raiders_5", 8},
                    {"raiders_6", 9}, {"raiders_7", 10}, {"raiders_8", 11}, {"raiders_9", 12},
                    {"defenders_1", 13}, {"defenders_2", 14}, {"defenders_3", 15}, {"defenders_4", 16})

    enum class eCondition : int32_t { none = 0, samelevel = 1, specialcheck = 2 };
    ZB_ENUM_ENTRIES(eCondition, {"none", 0}, {"samelevel", 1}, {"specialcheck", 2})

    // The argument of an item; the subclass follows the effect type.
    class QJBlessOfPigTableData_Arg {
    public:
        // The virtual destructor makes the base polymorphic; without a virtual member the
        // dynamic_casts in the row's accessors would not compile.
        virtual ~QJBlessOfPigTableData_Arg() = default;
    };
    // stat_up, pstat_up.
    class QJBlessOfPigTableData_Arg_stat : public QJBlessOfPigTableData_Arg {
    public:
        // Check the size before indexing: the length comes from the cell.
        QJStatBonusList m_aStat;
    };
    // Every type with one value.
    class QJBlessOfPigTableData_Arg_uint : public QJBlessOfPigTableData_Arg {
    public:
        // Used by 25 of the 28 effects, those that reach the default branch of the parser's
        // switch.
        uint32_t m_uiValue = 0;
    };
    // bossfail_bosshpdown: the cut per boss time-out and the largest cut, in percent.
    class QJBlessOfPigTableData_Arg_bossfail_bosshpdown : public QJBlessOfPigTableData_Arg {
    public:
        // The parser keeps both percentages at 100 or below, and leaves both at 0 when the cell
        // holds fewer than two values.
        uint32_t m_uiHpDownPercent = 0;
        uint32_t m_uiMaxDownPercent = 0;
    };

    class QJBlessOfPigTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_NEED_PIGNOSE = 0;
        eType m_ENUM_TYPE = eType::stat_up;
        // Copies of a row share one argument object, which is const for that reason. Each branch
        // of the parser's switch sets it, so it is null only in a row that was not parsed.
        std::shared_ptr<const QJBlessOfPigTableData_Arg> m_TYPE_ARG;
        eTarget m_ENUM_TARGET = eTarget::none;
        eCondition m_ENUM_CONDITION = eCondition::none;
        std::shared_ptr<const QJBlessOfPigTableData_Arg> m_CONDITION_ARG;  // always an empty argument
        uint32_t m_STORYMODE = 0;                                          // non-zero: works in the main game
        uint32_t m_PARALLELVUZEZUZO = 0;  // non-zero: works in the party mode
        uint32_t m_UI_CATEGORY = 0;
        // This and the texts below are views that own no characters. Copy one into a std::string
        // to keep it beyond the life of the text it points to.
        std::string_view m_ICON;
        std::string_view m_TEXT_NAME;
        std::string_view m_TEXT_DESC;
        std::string_view m_TEXT_DESC_PARALLEL;
        std::string_view m_TEXT_DETAIL;

        // The argument as its subclass; null when the item's type has another form.
        const QJBlessOfPigTableData_Arg_stat* ArgStat() const {
            // A cast of a null pointer gives null, so a row without an argument needs no separate
            // test. A pstat_up row returns its list here, an orb_up row null.
            return dynamic_cast<const QJBlessOfPigTableData_Arg_stat*>(m_TYPE_ARG.get());
        }
        const QJBlessOfPigTableData_Arg_uint* ArgUInt() const {
            // Non-null for the types without a case of their own in the parser, such as orb_up or
            // cp2cd.
            return dynamic_cast<const QJBlessOfPigTableData_Arg_uint*>(m_TYPE_ARG.get());
        }
        const QJBlessOfPigTableData_Arg_bossfail_bosshpdown* ArgBossHpDown() const {
            // Also non-null when the cell was too short; the percentages are then 0, so this
            // result does not tell a good cell from a bad one.
            return dynamic_cast<const QJBlessOfPigTableData_Arg_bossfail_bosshpdown*>(m_TYPE_ARG.get());
        }
    };
    using List = QJTableRows<QJBlessOfPigTableData>::List;

    QJDataTable_BlessOfPig();

    const List& ListBlessOfPigTableData() const { return m_listTableData.Rows(); }
    const QJBlessOfPigTableData* GetBlessOfPigTableData_ByID(uint32_t uiID) const {
        return m_listTableData.Find(uiID);
    }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    // Written by OnParsed_Data; the public getters give const access.
    QJTableRows<QJBlessOfPigTableData> m_listTableData;
};
