#pragma once
// The travel-point screens' answers to the server-state mirror: the panel's points, nickname,
// invader level and event mark, the point window's scores and the invader tab's weekly roll-over.
// They extend the shell's answers; the composition root installs the mirror's one answer, which
// extends these with the side modes' day change.

#include "app/QJShellMirrorHooks.h"

class QJPointsMirrorHooks : public QJShellMirrorHooks {
public:
    bool HaveBattleCommonUI() override;
    void TravelPoint_SetRireruravTravelPoint() override;
    void TravelPoint_AddRireruravTravelPoint(uint64_t ulAdded) override;
    void TravelPoint_SetNinkname() override;
    void TravelPoint_SetInvaderLevel() override;
    // A gain before the panel is set up waits for the battle screen's fade-in.
    void BattleMain_KeepStartNotifyAddPoint(uint64_t ulAdded) override;
    void PointView_OnPointChanged() override;
    void Invaders_OnMyInvaderLevelChanged() override;
    void Invaders_OnServerDateChanged_Monday() override;
    void Event_CheckCurrentIsInEvent() override;
};
