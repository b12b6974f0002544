/*
 * Loads sound files from a scratch folder through an asset store installed on the engine, and
 * checks when callbacks arrive and what ends up in the cache. Each test writes the files it needs,
 * asks the clip library for a key and, for asynchronous loads, steps frames before looking at the
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetStore.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::Engine;
using Torvane::Testing::AudioFixture;

namespace {

class ClipLibraryTest : public ::testing::Test, public AudioFixture {
protected:
    // The scratch folder is a member, so it exists before this body runs and its path can go into
    // the store's options.
    ClipLibraryTest() {
        AssetStore::Options o;
        o.contentDir = dir.Path();
        o.waitForLoads = true;
        AssetStore::Install(engine, o);
    }
    Torvane::Test::ScratchDir dir;
};

const char* kClick = R"({ "voices": [ { "wave": "sine", "frequency": 900,
    "envelope": { "attack": 0, "decay": 0.05, "sustain": 0, "release": 0.01 } } ] })";

}  // namespace

TEST_F(ClipLibraryTest, LoadsThroughTheAssetStoreInALaterFrame) {
    dir.Write("Audio/click.sfx.json", kClick);
    AudioClipPtr got;
    audio->Clips().LoadAsync("Audio/click.sfx.json", [&](AudioClipPtr c) { got = c; });
    EXPECT_FALSE(got) << "never in the frame that asked";
    Step(2);
    ASSERT_TRUE(got);
    // With no attack, sustain or hold, the length is decay plus release: 0.05 + 0.01 = 0.06 s.
    EXPECT_NEAR(got->Length(), 0.06, 1e-3);
    EXPECT_EQ(audio->Clips().Get("Audio/click.sfx.json"), got) << "cached for later";
}

TEST_F(ClipLibraryTest, ABadFileFailsWithItsFieldAndNothingIsCached) {
    dir.Write("Audio/bad.sfx.json", R"({ "voices": [ { "wave": "sine", "frequency": 99999,
        "envelope": { "attack": 0, "decay": 0.05, "sustain": 0, "release": 0.01 } } ] })");
    std::string error;
    bool done = false;
    audio->Clips().LoadAsync(
        "Audio/bad.sfx.json", [&](AudioClipPtr) { done = true; }, [&](const LoadError& e) { error = e.what(); });
    Step(2);
    EXPECT_FALSE(done);
    EXPECT_NE(error.find("Audio/bad.sfx.json: voices[0].frequency: out of range"), std::string::npos) << error;
    EXPECT_FALSE(audio->Clips().Contains("Audio/bad.sfx.json"));

    error.clear();
    // The success callback may be null; a missing file is reported through the error callback,
    // with its key.
    audio->Clips().LoadAsync("Audio/none.sfx.json", nullptr, [&](const LoadError& e) { error = e.what(); });
    Step(2);
    EXPECT_NE(error.find("Audio/none.sfx.json"), std::string::npos) << error;
}

TEST_F(ClipLibraryTest, SynchronousLoadsUseTheStoresContentFolder) {
    dir.Write("Audio/click.sfx.json", kClick);
    EXPECT_TRUE(audio->Clips().Get("Audio/click.sfx.json"));
    EXPECT_EQ(audio->Clips().Get("Audio/jump.sfx.json"), nullptr) << "the shipped folder is not this store's";
}
