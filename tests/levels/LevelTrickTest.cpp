// The edges of the level tricks that the recorded solutions do not walk: each case is a short
// replay of its own against a shipped level and the outcome it must have.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/LevelRun.h"
#include "tests/harness/GameHarness.h"
#include "tests/support/ScratchDir.h"

namespace {

using Torvane::App::LevelRun;

TEST(LevelTrickTest, EdgesOfTheTricks) {
    Torvane::Test::ScratchDir dir;
    struct Case {
        const char* what;
        const char* level;  // the level's folder
        const char* events;
        int code;
    };
    const Case cases[] = {
        // Three taps, each held under 300 ms, open the door however slowly they follow each other.
        {"three slow taps open the knock door", "002",
         R"([{"t": 0.3, "action": "tap", "at": [2.6, -1.8], "count": 3, "interval": 0.8},
             {"t": 3.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // A press of 400 ms between taps starts the count again: tap, long press, tap, tap.
        {"a long press between taps restarts the knock count", "002",
         R"([{"t": 0.3, "action": "tap", "at": [2.6, -1.8]},
             {"t": 0.6, "action": "longpress", "at": [2.6, -1.8], "duration": 0.4},
             {"t": 1.3, "action": "tap", "at": [2.6, -1.8], "count": 2},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        // The door answers over its whole drawing: a knock on its arch, far from the panel's
        // middle, counts as well.
        {"knocks on the frame beside the panel open the door", "002",
         R"([{"t": 0.3, "action": "tap", "at": [3.32, -1.0], "count": 3},
             {"t": 1.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // The open door is dragged by its frame's corner, well outside its narrow pass box.
        {"the door is dragged by the corner of its frame", "008",
         R"([{"t": 0.5, "action": "drag", "from": [1.1, 3.4], "to": [1.1, -1.4], "duration": 1.0},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // The sign turns once: a second flick after the turn leaves it pointing left.
        {"a second flick does not turn the sign back", "001",
         R"([{"t": 0.5, "action": "swipe", "from": [0.5, 0.8], "to": [-0.5, 0.8]},
             {"t": 1.2, "action": "swipe", "from": [0.5, 0.8], "to": [-0.5, 0.8]},
             {"t": 1.6, "key": "LeftArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Pinching the scene smaller stops at its least scale, 1: the switch button stays hidden.
        {"a pinch inward keeps the switch button hidden", "013",
         R"([{"t": 0.5, "action": "pinch", "center": [2.5, 0], "from": 3.0, "to": 1.0, "duration": 0.3},
             {"t": 1.5, "key": "Tab", "action": "press"},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitLost},
        // A cat carried over the cliff and dropped at its far foot walks in.
        {"a cat set down beyond the cliff", "038",
         R"([{"t": 0.5, "action": "drag", "from": [-1.7, -2.6], "to": [3.6, -2.4], "duration": 1.0},
             {"t": 2.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // The boulder dropped onto the cat kills it, as any falling stone does.
        {"the boulder let go over the cat falls on it", "034",
         R"([{"t": 0.5, "action": "drag", "from": [-1.0, -1.65], "to": [-4.2, 1.0], "duration": 0.6}])",
         LevelRun::kExitLost},
        // The cave's stone, held still by the script, is harmless to walk into.
        {"the cat walks into the stone in the cave's mouth and lives", "044",
         R"([{"t": 0.3, "key": "RightArrow", "action": "down"}])", LevelRun::kExitUnfinished},
        // A finger on the stone, even one that does not move it, lets the cat through.
        {"a finger held still on the stone lets the cat through", "044",
         R"([{"t": 0.3, "action": "longpress", "at": [1.5, -1.65], "duration": 5},
             {"t": 0.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Let go too soon, and the stone springs back and shoves the cat out of the mouth.
        {"the stone let go before the cat is through shoves it back out", "044",
         R"([{"t": 0.5, "action": "drag", "from": [1.5, -1.65], "to": [-1.2, 1.6], "duration": 0.5, "holdAfter": 1.4},
             {"t": 0.8, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        // A step puts the dogs' count back to three seconds of five: two still seconds after it
        // send them home, sooner than the five at the start.
        {"two still seconds after a step send the dogs home", "040",
         R"([{"t": 0.3, "key": "RightArrow", "action": "down"}, {"t": 0.5, "key": "RightArrow", "action": "up"},
             {"t": 6.4, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Once on their way home the dogs take no notice of the player: a jump on the spot does
        // not call them back.
        {"a jump once the dogs are leaving does not call them back", "040",
         R"([{"t": 5.6, "key": "Space", "action": "press"}, {"t": 8.6, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Four still seconds are not enough at the start.
        {"four still seconds at the start are not enough", "040", R"([{"t": 4.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitLost},
        // The blue cat reaching the door alone does not leave either.
        {"one of two cats at the door is not enough, whichever", "003",
         R"([{"t": 0.2, "key": "Tab", "action": "press"},
             {"t": 0.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        // A jump at 4 s restarts the five idle seconds: the door is still shut at 8 s.
        {"a jump restarts the idle wait", "004",
         R"([{"t": 4.0, "key": "Space", "action": "press"},
             {"t": 8.0, "key": "RightArrow", "action": "down"}, {"t": 8.6, "key": "RightArrow", "action": "up"}])",
         LevelRun::kExitUnfinished},
        // The blue cat under the green scanner is not counted.
        {"the blue cat does not pass the green scanner", "005",
         R"([{"t": 0.3, "key": "Tab", "action": "press"}, {"t": 0.8, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        // Lifting the finger while the cat is under the row brings the spikes down on it.
        {"lifting the finger with the cat under the spikes kills it", "010",
         R"([{"t": 0.3, "action": "longpress", "at": [-0.5, -0.8], "duration": 2.3},
             {"t": 0.6, "key": "RightArrow", "action": "down"}, {"t": 2.3, "key": "RightArrow", "action": "up"}])",
         LevelRun::kExitLost},
        // The fired key lands on a cat standing where it comes down: the cat takes it there and
        // then, without stepping off and back on.
        {"a cat standing where the key lands takes it", "007",
         R"([{"t": 0.3, "key": "RightArrow", "action": "down"}, {"t": 2.47, "key": "RightArrow", "action": "up"},
             {"t": 2.6, "action": "swipe", "from": [-2.1, -2.5], "to": [-0.9, -2.1], "duration": 0.15},
             {"t": 4.6, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Only a finger on the row itself holds it: one on the empty corridor below does not.
        {"a finger on the floor under the spikes holds nothing", "010",
         R"([{"t": 0.3, "action": "longpress", "at": [-0.5, -2.6], "duration": 6},
             {"t": 0.6, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitLost},
        // The slab drops in as soon as its middle is over the gap, even just past the gap's edge
        // with most of it still on the ledge.
        {"a slab let go with its middle just over the gap drops in", "042",
         R"([{"t": 0.5, "action": "drag", "from": [-6.2, 1.6], "to": [-3.3, 1.6], "duration": 1.0},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // The thin slab is taken by a finger a little above it, where a fingertip lands.
        {"a finger just above the slab takes it", "042",
         R"([{"t": 0.5, "action": "drag", "from": [-6.2, 2.2], "to": [-1.2, 2.2], "duration": 1.0},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // Left up on the far ledge, the slab is still the finger's: slid back over the gap, it drops.
        {"a slab left on the far ledge is slid back over the gap and drops", "042",
         R"([{"t": 0.5, "action": "drag", "from": [-6.2, 1.6], "to": [2.0, 1.6], "duration": 1.2},
             {"t": 2.2, "action": "drag", "from": [2.0, 1.6], "to": [-1.2, 1.6], "duration": 0.8},
             {"t": 3.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // A swipe counts the steps of one finger: five quick flicks of five steps each do not add
        // up, where a single one of six grows the plant and knocks the key down.
        {"five flicks too short to count leave the key in the cloud", "046",
         R"([{"t": 0.4, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.04},
             {"t": 0.7, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.04},
             {"t": 1.0, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.04},
             {"t": 1.3, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.04},
             {"t": 1.6, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.04},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        {"one swipe of six steps grows the plant", "046",
         R"([{"t": 0.4, "action": "swipe", "from": [-1.0, -2.6], "to": [0.6, -2.2], "duration": 0.05},
             {"t": 2.0, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
        // A finger lifted from the cloud before the long press's 0.8 s brings no rain: the pot
        // stays bare, and the cat that takes the ledge past it stays red at the blue door.
        {"a hold on the cloud shorter than a long press brings no rain", "029",
         R"([{"t": 0.5, "action": "longpress", "at": [-3.4, 2.6], "duration": 0.7},
             {"t": 4.5, "key": "RightArrow", "action": "down"}, {"t": 4.8, "key": "Space", "action": "press", "duration": 0.25}])",
         LevelRun::kExitUnfinished},
        // The berries hang over the ledge: a cat jumping at them from the ground below hits the
        // ledge and stays red.
        {"the berries cannot be reached from under the ledge", "029",
         R"([{"t": 0.5, "action": "longpress", "at": [-3.4, 2.6], "duration": 1.2},
             {"t": 4.5, "key": "RightArrow", "action": "down"}, {"t": 6.05, "key": "RightArrow", "action": "up"},
             {"t": 6.4, "key": "Space", "action": "press", "duration": 0.3},
             {"t": 7.4, "key": "Space", "action": "press", "duration": 0.3},
             {"t": 8.2, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitUnfinished},
        // The torch holds the bridge only while it stands on the button: lifted off it while the
        // cat crosses, the bridge fades and the cat drops into the pool.
        {"the torch lifted off the button mid-crossing drops the cat", "053",
         R"([{"t": 0.5, "action": "drag", "from": [-1.2, 1.4], "to": [-4.3, -2.4], "duration": 0.8},
             {"t": 2.0, "key": "RightArrow", "action": "down"},
             {"t": 3.4, "key": "Space", "action": "press", "duration": 0.2},
             {"t": 4.0, "action": "drag", "from": [-4.3, -2.2], "to": [-4.3, 0.5], "duration": 0.2}])",
         LevelRun::kExitLost},
        // Let go just above the button, down in the steering corner, the torch is still the
        // finger's: picked up again and set down on the button, it holds the bridge.
        {"the torch let go above the button is set down on it after all", "053",
         R"([{"t": 0.5, "action": "drag", "from": [-1.2, 1.4], "to": [-4.3, -1.75], "duration": 0.8},
             {"t": 1.6, "action": "drag", "from": [-4.3, -1.6], "to": [-4.3, -2.25], "duration": 0.3},
             {"t": 2.3, "key": "RightArrow", "action": "down"},
             {"t": 3.7, "key": "Space", "action": "press", "duration": 0.2}])",
         LevelRun::kExitWon},
        // A cat already standing where the berries grow turns blue as they appear, without
        // stepping off and back.
        {"a cat waiting under the branch turns blue as the berries appear", "029",
         R"([{"t": 0.3, "key": "RightArrow", "action": "down"},
             {"t": 0.6, "key": "Space", "action": "press", "duration": 0.25},
             {"t": 1.75, "key": "RightArrow", "action": "up"},
             {"t": 2.5, "action": "longpress", "at": [-3.4, 2.6], "duration": 1.0},
             {"t": 7.5, "key": "RightArrow", "action": "down"}])",
         LevelRun::kExitWon},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::string file = (dir.Path() / ("case" + std::to_string(i++) + ".json")).string();
        std::ofstream(file) << R"({"end": 10, "events": )" << c.events << "}";
        Torvane::Test::GameHarness h;
        EXPECT_EQ(h.RunReplay(1, c.level, file, 20 * 120), c.code) << c.what;
    }
}

}  // namespace
