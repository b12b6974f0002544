// The pressure button, the lever, the machines and the loudspeaker, built from their shipped
// templates in a running level and driven through real trigger contacts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "game/obstacles/ObsBindBase.h"
#include "game/obstacles/catalogue/guards/Guard.h"
#include "game/obstacles/catalogue/guards/GuardControl.h"
#include "game/obstacles/catalogue/light/PhotosensitiveSwitch.h"
#include "game/obstacles/catalogue/switches/ButtonSwitch.h"
#include "game/obstacles/catalogue/switches/DJConsole.h"
#include "game/obstacles/catalogue/switches/GameConsole.h"
#include "game/obstacles/catalogue/switches/HandleSwitch.h"
#include "game/obstacles/catalogue/switches/SmallSpeaker.h"
#include "game/play/BaseRescue.h"
#include "tests/obstacles/FakeShine.h"
#include "tests/obstacles/ObsFixture.h"

using namespace Torvane;
using namespace Torvane::Test;
using Engine::Node;
using Engine::Vec2;
using Game::BindState;
using Game::GuardState;

namespace {

// A driven object that writes down every state it is told.
class BindRecorder : public Game::ObsBindBase {
public:
    // Keeps the whole history, so a test can spot a state told twice or out of order, while _state
    // holds just the latest.
    std::vector<BindState> told;
    void OnBindStateChange(BindState s) override {
        told.push_back(s);
        _state = s;
    }
};

// Supplies a running level with working sound, a bound lamp that records what switches say, and
// boxes that can be put on and taken off a switch by hand.
class SwitchesTest : public ObsFixture {
protected:
    void SetUp() override {
        ObsFixture::SetUp();
        // Sounds play on the silent device, under the audio manager's sound switch.
        Engine::AudioService::Install(*engine, true);
        // Copies the sound descriptions from the source content into the test's own content before
        // any template that may play them is placed. A descriptor that cannot be opened is written
        // as an empty text, with no error at this point.
        for (const char* clip : {"console", "dj", "speaker", "button", "lever", "light_on", "light_off"}) {
            const std::string key = std::string("Audio/") + clip + ".sfx.json";
            std::ifstream in(std::string(TORVANE_SOURCE_CONTENT) + "/" + key);
            content.Write(key, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        ShowCatLevel({-6, 0});
        Make("Audio", {0, 0})->AddComponent<Manager::AudioManager>();
        // The cat's second box collider is its trigger; it is kept for tests that replay a contact
        // by hand.
        catTrigger = cat->GetComponents<Engine::BoxCollider2D>()[1];
        lamp = Make("Lamp", {0, 4})->AddComponent<BindRecorder>();
    }
    // A box that is moved by hand, so it enters and leaves exactly when the test says.
    Game::ObsBase* Box(const std::string& name, Vec2 at) {
        Node* n = Make(name, at);
        // Dynamic: Box2D reports no contact, not even a trigger's, between kinematic and static.
        AddBody(n, Engine::RigidbodyType2D::Dynamic)->SetGravityScale(0);
        AddBox(n, {0.5f, 0.5f}, false);
        return n->AddComponent<TaggedObs>();
    }
    void MoveTo(Node* n, Vec2 at) {
        // A jump alone reports nothing. The physics steps after it let contacts end at the old
        // place and begin at the new one.
        n->SetPosition(at);
        FixedSteps(2);
    }
    template <class T>
    T* Place(const std::string& name, Vec2 at, const std::function<void(T*)>& setup = {}) {
        Node* n = PlaceTemplate(name, at, [&](Node* node) {
            auto* s = node->GetComponent<T>();
            // Switches get the lamp as a target before the test's own setup runs. The choice is
            // made at compile time, so Place also accepts types that are not switches, such as the
            // speaker.
            if constexpr (std::is_base_of_v<Game::ObsSwitchBase, T>) s->AddBindTarget(lamp);
            if (setup) setup(s);
        });
        return n->GetComponent<T>();
    }
    // The cap's height shows the state: 1 when released, kPressedScale when held down.
    static float CapScale(Game::ButtonSwitch* b) { return b->buttonTf->LocalScale().y; }

    Engine::BoxCollider2D* catTrigger = nullptr;
    BindRecorder* lamp = nullptr;
};

// The pressure plate: the first listed arrival switches it, the last departure switches it
// back, and an unlisted object does nothing either way.
TEST_F(SwitchesTest, ButtonIsPressedByTheFirstListedArrivalAndReleasedByTheLast) {
    Game::ObsBase* box = Box("Box", {-4, 0});
    Game::ObsBase* stranger = Box("Stranger", {4, 0});
    auto* button = Place<Game::ButtonSwitch>("ButtonSwitch", {0, 0}, [&](Game::ButtonSwitch* b) {
        b->targets = {Engine::Ref<Game::ObsBase>(cat->GetComponent<Game::ObsBase>()), Engine::Ref<Game::ObsBase>(box)};
    });
    int heard = 0;
    // Counts changes of state rather than arrivals, so extra objects on the plate must not raise
    // it.
    button->SetSwitchStateChange([&](bool) { ++heard; });
    Step();
    // Comparing the whole history also proves that the lamp was told just once.
    ASSERT_EQ(lamp->told, std::vector<BindState>{BindState::CLOSE}) << "targets follow the state at creation";
    EXPECT_FLOAT_EQ(CapScale(button), 1);

    // The stranger and the box rest on opposite sides, at x = 0.6 and -0.6. Being 0.5 wide, they
    // both fit without pushing each other off.
    MoveTo(stranger->GetNode(), {0.6f, 0.2f});
    EXPECT_FALSE(button->IsOpen) << "an object not in the list does not press it";
    MoveTo(cat, {0, 0});
    EXPECT_TRUE(button->IsOpen);
    EXPECT_EQ(lamp->_state, BindState::OPEN);
    // The cap moves over a short time, so its scale is read only after 0.2 s.
    StepSeconds(0.2);
    EXPECT_NEAR(CapScale(button), Game::ButtonSwitch::kPressedScale, 1e-4);
    MoveTo(box->GetNode(), {-0.6f, 0.2f});
    EXPECT_EQ(button->enterCount, 2) << "the stranger is not counted";
    EXPECT_TRUE(button->IsOpen);
    // The order of leaving matters: cat first, then the unlisted stranger, then the box. The count
    // goes from 2 to 1, is untouched by the stranger, and reaches 0 only with the box, which is
    // when the plate opens up again.
    MoveTo(cat, {-6, 0});
    EXPECT_TRUE(button->IsOpen) << "the box still holds it down";
    MoveTo(stranger->GetNode(), {4, 0});
    EXPECT_TRUE(button->IsOpen) << "an unlisted object leaving does not release it";
    MoveTo(box->GetNode(), {-4, 0});
    EXPECT_FALSE(button->IsOpen);
    EXPECT_EQ(lamp->_state, BindState::CLOSE);
    EXPECT_EQ(heard, 2) << "one press, one release";
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(CapScale(button), 1);
}

TEST_F(SwitchesTest, PassiveButtonTogglesOnEachPressAndCountsACopyOfItsCat) {
    auto* button = Place<Game::ButtonSwitch>("ButtonSwitch", {0, 0}, [&](Game::ButtonSwitch* b) {
        // In passive mode an arrival does not switch anything. It only shows the button on the
        // control UI, and the switch follows when that button is pressed.
        b->_mutualType = Game::MutualType::Passive;
        b->IsOpen = true;
        b->targets = {Engine::Ref<Game::ObsBase>(cat->GetComponent<Game::ObsBase>())};
    });
    Step();
    EXPECT_NEAR(CapScale(button), Game::ButtonSwitch::kPressedScale, 1e-4) << "a passive button that starts on shows down";
    MoveTo(cat, {0, 0});
    EXPECT_TRUE(controlUi.mutualShown);
    // Stands for the player pressing the offered button.
    gc->OnMutualCallback();
    EXPECT_FALSE(button->IsOpen);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(CapScale(button), 1);
    MoveTo(cat, {-6, 0});
    EXPECT_FALSE(controlUi.mutualShown);

    auto* copy = Make("Copy", {-3, 0})->AddComponent<Game::BasePlayer>();
    button->AddTarget(copy);
    // Added twice on purpose: the list must end with the cat and one copy, 2 entries in all.
    button->AddTarget(copy);
    EXPECT_EQ(button->targets.size(), 2u) << "a copy is listed once";
}

// A full throw takes `time` either way, measured the short way round whatever form the angle
// is in; a throw that starts part-way takes the share of the angle left.
TEST_F(SwitchesTest, LeverThrowTakesItsTimeInBothDirections) {
    auto* lever = Place<Game::HandleSwitch>("HandleSwitch", {0, 0}, [](Game::HandleSwitch* h) { h->time = 0.7f; });
    Step();
    Node* handle = lever->handleTf.Get();
    struct Case {
        float from, to, share;
    } cases[] = {{0, -70, 1}, {360, -70, 1}, {-70, 0, 1}, {290, 0, 1}, {-35, 0, 0.5f}, {325, -70, 0.5f}, {-70, -70, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        handle->SetLocalRotation(c.from);
        EXPECT_NEAR(lever->ThrowSeconds(c.to), 0.7f * c.share, 1e-4);
    }

    handle->SetLocalRotation(0);
    lever->SwitchState(true, true);
    StepSeconds(0.4);
    // Measures how far the handle has come from 0. At an even pace 0.4 s would bring it about 40
    // of the 70 degrees, so more than 20 is a loose check that it moves gradually.
    EXPECT_GT(std::fabs(Game::HandleSwitch::ShortestAngle(handle->LocalRotation(), 0)), 20) << "still on its way";
    StepSeconds(0.35);
    EXPECT_NEAR(Game::HandleSwitch::ShortestAngle(handle->LocalRotation(), -70), 0, 0.01) << "thrown in 0.7 s";
    lever->SwitchState(false, true);
    // The throw back gets the same 0.75 s, so a return that took the long way round at the same
    // pace would not be finished.
    StepSeconds(0.75);
    EXPECT_NEAR(Game::HandleSwitch::ShortestAngle(handle->LocalRotation(), 0), 0, 0.01) << "back in 0.7 s";
}

TEST_F(SwitchesTest, PassiveLeverOffersTheButtonAndEachPressThrowsItAgain) {
    auto* lever = Place<Game::HandleSwitch>("HandleSwitch", {0, 0});
    std::vector<bool> heard;
    // Records the value passed each time, so both the number of changes and their order can be
    // compared.
    lever->SetSwitchStateChange([&](bool open) { heard.push_back(open); });
    Step();
    MoveTo(cat, {0, 0});
    EXPECT_TRUE(controlUi.mutualShown);
    gc->OnMutualCallback();
    EXPECT_TRUE(lever->IsOpen);
    // The cat has not left, so physics reports no new contact; the entry is repeated by hand to
    // offer the button a second time.
    lever->OnTriggerEnter2D(*catTrigger);  // offered again while the cat stays
    gc->OnMutualCallback();
    EXPECT_FALSE(lever->IsOpen);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The first CLOSE is the state told at creation, followed by one entry per press.
    EXPECT_EQ(lamp->told, (std::vector<BindState>{BindState::CLOSE, BindState::OPEN, BindState::CLOSE}));
    MoveTo(cat, {-6, 0});
    EXPECT_FALSE(controlUi.mutualShown);

    // Paused mid-throw and resumed, it finishes the throw and its targets hear its state again.
    lever->SwitchState(true, true);
    // Short enough to catch the handle in the middle of its throw.
    StepSeconds(0.1);
    Root()->StopAllState();
    const float held = lever->handleTf->LocalRotation();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(lever->handleTf->LocalRotation(), held);
    Root()->RecoverAllState();
    // Only the rest of the throw remains, and it has to be finished within this time.
    StepSeconds(0.5);
    EXPECT_NEAR(Game::HandleSwitch::ShortestAngle(lever->handleTf->LocalRotation(), -70), 0, 0.01);
    EXPECT_EQ(lamp->_state, BindState::OPEN);
}

TEST_F(SwitchesTest, MachineThatStartsOnPlaysAtOnceAndOffStopsIt) {
    // The two machines stand 3 units apart, so the cat at x = 0 reaches the console and leaves the
    // DJ desk alone. One starts on and the other off, which covers both starting states in a
    // single level.
    auto* console = Place<Game::GameConsole>("GameConsole", {0, 0}, [](Game::GameConsole* c) { c->IsOpen = true; });
    auto* dj = Place<Game::DJConsole>("DJConsole", {3, 0});
    Step();
    Engine::AudioSource* sound = console->_audioSource.Get();
    // Stops the test here if there is no source, as the checks below use the pointer.
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(console->_onTf->ActiveSelf()) << "the screen is lit";
    EXPECT_FALSE(dj->_audioSource->IsPlaying());
    EXPECT_FALSE(dj->_onTf->ActiveSelf());
    MoveTo(cat, {0, 0});
    // The press turns the running machine off, and the sound has to stop along with it, with no
    // step in between.
    gc->OnMutualCallback();
    EXPECT_FALSE(console->IsOpen);
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(console->_onTf->ActiveSelf());
    EXPECT_EQ(lamp->_state, BindState::CLOSE);
    // Switched directly, without the cat. Both machines drive the same lamp, so it now shows what
    // the DJ desk said last.
    dj->SwitchState(true, false);
    EXPECT_TRUE(dj->_audioSource->IsPlaying());
    EXPECT_EQ(lamp->_state, BindState::OPEN);
}

// Adds a floor and guard dogs to the switch fixture, to check that a speaker's music puts dogs to
// sleep and its silence wakes them.
class SpeakerTest : public SwitchesTest {
protected:
    void SetUp() override {
        SwitchesTest::SetUp();
        Node* floor = Make("Floor", {0, -3.5f});
        AddBox(floor, {40, 1});
        // The floor carries the platform tag, so the dogs standing on it meet the same kind of
        // ground as in a level.
        floor->AddComponent<TaggedObs>()->tag = Game::ObsConstant::Platform;
    }
    Game::GuardControl* Dog(float x, GuardState state) {
        Node* n = PlaceTemplate("GuardDog", {x, -3}, [&](Node* d) {
            auto* c = d->GetComponent<Game::GuardControl>();
            // The patrol ends are one unit to either side, so dogs placed at x = -3 and x = 3 keep
            // apart.
            c->startPos = {-1, 0};
            c->endPos = {1, 0};
            // Set while the template is placed, so the dog begins in this state instead of being
            // switched into it.
            c->_guard->_guardState = state;
        });
        return n->GetComponent<Game::GuardControl>();
    }
    Game::SmallSpeaker* Speaker(BindState state, std::vector<Game::ObsBase*> dogs) {
        return Place<Game::SmallSpeaker>("SmallSpeaker", {0, 0}, [&](Game::SmallSpeaker* s) {
            s->_state = state;
            // The dogs go into bindsObsBases, the list of objects the speaker acts on, before it
            // comes alive.
            for (Game::ObsBase* d : dogs) s->bindsObsBases.emplace_back(d);
        });
    }
    static GuardState State(Game::GuardControl* c) { return c->_guard->GetGuardState(); }
};

TEST_F(SpeakerTest, SilentSpeakerLeavesSleepingDogsAsleepAtTheStartAndAcrossPauses) {
    // NoAttack is the sleeping state and HasAttack the wakeful one. One dog of each kind shows
    // both a wrong waking and a wrong lulling.
    Game::GuardControl* sleeper = Dog(-3, GuardState::NoAttack);
    Game::GuardControl* waker = Dog(3, GuardState::HasAttack);
    Game::SmallSpeaker* speaker = Speaker(BindState::CLOSE, {sleeper, waker});
    StepSeconds(0.3);
    EXPECT_EQ(State(sleeper), GuardState::NoAttack) << "silence at the start wakes nobody";
    EXPECT_FALSE(speaker->_effectLeftTf->ActiveSelf());
    // Two rounds, so that an effect left behind by the first resume would show up in the second.
    for (int i = 0; i < 2; ++i) {
        Root()->StopAllState();
        Step();
        Root()->RecoverAllState();
        Step();
    }
    EXPECT_EQ(State(sleeper), GuardState::NoAttack) << "nor does a resume";
    EXPECT_EQ(State(waker), GuardState::HasAttack);

    speaker->OnBindStateChange(BindState::OPEN);
    EXPECT_EQ(State(waker), GuardState::NoAttack) << "the music lulls it";
    EXPECT_TRUE(speaker->_effectLeftTf->ActiveSelf());
    EXPECT_TRUE(speaker->_audioSource->IsPlaying());
    Root()->StopAllState();
    Step();
    Root()->RecoverAllState();
    // Read straight after the resume with no step, so the waves have to be switched back on at
    // once.
    EXPECT_TRUE(speaker->_effectRightTf->ActiveSelf()) << "the waves come back with the resume";
    // A repeated OPEN must not upset the CLOSE that follows.
    speaker->OnBindStateChange(BindState::OPEN);
    speaker->OnBindStateChange(BindState::CLOSE);
    // The sleeper was asleep before any music, yet it wakes too: a speaker that stops wakes its
    // dogs whatever state they had at the start.
    EXPECT_EQ(State(sleeper), GuardState::HasAttack) << "the music stopping wakes them all";
    EXPECT_EQ(State(waker), GuardState::HasAttack);
    EXPECT_FALSE(speaker->_effectRightTf->ActiveSelf());
    EXPECT_FALSE(speaker->_audioSource->IsPlaying());
}

TEST_F(SpeakerTest, SpeakerDrivenByASwitchPutsDogsDownAndStartingOnLullsThemAtOnce) {
    Game::GuardControl* dog = Dog(-3, GuardState::HasAttack);
    Game::GuardControl* other = Dog(3, GuardState::HasAttack);
    // This speaker starts on with its own dog, so the two dogs show that each speaker acts only on
    // those bound to it.
    Speaker(BindState::OPEN, {other});
    Game::SmallSpeaker* speaker = Speaker(BindState::CLOSE, {dog});
    auto* button = Place<Game::ButtonSwitch>("ButtonSwitch", {-8.5f, 0}, [&](Game::ButtonSwitch* b) {
        // The chain is cat, button, speaker, dog: a step onto the plate opens the speaker, which
        // lulls the dog.
        b->bindsTargets = {Engine::Ref<Game::ObsBindBase>(speaker)};
    });
    StepSeconds(0.3);
    EXPECT_EQ(State(other), GuardState::NoAttack) << "music from the start";
    EXPECT_EQ(State(dog), GuardState::HasAttack);
    MoveTo(cat, {-8.5f, 0});
    ASSERT_TRUE(button->IsOpen);
    EXPECT_EQ(State(dog), GuardState::NoAttack);
    EXPECT_EQ(dog->_guard->CurrentClip(), "pazhe");
    // Leaving the plate sends CLOSE down the same chain, and the dog is awake again.
    MoveTo(cat, {-6, 0});
    EXPECT_EQ(State(dog), GuardState::HasAttack);
}

TEST_F(SwitchesTest, PhotosensitiveSwitchIsHeardOnlyWhenItsLightChanges) {
    auto* sw = Place<Game::PhotosensitiveSwitch>("PhotosensitiveSwitch", {0, 0});
    Step();
    Engine::AudioSource* sound = sw->_audioSource.Get();
    ASSERT_NE(sound, nullptr);
    // Silence here means the starting state was applied without being announced as a change.
    EXPECT_FALSE(sound->IsPlaying()) << "the state it starts in is silent";
    // The first light uses the fake's default kind, which the switch ignores; the second is given
    // the Default type, which works it.
    FakeShine calming, light(Game::ShineType::Default);
    sw->OnShineFocusChange(&calming, nullptr, true);
    EXPECT_FALSE(sound->IsPlaying()) << "calming light does not work it";
    sw->OnShineFocusChange(&light, nullptr, true);
    EXPECT_TRUE(sound->IsPlaying());
    // Stopped by hand, so the next check can only find sound that the repeated light started.
    sound->Stop();
    sw->OnShineFocusChange(&light, nullptr, true);
    EXPECT_FALSE(sound->IsPlaying()) << "light that stays on is not heard again";
    sw->OnShineFocusChange(&light, nullptr, false);
    EXPECT_TRUE(sound->IsPlaying()) << "the dark is heard too";
}

}  // namespace
