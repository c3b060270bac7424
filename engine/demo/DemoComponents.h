#pragma once
// The engine's demonstration components, shown by data/engine_demo until the game has its own.

namespace engine {

void RegisterDemoComponents();

}  // namespace engine
