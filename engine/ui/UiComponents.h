#pragma once
// Makes the widget, renderer and skeleton components creatable by name from scene files. A static
// library drops registrations nothing references, so the start-up code calls this once (it may be
// called again).

namespace engine {

void RegisterUiComponents();

}  // namespace engine
