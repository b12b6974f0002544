/*
 * Destroying a listener removes its pointer from the audio manager's list.
 */
#include "audio/ISoundState.h"

#include "audio/AudioManager.h"

namespace Torvane::Manager {

ISoundState::~ISoundState() { AudioManager::RemoveVideoRewardedCallback(this); }

}  // namespace Torvane::Manager
