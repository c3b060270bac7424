/*
 * Tells whether a plot can be collected and for how much, and passes collecting on to the plot and
 * crediting on to the player data.
 */
#include "gamedata/QJPlotCollect.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Realty_Stage.h"

QJPlotCollect::cQuery QJPlotCollect::Query(const QJGameData_Realty_Stage* plot) {
    cQuery q;
    if (plot == nullptr || plot->GetDataTable() == nullptr) return q;
    if (plot->GetBuildingLevel() == 0) {
        q.eWhy = eWhyNot::NotBuilt;
        return q;
    }
    if (plot->IsStatue()) {
        q.eWhy = eWhyNot::Statue;
        return q;
    }
    // The gold is filled in before the due test, so a NotDue answer still carries the amount of
    // the coming cycle.
    q.bdGold = plot->GetCycleGold(true);
    q.eWhy = plot->GetNeedCollect() ? eWhyNot::None : eWhyNot::NotDue;
    return q;
}

ZBBigDouble QJPlotCollect::Execute(QJGameData_Realty_Stage* plot) {
    return plot != nullptr ? plot->CollectGold(true) : ZBBigDouble::Zero;
}

void QJPlotCollect::Credit(QJGameData& gd, const ZBBigDouble& bdGold) { gd.AddGold(bdGold); }
