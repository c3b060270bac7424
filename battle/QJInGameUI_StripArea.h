#pragma once
// A canvas rectangle that covers one strip's camera rectangle, so what is placed inside it (the
// speech balloons, the pig-show timer, the story piece) stays within that strip whatever the
// window's shape and during a layout change.

#include "engine/Component.h"
#include "engine/Fields.h"

class QJInGameUI_StripArea : public engine::Component {
public:
    int m_nStrip = 0;  // 0 castle, 1 dungeon, 2 building strip

    static void Bind(engine::Binder<QJInGameUI_StripArea>& b);
    void Start() override;
    void Update(float dt) override;

    // Covers the strip's camera rectangle, at the strip's UI size; nothing without a battle driver.
    void FollowStrip();
};
