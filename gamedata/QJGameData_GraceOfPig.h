#pragma once
// One node of the grace-of-pig upgrade tree: only its level is kept; value, prices, prerequisites
// and description come from its GraceOfPig row.

#include <array>
#include <cstdint>
#include <string>

#include "framework/ZBBigDouble.h"
#include "tables/QJDataTable_GraceOfPig.h"

class QJGameData_GraceOfPig {
public:
    using Row = QJDataTable_GraceOfPig::QJGraceOfPigTableData;
    using eGraceOfPigType = QJDataTable_GraceOfPig::eGraceOfPigType;

    void InitializeGraceOfPig(const std::string& strID, uint32_t uilLevel);
    void InitializeGraceOfPig_MaxLevel(const std::string& strID);
    // Binds the node to a row directly (tests and the tree builder).
    void InitializeGraceOfPig(const Row* row, uint32_t uiLevel);

    const Row* GetTableData() const { return m_tableData; }
    uint32_t GetLevel() const { return m_uiLevel; }
    std::string GetLevel_Save() const;
    bool IsLevelMax() const;
    // Counts for the value getters: sort group above 9998 or within the build's last group.
    bool IsOffered() const;

    double GetValueAt(uint32_t uiLevel) const;
    double GetCurrentValue() const { return GetValueAt(m_uiLevel); }
    double GetNextAddValue() const;
    double GetNextAddValue_AddLevel(uint32_t uiAddAmount, bool& bIsMax) const;
    ZBBigDouble GetNeedPigTail() const;
    ZBBigDouble GetNeedPigTail_AddLevel(uint32_t uiAddAmount) const;
    uint64_t GetNeedGem() const;
    bool IsEnabled() const;

    bool CanShowBodyAttack2() const;
    bool IsNeedCondition() const;
    std::string GetConditionText() const;
    std::string GetConditionText2() const;
    std::string GetDescString() const;

    void AddLevel(uint32_t uiAddLevel);
    void SetLevel(uint32_t uiLevel);

private:
    static constexpr int kMaxDepth = 64;
    bool isEnabled(std::array<uint32_t, kMaxDepth>& path, int nDepth, int& budget) const;
    void notifyLevelChanged() const;

    const Row* m_tableData = nullptr;
    uint32_t m_uiLevel = 0;
};
