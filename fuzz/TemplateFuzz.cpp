// Level and object templates (".prefab"): parsed and built with every type the game registers.
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "fuzz/FuzzInput.h"
#include "game/GameTypes.h"
#include "ui/ScreenList.h"

using namespace Torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        Fuzz::QuietLog();
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Instance());
        Game::RegisterGameTypes(Engine::TypeRegistry::Instance());
        HomeUI::RegisterScreens();
        return true;
    }();
    (void)registered;
    try {
        Engine::Json doc = Engine::JsonReader::Parse(Fuzz::AsText(data, size));
        // Nested templates are not at hand here: an instance of one fails as a missing file does.
        auto nested = [](const std::string& key) -> const Engine::Node& {
            throw Engine::LoadError("cannot load \"" + key + "\": not in the fuzz input");
        };
        Engine::TemplateBuilder::Build(doc, "Root", nested);
    } catch (const Engine::LoadError&) {
    }
    return 0;
}
