#include "audio/AudioSwitches.h"

#include "engine/storage/Preferences.h"

namespace Torvane::Manager {

namespace {
// The saved keys and their values on a fresh installation. A stored switch is on only when it
// is exactly 1.
constexpr const char* kSoundEffectsKey = "bk_tq_ui_key_music_state";
constexpr int kSoundEffectsDefault = 1;
constexpr const char* kMusicKey = "bk_tq_ui_key_bgm_state";
constexpr int kMusicDefault = 0;

bool Read(const char* key, int fallback) {
    Engine::Preferences* prefs = Engine::Preferences::Current();
    return (prefs ? prefs->GetInt(key, fallback) : fallback) == 1;
}
}  // namespace

bool AudioSwitches::SoundEffectsOn() { return Read(kSoundEffectsKey, kSoundEffectsDefault); }

bool AudioSwitches::MusicOn() { return Read(kMusicKey, kMusicDefault); }

}  // namespace Torvane::Manager
