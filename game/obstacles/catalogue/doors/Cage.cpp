/*
 * Shows or hides a cage and takes or returns control of its players to match. OPEN is the state in
 * which the cage is visible and the players are held; CLOSE fades it away and frees them. Control
 * changes as soon as the state does, without waiting for the fade.
 */
#include "game/obstacles/catalogue/doors/Cage.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/play/BaseRescue.h"

namespace Torvane::Game {

void Cage::OnBindStateChange(BindState state) {
    // A repeated state must not restart the fade, replay the sound or add the players again.
    if (state == _state) return;
    _state = state;
    FixState(state, true);
}

void Cage::StopAnimation() {
    if (Engine::SpriteRenderer* r = _renderer.Get()) Engine::Tween::Kill(r);
}

void Cage::Fade(float alpha, float seconds, bool deactivate) {
    Engine::SpriteRenderer* r = _renderer.Get();
    if (!r) return;
    Engine::Ref<Engine::SpriteRenderer> rr(r);
    Engine::Ref<Cage> self(this);
    Engine::TweenAlpha(
        r, [rr] { return rr ? rr->GetColor() : Engine::Color{}; },
        [rr](const Engine::Color& c) {
            if (rr) rr->SetColor(c);
        },
        alpha, seconds)
        .OnComplete([self, deactivate] {
            if (Cage* c = self.Get(); c && deactivate) c->GetNode()->SetActive(false);
        });
}

void Cage::FixState(BindState state, bool anim) {
    StopAnimation();
    Engine::SpriteRenderer* r = _renderer.Get();
    const float alpha = r ? r->Alpha() : 1;
    if (state == BindState::OPEN) {
        GetNode()->SetActive(true);
        if (anim) {
            // The time shrinks with the distance left: at alpha 0.25 and `time` 2 the fade in
            // takes 1.5 s, and a fade out from there 0.5 s.
            Fade(1, time * std::fabs(alpha - 1), false);
            PlayClip(_audioSource.Get(), bc_cage);
        } else if (r) {
            r->SetColor({1, 1, 1, 1});
        }
        FixPlayerState(false);
    } else if (state == BindState::CLOSE) {
        if (anim && r) {
            Fade(0, alpha * time, true);
        } else {
            if (r) r->SetColor({1, 1, 1, 0});
            GetNode()->SetActive(false);
        }
        FixPlayerState(true);
    }
}

void Cage::FixPlayerState(bool canControl) {
    BaseRescue* root = GetRescueGame();
    for (auto& p : _players) {
        BasePlayer* player = p.Get();
        if (!player) continue;
        player->SetCanControl(canControl);
        // Players join the rescue game only when freed; being caged does not remove them.
        if (canControl && root) root->AddPlayer(player);
    }
}

}  // namespace Torvane::Game
