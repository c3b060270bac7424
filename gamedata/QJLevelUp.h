#pragma once
// Levelling fighters up with gold, in one place: the fighter row (one fighter, hiring at level 0),
// the batch row (every hired fighter of a kind to one level), automatic level-up, the tutorial and
// the balance panel price a level-up here, and pay and raise the levels here; the menus only show
// the result.
//
// A price is summed level by level: for each level from the lowest fighter's next up to the
// target, that level's price once for each fighter still below it. Automatic level-up climbs the
// same steps one at a time, so every caller pays the same gold, to the last digit, for the same
// level change.

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Character.h"

class QJGameData;

class QJLevelUp {
public:
    enum class eWhyNot : int32_t { None = 0, NoFighter, MaxLevel, AlreadyThere, NotEnoughGold };

    struct cQuery {
        ZBBigDouble bdGold;  // what it costs
        uint64_t ulTo = 0;   // the level the fighters reach
        eWhyNot eWhy = eWhyNot::NoFighter;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // Which fighters of a list a level-up takes: the hired ones, or also those at level 0 (hired
    // on the way).
    enum class eWho : int32_t { Hired = 0, All = 1 };

    // The price of one level (the pig grace's discount taken off unless bGrace is false).
    static ZBBigDouble Price(uint64_t ulLevel, bool bGrace = true);

    // The price of the step to ulLevel: that level's price once for each fighter below it.
    template <class List>
    static ZBBigDouble Step(const List& fighters, uint64_t ulLevel, eWho who) {
        ZBBigDouble sum = ZBBigDouble::Zero;
        const ZBBigDouble price = Price(ulLevel);
        for (const auto& f : fighters)
            if (takes(*f, who) && f->GetLevel() < ulLevel) sum += price;
        return sum;
    }

    // The price of raising every fighter of the list that is below ulTo to it.
    template <class List>
    static ZBBigDouble Gold(const List& fighters, uint64_t ulTo, eWho who) {
        ZBBigDouble sum = ZBBigDouble::Zero;
        for (uint64_t level = lowest(fighters, who) + 1; level <= ulTo; ++level) {
            const ZBBigDouble step = Step(fighters, level, who);
            if (step > ZBBigDouble::Zero) sum += step;
        }
        return sum;
    }

    // Whether the list can be raised to ulTo with the gold on hand, for how much, or why not.
    template <class List>
    static cQuery Query(const QJGameData& gd, const List& fighters, uint64_t ulTo, eWho who) {
        cQuery q;
        q.ulTo = ulTo;
        bool any = false, below = false, allMax = true;
        for (const auto& f : fighters) {
            if (f == nullptr || !takes(*f, who)) continue;
            any = true;
            if (!f->IsMaxLevel()) allMax = false;
            if (f->GetLevel() < ulTo && !f->IsMaxLevel()) below = true;
        }
        if (!any) return q;
        if (allMax) {
            q.eWhy = eWhyNot::MaxLevel;
            return q;
        }
        if (!below) {
            q.eWhy = eWhyNot::AlreadyThere;
            return q;
        }
        q.bdGold = Gold(fighters, ulTo, who);
        q.eWhy = gold(gd) >= q.bdGold ? eWhyNot::None : eWhyNot::NotEnoughGold;
        return q;
    }

    // Pays bdGold and raises every fighter of the list below ulTo to it, hiring those at level 0
    // first; onRaised(fighter) for each one whose level was raised past its hiring. Returns how
    // many were raised so.
    template <class List, class OnRaised>
    static int Execute(QJGameData& gd, const List& fighters, uint64_t ulTo, const ZBBigDouble& bdGold,
                       eWho who, OnRaised&& onRaised) {
        pay(gd, bdGold);
        int n = 0;
        for (const auto& f : fighters) {
            if (f == nullptr || !takes(*f, who)) continue;
            if (f->GetLevel() == 0) hire(gd, *f);
            if (f->GetLevel() >= ulTo) continue;
            raise(gd, *f, ulTo - f->GetLevel());
            ++n;
            onRaised(&*f);
        }
        return n;
    }

    // The batch row's targets for a list: from the highest hired level (one above it when every
    // hired fighter stands there) to the next multiple of ten, no further than the maximum level.
    // bAllMax when no hired fighter can rise (none hired counts so too).
    struct cBatchRange {
        uint64_t ulFrom = 0, ulTo = 0;
        bool bAllMax = true;
    };
    template <class List>
    static cBatchRange BatchRange(const List& fighters) {
        cBatchRange r;
        uint64_t M = 0;
        bool anyHired = false;
        for (const auto& f : fighters) {
            if (f == nullptr || f->GetLevel() < 1) continue;
            if (!anyHired || f->GetLevel() > M) M = f->GetLevel();
            anyHired = true;
            if (!f->IsMaxLevel()) r.bAllMax = false;
        }
        if (r.bAllMax) return r;
        bool allAtM = true;
        for (const auto& f : fighters)
            if (f != nullptr && f->GetLevel() >= 1 && f->GetLevel() != M) allAtM = false;
        r.ulFrom = allAtM ? M + 1 : M;
        r.ulTo = std::min((r.ulFrom - 1) - ((r.ulFrom - 1) % 10) + 10, maxLevel());
        return r;
    }

    // The tutorial's gift before its first batch level-up: the gold on hand raised to the price.
    static void GiveGoldFor(QJGameData& gd, const ZBBigDouble& bdPrice);

    // One fighter to its next level (hiring it at level 0).
    static cQuery QueryNext(const QJGameData& gd, const QJGameData_Character* fighter);
    // Executes a query of QueryNext; false (and nothing changes) when it cannot be done.
    static bool ExecuteNext(QJGameData& gd, QJGameData_Character* fighter, const cQuery& q);

private:
    static bool takes(const QJGameData_Character& f, eWho who) {
        return who == eWho::All || f.GetLevel() >= 1;
    }
    template <class List>
    static uint64_t lowest(const List& fighters, eWho who) {
        uint64_t low = UINT64_MAX;
        for (const auto& f : fighters)
            if (f != nullptr && takes(*f, who) && f->GetLevel() < low) low = f->GetLevel();
        return low == UINT64_MAX ? 0 : low;
    }
    static uint64_t maxLevel();
    static const ZBBigDouble& gold(const QJGameData& gd);
    static void pay(QJGameData& gd, const ZBBigDouble& bdGold);
    static void hire(QJGameData& gd, QJGameData_Character& f);
    static void raise(QJGameData& gd, QJGameData_Character& f, uint64_t ulAddLevel);
};
