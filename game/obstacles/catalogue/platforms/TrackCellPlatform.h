#pragma once
// The moving cell of a track platform: a ridable, solid platform with a body of its own.
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/ObsRigidbodyBase.h"

namespace Torvane::Game {

class TrackCellPlatform : public ObsRigidbodyBase {
public:
    std::string GetObsTag() const override { return ObsConstant::TrackCellPlatform; }
    static void Reflect(Engine::Reflector<TrackCellPlatform>& r) { r.Base<ObsRigidbodyBase>(); }
};

}  // namespace Torvane::Game
