// Template parse + build + instantiate for a level-sized tree of 1,000 nodes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"

using namespace Torvane::Engine;

namespace {

// Gives the builder one field of each kind to fill: a float, an int and a reference to another
// node.
class BenchPart : public Component {
public:
    float _speed = 0;
    int _mode = 0;
    Ref<Node> _target;
    static void Reflect(Reflector<BenchPart>& r) {
        r.Field("_speed", &BenchPart::_speed, 1.0f);
        r.Field("_mode", &BenchPart::_mode);
        r.Field("_target", &BenchPart::_target);
    }
};

// A root, 9 groups and 110 parts in each: 1,000 nodes, every part with a component whose
// reference points at its group.
std::string ThousandNodeTemplate() {
    std::string s = "{\"name\": \"Level\", \"children\": [\n";
    for (int g = 0; g < 9; ++g) {
        // The comma goes before every group but the first, because JSON allows none after the last
        // element; the parts below do the same.
        s += std::string(g ? ",\n" : "") + "{\"name\": \"G" + std::to_string(g) + "\", \"children\": [";
        for (int i = 0; i < 110; ++i) {
            // Part i sits at x = i * 0.5, so P3 is at 1.5. Part names repeat from group to group,
            // but G0 to G8 are unique, so each reference names a single node.
            s += std::string(i ? "," : "") + "\n {\"name\": \"P" + std::to_string(i) +
                 "\", \"layer\": 2, \"transform\": {\"position\": [" + std::to_string(i * 0.5) +
                 ", 1.25], \"rotation\": 15, \"scale\": [1, 1]}," +
                 " \"components\": [{\"type\": \"BenchPart\", \"_speed\": 2.5, \"_mode\": 3, \"_target\": {\"ref\": \"G" +
                 std::to_string(g) + "\"}}]}";
        }
        s += "]}";
    }
    return s + "]}\n";
}

void BM_TemplateParseAndInstantiate1000(benchmark::State& state) {
    // The template names its component type "BenchPart", so the type is registered under that name
    // before building. Each benchmark that builds does this itself and can therefore run alone
    // under a filter.
    TypeRegistry::Instance().Register<BenchPart>("BenchPart");
    const std::string text = ThousandNodeTemplate();
    Engine engine;
    // The template nests no others, so a call here means the generated text is wrong, and throwing
    // avoids having to supply a node.
    TemplateBuilder::NestedLookup none = [](const std::string& key) -> const Node& {
        throw LoadError("no nested templates here: " + key);
    };
    for (auto _ : state) {
        Json doc = JsonReader::Parse(text);
        std::unique_ptr<Node> proto = TemplateBuilder::Build(doc, "Level", none);
        Node* live = Instantiate(*proto, engine.GetScene().Root());
        benchmark::DoNotOptimize(live);
        // Removing the live tree is not timed, but it must happen in each pass or the scene would
        // grow by 1,000 nodes every time. The document and prototype are freed at the end of the
        // loop body, after timing resumes, so their cost is counted.
        state.PauseTiming();
        live->Destroy();
        engine.GetScene().FlushDestroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateParseAndInstantiate1000)->Unit(benchmark::kMillisecond);

// The same through the store: file read, parse, build on a fresh store each time.
void BM_TemplateLoadNow1000(benchmark::State& state) {
    TypeRegistry::Instance().Register<BenchPart>("BenchPart");
    auto dir = std::filesystem::temp_directory_path() / "torvane-bench-content";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first load.
    std::ofstream(dir / "level.prefab") << ThousandNodeTemplate();
    Engine engine;
    for (auto _ : state) {
        // Created inside the loop so that no pass can reuse a template an earlier one loaded;
        // freeing the store is timed as well.
        AssetStore store(AssetStoreOptions{dir, false});
        auto level = store.LoadNow<TemplateAsset>("level.prefab");
        benchmark::DoNotOptimize(level);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TemplateLoadNow1000)->Unit(benchmark::kMillisecond);

// The three parts of the first benchmark apart: JSON, building the prototype, copying it live.
void BM_TemplateJsonParse1000(benchmark::State& state) {
    // Built outside the loop, so the time covers parsing and freeing the document, not generating
    // the text.
    const std::string text = ThousandNodeTemplate();
    state.counters["bytes"] = text.size();
    for (auto _ : state) {
        Json doc = JsonReader::Parse(text);
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_TemplateJsonParse1000)->Unit(benchmark::kMillisecond);
void BM_TemplateBuild1000(benchmark::State& state) {
    TypeRegistry::Instance().Register<BenchPart>("BenchPart");
    // One parsed document serves all passes, which leaves building and freeing the prototype as
    // the timed work.
    Json doc = JsonReader::Parse(ThousandNodeTemplate());
    TemplateBuilder::NestedLookup none = [](const std::string& key) -> const Node& { throw LoadError(key); };
    for (auto _ : state) {
        auto p = TemplateBuilder::Build(doc, "Level", none);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_TemplateBuild1000)->Unit(benchmark::kMillisecond);
void BM_TemplateInstantiate1000(benchmark::State& state) {
    TypeRegistry::Instance().Register<BenchPart>("BenchPart");
    Json doc = JsonReader::Parse(ThousandNodeTemplate());
    TemplateBuilder::NestedLookup none = [](const std::string& key) -> const Node& { throw LoadError(key); };
    // The one prototype is copied in every pass; as in the first benchmark, removing the copy is
    // kept out of the time.
    auto p = TemplateBuilder::Build(doc, "Level", none);
    Engine engine;
    for (auto _ : state) {
        Node* live = Instantiate(*p, engine.GetScene().Root());
        state.PauseTiming();
        live->Destroy();
        engine.GetScene().FlushDestroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TemplateInstantiate1000)->Unit(benchmark::kMillisecond);

}  // namespace
