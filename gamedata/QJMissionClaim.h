#pragma once
// The claim of an achievement's or a daily mission's gems, in one place: the server pays the gems
// and keeps them; whether a record can be claimed is asked here, and the confirmed claim is applied
// to the player's records here (the trophy window sends the request and redraws).

class QJGameData;
class QJGameData_Achievement;
class QJGameData_Achievement_daily;

class QJMissionClaim {
public:
    // Only a completed record is claimed.
    static bool CanClaim(const QJGameData_Achievement& achievement);
    static bool CanClaim(const QJGameData_Achievement_daily& mission);
    // The server paid the achievement: it is rewarded, which advances its chain to the next step
    // (tested at once).
    static void Execute(QJGameData_Achievement& achievement);
    // The server paid the daily mission (or had paid it before): it is rewarded, and the
    // finish-daily mission recounts the rewarded ones, except when it is the one claimed, which is
    // recounted only when it had been paid before.
    static void Execute(QJGameData& gd, QJGameData_Achievement_daily& mission, bool bPaidBefore);
};
