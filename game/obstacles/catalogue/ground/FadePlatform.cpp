/*
 * Sizes and paints the ledge at awake, then fades its sprites whenever the bind state changes.
 * Awake, a state change and a recovery all end in FixState, which kills the running fades and
 * starts new ones from the alpha reached so far. `_state` holds the target, so a fade cut short by
 * a stop can head for it again.
 */
#include "game/obstacles/catalogue/ground/FadePlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/ComponentTweens.h"
#include "game/obstacles/ObsUtil.h"

namespace Torvane::Game {

void FadePlatform::OnObsAwake() {
    BindTarget();
    InitState();
}

void FadePlatform::BindTarget() {
    std::vector<Engine::Node*> nodes;
    for (const auto& t : bindTargets)
        if (Engine::Node* n = t.Get()) nodes.push_back(n);
    Util::ObsUtil::BindTransform(GetNode(), nodes);
}

void FadePlatform::InitState() {
    if (Engine::SpriteRenderer* sprite = _renderer.Get()) {
        const float h = sprite->size.y;
        sprite->SetSize({platformWidth, h});
        if (auto* box = GetNode()->GetComponent<Engine::BoxCollider2D>()) {
            // Without a positive sprite height the box keeps its own. The offset of half the width
            // makes the box start at the origin.
            box->SetSize({platformWidth, h > 0 ? h : box->Size().y});
            box->SetOffset({platformWidth / 2, 0});
        }
    }
    FixSprite();
    FixState(_state, false);
}

void FadePlatform::FixSprite() {
    const auto index = static_cast<size_t>(_Color);
    Engine::SpriteRenderer* sprite = _renderer.Get();
    if (sprite && index < _sprites.size()) sprite->SetSprite(_sprites[index]);
}

std::vector<Engine::SpriteRenderer*> FadePlatform::Sprites() const {
    std::vector<Engine::SpriteRenderer*> out = GetNode()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    // The main renderer may sit outside this node's children; it is added once so that it fades
    // with them.
    if (Engine::SpriteRenderer* main = _renderer.Get(); main && std::find(out.begin(), out.end(), main) == out.end())
        out.push_back(main);
    return out;
}

void FadePlatform::StopAnimation() {
    for (Engine::SpriteRenderer* s : Sprites()) Engine::Tween::Kill(s);
}

void FadePlatform::FixState(BindState state, bool anim) {
    // A closing fade left running would still switch the node off at its end, even after a
    // reopening.
    StopAnimation();
    Engine::SpriteRenderer* main = _renderer.Get();
    // The main renderer's alpha sets the duration for every sprite: at 0.5 with `time` 0.38,
    // either direction takes 0.19 s.
    const float alpha = main ? main->GetColor().a : 1;
    Engine::Node* self = GetNode();
    if (state == BindState::OPEN) {
        self->SetActive(true);
        for (Engine::SpriteRenderer* s : Sprites()) {
            if (anim)
                Engine::TweenAlpha(s, 1, time * std::fabs(alpha - 1));
            else
                s->SetColor({1, 1, 1, 1});
        }
        return;
    }
    if (!anim) {
        for (Engine::SpriteRenderer* s : Sprites()) s->SetColor({1, 1, 1, 0});
        self->SetActive(false);
        return;
    }
    Engine::Ref<Engine::Node> ref(self);
    for (Engine::SpriteRenderer* s : Sprites()) {
        Engine::Tween t = Engine::TweenAlpha(s, 0, alpha * time);
        // One sprite's fade carries the switch-off, so it runs once; the Ref is checked then
        // because the node may be gone.
        if (s == main)
            t.OnComplete([ref] {
                if (Engine::Node* n = ref.Get()) n->SetActive(false);
            });
    }
}

void FadePlatform::OnBindStateChange(BindState state) {
    // A repeated state leaves a running fade alone.
    if (state == _state) return;
    _state = state;
    FixState(state, true);
}

}  // namespace Torvane::Game
