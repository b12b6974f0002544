// Records (".asset"): each record type the game loads reads the same input.
#include "bridge/AttributionIdAsset.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/JsonReader.h"
#include "fuzz/FuzzInput.h"
#include "game/catalogue/LevelConfigAsset.h"
#include "game/catalogue/LevelResAsset.h"
#include "game/play/GameAsset.h"

using namespace Torvane;

namespace {
// Holds its own try block so that one record type refusing the document does not keep the next
// types from reading it. An exception other than LoadError leaves the function and ends the run as
// a finding.
template <class T>
void Read(const Engine::Json& doc) {
    try {
        Engine::ReadRecordAsset<T>(doc);
    } catch (const Engine::LoadError&) {
    }
}
}  // namespace

// Parses once, then hands the same document to each record type by const reference, so the reads
// do not depend on one another's order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    Engine::Json doc;
    try {
        doc = Engine::JsonReader::Parse(Fuzz::AsText(data, size));
    } catch (const Engine::LoadError&) {
        // Text that is not acceptable JSON never reaches the record readers.
        return 0;
    }
    Read<Asset::GameAsset>(doc);
    Read<Asset::LevelConfigAsset>(doc);
    Read<Asset::LevelResAsset>(doc);
    Read<Asset::AttributionIdAsset>(doc);
    return 0;
}
