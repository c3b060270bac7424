#pragma once
// Building a plot and levelling its building with monster orbs, in one place: the buildings tab's
// rows (build new, level up) and automatic level-up price a plot here and change it here; the
// menus only show the result.

#include <cstdint>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Realty_Stage.h"

class QJGameData;

class QJBuildingLevelUp {
public:
    enum class eWhyNot : int32_t { None = 0, NoPlot, NoBuilding, MaxLevel, ParentNotBuilt, NotEnoughOrbs };

    struct cQuery {
        QJGameData_Realty_Stage::cLevelAndNeedOrb price;  // the level reached and its orbs
        eWhyNot eWhy = eWhyNot::NoPlot;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // The price of the plot's next level (its first: building it).
    static QJGameData_Realty_Stage::cLevelAndNeedOrb Price(const QJGameData_Realty_Stage& plot);
    // Whether the plot can rise a level with the orbs on hand, for how much, or why not. A plot whose
    // building moves up from a parent plot is built only once the parent stands.
    static cQuery Query(const QJGameData& gd, const QJGameData_Realty_Stage* plot);
    // Executes a query of Query: false (and nothing changes) when it cannot be done.
    static bool Execute(QJGameData& gd, QJGameData_Realty_Stage* plot, const cQuery& q);
    // Sets the plot's level, takes bdOrb and shows it on the building strip when it is up (the new
    // picture, the building or level-up animation, smoke when the building's band changes).
    static void Apply(QJGameData& gd, QJGameData_Realty_Stage& plot, uint32_t uiLevel,
                      const ZBBigDouble& bdOrb);
};
