#pragma once
// One page of the building strip: the ten plots of a season laid along its map, and the cursor that
// walks the current map's path as the raiders walk the floor.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class BezierPath;
class Image;
class Object;
}  // namespace engine
class QJBattleUI_Battle_Realty_Stage;

class QJBattleUI_Battle_Realty_Season : public engine::Component {
public:
    static constexpr uint32_t kStageCount = 10;

    std::vector<engine::Handle<engine::Image>> m_aImageStages;
    std::vector<engine::Handle<QJBattleUI_Battle_Realty_Stage>> m_aRealtyStages;
    std::vector<engine::Handle<engine::BezierPath>> m_aStageCurves;
    engine::Handle<engine::Image> m_Image_CursorPos;
    engine::Handle<engine::Object> m_GO_Info;
    engine::Handle<engine::Object> m_GO_Curves;

    static void Bind(engine::Binder<QJBattleUI_Battle_Realty_Season>& b);

    void InitializeSeason(uint32_t uiSeason);
    void SetMapPos(float fPos);
    void OnCurrentStageChanged();
    QJBattleUI_Battle_Realty_Stage* GetUiBattleRealtyStage(uint32_t uiStage) const;
    void SetVisibleOn();
    void SetVisibleOff();
    void EndUI();
    void ReturnSmokeEffects();
    uint32_t Season() const { return m_uiSeason; }
    bool IsVisible() const { return m_bVisible; }

private:
    bool isCurrentSeason() const;
    uint32_t m_uiSeason = 0;
    bool m_bVisible = true;
};
