/*
 * Checks how content keys and language tags are resolved and how BuildConfig fills its chapter and
 * level tables. The catalogue tests write two small JSON lists into a scratch content folder,
 * start the loads and run engine frames until the completion callback fires. The chapter list
 * feeds Chapter and the lookup by id, the resource list feeds the level details, and completion
 * needs both. Since the tables are static, they are reset before and after each of those tests.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/catalogue/BuildConfig.h"
#include "game/catalogue/Language.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"
#include "game/catalogue/ResConfig.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane;
using Bean::LevelInfo;
using Bean::LevelType;
using Config::BuildConfig;
using Config::PathConstant;

namespace {

TEST(PathConstantTest, LevelAndDialogKeys) {
    // The cast makes a level type outside the enum, for which the path functions must return an
    // empty key and not a path in some default folder.
    const LevelInfo plot{LevelType::Plot, "R"}, brain{LevelType::Brain, "R"}, bad{static_cast<LevelType>(7), "R"};
    EXPECT_EQ(PathConstant::GetGamePrefabPath(plot), "Rescue_Lv/R/game.prefab");
    EXPECT_EQ(PathConstant::GetGamePrefabPath(brain), "Brain_Lv/R/game.prefab");
    EXPECT_EQ(PathConstant::GetGameGuidePath(brain), "Brain_Lv/R/GameAsset.asset");
    EXPECT_EQ(PathConstant::GetGameTextPath(plot), "Rescue_Lv/R/text.json");
    EXPECT_EQ(PathConstant::GetGamePrefabPath(bad), "");
    EXPECT_EQ(PathConstant::GetGameTextPath(bad), "");
    EXPECT_EQ(PathConstant::GetDialogPath("SettingPage"), "Assets/Prefabs/ui/dialog/SettingPage.prefab");
    // The folder of a Plot level begins with Rescue, but its resource key begins with Plot, so one
    // cannot be derived from the other.
    EXPECT_EQ(BuildConfig::ResourceKey(plot), "Plot_R");
    EXPECT_EQ(BuildConfig::ResourceKey(brain), "Brain_R");
}

struct CountingListener : Config::IGameFloorTypeChange {
    int told = 0;
    void OnGameFloorTypeChange() override { ++told; }
};

TEST(ResConfigTest, ListenersAreToldOnceEachAndStylesCycle) {
    CountingListener a;
    Config::ResConfig::AddGameFloorTypeChange(&a);
    // The second registration must not count, or the listener would be told twice per change.
    Config::ResConfig::AddGameFloorTypeChange(&a);
    Config::ResConfig::OnGameFloorTypeChange();
    EXPECT_EQ(a.told, 1);
    // One removal is enough even after two additions. It also keeps the registry from holding the
    // address of a local object.
    Config::ResConfig::RemoveGameFloorTypeChange(&a);
    Config::ResConfig::OnGameFloorTypeChange();
    EXPECT_EQ(a.told, 1);
    // Styles run from 0 to 4, so the one after 4 is 0 again.
    EXPECT_EQ(Config::ResConfig::NextFloorType(4), 0);
    EXPECT_EQ(Config::ResConfig::NextFloorType(2), 3);
}

TEST(LanguageTest, TagsMapToLanguages) {
    using Config::Language;
    // Hyphen and underscore both separate the parts, and an encoding suffix is ignored. For
    // Chinese, the script or the region decides: Hant and TW give Traditional, CN gives
    // Simplified, and zh alone keeps a value of its own.
    EXPECT_EQ(Config::LanguageFromTag("fr_FR.UTF-8"), Language::French);
    EXPECT_EQ(Config::LanguageFromTag("zh-Hant"), Language::ChineseTraditional);
    EXPECT_EQ(Config::LanguageFromTag("zh_TW"), Language::ChineseTraditional);
    EXPECT_EQ(Config::LanguageFromTag("zh-CN"), Language::ChineseSimplified);
    EXPECT_EQ(Config::LanguageFromTag("zh"), Language::Chinese);
    EXPECT_EQ(Config::LanguageFromTag("pt-BR"), Language::Portuguese);
    EXPECT_EQ(Config::LanguageFromTag(""), Language::Unknown);
    EXPECT_EQ(Config::LanguageFromTag("xx"), Language::Unknown);
}

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildConfig::ResetCatalogue();
        Engine::AssetStore::Options o;
        o.contentDir = content.Path();
        o.waitForLoads = true;
        Engine::AssetStore::Install(engine, o);
        Engine::Preferences::Options p;
        p.dataDir = data.Path();
        p.syncToDisk = false;
        prefs = &Engine::Preferences::Install(engine, p);
        // Chapter id 1 appears twice on purpose: the list must keep both entries, while the lookup
        // by id must return the later one.
        content.Write(PathConstant::MainListConfigB, R"({"_list": [
            {"_listId": "plot", "_chapterId": 0, "levels": [{"_LevelType": 0, "resName": "1"}]},
            {"_listId": "brain", "_chapterId": 1, "levels": [{"_LevelType": 1, "resName": "1"}, {"_LevelType": 1, "resName": "2"}]},
            {"_listId": "brain again", "_chapterId": 1, "levels": []}]})");
        // Both kinds have a level named 1, so a lookup must use the type as well as the name.
        // Brain 1 is listed twice to show that the later entry wins, and Brain 2 is left out to
        // show that a level without details gives null.
        content.Write(PathConstant::MainLevelRes, R"({"_list": [
            {"flagName": "p1", "_LevelType": 0, "resName": "1", "title": "T_P1", "tip": "H_P1"},
            {"flagName": "b1", "_LevelType": 1, "resName": "1", "title": "T_B1", "tip": "H_B1"},
            {"flagName": "b1 later", "_LevelType": 1, "resName": "1", "title": "T_B1b", "tip": "H_B1b"}]})");
    }
    void TearDown() override {
        BuildConfig::ResetCatalogue();
        Util::LoadUtil::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 120);
    }
    // The folders are declared before the engine, so they are destroyed after it. The prefs
    // pointer refers to what Install returned and owns nothing.
    Torvane::Test::ScratchDir content, data;
    Engine::Engine engine;
    Engine::Preferences* prefs = nullptr;
};

TEST_F(CatalogueTest, CompletesOnceWhenBothListsHaveLoaded) {
    int calls = 0;
    BuildConfig::InitData([&] { ++calls; });
    // Completion must not happen inside InitData itself, even when the files are at hand; it comes
    // while frames run.
    EXPECT_EQ(calls, 0);
    Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(BuildConfig::Chapter.size(), 3u) << "every chapter, in asset order";
    EXPECT_EQ(BuildConfig::Chapter[1]._listId, "brain");
    EXPECT_EQ(BuildConfig::GetChapterBean(1)->_listId, "brain again") << "a later id replaces in the map";
    EXPECT_EQ(BuildConfig::GetChapterBean(5), nullptr);
    EXPECT_EQ(BuildConfig::GetLevelResInfo({LevelType::Brain, "1"})->title, "T_B1b");
    EXPECT_EQ(BuildConfig::GetLevelResInfo({LevelType::Plot, "1"})->title, "T_P1");
    EXPECT_EQ(BuildConfig::GetLevelResInfo({LevelType::Brain, "2"}), nullptr);
}

TEST_F(CatalogueTest, CompletionWaitsForTheOtherListInEitherOrder) {
    // Resource list first, chapter list later.
    int calls = 0;
    // Each callback adds 1 only if the other list is already there. One that fires too early adds
    // nothing, so a final count of 1 means that exactly one fired with both tables filled.
    BuildConfig::LoadLevelRes([&] { calls += BuildConfig::Chapter.empty() ? 0 : 1; });
    Frames(2);
    EXPECT_EQ(calls, 0);
    BuildConfig::LoadListConfig([&] { calls += BuildConfig::LevelResInfos.empty() ? 0 : 1; });
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CatalogueTest, TheShowChapterFilterKeepsOnlyThatChapter) {
    // Must be set before InitData, as the filter applies while the chapters are taken over. Of the
    // three entries, the two with id 1 remain, and chapter 0 is missing from the lookup as well.
    prefs->SetInt("bk_tq_ui_show_chapter_id", 1);
    BuildConfig::InitData({});
    Frames(3);
    ASSERT_EQ(BuildConfig::Chapter.size(), 2u);
    for (auto& c : BuildConfig::Chapter) EXPECT_EQ(c._chapterId, 1);
    EXPECT_EQ(BuildConfig::GetChapterBean(0), nullptr);
}

TEST_F(CatalogueTest, ABrokenOrMissingListNeverCompletes) {
    // The first round writes a chapter id that is text instead of a number; the second has no file
    // at all. The resource list stays valid in both, so it is the chapter list alone that holds
    // completion back.
    for (const char* broken : {R"({"_list": [{"_chapterId": "one"}]})", ""}) {
        // Clears what the previous round left, so that the empty chapter list below belongs to
        // this round.
        BuildConfig::ResetCatalogue();
        if (*broken)
            content.Write(PathConstant::MainListConfigB, broken);
        else
            std::filesystem::remove(content.Path() / PathConstant::MainListConfigB);
        int calls = 0;
        BuildConfig::InitData([&] { ++calls; });
        Frames(3);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(BuildConfig::Chapter.empty());
    }
}

}  // namespace
