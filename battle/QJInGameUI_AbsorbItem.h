#pragma once
// An amount flying from a strip to its counter on the top display along a curve that leans
// sideways first; it credits the amount through the top display when it arrives. Positions are
// canvas units from the lower-left corner of the top display's canvas.

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Image;
}

class QJInGameUI_AbsorbItem : public engine::Component {
public:
    enum class eAbsorbItemType : int {
        Gold = 0,
        Orb = 1,
        PigTail = 2,
        Gold_Dungeon = 3,
        PigTail_Dungeon = 4,
        Gold_Realty = 5
    };

    engine::Image* m_Image_AbsorbItem = nullptr;

    static void Bind(engine::Binder<QJInGameUI_AbsorbItem>& b);
    void Update(float dt) override;

    // Stopped and hidden (when the pool is built).
    void Initialize();
    void Initialize(eAbsorbItemType itemType, const engine::PictureAsset& sprite, const ZBBigDouble& bdAmount,
                    engine::Vec2 vStartCanvasPos, float fStartScale);
    bool IsEnabled() const { return m_bEnabled; }
    // Ends the flight and credits what it carries, so no amount is lost.
    void ClearAbsorb();
    eAbsorbItemType ItemType() const { return m_itemType; }
    const ZBBigDouble& Amount() const { return m_bdAmount; }

private:
    void findEndPos();
    void finishedAbsord();
    void stopAbsord();
    void place(engine::Vec2 p, float fScale);

    eAbsorbItemType m_itemType = eAbsorbItemType::Gold;
    ZBBigDouble m_bdAmount = ZBBigDouble::Zero;
    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    engine::Vec2 m_vStartPos{}, m_vBezierB{}, m_vEndPos{};
    float m_fStartScale = 1.0f;
};
