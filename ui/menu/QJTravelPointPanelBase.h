#pragma once
// What the menus, the shell and the battles ask of the travel-point panel of the shared panels
// holder. The panel itself (nickname, today's points, invader level, the point, doll and pig-shop
// buttons) lives with the point screens above the menus; the holder reaches it through this base.

#include <cstdint>

#include "engine/Component.h"

class QJTravelPointPanelBase : public engine::Component {
public:
    // Once, when the holder is set up.
    virtual void Initialize() = 0;
    virtual void SetActiveGacha(bool bActive) = 0;
    virtual void SetNinkname() = 0;
    virtual void SetRireruravTravelPoint() = 0;
    virtual void CheckCurrentIsInEvent() = 0;
    virtual void SetEnable() = 0;
    virtual void SetDisable() = 0;
    virtual void AddRireruravTravelPoint(uint64_t ulPoint) = 0;
    virtual void SetInvaderLevel() = 0;
};
