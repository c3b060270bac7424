/*
 * Registers each demonstration component type through RegisterComponent, so one call to
 * RegisterDemoComponents covers the whole set.
 */
#include "engine/demo/DemoComponents.h"

#include "engine/TypeInfo.h"
#include "engine/demo/DemoButton.h"
#include "engine/demo/DemoCounter.h"
#include "engine/demo/DemoSpawner.h"
#include "engine/demo/DemoSpinner.h"

namespace engine {

void RegisterDemoComponents() {
    RegisterComponent<DemoSpinner>();
    RegisterComponent<DemoSpawner>();
    RegisterComponent<DemoButton>();
    RegisterComponent<DemoCounter>();
}

}  // namespace engine
