/*
 * Draws a level by colouring two rows of images and switching them on or off. Awake collects the
 * tier colours from the scene, and SetStepProgress then repaints both rows from them.
 */
#include "ui/menu/QJBattleUI_Component_Steps.h"

#include "engine/Object.h"
#include "engine/TypeInfo.h"

ENGINE_REGISTER_COMPONENT(QJBattleUI_Component_Steps);

void QJBattleUI_Component_Steps::Bind(engine::Binder<QJBattleUI_Component_Steps>& b) {
    b.Field("m_Spr_Levels", &QJBattleUI_Component_Steps::m_Spr_Levels);
    b.Field("m_Spr_Steps", &QJBattleUI_Component_Steps::m_Spr_Steps);
}

// SetStepProgress paints over these images, so their scene colours must be saved before its first
// call. A missing image leaves white for its tier.
void QJBattleUI_Component_Steps::Awake() {
    // The scene colours the first five steps with the five tier colours.
    for (size_t k = 0; k < m_cols.size(); ++k) {
        engine::Image* img = k < m_Spr_Steps.size() ? m_Spr_Steps[k].Get() : nullptr;
        m_cols[k] = img ? img->GetColor() : engine::Color::White();
    }
}

void QJBattleUI_Component_Steps::SetVisibleProgress(bool visible) { GetObject()->SetActive(visible); }

void QJBattleUI_Component_Steps::SetStepProgress(uint32_t maxLevel, uint32_t curLevel) {
    (void)maxLevel;
    // A full hundred still belongs to the lower tier: level 100 uses colour 0 and level 101 colour
    // 1.
    const uint32_t tier = curLevel <= 100   ? 0
                          : curLevel <= 200 ? 1
                          : curLevel <= 300 ? 2
                          : curLevel <= 400 ? 3
                                            : 4;
    const engine::Color col = m_cols[tier];
    // Level 237 gives r = 37: three stars and seven steps in colour 2. Level 200 gives r = 0: all
    // stars, no steps, colour 1.
    const uint32_t r = curLevel % 100;
    for (size_t i = 0; i < m_Spr_Levels.size(); ++i) {
        engine::Image* img = m_Spr_Levels[i].Get();
        if (!img) continue;
        img->SetColor(col);
        img->GetObject()->SetActive(r == 0 || i < r / 10);
    }
    for (size_t i = 0; i < m_Spr_Steps.size(); ++i) {
        engine::Image* img = m_Spr_Steps[i].Get();
        if (!img) continue;
        img->SetColor(col);
        img->GetObject()->SetActive(r != 0 && i < curLevel % 10);
    }
}
