/*
 * Loads a language's two JSON files into one in-memory map during construction; afterwards GetText
 * only searches that map and never touches the disk.
 */
#include "lang/LangFileTable.h"

#include <fstream>
#include <sstream>

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"
#include "lang/LangTableReader.h"

namespace Torvane::Res {

LangFileTable::LangFileTable(const std::string& code, const Engine::ContentRoot& root) : code_(code) {
    // The order decides duplicates: ReadFile adds with emplace, which keeps an entry that is
    // already there.
    ReadFile(ScreenKey(code), root);
    ReadFile(LevelKey(code), root);
}

void LangFileTable::ReadFile(const std::string& key, const Engine::ContentRoot& root) {
    // Starts as the key so that an error thrown by Resolve, before a path exists, can still be
    // logged with a name.
    std::string fileName = key;
    try {
        std::filesystem::path file = root.Resolve(key);
        fileName = file.string();
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Engine::Log::Error("language table " + fileName + " cannot be read; its texts are missing");
            return;
        }
        std::ostringstream text;
        text << in.rdbuf();
        LangTableFile read = ReadLangTable(text.str(), fileName);
        for (const std::string& p : read.problems) Engine::Log::Error("language table " + p);
        // The screens' file wins over the levels' where both hold a key.
        for (auto& [k, v] : read.texts) langMap.emplace(k, std::move(v));
    } catch (const Engine::LoadError& e) {
        Engine::Log::Error("language table " + fileName + ": " + e.what());
    }
}

// Null means the key is absent, while an empty text gives a valid pointer. The pointer belongs to
// langMap and lasts as long as its entry.
const std::string* LangFileTable::GetText(const std::string& key) const {
    auto it = langMap.find(key);
    return it == langMap.end() ? nullptr : &it->second;
}

}  // namespace Torvane::Res
