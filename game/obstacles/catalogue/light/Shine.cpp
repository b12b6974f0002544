#include "game/obstacles/catalogue/light/Shine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"

namespace Torvane::Game {

namespace {
// Every layer but the ignore-raycast one, trigger colliders included: a beam lights a cat
// through its touch box as well as its body.
Engine::ContactFilter2D BeamFilter() {
    Engine::ContactFilter2D f;
    f.useTriggers = true;
    f.SetLayerMask(Engine::Physics2D::kDefaultRaycastLayers);
    return f;
}

// Far enough to leave any level: the physics engine clips longer rays anyway.
constexpr float kRayDistance = 1000.0f;
}  // namespace

void Shine::InitState() {
    const float w = static_cast<float>(Engine::Screen::Width()) / 100.0f;
    const float h = static_cast<float>(Engine::Screen::Height()) / 100.0f;
    maxRayX = std::sqrt(w * w + h * h);
    SetShineType(_shineType);
    SetLightSize(lightY);
    SetLightWidth(maxRayX);
    PlaceTip(false);
    SetLightState(hasLight);
}

void Shine::SetShineType(ShineType type) {
    // Told every frame by the receiver it comes out of: the art changes only with the kind.
    if (type == _shineType && kindShown_) return;
    _shineType = type;
    kindShown_ = true;
    const size_t i = type == ShineType::Kill ? 1 : 0;
    if (Engine::SpriteRenderer* r = _renderer.Get(); r && i < lights.size()) r->SetSprite(lights[i]);
    if (Engine::SpriteRenderer* t = _tipRenderer.Get(); t && i < tipLights.size()) t->SetSprite(tipLights[i]);
}

float Shine::GetLightSize() const {
    if (lightY > 0) return lightY;
    const Engine::SpriteRenderer* r = _renderer.Get();
    return r ? r->Size().y : 0;
}

void Shine::SetLightSize(float sizeY) {
    if (!(sizeY > 0)) return;
    lightY = sizeY;
    if (Engine::SpriteRenderer* r = _renderer.Get()) r->SetSize({r->Size().x, sizeY});
}

void Shine::SetLightWidth(float width) {
    length_ = width;
    Engine::SpriteRenderer* r = _renderer.Get();
    if (!r) return;
    // The sprite is drawn in the node's units; the length is a world distance.
    const float scale = GetNode()->TransformVector({1, 0}).Length();
    const float local = scale > 1e-6f ? width / scale : width;
    r->SetSize({local, lightY > 0 ? lightY : r->Size().y});
}

void Shine::PlaceTip(bool hit) {
    Engine::SpriteRenderer* t = _tipRenderer.Get();
    if (!t) return;
    Engine::Node* tip = t->GetNode();
    if (tip == GetNode()) return;
    // A beam that leaves the screen has no end to glow at.
    tip->SetActive(hit);
    if (!hit) return;
    if (Engine::SpriteRenderer* r = _renderer.Get()) {
        const Engine::Vec3 p = tip->LocalPosition();
        tip->SetLocalPosition({r->Size().x, 0, p.z});
    }
}

void Shine::SetLightState(bool showLight) {
    hasLight = showLight;
    Engine::Node* n = GetNode();
    if (n->ActiveSelf() == showLight) return;
    n->SetActive(showLight);
    // Deactivation has already told the lit object (OnDisable); switching on lights at once.
    ReleaseLastObs(showLight);
    if (showLight && n->ActiveInHierarchy()) CastNow();
}

void Shine::OnDisable() { ReleaseLastObs(false); }

void Shine::ReleaseLastObs(bool focus) {
    ObsBase* last = lastObs.Get();
    lastObs.Reset();
    // At teardown the lit object may be on its way out too: it has nothing left to learn.
    if (!last || last->IsDestroying() || IsDestroying()) return;
    last->OnShineChange(this, lastRay ? &*lastRay : nullptr, focus);
}

bool Shine::IsTargetObs(const ObsBase* obs) const {
    if (!obs) return false;
    for (const auto& o : ignoreObs)
        if (o.Get() == obs) return false;
    return true;
}

void Shine::OnObsUpdate() { RaysObstacle(); }

ObsBase* Shine::LevelObjectOf(Engine::Collider2D& collider) {
    // A beam meets the same few colliders frame after frame: finding the level object on a node
    // and its tag is the dearest part of a cast, so the last answer is kept (weakly).
    ObsBase* obs = memoObs_.Get();
    if (memoCollider_.Get() != &collider || !obs) {
        obs = ObsOn(&collider);
        memoCollider_.Reset(&collider);
        memoObs_.Reset(obs);
        memoSolid_ = obs && ObsConstant::IsCollider(obs->GetObsTag());
    }
    solid_ = memoSolid_;
    return obs;
}

void Shine::RaysObstacle() {
    if (castFrame_ == Engine::Time::FrameCount()) return;
    CastNow();
}

void Shine::CastNow() {
    const uint64_t frame = Engine::Time::FrameCount();
    if (castFrame_ != frame) {
        castFrame_ = frame;
        castsThisFrame_ = 0;
    }
    // A beam already casting is lit back through a loop of mirrors: it settles next frame.
    if (casting_ || castsThisFrame_ >= kMaxCastsPerFrame || !GetNode()->ActiveInHierarchy()) return;
    ++castsThisFrame_;
    casting_ = true;
    Cast();
    casting_ = false;
}

void Shine::Cast() {
    Engine::Node* n = GetNode();
    const Engine::Vec2 axis = n->TransformVector({1, 0});
    const float axisLength = axis.Length();
    if (!(axisLength > 1e-6f)) return;
    const Engine::Vec2 dir = axis / axisLength;
    const Engine::Vec2 start = n->Position().xy() + dir * kStartOffset;

    // Only a solid level object that is not one of the emitter's own parts stops the light.
    auto stops = [this](Engine::Collider2D& c) {
        ObsBase* obs = LevelObjectOf(c);
        return obs && solid_ && IsTargetObs(obs);
    };
    const Engine::ContactFilter2D filter = BeamFilter();
    Engine::RaycastHit2D hit;
    // The physics engine reports no hit on a shape holding the ray's start: look there first.
    if (Engine::PhysicsWorld* world = Engine::PhysicsWorld::Current()) {
        std::array<Engine::Collider2D*, 8> inside{};
        const int count = world->OverlapPoint(start, filter, inside);
        for (int i = 0; i < count && !hit; ++i)
            if (stops(*inside[static_cast<size_t>(i)])) {
                hit.collider = inside[static_cast<size_t>(i)];
                hit.rigidbody = hit.collider->AttachedRigidbody();
                hit.point = start;
                hit.normal = -dir;
            }
        if (!hit) hit = world->RaycastFirst(start, dir, kRayDistance, filter, stops);
    }
    ObsBase* target = hit ? LevelObjectOf(*hit.collider) : nullptr;
    if (target) {
        SetLightWidth(hit.distance + kStartOffset);
        if (_onShineRayCallback) _onShineRayCallback(&hit, target);
    } else {
        SetLightWidth(maxRayX);
    }
    PlaceTip(target != nullptr);

    ObsBase* last = lastObs.Get();
    if (last && last != target) ReleaseLastObs(false);
    // Kept before the target hears of it: should the target's reaction switch this beam off,
    // the beam still knows whom to tell.
    if (target) {
        Engine::RaycastHit2D kept = hit;
        kept.collider = nullptr;
        kept.rigidbody = nullptr;
        lastRay = kept;
        lastObs.Reset(target);
        target->OnShineChange(this, &hit, true);
    } else {
        lastRay.reset();
    }
}

}  // namespace Torvane::Game
