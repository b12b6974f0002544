#pragma once

namespace Torvane::Manager {

// Told when the sound-effects switch changes, so objects with their own sounds can follow it.
class ISoundState {
public:
    virtual ~ISoundState() = default;
    virtual void OnSoundStateChange(bool open) = 0;
};

}  // namespace Torvane::Manager
