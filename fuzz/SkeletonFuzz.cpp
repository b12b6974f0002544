// Skeletons (".skel"): bones, slots, skins and clips.
#include "engine/skeleton/SkeletonData.h"
#include "fuzz/FuzzInput.h"

using namespace Torvane;

// Gives the raw bytes to the skeleton loader as text with an explicit length, since the input has
// no terminating zero. The loaded skeleton is discarded: only the loading is under test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    // A LoadError is the accepted way to refuse input; another exception escapes and stops the
    // fuzzer.
    try {
        Engine::SkeletonData::FromText(Fuzz::AsText(data, size), "fuzz.skel");
    } catch (const Engine::LoadError&) {
    }
    return 0;
}
