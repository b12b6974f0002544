/*
 * Moves sound playback through fixed frames and checks that position, pause, loop and end come out
 * the same on a dummy device and on a closed one. The fixture builds the engine and its audio
 * service, then a test parameter decides whether the device is closed before the body runs. A test
 * hands a tone of known length to a player, lets Step advance time and compares positions in
 * seconds, so frame counts and tone lengths have to agree. The last two tests take no parameter:
 * one lets a playback outlive its service, the other opens a device under an unknown driver name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "tests/audio/AudioFixture.h"

using namespace Torvane::Engine;
using Torvane::Testing::AudioFixture;

namespace {

// One step is 1/120 s, about 0.0083 s, so this tolerance absorbs rounding in the summed steps yet
// still catches a position that is a single frame off.
constexpr double kEps = 1e-4;

// Every state test runs on the dummy device and again with no device at all: the state must not
// depend on whether anything can be heard.
class AudioPlayerTest : public ::testing::TestWithParam<bool>, public AudioFixture {
protected:
    // The service already exists here because the fixture base is constructed before SetUp runs. A
    // true parameter closes the device, so the body then meets an audio service without one.
    void SetUp() override {
        if (GetParam()) audio->Device().Close();
    }
    bool Silent() const { return GetParam(); }
};

}  // namespace

TEST_P(AudioPlayerTest, MusicPauseAndResumeKeepThePosition) {
    MusicPlayer& music = audio->Music();
    music.Play(Tone(2.0), true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Loop());
    // 60 steps give 0.5 s, which fixes the step at 1/120 s; the other step counts are worked out
    // from that rate.
    Step(60);
    EXPECT_NEAR(music.Position(), 0.5, kEps);

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    Step(120);
    EXPECT_NEAR(music.Position(), 0.5, kEps) << "paused music does not move";

    music.Resume();
    Step(30);
    EXPECT_NEAR(music.Position(), 0.75, kEps);

    // Restart goes back to zero without pausing. The 12 steps that follow must therefore give 0.1
    // s, where a player that merely went on would show 0.85 s.
    music.Restart();
    EXPECT_NEAR(music.Position(), 0.0, kEps);
    EXPECT_TRUE(music.IsPlaying());
    Step(12);
    EXPECT_NEAR(music.Position(), 0.1, kEps);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.IsPaused());
    // Exact comparison is right here: Stop sets the position to zero, so there is no rounding to
    // allow for.
    EXPECT_EQ(music.Position(), 0.0);
    music.Resume();
    EXPECT_FALSE(music.IsPlaying()) << "a stopped player is not resumed";
}

TEST_P(AudioPlayerTest, MusicLoopsOrEndsOnce) {
    MusicPlayer& music = audio->Music();
    music.Play(Tone(0.25), true);
    // The position wraps by the clip length and keeps the remainder: 0.3 s less 0.25 s leaves 0.05
    // s. Resetting to zero at the wrap would lose that time.
    Step(36);  // 0.3 s
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 0.05, kEps);

    music.Play(Tone(0.25), false);
    // 29 steps are about 0.242 s, just short of the 0.25 s clip. The 30th step reaches the end
    // exactly, so the pair pins the frame in which the clip stops.
    Step(29);
    EXPECT_TRUE(music.IsPlaying());
    Step(1);
    EXPECT_FALSE(music.IsPlaying()) << "a clip played once stops at its end";
    EXPECT_EQ(music.Position(), 0.0);
    EXPECT_TRUE(music.Clip()) << "the clip stays for the next Play";

    // Looping switched on while the clip plays goes on past the end.
    music.Restart();
    // The flag is set on the playback already under way, so looping has to be looked up when the
    // end is reached and not fixed when playing starts.
    music.Playback().SetLoop(true);
    Step(36);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 0.05, kEps);
}

TEST_P(AudioPlayerTest, MusicVolumeIsClamped) {
    MusicPlayer& music = audio->Music();
    music.SetVolume(0.25f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
    music.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    music.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
}

TEST_P(AudioPlayerTest, EffectsOverlapAndEndOnTheirOwn) {
    EffectPlayer& fx = audio->Effects();
    fx.SetVolume(0.5f);
    fx.PlayOneShot(Tone(0.1));
    Step(6);
    // The volume of a voice is the player's volume times that of the shot, 0.5 * 0.5 = 0.25. New
    // voices go to the back, which is why the second sound is at index 1.
    fx.PlayOneShot(Tone(0.2), 0.5f);
    EXPECT_EQ(fx.ActiveCount(), 2u);
    EXPECT_FLOAT_EQ(fx.Voices()[1].playback->Volume(), 0.25f);
    Step(6);  // the first has played its 0.1 s
    EXPECT_EQ(fx.ActiveCount(), 1u);
    // With the first voice gone, the second moves down to index 0. It started 6 steps later, so it
    // stands at 0.05 s and not at 0.1 s.
    EXPECT_NEAR(fx.Voices()[0].playback->Position(), 0.05, kEps);
    // These 18 steps bring the second voice to 24, which is its full 0.2 s.
    Step(18);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_TRUE(fx.Voices().empty()) << "finished sounds are dropped";

    fx.PlayOneShot(nullptr);
    EXPECT_FALSE(fx.IsPlaying());
    // Tones of a full second with no step in between, so none can end by itself and the limit
    // alone keeps the count down.
    for (size_t i = 0; i < EffectPlayer::kMaxVoices + 5; ++i) fx.PlayOneShot(Tone(1.0));
    EXPECT_EQ(fx.ActiveCount(), EffectPlayer::kMaxVoices) << "the oldest make room";
    fx.StopAll();
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_P(AudioPlayerTest, SourcePlayPauseStopAndLoop) {
    Node* node = engine.GetScene().CreateNode("door");
    auto* source = node->AddComponent<AudioSource>();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip, nothing plays";

    source->SetClip(Tone(0.5, "creak"));
    EXPECT_EQ(source->ClipKey(), "creak");
    source->Play();
    Step(24);
    EXPECT_NEAR(source->Time(), 0.2, kEps);
    source->Pause();
    Step(24);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_NEAR(source->Time(), 0.2, kEps);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    EXPECT_NEAR(source->Time(), 0.0, kEps) << "Play starts over";
    Step(60);
    EXPECT_FALSE(source->IsPlaying()) << "not looped: ends after 0.5 s";

    source->SetLoop(true);
    source->Play();
    // 0.6 s on a looped 0.5 s clip leaves 0.1 s after the wrap.
    Step(72);  // 0.6 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1, kEps);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);

    source->Play();
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying()) << "clearing the clip stops the sound";
    EXPECT_EQ(source->ClipKey(), "");
}

TEST_P(AudioPlayerTest, SourceStopsWhenDisabledAndPlaysOnAwakeWhenEnabled) {
    Node* node = engine.GetScene().CreateNode("speaker");
    // The node is switched off before the component is added, so clip and flag are both in place
    // when SetActive(true) enables the source.
    node->SetActive(false);
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(Tone(1.0));
    source->SetPlayOnAwake(true);
    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    Step(12);
    node->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Disabling acts as a stop and not as a pause: the 0.1 s already played is discarded.
    EXPECT_EQ(source->Time(), 0.0);
}

TEST_P(AudioPlayerTest, SourceFromTemplateSettingsLoadsItsClip) {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEngineTypes(registry);
    const TypeInfo* type = registry.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    auto made = registry.Create("AudioSource");
    // The raw pointer is taken before ownership moves into the node below, and stays usable
    // because the node then holds the same object. The cast relies on the registry creating an
    // AudioSource under that name.
    auto* source = static_cast<AudioSource*>(made.get());
    ReadContext ctx;
    type->ReadFields(
        source, Json::parse(R"({ "clip": "Audio/click.sfx.json", "loop": true, "volume": 0.5, "playOnAwake": true })"), ctx);
    Node* node = engine.GetScene().CreateNode("button");
    // All fields are read before the component joins an active node, so playOnAwake starts it
    // right here. The checks follow without a Step, which means the clip has to be loaded by then.
    node->AddComponent(std::move(made));
    ASSERT_TRUE(source->Clip());
    EXPECT_EQ(source->Clip()->Key(), "Audio/click.sfx.json");
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_P(AudioPlayerTest, DeviceFollowsTheState) {
    MusicPlayer& music = audio->Music();
    music.Play(Tone(1.0), true);
    Node* node = engine.GetScene().CreateNode("n");
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(Tone(1.0));
    source->Play();
    AudioDevice& device = audio->Device();
    if (Silent()) {
        EXPECT_EQ(device.GetMode(), AudioDevice::Mode::Closed);
        EXPECT_EQ(source->Playback().Channel(), -1);
        return;
    }
    EXPECT_EQ(device.GetMode(), AudioDevice::Mode::Dummy);
    EXPECT_EQ(music.Playback().Channel(), AudioDevice::kMusicChannel);
    const int channel = source->Playback().Channel();
    // The music channel is set apart, and a source gets a number above it.
    EXPECT_GT(channel, AudioDevice::kMusicChannel);
    EXPECT_TRUE(device.ChannelBusy(channel));
    // Counted while the source still holds its channel, so the check after Stop does not depend on
    // how many channels other sounds use.
    const int inUse = device.ChannelsInUse();
    source->Stop();
    EXPECT_EQ(device.ChannelsInUse(), inUse - 1) << "a stopped source gives its channel back";
    EXPECT_FALSE(device.ChannelBusy(channel));
}

TEST_P(AudioPlayerTest, HoldingTheRunFreezesEverySoundAndKeepsOwnPauses) {
    MusicPlayer& music = audio->Music();
    music.Play(Tone(2.0), true);
    auto* a = engine.GetScene().CreateNode("a")->AddComponent<AudioSource>();
    auto* b = engine.GetScene().CreateNode("b")->AddComponent<AudioSource>();
    a->SetClip(Tone(2.0));
    b->SetClip(Tone(2.0));
    a->Play();
    b->Play();
    Step(12);
    // At this point all three sounds stand at 0.1 s. From here b is paused on its own account,
    // while music and a are stopped by the hold alone.
    b->Pause();
    audio->SetHeld(true);
    Step(60);
    EXPECT_TRUE(music.IsPlaying()) << "holding is not the player's own pause";
    EXPECT_NEAR(music.Position(), 0.1, kEps);
    EXPECT_NEAR(a->Time(), 0.1, kEps);
    b->UnPause();  // while held: playing again, yet still silent
    EXPECT_TRUE(b->IsPlaying());
    AudioDevice& device = audio->Device();
    if (!Silent()) {
        EXPECT_TRUE(device.ChannelPaused(music.Playback().Channel()));
        EXPECT_TRUE(device.ChannelPaused(b->Playback().Channel()));
    }
    // Pausing b again inside the hold sets the state that must survive it: after release, 12 steps
    // take the music from 0.1 s to 0.2 s while b stays at 0.1 s.
    b->Pause();
    audio->SetHeld(false);
    Step(12);
    EXPECT_NEAR(music.Position(), 0.2, kEps);
    EXPECT_NEAR(b->Time(), 0.1, kEps);
    if (!Silent()) {
        EXPECT_FALSE(device.ChannelPaused(music.Playback().Channel()));
        EXPECT_FALSE(device.ChannelPaused(a->Playback().Channel()));
        EXPECT_TRUE(device.ChannelPaused(b->Playback().Channel())) << "its own pause outlasts the hold";
    }
}

INSTANTIATE_TEST_SUITE_P(Device, AudioPlayerTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "NoDevice" : "Dummy"; });

TEST(AudioServiceTest, PlayersOutlivingTheServiceKeepTheirState) {
    // Declared outside the block so that the fixture, and the service with it, is destroyed first.
    auto source = std::make_unique<AudioPlayback>();
    {
        AudioFixture f;
        source->SetClip(AudioFixture::Tone(1.0));
        source->Play();
        f.Step(12);
        EXPECT_EQ(f.audio->TrackedCount(), 1u);
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.1, kEps);
    source->Pause();
    source->Resume();
    source.reset();  // no service to sign off from: must not touch freed memory
}

TEST(AudioDeviceTest, AnUnusableDriverFallsBackToTheSilentOne) {
    // No sound card behaves like a driver that cannot open: the run goes on, silent.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because the text getenv points to may change once setenv replaces the variable.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device;
    device.Open(false);
    EXPECT_EQ(device.GetMode(), AudioDevice::Mode::Dummy);
    EXPECT_EQ(device.DriverName(), "dummy");
    device.Close();
    EXPECT_FALSE(device.HasMixer());
    // Puts the environment back for later tests. An unset variable is removed again, since an
    // empty one is not the same as none.
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}
