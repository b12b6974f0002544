/*
 * Swaps the music clip and starts it; giving the same clip again restarts it from zero.
 */
#include "engine/audio/MusicPlayer.h"

namespace Torvane::Engine {

void MusicPlayer::Play(AudioClipPtr clip, bool loop) {
    playback_.SetClip(std::move(clip));
    playback_.SetLoop(loop);
    if (playback_.Clip())
        playback_.Play();
    else
        playback_.Stop();
}

}  // namespace Torvane::Engine
