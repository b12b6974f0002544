/*
 * Loads templates, text and records from a scratch content folder and checks when completions run,
 * what stays cached, how bad files fail and how nested templates are put together. A load starts
 * on a worker and its callback runs inside a later engine frame. Tests therefore either wait for
 * the worker and step a frame, or switch the store to waiting mode and just step. LoadNow skips
 * the frames, returning the asset or throwing the LoadError that a failure callback would receive.
 * The error cases share the fixture and take their bad files from a table.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/assets/AssetStore.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "tests/assets/AssetTestTypes.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::Engine;
using namespace Torvane::Test;

namespace {

// Members are destroyed in reverse order, so the engine goes before the scratch folder its store
// reads from. The store pointer is borrowed from Install and is not deleted here.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name components by their registered names, so registration has to come before
        // the first load. It runs again for every test of the fixture.
        RegisterAssetTestTypes();
        AssetStore::Options o;
        o.contentDir = content.Path();
        store = &AssetStore::Install(engine, o);
    }
    void Frame() { engine.Frame(1.0 / 120); }

    ScratchDir content;
    Engine engine;
    AssetStore* store = nullptr;
};

TEST_F(AssetStoreTest, CompletionArrivesInALaterFrameOnTheMainThread) {
    // The speed 5 differs from the declared default of 2, so the check below proves that the value
    // came from the file.
    content.Write("Assets/A.prefab", R"({"components": [{"type": "TestMover", "_speed": 5}]})");
    const auto mainThread = std::this_thread::get_id();
    uint64_t doneFrame = 0;
    std::thread::id doneThread;
    AssetPtr<TemplateAsset> loaded;
    AssetHandle h = store->Load<TemplateAsset>("Assets/A.prefab", [&](AssetPtr<TemplateAsset> t) {
        loaded = t;
        doneFrame = Time::FrameCount();
        doneThread = std::this_thread::get_id();
    });
    // The worker is finished after this line, so the two checks that follow do not depend on
    // timing: completed background work alone must not run the callback, and it takes a frame to
    // deliver it.
    store->WaitForWorker();
    EXPECT_FALSE(loaded) << "never in the call that started the load";
    EXPECT_FALSE(h.IsDone());
    Frame();
    ASSERT_TRUE(loaded);
    // The counter started at 0, so 1 shows both that the callback ran and that it did so in this
    // engine's first frame.
    EXPECT_EQ(doneFrame, 1u);
    EXPECT_EQ(doneThread, mainThread);
    EXPECT_TRUE(h.Succeeded());
    EXPECT_EQ(loaded->Root().Name(), "A") << "the root is named after the file";
    EXPECT_EQ(loaded->Root().GetComponent<TestMover>()->_speed, 5);
    EXPECT_EQ(loaded->Root().GetScene(), nullptr) << "a prototype is not in the scene";

    // A load started in a completion is completed no sooner than the next frame, even when cached.
    bool second = false;
    store->Load<TemplateAsset>("Assets/A.prefab", [&](AssetPtr<TemplateAsset> t) {
        // The inner callback holds t by value because the outer callback's parameter is gone by
        // the time it runs. The first frame below runs the outer completion, which starts this
        // load, and the second frame completes it.
        store->Load<TemplateAsset>("Assets/A.prefab", [&, t](AssetPtr<TemplateAsset> again) {
            second = true;
            EXPECT_EQ(again, t) << "cached: the same prototype";
        });
    });
    Frame();
    EXPECT_FALSE(second);
    Frame();
    EXPECT_TRUE(second);
}

TEST_F(AssetStoreTest, WaitingStoreCompletesEveryLoadInTheNextFrame) {
    // In waiting mode the frame itself waits for outstanding loads, so this test needs no
    // WaitForWorker and a single Frame must deliver all three.
    store->SetWaitForLoads(true);
    content.Write("t.json", R"({"en": {"hello": "Hello"}})");
    // The version is left out on purpose. Its member starts at 0 and its declared default is 1, so
    // reading 1 shows that the reflected default was applied.
    content.Write("list.asset", R"({"levels": [{"resName": "a", "index": 0}, {"resName": "b", "index": 1}], "colour": 2})");
    AssetPtr<TextAsset> text;
    AssetPtr<TestLevelListAsset> list;
    std::vector<AssetPtr<TextAsset>> all;
    store->Load<TextAsset>("t.json", [&](AssetPtr<TextAsset> t) { text = t; });
    store->Load<TestLevelListAsset>("list.asset", [&](AssetPtr<TestLevelListAsset> l) { list = l; });
    // The same key twice gives a result with one element, so the results of LoadAll cannot be
    // matched by position to a key list with duplicates.
    store->LoadAll<TextAsset>({"t.json", "t.json"}, [&](std::vector<AssetPtr<TextAsset>> v) { all = v; });
    Frame();
    ASSERT_TRUE(text && list);
    EXPECT_EQ(text->Data()["en"]["hello"], "Hello");
    ASSERT_EQ(list->levels.size(), 2u);
    EXPECT_EQ(list->levels[1].resName, "b");
    EXPECT_EQ(list->colour, TestColour::Blue) << "enumerations are integers";
    EXPECT_EQ(list->version, 1) << "declared default for an absent field";
    EXPECT_EQ(all.size(), 1u) << "a set loads each key once";
}

TEST_F(AssetStoreTest, ReleaseDropsTheAssetAndSilencesAPendingLoad) {
    content.Write("a.json", "[1]");
    int calls = 0;
    AssetHandle pending = store->Load<TextAsset>("a.json", [&](AssetPtr<TextAsset>) { ++calls; });
    // The release comes before any frame, so the load may finish on the worker but its callback
    // must stay silent.
    pending.Release();
    store->WaitForWorker();
    Frame();
    EXPECT_EQ(calls, 0);
    // Loading the same key again shows that the earlier release cancelled that one request and did
    // not block the key. The callback keeps no AssetPtr, so the test holds the asset through h
    // alone and releasing h can drop it from the cache.
    AssetHandle h = store->Load<TextAsset>("a.json", [&](AssetPtr<TextAsset>) { ++calls; });
    store->WaitForWorker();
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(store->Cached<TextAsset>("a.json"));
    h.Release();
    EXPECT_FALSE(h.IsValid());
    EXPECT_FALSE(store->Cached<TextAsset>("a.json"));
    h.Release();  // twice is harmless
}

// One bad template and the fragments its error must contain. Each fragment is searched for
// separately, so a row does not fix the full wording or the order.
struct BadCase {
    const char* name;
    const char* key;
    const char* text;  // null: no file
    std::vector<const char*> expected;
};

// GoogleTest finds this function by argument lookup and prints the case name with it; otherwise it
// would dump the bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class AssetErrorTest : public AssetStoreTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(AssetErrorTest, FailsWithOneClearMessageAndNoTree) {
    const BadCase& c = GetParam();
    // A valid template is written for every case, so that rows which instance it fail because of
    // their own text and not because a part is missing.
    content.Write("Parts/Good.prefab", R"({"components": [{"type": "TestMover"}], "children": [{"name": "Tip"}]})");
    if (c.text) content.Write(c.key, c.text);
    store->SetWaitForLoads(true);
    // The counter is shared by the whole test program, so the test compares with the value before
    // the load instead of with 0.
    int live = LiveCount::live;
    int done = 0, failed = 0;
    std::string message;
    store->Load<TemplateAsset>(
        c.key, [&](AssetPtr<TemplateAsset>) { ++done; },
        [&](const LoadError& e) {
            ++failed;
            message = e.what();
        });
    Frame();
    // The second frame would expose a failure that is reported twice, since the count below must
    // be exactly 1.
    Frame();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_NE(message.find(std::string("\"") + c.key + "\""), std::string::npos) << message;
    for (const char* part : c.expected)
        EXPECT_NE(message.find(part), std::string::npos) << "want: " << part << "\ngot: " << message;
    EXPECT_FALSE(store->Cached<TemplateAsset>(c.key));
    // Only the valid template it instances may stay cached: nothing of the bad tree is alive.
    int cachedGood = store->Cached<TemplateAsset>("Parts/Good.prefab") ? 1 : 0;
    // Parts/Good.prefab has one TestMover, and its Tip child has no component, so a cached copy
    // accounts for exactly one live instance. Anything above that was left over from the refused
    // tree.
    EXPECT_EQ(LiveCount::live, live + cachedGood);
    // The synchronous load says the same.
    try {
        // ADD_FAILURE does not throw, so a load that wrongly succeeds is recorded here and never
        // reaches the catch block.
        store->LoadNow<TemplateAsset>(c.key);
        ADD_FAILURE() << "LoadNow succeeded";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// Lines and columns count from 1. In SyntaxError the fourth line has four spaces, the brace at
// column 5, "name" at 6 to 11, the colon at 12 and a space, which puts the stray brace at column
// 14. TruncatedFile has 27 characters, so its fault lies at column 28, one past the end. WrongType
// points to the opening quote of "fast", not to the key. The rows with a null text write no file.
// Case names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetErrorTest,
    ::testing::Values(
        BadCase{"SyntaxError",
                "Bad/syntax.prefab",
                "{\n  \"name\": \"A\",\n  \"children\": [\n    {\"name\": }\n  ]\n}",
                {"file ", "syntax.prefab", "line 4, column 14", "unexpected '}'"}},
        BadCase{"TruncatedFile", "Bad/cut.prefab", "{\"name\": \"A\", \"children\": [", {"line 1, column 28"}},
        BadCase{"EmptyFile", "Bad/empty.prefab", "", {"the file is empty"}},
        BadCase{"WrongType",
                "Bad/type.prefab",
                "{\"children\": [\n  {\"components\": [\n    {\"type\": \"TestMover\", \"_speed\": \"fast\"}]}]}",
                {"line 3, column 37", "at /children/0/components/0/_speed", "expected a number, got a string"}},
        BadCase{"IntegerTooLarge",
                "Bad/big.prefab",
                R"({"components": [{"type": "TestMover", "_small": 300}]})",
                {"/components/0/_small", "the integer 300 is out of range (-128 to 127)"}},
        BadCase{"NegativeUnsigned",
                "Bad/neg.prefab",
                R"({"components": [{"type": "TestMover", "_count": -1}]})",
                {"/components/0/_count", "out of range"}},
        BadCase{"UnknownComponent",
                "Bad/comp.prefab",
                R"({"components": [{"type": "NoSuchThing"}]})",
                {"/components/0/type", "unknown component type 'NoSuchThing'"}},
        BadCase{"UnknownSetting",
                "Bad/setting.prefab",
                R"({"components": [{"type": "TestMover", "_spead": 1}]})",
                {"/components/0/_spead", "unknown setting '_spead' of TestMover"}},
        BadCase{"UnknownNodeKey", "Bad/node.prefab", R"({"nmae": "A"})", {"unknown key 'nmae' in a node"}},
        BadCase{"DanglingReference",
                "Bad/ref.prefab",
                R"({"components": [{"type": "TestMover", "_target": {"ref": "Arm/Hand"}}], "children": [{"name": "Arm"}]})",
                {"/components/0/_target", "dangling reference: no node 'Arm/Hand'"}},
        BadCase{"ReferenceToMissingComponent",
                "Bad/refc.prefab",
                R"({"components": [{"type": "TestMover", "_buddy": {"ref": "Arm"}}], "children": [{"name": "Arm"}]})",
                {"dangling reference: node 'Arm' has no component"}},
        BadCase{"BadOverride",
                "Bad/over.prefab",
                R"({"children": [{"prefab": "Parts/Good.prefab", "overrides": {"TestMover": {"_speed": []}}}]})",
                {"/children/0/overrides/TestMover/_speed", "expected a number, got an array"}},
        BadCase{"OverrideOfAbsentComponent",
                "Bad/over2.prefab",
                R"({"children": [{"prefab": "Parts/Good.prefab", "overrides": {"Tip:TestMover": {}}}]})",
                {"the instance has no component 'TestMover' on 'Tip'"}},
        BadCase{"BrokenNestedTemplate",
                "Bad/outer.prefab",
                R"({"children": [{"prefab": "Bad/inner.prefab"}]})",
                {"at /children/0/prefab", "in the instance of \"Bad/inner.prefab\"", "no such file"}},
        BadCase{"SelfInstance", "Bad/loop.prefab", R"({"children": [{"prefab": "Bad/loop.prefab"}]})", {"instances itself"}},
        BadCase{"DotDotKey", "../outside.prefab", nullptr, {"\"..\" are refused"}},
        BadCase{"AbsoluteKey", "/etc/hostname", nullptr, {"absolute keys are refused"}},
        BadCase{"MissingFile", "Nowhere/none.prefab", nullptr, {"Nowhere/none.prefab): no such file"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetStoreTest, NestedTemplatesWithOverridesAndReferences) {
    // The speed 3 is neither the member's initial 0 nor the declared default 2, so it can be
    // traced to this file. Body sets no speed and must therefore read 2 unless an instance
    // overrides it.
    content.Write("Parts/Cat.prefab", R"({
      "components": [{"type": "TestMover", "_speed": 3, "_target": {"ref": "Tail"}}],
      "children": [{"name": "Tail", "components": [{"type": "TestMarker"}]},
                   {"name": "Body", "components": [{"type": "TestMover"}]}]})");
    // An override key that is a plain type addresses the instance's root, and "Body:TestMover"
    // addresses a component on a child. Red's _buddy names Blue, which lies outside the cat
    // template and comes later in the list, so it cannot be resolved while Red is being built.
    content.Write("Levels/One.prefab", R"({
      "name": "Level",
      "children": [
        {"prefab": "Parts/Cat.prefab", "name": "Red",
         "overrides": {"TestMover": {"_label": "red", "_buddy": {"ref": "Blue", "type": "TestMover"}},
                       "Body:TestMover": {"_speed": 9, "enabled": false}}},
        {"prefab": "Parts/Cat.prefab", "name": "Blue", "transform": {"position": [2, 1], "rotation": 90},
         "children": [{"name": "Hat"}]}
      ]})");
    auto level = store->LoadNow<TemplateAsset>("Levels/One.prefab");
    const Node& root = level->Root();
    Node* red = root.Find("Red");
    Node* blue = root.Find("Blue");
    ASSERT_TRUE(red && blue);
    auto* rm = red->GetComponent<TestMover>();
    EXPECT_EQ(rm->_speed, 3) << "from the nested template";
    EXPECT_EQ(rm->_label, "red") << "overridden";
    EXPECT_EQ(rm->_target.Get(), red->Find("Tail")) << "the nested reference points into this copy";
    EXPECT_EQ(rm->_buddy.Get(), blue->GetComponent<TestMover>()) << "an override's reference, resolved at the end";
    auto* body = red->Find("Body")->GetComponent<TestMover>();
    EXPECT_EQ(body->_speed, 9);
    EXPECT_FALSE(body->Enabled());
    EXPECT_EQ(blue->Find("Body")->GetComponent<TestMover>()->_speed, 2) << "the other copy keeps the default";
    EXPECT_EQ(blue->LocalPosition().x, 2);
    EXPECT_EQ(blue->LocalRotation(), 90);
    EXPECT_TRUE(blue->Find("Hat")) << "an instance can add children";
    EXPECT_EQ(blue->GetComponent<TestMover>()->_label, "") << "overrides stay on their instance";
    auto cat = store->Cached<TemplateAsset>("Parts/Cat.prefab");
    ASSERT_TRUE(cat) << "the nested template is cached too";
    EXPECT_EQ(cat->Root().GetComponent<TestMover>()->_label, "") << "the prototype is untouched";

    // The copy has to be wired to itself. The checks compare with nodes found under live, so a
    // reference that still pointed into the prototype would fail even though its name and values
    // look the same.
    Node* live = Instantiate(root, engine.GetScene().Root());
    auto* lm = live->Find("Red")->GetComponent<TestMover>();
    EXPECT_EQ(lm->_target.Get(), live->Find("Red/Tail"));
    EXPECT_EQ(lm->_buddy.Get(), live->Find("Blue")->GetComponent<TestMover>());
}

}  // namespace
