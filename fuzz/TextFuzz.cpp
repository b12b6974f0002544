// Texts: a language table file as the game reads it from the disk (it never throws), and a
// level's "text.json" as the asset store reads it, then by the level text in English and in a
// language that falls back to it.
#include "engine/assets/JsonReader.h"
#include "fuzz/FuzzInput.h"
#include "game/play/LevelText.h"
#include "lang/LangTableReader.h"

using namespace Torvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    const std::string_view text = Fuzz::AsText(data, size);
    Res::ReadLangTable(text, "fuzz.json");
    try {
        Engine::JsonReader::Parse(text);
    } catch (const Engine::LoadError&) {
        return 0;  // the store refuses it before the level text sees it
    }
    for (Config::Language language : {Config::Language::English, Config::Language::Japanese}) {
        try {
            Game::LevelText levelText(text, language);
            levelText.GetText("text1");
        } catch (const Engine::LoadError&) {
        }
    }
    return 0;
}
