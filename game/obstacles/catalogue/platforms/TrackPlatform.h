#pragma once
// A platform on a visible rail: the rail is stretched between its two ends (left and right, or
// bottom and top), and the cell shuttles along it, staying wholly between the ends. The carriage
// `animMoveTf` starts at `initPos`; a cell that would start off the rail is put on it.
//
// Layout: the platform node sits at the rail's middle; the carriage is its child, and the cell
// (sprite, body, collider, TrackCellPlatform) the carriage's, with its origin at its left end.
#include <string>
#include <vector>

#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/catalogue/platforms/ShuttlePlatform.h"
#include "engine/render/SpriteRenderer.h"

namespace Torvane::Game {

class TrackPlatform : public ShuttlePlatform {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Node> animMoveTf;
    Engine::Ref<Engine::SpriteRenderer> _trackRenderer;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;
    float platformWidth = 2.06f;
    TrackPlatformColor _Color = TrackPlatformColor::Red;
    Engine::Vec2 initPos{};
    Engine::Vec2 leftPos{}, rightPos{}, bottomPos{}, topPos{};
    float delayTime = 0;
    Direction _railDirection = Direction::Horizontal;  // template "_direction"

    // --- Runtime ---
    Engine::Vec2 platformSize{};

    TrackPlatform() { Dynamic = true; }

    std::string GetObsTag() const override { return ObsConstant::TrackPlatform; }
    void OnObsAwake() override;
    float EndDelay() const override { return delayTime; }

    void InitState();
    void BindTarget();
    void FixPosition();
    void FixSprite();
    void StopAnimation() { StopMoveAnimation(); }

    static void Reflect(Engine::Reflector<TrackPlatform>& r) {
        r.Base<ShuttlePlatform>();
        r.Field("animMoveTf", &TrackPlatform::animMoveTf);
        r.Field("_trackRenderer", &TrackPlatform::_trackRenderer);
        r.Field("_renderer", &TrackPlatform::_renderer);
        r.Field("_sprites", &TrackPlatform::_sprites);
        r.Field("_direction", &TrackPlatform::_railDirection);
        r.Field("platformWidth", &TrackPlatform::platformWidth);
        r.Field("_Color", &TrackPlatform::_Color);
        r.Field("initPos", &TrackPlatform::initPos);
        r.Field("leftPos", &TrackPlatform::leftPos);
        r.Field("rightPos", &TrackPlatform::rightPos);
        r.Field("bottomPos", &TrackPlatform::bottomPos);
        r.Field("topPos", &TrackPlatform::topPos);
        r.Field("delayTime", &TrackPlatform::delayTime);
    }

protected:
    bool TurnAt(Engine::Vec2 local) override;
};

}  // namespace Torvane::Game
