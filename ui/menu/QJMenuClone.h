#pragma once
// Rows cloned from a template row: under the template's parent, at its local position and scale,
// named like it with the last two characters replaced by the number ("{0:00}").

#include <cstdint>

namespace engine {
class Object;
}

class QJMenuClone {
public:
    static engine::Object* CloneRow(engine::Object* rowTemplate, uint32_t uiNumber);
};
