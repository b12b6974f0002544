/*
 * Sizes a wall's picture and its boxes from one template value, swaps the picture for a crumbling
 * animation when the wall breaks, and switches the whole node off at the end.
 */
#include "game/obstacles/catalogue/boxes/BrickWall.h"

#include "audio/AudioManager.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/obstacles/SkeletonUtil.h"

namespace Torvane::Game {

void BrickWall::InitState() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) {
        sprite->SetSize(size);
        if (auto* bricks = sprite->GetNode()->GetComponent<Engine::BoxCollider2D>()) bricks->SetSize(size);
    }
    // Only the width grows: the default size of 1 by 2 gives an asking box of 1.3 by 2.
    if (auto* area = GetNode()->GetComponent<Engine::BoxCollider2D>()) area->SetSize({size.x + kAskMargin, size.y});
}

void BrickWall::ShowBroken() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    // Without a skeleton the bricks stay drawn and the sound is skipped as well.
    if (!skeleton) return;
    skeleton->GetNode()->SetActive(true);
    // The bricks are shown crumbling by the animation from here on.
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) sprite->SetEnabled(false);
    Util::SkeletonUtil::PlayAnimation(Util::SkeletonUtil::HashOf(this), skeleton, "posui", true);
    if (!bc_break.empty()) Manager::AudioManager::PlaySound(Manager::AudioManager::LoadClip(bc_break), false);
}

void BrickWall::OnHide() { GetNode()->SetActive(false); }

// The key is the one ShowBroken plays under.
void BrickWall::OnObsDestroy() { Util::SkeletonUtil::UnRegisterAll(Util::SkeletonUtil::HashOf(this)); }

}  // namespace Torvane::Game
