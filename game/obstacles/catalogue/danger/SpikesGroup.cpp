/*
 * Builds a row of spikes from one model and, for a Dynamic row, releases them one after another. A
 * listed player in the area, or RunFall, sets isRun, and CheckRun then schedules ReleaseNext for
 * each spike still hanging. Landed spikes report back through OnSpikesBumpListener, and the last
 * one leads to ResumeRun or FadeOut. runningIndex counts the released spikes and runEndCount the
 * landed ones; both outlast a pause, so CheckRun can pick up where the row stopped.
 */
#include "game/obstacles/catalogue/danger/SpikesGroup.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Torvane::Game {

using Engine::Node;
using Engine::RigidbodyType2D;

void SpikesGroup::OnObsAwake() {
    FixSpikesCount(count);
    InitState();
    if (_spikesType == SpikesType::Dynamic) CheckRun();
}

void SpikesGroup::OnObsDestroy() { spikesList.clear(); }

void SpikesGroup::FixSpikesCount(int n) {
    spikesPos.clear();
    Node* group = _group.Get();
    if (!group || group->ChildCount() == 0) return;
    Node* model = group->Child(0);
    const float s = model->LocalScale().x;
    float w = 0;
    if (auto* sprite = model->GetComponent<Engine::SpriteRenderer>()) w = sprite->Size().x;
    const float y = model->LocalPosition().y;
    // Out of the row before the copies are made, so the copies alone are its children.
    model->SetActive(false);
    const int total = std::max(1, n);
    const float d = s * w;
    // Centres the row on the group's origin. With scale 0.5, sprite width 2 and three spikes, d is
    // 1 and x0 is 0.5 - 1.5 = -1, so the copies stand at -1, 0 and 1.
    const float x0 = d / 2 - d * total / 2;
    Engine::Ref<SpikesGroup> self(this);
    for (int i = 0; i < total; ++i) {
        Node* copy = Engine::Instantiate(*model, group);
        copy->SetName(model->Name());
        copy->SetLocalPosition({x0 + d * i, y, 0});
        copy->SetActive(true);
        auto* spike = copy->GetComponent<Spikes>();
        if (!spike) continue;
        spike->SetOnSpikesBumpListener([self](Spikes* sp) {
            if (SpikesGroup* g = self.Get()) g->OnSpikesBumpListener(sp);
        });
        // The home position ResumeRun puts the spike back to after a fall.
        spikesPos[spike] = copy->LocalPosition();
        spikesList.emplace_back(spike);
        if (isClickOut) {
            // The receiver on the spike keeps the handler alive for as long as the spike lives.
            auto touch = std::make_shared<TouchEvent>(this, spike);
            touch->_touchType = TouchType::Click;
            touch->OnAwake(copy);
        }
    }
    model->Destroy();
}

void SpikesGroup::InitState() {
    WarnArea* area = _warnArea.Get();
    if (!area) return;
    const bool dynamic = _spikesType == SpikesType::Dynamic;
    // A Static row has nothing to trigger, so its area is switched off; RunFall then ignores it as
    // well.
    area->GetNode()->SetActive(dynamic);
    const Engine::Vec2 center = GetNode()->Position().xy() + area->GetNode()->TransformVector(rbOffSet);
    area->PlaceBox(rbSize, center);
    Engine::Ref<SpikesGroup> self(this);
    area->SetOnWarnAreaBump([self](Node* other, bool isEnter) {
        if (SpikesGroup* g = self.Get()) g->OnAreaBump(other, isEnter);
    });
}

void SpikesGroup::OnAreaBump(Node* other, bool isEnter) {
    // Once the row runs, further entries are ignored; another CheckRun would restart the wait
    // before the next release.
    if (!isEnter || isRun || !other) return;
    auto* player = other->GetComponent<BasePlayer>();
    if (!player) return;
    const bool listed = std::any_of(players.begin(), players.end(), [player](const auto& p) { return p.Get() == player; });
    if (!listed) return;
    isRun = true;
    CheckRun();
}

void SpikesGroup::RunFall() {
    WarnArea* area = _warnArea.Get();
    // A row with an area answers only while that area is active; a row without one can be started
    // regardless.
    if (area && !area->GetNode()->ActiveInHierarchy()) return;
    if (isRun) return;
    isRun = true;
    CheckRun();
}

void SpikesGroup::OnFixCheckBumpState(bool isCheck) {
    if (WarnArea* area = _warnArea.Get()) area->GetNode()->SetActive(isCheck);
}

void SpikesGroup::SetAllBodies(RigidbodyType2D type) {
    for (auto& s : spikesList)
        if (Spikes* sp = s.Get()) sp->SetBodyType(type);
}

void SpikesGroup::StopAnimation() {
    StopAllRoutines();
    Manager::AudioManager::StopSound(_audioSource.Get());
    SetAllBodies(RigidbodyType2D::Static);
    _sequence.Kill();
}

void SpikesGroup::CheckRun() {
    const int total = static_cast<int>(spikesList.size());
    // Does nothing before the row is triggered, so OnObsAwake and OnObsRecoverState can call it
    // freely. isRun may also be set in the template, and the row then starts on creation.
    if (!isRun || runningIndex > total) return;
    StopAnimation();
    // StopAnimation has just made every body static, so the spikes already released must be let go
    // again. With five spikes and runningIndex 2, spikes 0 and 1 turn dynamic and the sequence
    // loops three times for the rest.
    for (int i = 0; i < runningIndex && i < total; ++i)
        if (Spikes* sp = spikesList[static_cast<size_t>(i)].Get()) sp->SetBodyType(RigidbodyType2D::Dynamic);
    const int left = total - runningIndex;
    if (left <= 0) return;
    Engine::Ref<SpikesGroup> self(this);
    // The interval comes before the callback in each loop, so the first spike also waits `delay`
    // seconds.
    _sequence = Engine::Sequence::Create(this)
                    .AppendInterval(delay)
                    .AppendCallback([self] {
                        if (SpikesGroup* g = self.Get()) g->ReleaseNext();
                    })
                    .SetLoops(left);
}

void SpikesGroup::ReleaseNext() {
    if (runningIndex >= static_cast<int>(spikesList.size())) return;
    PlayClip(_audioSource.Get(), bc_spikes);
    if (Spikes* sp = spikesList[static_cast<size_t>(runningIndex)].Get()) sp->SetBodyType(RigidbodyType2D::Dynamic);
    ++runningIndex;
}

void SpikesGroup::OnObsUpdate() {
    ObsBase::OnObsUpdate();
    if (isGameStart && _recover >= 0) _recover -= Engine::Time::DeltaTime();
}

void SpikesGroup::OnSpikesBumpListener(Spikes* spikes) {
    // After a resume, landings are ignored until the 0.1 s in _recover has run below zero. A spike
    // frozen in mid-fall keeps isStart, so its near-zero speed just after release would otherwise
    // pass for a landing.
    if (_recover >= 0 || !spikes) return;
    // A resting spike reports on every update; the set lets it count once per cycle.
    if (!spikesBump.insert(spikes).second) return;
    ++runEndCount;
    if (runEndCount != static_cast<int>(spikesList.size())) return;
    if (isRepeat) {
        Engine::Ref<SpikesGroup> self(this);
        WaitCallback(kRepeatSeconds, [self] {
            if (SpikesGroup* g = self.Get()) g->ResumeRun();
        });
    } else {
        FadeOut();
    }
}

void SpikesGroup::FadeOut() {
    Engine::Ref<SpikesGroup> self(this);
    // All the fades share this flag, so the first to finish deactivates the group and the others
    // do nothing.
    auto done = std::make_shared<bool>(false);
    for (auto& s : spikesList) {
        Spikes* sp = s.Get();
        if (!sp) continue;
        for (Engine::SpriteRenderer* r : sp->GetNode()->GetComponentsInChildren<Engine::SpriteRenderer>()) {
            Engine::Ref<Engine::SpriteRenderer> rr(r);
            Engine::TweenAlpha(
                r, [rr] { return rr ? rr->GetColor() : Engine::Color{}; },
                [rr](const Engine::Color& c) {
                    if (rr) rr->SetColor(c);
                },
                0, kFadeSeconds)
                .OnComplete([self, done] {
                    if (*done) return;
                    *done = true;
                    if (SpikesGroup* g = self.Get()) g->GetNode()->SetActive(false);
                });
        }
    }
}

void SpikesGroup::ResumeRun() {
    // Bodies are made static first so that none falls while it is being moved home.
    SetAllBodies(RigidbodyType2D::Static);
    for (auto& s : spikesList) {
        Spikes* sp = s.Get();
        if (!sp) continue;
        auto it = spikesPos.find(sp);
        if (it != spikesPos.end()) sp->GetNode()->SetLocalPosition(it->second);
        sp->GetNode()->SetLocalEulerAngles({0, 0, 0});
        if (Engine::Rigidbody2D* body = sp->GetBody()) {
            body->SetVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        // The spike must be seen falling again before it can report a landing; left true, it would
        // report one as soon as it was released.
        sp->isStart = false;
    }
    spikesBump.clear();
    runEndCount = 0;
    runningIndex = 0;
    // isRun is still true, so the next cycle starts by itself, without anyone entering the area
    // again.
    CheckRun();
}

void SpikesGroup::OnObsStopState() { StopAnimation(); }

void SpikesGroup::OnObsRecoverState() {
    _recover = kRecoverSeconds;
    if (_spikesType != SpikesType::Dynamic) return;
    // All had landed before the pause. A repeating row resets at once instead of waiting 3
    // seconds; a one-time row just gets its bodies back.
    if (!spikesList.empty() && runEndCount >= static_cast<int>(spikesList.size())) {
        if (isRepeat)
            ResumeRun();
        else
            SetAllBodies(RigidbodyType2D::Dynamic);
    } else {
        CheckRun();
    }
}

void SpikesGroup::TouchEvent::OnMoreClickCallback() {
    TouchObsEvent::OnMoreClickCallback();
    if (SpikesGroup* group = _spikesGroup.Get()) group->OnSpikeClicked(_spikes.Get());
}

void SpikesGroup::OnSpikeClicked(Spikes* spikes) {
    if (isClickOut && spikes) spikes->GetNode()->SetActive(false);
}

}  // namespace Torvane::Game
