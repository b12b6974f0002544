#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ShapeLibrary.h"
#include "game/GameTypes.h"

using namespace Torvane;
using namespace Torvane::Engine;

namespace {

// Every key of a ".shape" asset named anywhere in a JSON document.
void CollectShapeKeys(const Json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() > 6 && s.compare(s.size() - 6, 6, ".shape") == 0) out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& v : j) CollectShapeKeys(v, out);
    }
}

// The level objects' templates from the real content: each builds under the strict loader, and
// every piece of art it names loads and draws every one of its shapes (a polygon that crosses
// itself would silently draw nothing).
TEST(ObstacleTemplatesTest, EveryTemplateBuildsAndAllItsArtDraws) {
    RegisterEngineTypes(TypeRegistry::Instance());
    Game::RegisterGameTypes(TypeRegistry::Instance());
    Torvane::Engine::Engine engine;
    AssetStore::Options o;
    o.contentDir = TORVANE_SOURCE_CONTENT;
    AssetStore& store = AssetStore::Install(engine, o);
    const std::filesystem::path dir = std::filesystem::path(TORVANE_SOURCE_CONTENT) / "Assets/Prefabs/obstacles";
    int templates = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".prefab") continue;
        ++templates;
        const std::string key = "Assets/Prefabs/obstacles/" + entry.path().filename().string();
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(store.LoadNow<TemplateAsset>(key));
        std::set<std::string> art;
        CollectShapeKeys(Json::parse(std::ifstream(entry.path())), art);
        for (const std::string& shapeKey : art) {
            SCOPED_TRACE(shapeKey);
            std::shared_ptr<const ShapeSet> set;
            ASSERT_NO_THROW(set = store.LoadNow<ShapeSet>(shapeKey));
            ASSERT_FALSE(set->shapes.empty());
            for (size_t i = 0; i < set->shapes.size(); ++i) {
                ShapeSet one;
                one.shapes = {set->shapes[i]};
                EXPECT_FALSE(ShapeLibrary::Instance().ByContent(one, shapeKey)->Empty()) << "shape " << i;
            }
        }
    }
    EXPECT_GT(templates, 0);
}

}  // namespace
