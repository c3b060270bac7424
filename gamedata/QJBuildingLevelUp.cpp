/*
 * Prices and performs building level-ups along two parallel paths. For one plot, Query takes the
 * next level from Price, and Execute hands an allowed query to Apply, which changes the level, the
 * orbs and the strip. For a season, SeasonOffer lists targets, QuerySeason judges one, and the
 * header's ExecuteSeason raises the plots, calling showSeasonLevelUp for each and paySeason once.
 * Both paths set levels before taking orbs and recalculate damage last.
 */
#include "gamedata/QJBuildingLevelUp.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"

QJGameData_Realty_Stage::cLevelAndNeedOrb QJBuildingLevelUp::Price(const QJGameData_Realty_Stage& plot) {
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;
    if (calc == nullptr) return {};
    return calc->GetBuildingPrice(plot.GetBuildingID(), plot.GetBuildingLevel() + 1, plot.GetSeasonID(),
                                  plot.GetStageID());
}

QJBuildingLevelUp::cQuery QJBuildingLevelUp::Query(const QJGameData& gd,
                                                   const QJGameData_Realty_Stage* plot) {
    cQuery q;
    // The query starts as NoPlot, so this return refuses without setting a reason.
    if (plot == nullptr || QJGameData_Calc::Instance == nullptr) return q;
    if (plot->GetBuildingMaxLevel() == 0) {
        q.eWhy = eWhyNot::NoBuilding;
        return q;
    }
    if (plot->IsMaxLevel()) {
        q.eWhy = eWhyNot::MaxLevel;
        return q;
    }
    q.price = Price(*plot);
    const QJGameData_Realty_Stage* parent = plot->GetParentStage();
    // Only a first build looks at the parent; a plot already standing rises whatever the parent's
    // level. A missing parent building is reported ahead of an orb shortage, and having exactly
    // the price is enough.
    if (plot->GetBuildingLevel() == 0 && parent != nullptr && parent->GetBuildingLevel() == 0)
        q.eWhy = eWhyNot::ParentNotBuilt;
    else
        q.eWhy = q.price.m_bdNeedOrb() > gd.ZBNMonsterOrb() ? eWhyNot::NotEnoughOrbs : eWhyNot::None;
    return q;
}

bool QJBuildingLevelUp::Execute(QJGameData& gd, QJGameData_Realty_Stage* plot, const cQuery& q) {
    // The level test stops a query from being paid twice: after a rise to 5, running the same
    // query again compares 5 with 5 and returns false before any orbs go.
    if (plot == nullptr || !q.CanDo() || q.price.m_uiLevel() <= plot->GetBuildingLevel()) return false;
    Apply(gd, *plot, q.price.m_uiLevel(), q.price.m_bdNeedOrb());
    gd.CalcAllCharactersAttackDamages();
    return true;
}

// Level 0 fails here, so the season path never constructs a building; null is accepted and gives
// false, which lets the loops pass seasonPlot's result straight in.
bool QJBuildingLevelUp::Levelable(const QJGameData_Realty_Stage* plot) {
    return plot != nullptr && !plot->IsStatue() && plot->GetBuildingLevel() >= 1 && !plot->IsMaxLevel();
}

QJGameData_Realty_Stage* QJBuildingLevelUp::seasonPlot(const QJGameData& gd, uint32_t uiSeason,
                                                       uint32_t uiStage) {
    return gd.GetGameData_RealtyStage(uiSeason, uiStage);
}

QJBuildingLevelUp::cSeasonOffer QJBuildingLevelUp::SeasonOffer(QJGameData& gd, uint32_t uiSeason) {
    cSeasonOffer offer;
    // The start level and the upper bound come from the plots that can still rise: a finished
    // plot neither lifts the first target nor stretches the range.
    uint32_t a = 0, m = 0;
    bool anyLevelable = false, allAtA = true;
    for (uint32_t stage = 1; stage <= kSeasonPlots; ++stage) {
        const QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
        if (plot == nullptr) continue;
        if (plot->GetBuildingLevel() >= 1) offer.bAnyBuilt = true;
        if (!Levelable(plot)) continue;
        // This compares with the highest level so far, so the second loop compares again with the
        // final one.
        if (anyLevelable && plot->GetBuildingLevel() != a) allAtA = false;
        a = std::max(a, plot->GetBuildingLevel());
        m = std::max(m, plot->GetBuildingMaxLevel());
        anyLevelable = true;
    }
    for (uint32_t stage = 1; stage <= kSeasonPlots && anyLevelable; ++stage) {
        const QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
        if (Levelable(plot) && plot->GetBuildingLevel() != a) allAtA = false;
    }
    // bAnyBuilt may already be set here, which tells a finished season from an unbuilt one
    // although neither has targets.
    if (!anyLevelable) return offer;
    if (allAtA) ++a;
    // The range ends at the multiple of ten closing a's block, or at m if lower. Levels 3 and 7
    // with maximum 20 give targets 7 to 10; two plots at 10 move a to 11 and the end to 20.
    // Levelable plots have level 1 or more, so a - 1 cannot wrap, and at most ten targets result.
    const uint32_t u = std::min((a - 1) / 10 * 10 + 10, m);

    for (uint32_t stage = 1; stage <= kSeasonPlots; ++stage) {
        QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
        if (!Levelable(plot)) continue;
        const uint32_t cap = plot->GetBuildingMaxLevel();
        // Both ends are capped per plot, matching the cap in the sum below: with targets 7 to 10,
        // a plot whose maximum is 5 gets the range 5 to 5.
        plot->CalcArrayLevelAndNeedOrb(std::min(a, cap), std::min(u, cap));
    }
    for (uint32_t L = a; L <= u && L - a < offer.aTargets.size(); ++L) {
        auto& e = offer.aTargets[L - a];
        e.Set_uiLevel(L);
        ZBBigDouble sum = ZBBigDouble::Zero;
        for (uint32_t stage = 1; stage <= kSeasonPlots; ++stage) {
            const QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
            // A plot already at the target adds nothing. With one plot at 3 (maximum 5) and one at
            // 7 (maximum 20), target 7 sums only the first plot's price to 5, while target 8 adds
            // the second's to 8.
            if (!Levelable(plot) || plot->GetBuildingLevel() >= L) continue;
            sum += plot->GetNeedOrb_To(std::min(L, plot->GetBuildingMaxLevel()));
        }
        e.Set_bdNeedOrb(sum);
    }
    return offer;
}

QJBuildingLevelUp::cQuery QJBuildingLevelUp::QuerySeason(
    const QJGameData& gd, uint32_t uiSeason, const QJGameData_Realty_Stage::cLevelAndNeedOrb& target) {
    cQuery q;
    // The orbs come from the target and are not summed again, so the offer must be remade once a
    // plot of the season has changed level.
    q.price = target;
    if (uiSeason == 0 || target.m_uiLevel() == 0) return q;
    bool built = false, levelable = false, below = false;
    for (uint32_t stage = 1; stage <= kSeasonPlots; ++stage) {
        const QJGameData_Realty_Stage* plot = seasonPlot(gd, uiSeason, stage);
        if (plot != nullptr && plot->GetBuildingLevel() >= 1) built = true;
        if (!Levelable(plot)) continue;
        levelable = true;
        if (plot->GetBuildingLevel() < target.m_uiLevel()) below = true;
    }
    if (!below) {
        // With nothing to raise, the reason goes from the nearest to the farthest: levelable plots
        // at the target, then standing ones that cannot rise, then none standing.
        q.eWhy = levelable ? eWhyNot::AlreadyThere : built ? eWhyNot::MaxLevel : eWhyNot::NoBuilding;
        return q;
    }
    q.eWhy = target.m_bdNeedOrb() > gd.ZBNMonsterOrb() ? eWhyNot::NotEnoughOrbs : eWhyNot::None;
    return q;
}

// The caller must read uiBandBefore before setting the level, or the comparison would find no
// change and the smoke would not appear.
void QJBuildingLevelUp::showSeasonLevelUp(const QJGameData_Realty_Stage& plot, uint32_t uiBandBefore) {
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    const uint32_t s = plot.GetSeasonID();
    const uint32_t k = plot.GetStageID();
    hooks.Realty_SetRealtyImage(s, k);
    hooks.Realty_PlayAnimation_LevelUp(s, k);
    if (uiBandBefore != plot.GetBuildingSubID()) hooks.Realty_MakeSmoke(s, k);
}

// Runs after the whole loop, so one payment and one damage calculation cover all the raised plots.
void QJBuildingLevelUp::paySeason(QJGameData& gd, const ZBBigDouble& bdOrb) {
    gd.SubtractMonsterOrb(bdOrb);
    gd.CalcAllCharactersAttackDamages();
}

// Checks neither the price nor the level and leaves the fighters' damage alone; Execute does both
// around it, and any other caller has to.
void QJBuildingLevelUp::Apply(QJGameData& gd, QJGameData_Realty_Stage& plot, uint32_t uiLevel,
                              const ZBBigDouble& bdOrb) {
    const uint32_t uiSubBefore = plot.GetBuildingSubID();
    plot.BuildingSetLevel(uiLevel);
    gd.SubtractMonsterOrb(bdOrb);
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    // The data has already changed by now; outside battle mode or without the strip only the
    // display is skipped.
    if (hooks.GameMode() != eGameMode::Battle || !hooks.HaveRealty()) return;
    const uint32_t s = plot.GetSeasonID();
    const uint32_t k = plot.GetStageID();
    hooks.Realty_SetRealtyImage(s, k);
    // Level 1 means newly built: the parent's picture is refreshed too, and no smoke is made.
    if (plot.GetBuildingLevel() == 1) {
        hooks.Realty_PlayAnimation_BuildNew(s, k);
        if (const QJGameData_Realty_Stage* parent = plot.GetParentStage())
            hooks.Realty_SetRealtyImage(parent->GetSeasonID(), parent->GetStageID());
    } else {
        hooks.Realty_PlayAnimation_LevelUp(s, k);
        if (plot.GetBuildingSubID() != uiSubBefore) hooks.Realty_MakeSmoke(s, k);
    }
}
