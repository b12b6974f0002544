// The shipped levels as content: every level the catalogue lists has its three assets, and they
// hold together. Templates and trigger assets load as the game loads them (strictly: an unknown
// type or setting, or a reference to a missing object, fails the load); every path a trigger
// names lies in its level's template; every text key a level uses has an English text; every
// level has a solution replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/GameTypes.h"
#include "game/obstacles/catalogue/ground/Platform.h"
#include "game/play/GameAsset.h"

using namespace Torvane;
using Engine::Json;

namespace {

namespace fs = std::filesystem;

struct CatalogueLevel {
    std::string folder;   // "Brain_Lv/006"
    std::string chapter;  // "brain", as the replays name it
    std::string resName;
    std::string title, tip;  // text keys from the resource list ("" when the list lacks the level)
};

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

const fs::path kContent = TORVANE_SOURCE_CONTENT;

std::vector<CatalogueLevel> CatalogueLevels() {
    std::vector<CatalogueLevel> out;
    const Json chapters = ReadJson(kContent / "Assets/Modules/Config/LevelConfigAsset_b.asset");
    const Json res = ReadJson(kContent / "Assets/Modules/Config/LevelResAsset.asset");
    if (chapters.is_discarded() || res.is_discarded()) return out;
    for (const auto& chapter : chapters.value("_list", Json::array()))
        for (const auto& level : chapter.value("levels", Json::array())) {
            const int type = level.value("_LevelType", -1);
            CatalogueLevel l;
            l.resName = level.value("resName", "");
            l.folder = std::string(type == 0 ? "Rescue_Lv/" : "Brain_Lv/") + l.resName;
            l.chapter = type == 0 ? "plot" : "brain";
            for (const auto& info : res.value("_list", Json::array()))
                if (info.value("_LevelType", -1) == type && info.value("resName", "") == l.resName) {
                    l.title = info.value("title", "");
                    l.tip = info.value("tip", "");
                }
            out.push_back(l);
        }
    return out;
}

// The English texts a level can show: its own text.json and, once they exist, the shared tables
// of the level titles and hints and of the screens.
Json EnglishTexts(const CatalogueLevel& l) {
    Json en = Json::object();
    for (const fs::path& table : {kContent / "Assets/Lang/Levels/en.json", kContent / "Assets/Lang/en.json"}) {
        if (!fs::exists(table)) continue;
        const Json t = ReadJson(table);
        if (t.is_object()) en.update(t);
    }
    const Json own = ReadJson(kContent / l.folder / "text.json");
    if (own.is_object() && own.contains("en") && own["en"].is_object()) en.update(own["en"]);
    return en;
}

class LevelContentTest : public ::testing::Test {
protected:
    LevelContentTest() {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
        Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
        Engine::AssetStore::Options o;
        o.contentDir = kContent.string();
        store = &Engine::AssetStore::Install(engine, o);
    }
    Engine::Engine engine;
    Engine::AssetStore* store = nullptr;
};

TEST_F(LevelContentTest, EveryCatalogueLevelIsCompleteAndHoldsTogether) {
    const auto levels = CatalogueLevels();
    ASSERT_FALSE(levels.empty()) << "the catalogue could not be read";
    for (const CatalogueLevel& l : levels) {
        SCOPED_TRACE(l.folder);
        EXPECT_FALSE(l.title.empty()) << "the resource list has no title key for the level";
        for (const char* file : {"game.prefab", "GameAsset.asset", "text.json"})
            EXPECT_TRUE(fs::exists(kContent / l.folder / file)) << "missing " << file;
        Engine::AssetPtr<Engine::TemplateAsset> tpl;
        std::shared_ptr<const Asset::GameAsset> triggers;
        try {
            tpl = store->LoadNow<Engine::TemplateAsset>(l.folder + "/game.prefab");
            triggers = store->LoadNow<Asset::GameAsset>(l.folder + "/GameAsset.asset");
        } catch (const Engine::LoadError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        const Json en = EnglishTexts(l);
        for (const std::string& key : {l.title, l.tip})
            if (!key.empty()) {
                EXPECT_TRUE(en.contains(key)) << "no English text for " << key;
            }
        auto pathResolves = [&](const std::string& path, const char* what) {
            if (path.empty()) return;
            EXPECT_NE(tpl->Root().Find(path), nullptr) << what << " '" << path << "' is not in the template";
        };
        for (const auto& t : triggers->_triggerBeans) {
            for (const auto& target : t._targets) pathResolves(target, "trigger target");
            for (const auto& e : t._events) {
                for (const std::string& key : {e._contentId, e._nameId})
                    if (!key.empty()) {
                        EXPECT_TRUE(en.contains(key)) << "no English text for " << key;
                    }
                pathResolves(e._Ufo, "UFO");
                for (const auto& f : e._cameraFocusBeans) pathResolves(f._targetName, "camera target");
                for (const auto& a : e._ActionBeans) pathResolves(a._objectName, "acting character");
            }
        }
        // The ground reaches the edges of the widest window (21:9 shows x to +-12.8) and the
        // bottom of the narrowest (4:3 shows y down to -7.2): no level ends in mid-air.
        float left = 0, right = 0, bottom = 0;
        for (Game::Platform* ground : tpl->Root().GetComponentsInChildren<Game::Platform>(true)) {
            auto* box = ground->GetNode()->GetComponent<Engine::BoxCollider2D>();
            if (!box) continue;
            const Engine::Vec2 lo = box->Offset() - box->Size() * 0.5f, hi = box->Offset() + box->Size() * 0.5f;
            const Engine::Vec2 a = ground->GetNode()->TransformPoint(lo), b = ground->GetNode()->TransformPoint(hi);
            left = std::min({left, a.x, b.x});
            right = std::max({right, a.x, b.x});
            bottom = std::min({bottom, a.y, b.y});
        }
        EXPECT_LE(left, -12.8f) << "the ground stops short of a 21:9 window's left edge";
        EXPECT_GE(right, 12.8f) << "the ground stops short of a 21:9 window's right edge";
        EXPECT_LE(bottom, -7.2f) << "the ground stops above a 4:3 window's bottom";
        const fs::path solution = fs::path(TORVANE_TEST_DIR) / "replays" / (l.chapter + "-" + l.resName + ".solution.json");
        EXPECT_TRUE(fs::exists(solution)) << "no solution replay " << solution;
    }
}

}  // namespace
