#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

// Every component type of the engine layer, one line each.
void RegisterEngineTypes(TypeRegistry& registry) {
    (void)registry;
}

}  // namespace Torvane::Engine
