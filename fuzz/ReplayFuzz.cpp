// Replays (tests/replays, --replay): parsed and expanded into their input events.
#include "engine/assets/JsonReader.h"
#include "engine/input/Replay.h"
#include "fuzz/FuzzInput.h"

using namespace Torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    try {
        Engine::ReplayScript::Parse(Engine::JsonReader::Parse(Fuzz::AsText(data, size)));
    } catch (const Engine::LoadError&) {
    }
    return 0;
}
