#pragma once
// Building a plot and levelling its building with monster orbs, in one place: the buildings tab's
// rows (build new, level up), its level-all row and automatic level-up price plots here and change
// them here; the menus only show the result.

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/ZBBigDouble.h"
#include "gamedata/QJGameData_Realty_Stage.h"

class QJGameData;

class QJBuildingLevelUp {
public:
    enum class eWhyNot : int32_t {
        None = 0,
        NoPlot,
        NoBuilding,
        MaxLevel,
        ParentNotBuilt,
        NotEnoughOrbs,
        AlreadyThere
    };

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
    // Executes a query of Query: false (and nothing changes) when it cannot be done. The plot rises
    // (Apply), then the fighters' damage is recalculated (a building lifts it).
    static bool Execute(QJGameData& gd, QJGameData_Realty_Stage* plot, const cQuery& q);

    // The level-all row: every plot of a season that stands, is no statue and is below its maximum
    // rises to one target, each no further than its own maximum.
    static constexpr uint32_t kSeasonPlots = 10;
    static bool Levelable(const QJGameData_Realty_Stage* plot);
    struct cSeasonOffer {
        // Up to ten targets, from the highest levelable plot's level (one above when they all stand
        // there) to the next multiple of ten and the highest maximum, each with the orbs it takes; a
        // target of level 0 is none.
        std::array<QJGameData_Realty_Stage::cLevelAndNeedOrb, 10> aTargets{};
        bool bAnyBuilt = false;  // a plot of the season stands (a finished season shows "MAX")
        bool Any() const { return aTargets[0].m_uiLevel() != 0; }
    };
    // Fills the plots' own price previews on the way.
    static cSeasonOffer SeasonOffer(QJGameData& gd, uint32_t uiSeason);
    // Whether the season's plots can rise to a target of its offer with the orbs on hand.
    static cQuery QuerySeason(const QJGameData& gd, uint32_t uiSeason,
                              const QJGameData_Realty_Stage::cLevelAndNeedOrb& target);
    // Executes a query of QuerySeason: each levelable plot below the target rises to it (onRaised
    // for each, then the strip shows it), then the orbs are paid and the fighters' damage is
    // recalculated. The number of plots raised; 0 (and nothing changes) when it cannot be done.
    template <class OnRaised>
    static int ExecuteSeason(QJGameData& gd, uint32_t uiSeason, const cQuery& q, OnRaised&& onRaised) {
        if (!q.CanDo() || uiSeason == 0) return 0;
        const uint32_t uiTo = q.price.m_uiLevel();
        int n = 0;
        for (uint32_t stage = 1; stage <= kSeasonPlots; ++stage) {
            QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
            if (!Levelable(plot) || plot->GetBuildingLevel() >= uiTo) continue;
            const uint32_t uiBandBefore = plot->GetBuildingSubID();
            plot->BuildingSetLevel(std::min(uiTo, plot->GetBuildingMaxLevel()));
            onRaised(plot);
            showSeasonLevelUp(*plot, uiBandBefore);
            ++n;
        }
        paySeason(gd, q.price.m_bdNeedOrb());
        return n;
    }
    // Sets the plot's level, takes bdOrb and shows it on the building strip when it is up (the new
    // picture, the building or level-up animation, smoke when the building's band changes).
    static void Apply(QJGameData& gd, QJGameData_Realty_Stage& plot, uint32_t uiLevel,
                      const ZBBigDouble& bdOrb);

private:
    static QJGameData_Realty_Stage* seasonPlot(const QJGameData& gd, uint32_t uiSeason, uint32_t uiStage);
    static void showSeasonLevelUp(const QJGameData_Realty_Stage& plot, uint32_t uiBandBefore);
    static void paySeason(QJGameData& gd, const ZBBigDouble& bdOrb);
};
