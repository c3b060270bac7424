#pragma once
// One row of the raider or the defender table: a fighter's models, size, range, level cap, base
// combat values of the main game, party-mode values and eleven bonus-stat lists.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ZBEnum.h"
#include "tables/QJStatBonus.h"

class QJPlayerTableData {
public:
    // The fighter's role in the party mode.
    enum class eParallelType : int32_t { tanker = 0, melee = 1, range = 2, sub = 3, heal = 4 };
    ZB_ENUM_ENTRIES(eParallelType, {"tanker", 0}, {"melee", 1}, {"range", 2}, {"sub", 3}, {"heal", 4})

    static constexpr uint32_t kMaxLevel = 5000;
    static constexpr size_t kBonusStatCount = 11;

    uint32_t m_ID = 0;
    std::string_view m_CHARACTER_ID;
    uint32_t m_FACE_ID = 0;
    std::string_view m_PREFAB_NAME;
    std::string_view m_PREFAB_PROJECTILE;  // "none" when the fighter fires no projectile
    float m_SIZERADIUS = 0;
    float m_ATTACKRANGE = 0;
    uint32_t m_MAX_LEVEL = kMaxLevel;  // always 5000, whatever the file says
    float m_V_DAMAGE = 0;
    float m_V_ATTACKSPEED = 0;
    float m_V_CRITICAL_PROB = 0;
    float m_V_CRITICAL_DAMAGE = 0;
    float m_V_MOVESPEED = 0;
    float m_V_MULTITARGET = 0;
    eParallelType m_P_TYPE = eParallelType::tanker;
    float m_P_HP_1 = 0;
    float m_P_HP_ADD = 0;
    float m_P_ATK_1 = 0;
    float m_P_ATK_ADD = 0;
    float m_P_ASPD = 0;
    float m_P_DEF_1 = 0;
    float m_P_DEF_ADD = 0;
    std::array<QJStatBonusList, kBonusStatCount> m_aBONUS_STAT;  // element k - 1 from BONUS_STAT_k
    std::string_view m_TEXT_NAME;
};
