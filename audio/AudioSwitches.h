#pragma once
// The two saved audio switches as the settings page stores them: sound effects (on for a new
// installation) and background music (off for a new installation). The audio manager reads them
// once, at creation. Tests and tools may point the readers elsewhere.
#include <functional>

namespace Torvane::Manager {

class AudioSwitches {
public:
    using Reader = std::function<bool()>;

    static bool SoundEffectsOn();
    static bool MusicOn();

    // Replaces the readers; an empty reader restores the saved setting.
    static void SetReaders(Reader soundEffects, Reader music);

private:
    static inline Reader soundEffects_;
    static inline Reader music_;
};

}  // namespace Torvane::Manager
