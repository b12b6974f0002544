/*
 * Drives AudioManager on an engine with a silent audio device and checks how the saved switches
 * for effects and music control its players. The tests save the switches through UIData, build a
 * manager on an inactive node and activate it, then change the switches through the static calls
 * and step frames to move playback on. The current instance Am and the list of listeners are
 * static, so they outlast a single engine and must be left empty of dead objects. The last test
 * starts the real application instead of the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Boot.h"
#include "audio/AudioManager.h"
#include "data/UIData.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane;
using database::UIData;
using Engine::AudioSource;
using Manager::AudioManager;
using Testing::AudioFixture;

namespace {

// Positions are sums of many 1/120 s steps, so they match the round values only up to
// floating-point error.
constexpr double kEps = 1e-4;

// Keeps the notifications in order, so a test can see a duplicate or missing call as well as the
// latest state.
struct Listener : Manager::ISoundState {
    std::vector<bool> told;
    void OnSoundStateChange(bool open) override { told.push_back(open); }
};

class AudioManagerTest : public ::testing::Test, public AudioFixture {
protected:
    AudioManagerTest() {
        // The AudioFixture base is built before this body runs, so the engine already exists when
        // the preferences are installed on it.
        Engine::Preferences::Options o;
        o.dataDir = data.Path();
        o.syncToDisk = false;
        prefs = &Engine::Preferences::Install(engine, o);
    }

    // As the settings page saves them.
    void Save(bool sound, bool music) {
        // The names are easily mixed up: MusicState is the switch for sound effects and BgmState
        // the one for music. IsPlayMusic and IsPlayBgm on the manager follow the same split.
        UIData::SetMusicState(sound);
        UIData::SetBgmState(music);
    }

    // The start scene's manager with the saved switches `sound` and `music`.
    AudioManager* Make(bool sound, bool music) {
        Save(sound, music);
        return Make();
    }
    // Saves nothing itself, so calling it directly leaves the preferences as they are; on an empty
    // data folder that is a new installation.
    AudioManager* Make() {
        Engine::Node* node = engine.GetScene().CreateNode("AudioManager");
        auto* screen = node->AddComponent<AudioSource>();
        // On an active node the manager would start as soon as it is added, before it has its
        // player and clip. Keeping the node inactive delays that until SetActive(true), when both
        // fields are set.
        node->SetActive(false);
        auto* am = node->AddComponent<AudioManager>();
        am->SoundPlayer.Reset(screen);
        am->bgm = bgm;
        node->SetActive(true);
        return am;
    }

    Torvane::Test::ScratchDir data;
    Engine::Preferences* prefs = nullptr;
    Engine::AudioClipPtr bgm = Tone(4.0, "bgm");
    Engine::AudioClipPtr win = Tone(0.5, "win");
};

}  // namespace

TEST_F(AudioManagerTest, NewInstallationPlaysEffectsButNoMusic) {
    AudioManager* am = Make();
    EXPECT_EQ(AudioManager::Am, am);
    EXPECT_TRUE(AudioManager::IsPlayMusic());
    EXPECT_FALSE(AudioManager::IsPlayBgm());
    EXPECT_EQ(audio->Music().Clip(), bgm) << "the music is loaded";
    EXPECT_FALSE(audio->Music().IsPlaying());
    EXPECT_TRUE(audio->Music().Loop());
    // The music is loaded but has not been switched on, and this call reports the latter.
    EXPECT_FALSE(AudioManager::IsPlayedMusic());

    AudioManager::PlaySound(win, false);
    EXPECT_TRUE(am->SoundPlayback()->IsPlaying());
    EXPECT_EQ(am->SoundPlayback()->Clip(), win);
}

TEST_F(AudioManagerTest, MusicSavedOnStartsAtCreation) {
    Make(true, true);
    EXPECT_TRUE(audio->Music().IsPlaying());
    EXPECT_EQ(audio->Music().Clip(), bgm);
    EXPECT_TRUE(AudioManager::IsPlayedMusic());
}

TEST_F(AudioManagerTest, MusicFirstSwitchedOnStartsFromTheBeginningThenResumes) {
    Make(true, false);
    AudioManager::FixPlayBgmState(true);
    EXPECT_TRUE(audio->Music().IsPlaying());
    // 120 frames of 1/120 s move the music to 1.0 s, well inside the 4 s clip, so looping does not
    // affect the position.
    Step(120);
    EXPECT_NEAR(audio->Music().Position(), 1.0, kEps);

    AudioManager::FixPlayBgmState(false);
    EXPECT_TRUE(audio->Music().IsPaused());
    EXPECT_FALSE(AudioManager::IsPlayBgm());
    // Half a second passes while the music is paused. If the position kept running it would read
    // 1.5 after the resume, and if the clip restarted it would read 0.
    Step(60);
    AudioManager::FixPlayBgmState(true);
    EXPECT_TRUE(audio->Music().IsPlaying());
    EXPECT_NEAR(audio->Music().Position(), 1.0, kEps) << "resumed where it was paused";

    // A new piece starts over, also with music on.
    AudioManager::PlayMusic(Tone(2.0, "other"));
    EXPECT_NEAR(audio->Music().Position(), 0.0, kEps);
    EXPECT_EQ(audio->Music().Clip()->Key(), "other");
}

TEST_F(AudioManagerTest, EffectsOffPausesTheScreenSoundAndTellsListeners) {
    Listener first, second;
    AudioManager::AddVideoRewardedCallback(&first);
    AudioManager::AddVideoRewardedCallback(&second);
    // If this second registration counted, the manager's creation would put two entries into
    // first.told.
    AudioManager::AddVideoRewardedCallback(&first);  // once only
    // The manager is made after the listeners are added, so they also hear the switch it applies
    // at creation.
    AudioManager* am = Make(true, false);
    EXPECT_EQ(first.told, std::vector<bool>{true}) << "creation applies the saved switch";
    EXPECT_EQ(second.told, std::vector<bool>{true});

    AudioManager::PlaySound(win, true);
    // 12 frames of 1/120 s are 0.1 s, the position at which the effect must be paused and not
    // rewound.
    Step(12);
    AudioManager::FixPlaySoundState(false);
    EXPECT_TRUE(am->SoundPlayback()->IsPaused());
    EXPECT_NEAR(am->SoundPlayback()->Position(), 0.1, kEps);
    EXPECT_EQ(first.told, (std::vector<bool>{true, false}));
    EXPECT_EQ(second.told, (std::vector<bool>{true, false}));

    AudioManager::RemoveVideoRewardedCallback(&second);
    AudioManager::FixPlaySoundState(true);
    EXPECT_EQ(first.told, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(second.told, (std::vector<bool>{true, false}));
    AudioManager::RemoveVideoRewardedCallback(&first);
}

TEST_F(AudioManagerTest, ListenersAndTheInstanceLeaveWithTheirScene) {
    {
        // This listener is never removed by hand. Its destruction must take it out of the static
        // list, or the later FixPlaySoundState would call a dead object.
        Listener gone;
        AudioManager::AddVideoRewardedCallback(&gone);
    }
    Listener kept;
    AudioManager::AddVideoRewardedCallback(&kept);
    {
        // The second engine is destroyed at the end of this block without a Destroy call on the
        // node, and Am must be cleared all the same so that it does not dangle.
        Engine::Engine other;  // a run whose scene is freed without hooks
        auto* am = other.GetScene().CreateNode("AudioManager")->AddComponent<AudioManager>();
        EXPECT_EQ(AudioManager::Am, am);
    }
    EXPECT_EQ(AudioManager::Am, nullptr);
    // No manager exists at this point, yet the switch must still reach the registered listener.
    AudioManager::FixPlaySoundState(false);  // must reach only the listener still alive
    EXPECT_EQ(kept.told.back(), false);
    AudioManager::RemoveVideoRewardedCallback(&kept);
}

TEST_F(AudioManagerTest, WithEffectsOffNoSoundStartsButClipsAreSet) {
    AudioManager* am = Make(false, false);
    EXPECT_FALSE(AudioManager::IsPlayMusic());
    AudioManager::PlaySound(win, false);
    EXPECT_EQ(am->SoundPlayback()->Clip(), win);
    EXPECT_FALSE(am->SoundPlayback()->IsPlaying());

    auto* cat = engine.GetScene().CreateNode("cat")->AddComponent<AudioSource>();
    // The clip and the loop flag are set although effects are off; it is just the start of
    // playback that the switch holds back.
    AudioManager::PlaySound(cat, win, true);
    EXPECT_EQ(cat->Clip(), win);
    EXPECT_TRUE(cat->Loop());
    EXPECT_FALSE(cat->IsPlaying());
    AudioManager::PlaySound(nullptr, win, true);  // an object without a source: nothing

    AudioManager::FixPlaySoundState(true);
    AudioManager::PlaySound(cat, win, false);
    EXPECT_TRUE(cat->IsPlaying());
    AudioManager::StopSound(cat);
    EXPECT_FALSE(cat->IsPlaying());
    // Stopping also takes the clip away, so the source needs a new PlaySound before it can be
    // heard again.
    EXPECT_EQ(cat->Clip(), nullptr);
    AudioManager::StopSound(nullptr);
}

TEST_F(AudioManagerTest, WithoutAnInstanceLevelSoundsStaySilent) {
    // A precondition: a manager left behind by an earlier test would make the silence below
    // meaningless.
    ASSERT_EQ(AudioManager::Am, nullptr);
    auto* cat = engine.GetScene().CreateNode("cat")->AddComponent<AudioSource>();
    AudioManager::PlaySound(cat, win, false);
    EXPECT_EQ(cat->Clip(), win);
    EXPECT_FALSE(cat->IsPlaying());
    AudioManager::PlayMusic(bgm);
    // Switching music on without an instance must not start the engine's music player, even though
    // PlayMusic was given a clip just before.
    AudioManager::FixPlayBgmState(true);
    EXPECT_FALSE(audio->Music().IsPlaying());
}

TEST_F(AudioManagerTest, DestroyingTheInstanceEndsItsMusic) {
    AudioManager* am = Make(true, true);
    am->GetNode()->Destroy();
    // The checks come after a full frame, which gives the destruction time to take effect.
    Step();
    EXPECT_EQ(AudioManager::Am, nullptr);
    EXPECT_FALSE(audio->Music().IsPlaying());
    EXPECT_FALSE(AudioManager::IsPlayedMusic());
}

TEST_F(AudioManagerTest, PlaysOnThePlayersTheSceneGivesIt) {
    Save(true, true);
    Engine::Node* node = engine.GetScene().CreateNode("AudioManager");
    node->SetActive(false);
    // The music source sits on a child node and is given to MusicPlayer, so the music must play
    // there while the audio service's shared player stays silent. SoundPlayer is left unset, which
    // makes the manager provide a player for effects itself.
    auto* musicSource = engine.GetScene().CreateNode("Music", node)->AddComponent<AudioSource>();
    auto* am = node->AddComponent<AudioManager>();
    am->MusicPlayer.Reset(musicSource);
    am->bgm = bgm;
    node->SetActive(true);
    EXPECT_EQ(am->MusicPlayback(), &musicSource->Playback());
    EXPECT_TRUE(musicSource->IsPlaying());
    EXPECT_TRUE(musicSource->Loop());
    EXPECT_FALSE(audio->Music().IsPlaying());
    ASSERT_NE(am->SoundPlayback(), nullptr) << "a screen player of its own";
    AudioManager::PlaySound(win, false);
    EXPECT_TRUE(am->SoundPlayback()->IsPlaying());
}

TEST_F(AudioManagerTest, LoadsItsMusicByKey) {
    UIData::SetBgmState(true);
    Engine::Node* node = engine.GetScene().CreateNode("AudioManager");
    node->SetActive(false);
    auto* am = node->AddComponent<AudioManager>();
    // This test installs no asset store, so the clip must be there as soon as the node is active,
    // with no frame in between. The next test covers the delayed case.
    am->bgmKey = "Audio/theme.music.json";
    node->SetActive(true);
    ASSERT_TRUE(am->bgm);
    EXPECT_TRUE(audio->Music().IsPlaying());
    EXPECT_EQ(audio->Music().Clip()->Key(), "Audio/theme.music.json");
    node->Destroy();
    Step();
}

TEST_F(AudioManagerTest, MusicLoadedThroughTheAssetStoreStartsWhenReady) {
    Engine::AssetStore::Options o;
    o.contentDir = TORVANE_SOURCE_CONTENT;
    // With waiting on, the load is delivered by the frames stepped below whatever the worker's
    // speed, so Step(2) is enough.
    o.waitForLoads = true;
    Engine::AssetStore::Install(engine, o);
    UIData::SetBgmState(true);
    Engine::Node* node = engine.GetScene().CreateNode("AudioManager");
    node->SetActive(false);
    auto* am = node->AddComponent<AudioManager>();
    am->bgmKey = "Audio/theme.music.json";
    node->SetActive(true);
    // The two checks differ on purpose: the first reports that music has been switched on, the
    // second whether a clip is really playing, which has to wait for the load.
    EXPECT_TRUE(AudioManager::IsPlayedMusic()) << "switched on at creation";
    EXPECT_FALSE(audio->Music().IsPlaying()) << "nothing to play yet";
    Step(2);
    ASSERT_TRUE(am->bgm);
    EXPECT_TRUE(audio->Music().IsPlaying());
    EXPECT_EQ(audio->Music().Clip(), am->bgm);
    node->Destroy();
    Step();
}

// The boot object stays in scope through the checks, so the manager and the audio service it
// created are still alive after the three headless frames. The empty data folder makes this a
// first start, with effects on and music off.
TEST(AudioBootTest, TheStartSceneOwnsTheManagerAndItsMusic) {
    Torvane::Test::ScratchDir data;
    App::Options o;
    o.headless = true;
    o.frames = 3;
    o.dataDir = data.Path().string();
    App::Boot boot(o);
    ASSERT_TRUE(boot.Start()) << boot.Error();
    boot.RunHeadless();
    ASSERT_NE(AudioManager::Am, nullptr);
    ASSERT_TRUE(AudioManager::Am->bgm);
    EXPECT_EQ(AudioManager::Am->bgm->Key(), "Audio/theme.music.json");
    auto* audio = Engine::AudioService::Current();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->Music().Clip(), AudioManager::Am->bgm);
    EXPECT_FALSE(audio->Music().IsPlaying()) << "a new installation has music off";
    EXPECT_TRUE(AudioManager::IsPlayMusic());
}
