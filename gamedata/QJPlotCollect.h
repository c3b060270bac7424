#pragma once
// A plot's collect, in one place: the cycles that ran out are paid on the tick and in a catch-up
// (QJGameData_Realty_Stage::OnTick, OnTimeSpan), and the gold they pay reaches the player here,
// at once or when the building strip's pop-up lets it go; the strip only shows it.

#include "framework/ZBBigDouble.h"

class QJGameData;
class QJGameData_Realty_Stage;

class QJPlotCollect {
public:
    enum class eWhyNot : int { None = 0, NoPlot, NotBuilt, Statue, NotDue };

    struct cQuery {
        ZBBigDouble bdGold;  // what one cycle pays now, the building skill's rise included
        eWhyNot eWhy = eWhyNot::NoPlot;
        bool CanDo() const { return eWhy == eWhyNot::None; }
    };

    // What the plot's next collect pays, and whether its cycle has run out.
    static cQuery Query(const QJGameData_Realty_Stage* plot);
    // Collects a plot whose cycle ran out: every cycle that ran out is paid, the strip's pop-up
    // shows the gold or it is credited at once. The gold, or 0 when nothing was due.
    static ZBBigDouble Execute(QJGameData_Realty_Stage* plot);
    // The collected gold reaches the player (the strip's pop-up let it go, or there is none).
    static void Credit(QJGameData& gd, const ZBBigDouble& bdGold);
};
