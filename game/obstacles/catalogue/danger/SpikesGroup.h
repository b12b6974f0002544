#pragma once
// A row of spikes built from one model spike: a standing row (Static) that always hurts, or a
// hanging row (Dynamic) that drops spike by spike, left to right, one per `delay` seconds, once a
// listed character enters the sensing area (or a key is taken: RunFall). When every spike has
// landed the row resets after 3 s (isRepeat) or fades out in 0.3 s and is deactivated.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/obstacles/ObsBase.h"
#include "game/obstacles/ObsConstant.h"
#include "game/obstacles/TouchObsEvent.h"
#include "game/obstacles/catalogue/danger/Spikes.h"
#include "game/obstacles/catalogue/danger/WarnArea.h"
#include "game/player/BasePlayer.h"

namespace Torvane::Game {

enum class SpikesType : int32_t { Dynamic = 0, Static = 1 };

class SpikesGroup : public ObsBase {
public:
    // On each spike of a row with isClickOut: a quick tap removes that spike.
    class TouchEvent : public TouchObsEvent {
    public:
        TouchEvent(SpikesGroup* group, Spikes* spikes) : _spikesGroup(group), _spikes(spikes) {}
        void OnMoreClickCallback() override;
        Engine::Ref<SpikesGroup> _spikesGroup;
        Engine::Ref<Spikes> _spikes;
    };

    // --- Template settings ---
    Engine::Ref<Engine::Node> _group;  // holds the model spike as its first child
    Engine::Ref<WarnArea> _warnArea;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::string bc_spikes;  // clip key played at each release
    int count = 1;
    SpikesType _spikesType = SpikesType::Dynamic;
    std::vector<Engine::Ref<BasePlayer>> players;
    Engine::Vec2 rbOffSet{};  // sensing box centre, from the group along the area's axes
    Engine::Vec2 rbSize{};
    float delay = 0;  // seconds before each release
    bool isRepeat = false;
    bool isRun = false;
    bool isClickOut = false;  // tapping a spike removes it

    // --- Runtime ---
    std::map<const Spikes*, Engine::Vec3> spikesPos;  // home local positions
    std::set<const Spikes*> spikesBump;               // landed in this cycle
    std::vector<Engine::Ref<Spikes>> spikesList;      // left to right
    int runEndCount = 0;
    int runningIndex = 0;
    Engine::Sequence _sequence;
    float _recover = -1;

    static constexpr float kRepeatSeconds = 3;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kRecoverSeconds = 0.1f;

    std::string GetObsTag() const override { return ObsConstant::SpikesGroup; }
    void OnObsAwake() override;
    void OnObsDestroy() override;
    void OnObsUpdate() override;
    void OnObsStopState() override;
    void OnObsRecoverState() override;

    void RunFall();
    void OnFixCheckBumpState(bool isCheck);
    void FixSpikesCount(int n);
    void InitState();
    void CheckRun();
    void ResumeRun();
    void StopAnimation();
    void OnSpikesBumpListener(Spikes* spikes);
    // A tap on a spike of a row with isClickOut.
    void OnSpikeClicked(Spikes* spikes);

    static void Reflect(Engine::Reflector<SpikesGroup>& r) {
        r.Base<ObsBase>();
        r.Field("_group", &SpikesGroup::_group);
        r.Field("_warnArea", &SpikesGroup::_warnArea);
        r.Field("_audioSource", &SpikesGroup::_audioSource);
        r.Field("bc_spikes", &SpikesGroup::bc_spikes);
        r.Field("count", &SpikesGroup::count);
        r.Field("_spikesType", &SpikesGroup::_spikesType);
        r.Field("players", &SpikesGroup::players);
        r.Field("rbOffSet", &SpikesGroup::rbOffSet);
        r.Field("rbSize", &SpikesGroup::rbSize);
        r.Field("delay", &SpikesGroup::delay);
        r.Field("isRepeat", &SpikesGroup::isRepeat);
        r.Field("isRun", &SpikesGroup::isRun);
        r.Field("isClickOut", &SpikesGroup::isClickOut);
    }

private:
    void OnAreaBump(Engine::Node* other, bool isEnter);
    void ReleaseNext();
    void SetAllBodies(Engine::RigidbodyType2D type);
    void FadeOut();
};

}  // namespace Torvane::Game
