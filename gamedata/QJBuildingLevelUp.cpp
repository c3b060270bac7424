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
    if (plot->GetBuildingLevel() == 0 && parent != nullptr && parent->GetBuildingLevel() == 0)
        q.eWhy = eWhyNot::ParentNotBuilt;
    else
        q.eWhy = q.price.m_bdNeedOrb() > gd.ZBNMonsterOrb() ? eWhyNot::NotEnoughOrbs : eWhyNot::None;
    return q;
}

bool QJBuildingLevelUp::Execute(QJGameData& gd, QJGameData_Realty_Stage* plot, const cQuery& q) {
    if (plot == nullptr || !q.CanDo() || q.price.m_uiLevel() <= plot->GetBuildingLevel()) return false;
    Apply(gd, *plot, q.price.m_uiLevel(), q.price.m_bdNeedOrb());
    return true;
}

void QJBuildingLevelUp::Apply(QJGameData& gd, QJGameData_Realty_Stage& plot, uint32_t uiLevel,
                              const ZBBigDouble& bdOrb) {
    const uint32_t uiSubBefore = plot.GetBuildingSubID();
    plot.BuildingSetLevel(uiLevel);
    gd.SubtractMonsterOrb(bdOrb);
    QJGameDataHooks& hooks = QJGameDataHooks::Get();
    if (hooks.GameMode() != eGameMode::Battle || !hooks.HaveRealty()) return;
    const uint32_t s = plot.GetSeasonID();
    const uint32_t k = plot.GetStageID();
    hooks.Realty_SetRealtyImage(s, k);
    if (plot.GetBuildingLevel() == 1) {
        hooks.Realty_PlayAnimation_BuildNew(s, k);
        if (const QJGameData_Realty_Stage* parent = plot.GetParentStage())
            hooks.Realty_SetRealtyImage(parent->GetSeasonID(), parent->GetStageID());
    } else {
        hooks.Realty_PlayAnimation_LevelUp(s, k);
        if (plot.GetBuildingSubID() != uiSubBefore) hooks.Realty_MakeSmoke(s, k);
    }
}
