#pragma once
// What a level object may ask of a light beam it holds or is lit by. The beam itself (casting,
// lighting the first obstacle in its way) is its own level object; objects such as the portals
// only switch it and pass its kind and length on.
#include <cstdint>

namespace Torvane::Engine {
class Node;
}

namespace Torvane::Game {

// Default: ordinary light; Static: stuns guard dogs; Kill: kills cats and guard dogs.
enum class ShineType : int32_t { Default = 0, Static = 1, Kill = 2 };

class IShine {
public:
    virtual ~IShine() = default;
    virtual ShineType GetShineType() const = 0;
    virtual void SetShineType(ShineType type) = 0;
    // The beam's length, world units.
    virtual float GetLightSize() const = 0;
    virtual void SetLightSize(float sizeY) = 0;
    virtual void SetConductivity(bool conductivity) = 0;
    virtual bool HasConductivity() const = 0;
    virtual void SetLightState(bool showLight) = 0;
    // The beam's node, turned to aim it.
    virtual Engine::Node* GetShineNode() const = 0;
};

}  // namespace Torvane::Game
