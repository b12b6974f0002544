/*
 * Sends a key through a chain of steps: Load reads the file's text, FromText parses it, and
 * FromJson picks the effect or music synthesiser by the key's ending. The key is also passed on as
 * the file name, so errors from the synthesisers name the key.
 */
#include "engine/audio/ClipLoader.h"

#include <fstream>
#include <sstream>

#include "engine/audio/EffectSynth.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/ParamReader.h"

namespace Torvane::Engine {

namespace {
bool EndsWith(const std::string& s, const std::string& end) {
    // The size test must come first: for a 6-character key and the 9-character ".sfx.json", the
    // unsigned subtraction 6 - 9 would wrap round to a huge offset.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool IsEffect(const std::string& key) { return EndsWith(key, ".sfx.json"); }
bool IsMusic(const std::string& key) { return EndsWith(key, ".music.json"); }
[[noreturn]] void NotAClip(const std::string& key) {
    throw LoadError(key + ": not a clip: the name must end in .sfx.json or .music.json");
}
}  // namespace

bool ClipLoader::IsClipKey(const std::string& key) { return IsEffect(key) || IsMusic(key); }

AudioClipPtr ClipLoader::FromJson(const Json& json, const std::string& key) {
    if (IsEffect(key)) return EffectSynth::FromJson(json, key, key);
    if (IsMusic(key)) return MusicSynth::FromJson(json, key, key);
    NotAClip(key);
}

AudioClipPtr ClipLoader::FromText(const std::string& text, const std::string& key) {
    // Checked before parsing, so a wrong name is reported as such and not as a fault in the text.
    if (!IsClipKey(key)) NotAClip(key);
    return FromJson(ParamReader(key).Parse(text), key);
}

AudioClipPtr ClipLoader::Load(const std::string& key, const ContentRoot& content) {
    // Rejects a wrong ending before the path is resolved or the disk is touched.
    if (!IsClipKey(key)) NotAClip(key);
    const std::filesystem::path file = content.Resolve(key);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(key + ": cannot read the file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), key);
}

}  // namespace Torvane::Engine
