#pragma once
// A level root that records which triggers ended their run, and when.
#include <vector>

#include "engine/core/Time.h"
#include "game/play/RescueGame.h"
#include "game/play/TriggerBean.h"

namespace Torvane::Test {

class RecordingRescue : public Game::RescueGame {
public:
    struct Ended {
        Bean::TriggerType type;
        float size;  // position triggers are told apart by their size in these tests
        double time;
    };
    std::vector<Ended> ended;
    std::vector<float> zooms;
    std::vector<int> moveEnds;

    void OnRunTriggerEventEnd(const Bean::TriggerBean& t) override {
        ended.push_back({t._triggerType, t._size, Engine::Time::TimeSinceStart()});
    }
    void OnZoomScaleChange(float s) override { zooms.push_back(s); }
    void OnSceneMoveEnd(int d) override { moveEnds.push_back(d); }
    static void Reflect(Engine::Reflector<RecordingRescue>& r) { r.Base<Game::RescueGame>(); }
};

}  // namespace Torvane::Test
