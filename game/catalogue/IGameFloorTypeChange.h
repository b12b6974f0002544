#pragma once
// Listener of the play-field floor style: told after the saved style changed.

namespace Torvane::Config {

class IGameFloorTypeChange {
public:
    virtual ~IGameFloorTypeChange() = default;
    virtual void OnGameFloorTypeChange() = 0;
};

}  // namespace Torvane::Config
