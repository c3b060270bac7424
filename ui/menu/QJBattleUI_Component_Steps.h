#pragma once
// A building's level drawn as a tier colour per hundred levels, a star per ten levels within the
// hundred and a step per level within the ten.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

class QJBattleUI_Component_Steps : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> m_Spr_Levels;
    std::vector<engine::Handle<engine::Image>> m_Spr_Steps;
    std::array<engine::Color, 5> m_cols{};

    void Awake() override;
    void SetVisibleProgress(bool visible);
    void SetStepProgress(uint32_t maxLevel, uint32_t curLevel);
    static void Bind(engine::Binder<QJBattleUI_Component_Steps>& b);
};
