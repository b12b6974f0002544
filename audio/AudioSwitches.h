#pragma once
// The two saved audio switches as the settings page stores them: sound effects (on for a new
// installation) and background music (off for a new installation). The audio manager reads
// them once, at creation; saving them is the settings page's task.
namespace Torvane::Manager {

class AudioSwitches {
public:
    static bool SoundEffectsOn();
    static bool MusicOn();
};

}  // namespace Torvane::Manager
