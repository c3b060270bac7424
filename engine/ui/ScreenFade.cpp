/*
 * Tags a graphic's object with a component that holds no data, then finds a tagged graphic that is
 * still visible.
 */
#include "engine/ui/ScreenFade.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ScreenFade::Mark(Graphic* graphic) {
    // The lookup keeps repeated calls from adding a second mark.
    if (graphic == nullptr || graphic->GetObject()->GetComponent<ScreenFade>() != nullptr) return;
    graphic->GetObject()->AddComponent<ScreenFade>();
}

const Graphic* ScreenFade::Showing(const World& world) {
    for (const ScreenFade* fade : world.FindComponents<ScreenFade>()) {
        const Object* o = fade->GetObject();
        if (!o->ActiveInHierarchy()) continue;
        const Graphic* g = o->GetComponent<Graphic>();
        // Any alpha above 0 still counts, even 0.01.
        if (g != nullptr && g->IsEnabled() && g->Alpha() > 0.0f) return g;
    }
    return nullptr;
}

}  // namespace engine
