/*
 * Starts the firing animation and, when a clip is named, the shot's sound; a missing skeleton does
 * not hold back the sound.
 */
#include "game/obstacles/catalogue/boxes/CannonObs.h"

#include "audio/AudioManager.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Torvane::Game {

void CannonObs::ShowFireworks() {
    if (Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) skeleton->SetAnimation("pen", false);
    if (!bc_fire.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_fire), false);
}

}  // namespace Torvane::Game
