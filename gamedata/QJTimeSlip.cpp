/*
 * Prices the time slip and carries out its steps on the player state. Query is free of side
 * effects; after it the order is OnRequest, OnConfirmed, Apply. Progress and play time must be
 * added before the request goes up, because that request carries the save.
 */
#include "gamedata/QJTimeSlip.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_GameData.h"

ZBBigDouble QJTimeSlip::PigTails(uint32_t uiType) {
    const QJGameData_Calc* calc = QJGameData_Calc::Instance;
    // Without the calculator the base is zero, so every kind gives zero pig tails.
    const ZBBigDouble a = calc ? calc->GetCurrentPigTailCount() : ZBBigDouble::Zero;
    switch (uiType) {
        case Super:
        case SuperTicket:
            return a * ZBBigDouble(2.0);
        case Ultra:
        case UltraTicket:
            return a * ZBBigDouble(3.0);
        default:
            return a;
    }
}

QJTimeSlip::cQuery QJTimeSlip::Query(uint32_t uiType, const cHeld& held) {
    cQuery q;
    q.bdPigTails = PigTails(uiType);
    switch (uiType) {
        case Super:
            q.ulGems = 500;
            break;
        case Ultra:
            q.ulGems = 1000;
            break;
        case SuperTicket:
            if (held.ulSuperTickets < 1) q.eWhy = eWhyNot::NoTicket;
            break;
        case UltraTicket:
            if (held.ulUltraTickets < 1) q.eWhy = eWhyNot::NoTicket;
            break;
        default:
            break;
    }
    // Runs for tickets too, but their gem price is 0, so this can't overwrite NoTicket. A Super
    // slip with 499 gems ends here.
    if (held.ulGems < q.ulGems) q.eWhy = eWhyNot::NotEnoughGems;
    return q;
}

void QJTimeSlip::OnRequest(QJGameData& gd) {
    gd.AddAchievementDailyProgress(QJDataTable_Achievement_daily::eAchievementDailyType::do_timeslip);
    gd.Statistics().AddPlayTime();
}

void QJTimeSlip::OnConfirmed(QJGameData& gd) {
    QJNetwork_GameData* net = QJNetwork_GameData::Instance;
    // Without the network data neither the count nor the save flags change.
    if (net == nullptr) return;
    net->IncServerSaveCount(gd.Statistics().TotalPlaytime());
    gd.ResetSaveGameFlags(false);
}

void QJTimeSlip::Apply(QJGameData& gd, uint32_t uiType) { gd.DoTimeSlip(uiType); }
