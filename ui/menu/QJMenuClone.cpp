/*
 * Builds a numbered list row by instantiating a template beside itself; the copy is returned, or
 * null when there is no template.
 */
#include "ui/menu/QJMenuClone.h"

#include <cstdio>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"

engine::Object* QJMenuClone::CloneRow(engine::Object* rowTemplate, uint32_t uiNumber) {
    if (rowTemplate == nullptr) return nullptr;
    engine::World* world = rowTemplate->GetWorld();
    engine::Object* copy = world->Instantiate(*rowTemplate, rowTemplate->Parent());
    copy->GetTransform().localPosition = rowTemplate->GetTransform().localPosition;
    copy->GetTransform().localScale = rowTemplate->GetTransform().localScale;
    std::string name = rowTemplate->Name();
    // The template's name must end in a two-character number: "Row01" with 7 gives "Row07", and
    // with 100 "Row100".
    name.resize(name.size() >= 2 ? name.size() - 2 : 0);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02u", uiNumber);
    copy->SetName(name + digits);
    return copy;
}
