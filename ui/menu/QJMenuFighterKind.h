#pragma once
// The one difference between the defenders' and the raiders' screens: which records, which
// hire and level-up operations, which DPS total and which automatic level-up flag.

#include <cstdint>
#include <vector>

#include "framework/ZBBigDouble.h"

class QJGameData_Character;

class QJMenuFighterKind {
public:
    enum class eKind : int32_t { Defender = 0, Raider = 1 };

    explicit QJMenuFighterKind(eKind kind) : m_kind(kind) {}
    eKind Kind() const { return m_kind; }

    size_t Count() const;
    QJGameData_Character* Record(size_t i) const;
    void Hire(QJGameData_Character* gd) const;
    void LevelUp(QJGameData_Character* gd, uint64_t ulAddLevel) const;
    void CalcDPS() const;
    ZBBigDouble TotalDPS() const;
    bool IsAutoLevelup() const;
    void ToggleAutoLevelup() const;
    // Whether a costume table character belongs to this kind.
    bool IsKindID(uint32_t uiID) const;

private:
    eKind m_kind;
};
