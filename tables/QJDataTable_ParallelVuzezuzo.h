/*
 * Declares the stage table: each row carries its rewards and five ready-made wave lists, and the
 * table keeps two maxima beside the rows. Parsing fills the rows first and derives the maxima
 * last, while the setters can replace those maxima afterwards.
 */
#pragma once
// The stage ladder: one row per stage with its rewards, time limit and five monster waves. Ids
// below 10000 are normal stages, from 10000 up special stages.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ZBDataTable_CSV.h"
#include "tables/QJTableRows.h"

class QJDataTable_ParallelVuzezuzo : public ZBDataTable_CSV {
public:
    class cRewardDoll {
    public:
        uint32_t m_PROB = 0;                  // chance of a doll, in percent
        std::array<uint32_t, 4> m_DOLL = {};  // 0 marks an empty slot
    };

    // One kind of monster within a wave; m_uiCount says how many of it are sent.
    class cMonster {
    public:
        uint32_t m_uiID = 2001;
        uint32_t m_uiLevel = 1;
        uint32_t m_uiCount = 1;
        float m_fScale = 1.0f;
    };

    class QJPMapTableData {
    public:
        uint32_t m_ID = 0;
        uint32_t m_MAP_ID = 0;
        std::string_view m_TEXT_MAPNAME;
        uint32_t m_CLEAR_INVADERLEVEL = 0;
        uint32_t m_CLEAR_PIGNOSE = 0;
        cRewardDoll m_CLEAR_DOLL;
        uint32_t m_AGAIN_INVADERLEVEL = 0;
        uint32_t m_AGAIN_PIGNOSE = 0;
        cRewardDoll m_AGAIN_DOLL;
        uint32_t m_TIME = 0;
        uint32_t m_MONSTERCOSTUME = 0;
        std::vector<cMonster> m_aMONSTERLIST_1;  // the wave at 10 metres
        // Like the other waves, holds at most four entries in ascending monster id, with kinds of
        // count 0 left out. It is empty if the count cell was all zeros or was refused.
        std::vector<cMonster> m_aMONSTERLIST_2;
        std::vector<cMonster> m_aMONSTERLIST_3;
        std::vector<cMonster> m_aMONSTERLIST_4;
        std::vector<cMonster> m_aMONSTERLIST_5;
    };
    using List = QJTableRows<QJPMapTableData>::List;

    QJDataTable_ParallelVuzezuzo();

    const List& ListPMapTableData() const { return m_listTableData.Rows(); }
    const QJPMapTableData* GetMapTableData(uint32_t uiID) const { return m_listTableData.Find(uiID); }

    uint32_t Max_NormalStageID() const { return m_uiMax_NormalStageID; }
    // Changes only the stored number, not the rows; the next OnParsed_End computes it anew.
    void SetMax_NormalStageID(uint32_t ui) { m_uiMax_NormalStageID = ui; }
    uint32_t Max_SpecialStageID() const { return m_uiMax_SpecialStageID; }
    void SetMax_SpecialStageID(uint32_t ui) { m_uiMax_SpecialStageID = ui; }

protected:
    bool OnParsed_Header() override;
    bool OnParsed_Data(int nRow) override;
    bool OnParsed_End() override;

private:
    std::vector<cMonster> getMonsterListValue(uint32_t uiLevel, std::string_view strCount, float fScale);

    QJTableRows<QJPMapTableData> m_listTableData;
    // Both maxima are 0 until OnParsed_End runs; after it the special one is at least 10001.
    uint32_t m_uiMax_NormalStageID = 0;
    uint32_t m_uiMax_SpecialStageID = 0;
};
