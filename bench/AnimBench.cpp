// Tween and skeleton costs. Goals: 1,000 running tweens updated in under 0.1 ms; a 20-bone
// skeleton posed (clip applied, world matrices, attachments) in under 5 us.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"

using namespace Torvane::Engine;

// 1,000 endless yoyo moves on 1,000 nodes (one service update = one frame's tween stage).
static void BM_TweenUpdate(benchmark::State& state) {
    Engine engine;
    TweenService& tweens = TweenService::Install(engine);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* n = engine.GetScene().CreateNode("n");
        Tween::LocalMoveX(n, 1.0f + static_cast<float>(i % 7), 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(i % 2 ? Ease::InOutSine : Ease::OutQuad);
    }
    for (auto _ : state) tweens.Update(1.0f / 120.0f, 1.0f / 120.0f);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A 20-bone tree (a spine of 8 with four 3-bone limbs), one shape per bone, and a clip keying
// rotation on every bone, translation and scale on the spine, and colour on a few slots.
static Json TwentyBoneSkeleton() {
    Json j;
    j["bones"] = Json::array();
    j["slots"] = Json::array();
    Json clipBones = Json::object(), clipSlots = Json::object();
    auto boneName = [](int i) {
        std::string n("b");
        n += std::to_string(i);
        return n;
    };
    for (int i = 0; i < 20; ++i) {
        const std::string name = boneName(i);
        // b0..b7 form the spine; the limbs hang from b2..b5 in chains of three.
        int parentIndex = i == 0 ? -1 : (i < 8 ? i - 1 : ((i - 8) % 3 == 0 ? 2 + (i - 8) / 3 : i - 1));
        const std::string parent = parentIndex < 0 ? std::string() : boneName(parentIndex);
        j["bones"].push_back({{"name", name}, {"parent", parent}, {"x", 0.2}, {"rotation", 5.0 * i}});
        j["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", name}});
        j["attachments"][name] = {{"shapes", Json::array({{{"kind", 1}, {"size", {0.3, 0.1}}}})}};
        Json tl = {{"rotate", Json::array({{{"time", 0}, {"value", 0}},
                                           {{"time", 0.5}, {"value", 20}, {"ease", 3}},
                                           {{"time", 1}, {"value", 0}}})}};
        if (i < 8) {
            tl["translate"] = Json::array({{{"time", 0}, {"x", 0}, {"y", 0}}, {{"time", 1}, {"x", 0.1}, {"y", 0}}});
            tl["scale"] = Json::array({{{"time", 0}, {"x", 1}, {"y", 1}}, {{"time", 1}, {"x", 1.1}, {"y", 0.9}}});
        }
        clipBones[name] = tl;
        if (i % 5 == 0)
            clipSlots[name] = {
                {"color", Json::array({{{"time", 0}, {"color", "#FFFFFF"}}, {{"time", 1}, {"color", "#FF8080"}}})}};
    }
    j["clips"]["walk"] = {{"duration", 1}, {"bones", clipBones}, {"slots", clipSlots}};
    return j;
}

static void BM_SkeletonPose20(benchmark::State& state) {
    auto data = SkeletonData::FromJson(TwentyBoneSkeleton(), "bench.skel");
    SkeletonPose pose(data);
    const SkeletonClip& clip = *data->FindClip("walk");
    const Affine2 root = Affine2::TRS({1, 2}, 0.3f, {0.5f, 0.5f});
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 120.0f;
        if (t > 1) t -= 1;
        pose.SetToSetup();
        pose.Apply(clip, t);
        pose.UpdateWorld(root);
        benchmark::DoNotOptimize(pose.Attachments().data());
    }
}
BENCHMARK(BM_SkeletonPose20)->Unit(benchmark::kNanosecond);
