#pragma once
// Settings for the sprite-atlas authoring tool: the sprite folder and the alignment its sprites get.
// Nothing happens at run time.

#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

class ZBAtlas : public engine::Component {
public:
    // The sprite pivot presets of the authoring tool.
    enum class eSpriteAlignment {
        Center = 0,
        TopLeft = 1,
        TopCenter = 2,
        TopRight = 3,
        LeftCenter = 4,
        RightCenter = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
        Custom = 9,
    };

    std::string m_Folder;
    eSpriteAlignment m_Alignment = eSpriteAlignment::Center;

    static void Bind(engine::Binder<ZBAtlas>& b) {
        b.Field("m_Folder", &ZBAtlas::m_Folder);
        b.Field("m_Alignment", &ZBAtlas::m_Alignment);
    }
};
