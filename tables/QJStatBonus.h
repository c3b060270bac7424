#pragma once
// One stat bonus of a design-table bonus cell ("ATK 5;CD 10" gives two): the stat and its value.
// The tables fill it; the balance formulas know it as QJGameData_Calc::cStatBonus and its type as
// QJGameData_Calc::eStatBonusType.

#include <cstdint>
#include <vector>

#include "framework/ZBEnum.h"

enum class QJStatBonusType : int32_t {
    ATK = 0,
    ASPD = 1,
    CP = 2,
    CD = 3,
    MSPD = 4,
    MT = 5,
    addMSPD = 6,
    DEF = 7,
    addATK = 8,
    addHP = 9,
    addDEF = 10,
    BUILDINGGOLD_UP = 11,
    ORB_UP = 12,
    SKILL_COOLTIME_DOWN = 13,
    SKILL_DURATION_UP = 14,
    SKILL_POWER_UP = 15,
    TAUNT = 16,
    HEAL = 17,
    NODAMAGE = 18,
    PMT = 19,
    PLV = 20,
};
ZB_ENUM_ENTRIES_AT_NAMESPACE(QJStatBonusType, {"ATK", 0}, {"ASPD", 1}, {"CP", 2}, {"CD", 3}, {"MSPD", 4},
                             {"MT", 5}, {"addMSPD", 6}, {"DEF", 7}, {"addATK", 8}, {"addHP", 9},
                             {"addDEF", 10}, {"BUILDINGGOLD_UP", 11}, {"ORB_UP", 12},
                             {"SKILL_COOLTIME_DOWN", 13}, {"SKILL_DURATION_UP", 14}, {"SKILL_POWER_UP", 15},
                             {"TAUNT", 16}, {"HEAL", 17}, {"NODAMAGE", 18}, {"PMT", 19}, {"PLV", 20})

struct QJStatBonus {
    QJStatBonusType m_Type = QJStatBonusType::ATK;
    float m_fValue = 0.0f;
};

using QJStatBonusList = std::vector<QJStatBonus>;
