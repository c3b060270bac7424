#pragma once
// The one difference between the defenders' and the raiders' screens: which records, which
// batch level-up (QJLevelUp over the kind's list), which DPS total and which automatic level-up flag.

#include <cstdint>
#include <vector>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJLevelUp.h"

class QJGameData_Character;

class QJMenuFighterKind {
public:
    enum class eKind : int32_t { Defender = 0, Raider = 1 };

    explicit QJMenuFighterKind(eKind kind) : m_kind(kind) {}
    eKind Kind() const { return m_kind; }

    size_t Count() const;
    QJGameData_Character* Record(size_t i) const;
    // The batch level-up: every hired fighter of the kind to ulTo.
    QJLevelUp::cQuery QueryLevelUpAll(uint64_t ulTo) const;
    QJLevelUp::cBatchRange BatchRange() const;
    // Executes a query of QueryLevelUpAll (false when it cannot be done); onRaised(fighter) for
    // each fighter raised.
    template <class OnRaised>
    bool LevelUpAll(const QJLevelUp::cQuery& q, OnRaised&& onRaised) const {
        QJGameData* gd = QJGameData::Instance;
        if (gd == nullptr || !q.CanDo()) return false;
        if (m_kind == eKind::Defender)
            QJLevelUp::Execute(*gd, gd->ListDefender(), q.ulTo, q.bdGold, QJLevelUp::eWho::Hired, onRaised);
        else
            QJLevelUp::Execute(*gd, gd->ListRaider(), q.ulTo, q.bdGold, QJLevelUp::eWho::Hired, onRaised);
        return true;
    }
    void CalcDPS() const;
    ZBBigDouble TotalDPS() const;
    bool IsAutoLevelup() const;
    void ToggleAutoLevelup() const;
    // Whether a costume table character belongs to this kind.
    bool IsKindID(uint32_t uiID) const;

private:
    eKind m_kind;
};
