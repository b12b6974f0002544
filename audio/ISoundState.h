#pragma once

namespace Torvane::Manager {

// Told when the sound-effects switch changes, so objects with their own sounds can follow it.
class ISoundState {
public:
    // A listener that goes away leaves the audio manager's list by itself, also when its scene
    // is freed without running hooks.
    virtual ~ISoundState();
    virtual void OnSoundStateChange(bool open) = 0;
};

}  // namespace Torvane::Manager
