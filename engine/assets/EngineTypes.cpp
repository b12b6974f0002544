#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

// Every component type of the engine layer, one line each.
void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace Torvane::Engine
