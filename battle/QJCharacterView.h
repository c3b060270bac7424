#pragma once
// Shows a fighter's figure inside a menu panel: a copy of the skeleton figure of the same model
// template the battles use (no shadow, no unit logic, no pig click area), optionally dressed in a
// costume skin. The figure is the view's only child.

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {
class Object;
}

class QJCharacterView : public engine::Component {
public:
    int m_SortingOrder = 0;

    static void Bind(engine::Binder<QJCharacterView>& b);

    void SetCharacterImage(std::string_view strPrefab);
    void SetCharacterImage(std::string_view strPrefab, uint32_t skinId);
    void ClearCharacterImage() { clearImage(); }

private:
    void clearImage();
    engine::Object* getCharacterFromPrefab(std::string_view strPrefab);
};
