#pragma once
// The shell of the bottom strip, where the buildings earn gold on their timers (the player state
// runs the timers; the menus' overlay draws the plots). It starts, ends and reveals that overlay
// and hands the gold a plot collects to the top display as a fly-in.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Image;
}

class QJRealty : public engine::Component {
public:
    // Where a plot's gold starts its flight (the strip's coin marker).
    engine::Image* m_Image_Coin = nullptr;

    static QJRealty* Instance;

    static void Bind(engine::Binder<QJRealty>& b);
    void Awake() override;
    void OnDestroy() override;

    void StartRealty();
    void EndRealty();
    void TutorialShowRealty();
    // A plot's collected gold: flies from the strip to the gold counter, credited on arrival.
    bool ShowGetGold(uint32_t uiSeason, uint32_t uiStage, const ZBBigDouble& bdGold);
    bool IsInitialized() const { return m_bInitialized; }
    bool IsCovered() const { return m_bCovered; }

private:
    bool m_bInitialized = false;
    bool m_bCovered = false;
};
