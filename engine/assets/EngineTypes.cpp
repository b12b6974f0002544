#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Engine {

// Every component type of the engine layer, one line each.
void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace Torvane::Engine
