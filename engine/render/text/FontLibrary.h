#pragma once
// The fonts text is drawn with: one face per script, found through fontconfig (Debian's Noto
// fonts cover every script the game ships), opened through SDL2_ttf at each pixel size in use.
// Scripts resolve lazily, on first use. A script with no covering font is logged once and its
// text falls back along the chain (Latin, Cyrillic, Arabic, Hebrew, Thai, CJK simplified,
// traditional and Japanese, Korean, then any installed font that has the character); nothing
// here ever fails hard, at worst a glyph shows as the font's missing-glyph box.
#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Torvane::Engine {

enum class FontScript { Latin, Cyrillic, Arabic, Hebrew, Thai, CjkSimplified, CjkTraditional, Japanese, Korean, Count };
const char* FontScriptName(FontScript script);

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // The face for a script after fallback, or -1 when no font at all could be opened.
    int FaceFor(FontScript script);
    // A face with a glyph for `cp`: `preferred` when it has one, else the first along the chain,
    // else any installed font found through fontconfig. -1 when none has it.
    int FaceCovering(char32_t cp, int preferred);
    bool HasGlyph(int face, char32_t cp);
    // An open font of the face at `pixelSize` (em size in pixels); null if it cannot be opened.
    TTF_Font* Font(int face, int pixelSize);
    const std::string& FaceFile(int face) const { return faces_[face].file; }
    std::string FaceFamily(int face) const;
    int FaceCount() const { return static_cast<int>(faces_.size()); }

    // Puts a given font file (and face index in a collection) in place of the fontconfig choice
    // for a script, for a game that ships its own font. A file that cannot be opened is logged
    // once and the script falls back like a missing one. An empty file goes back to fontconfig.
    void SetScriptFont(FontScript script, const std::string& file, long index = 0);
    // Forgets every resolved script and open font (tests; after SetScriptFont).
    void Reset();

private:
    FontLibrary();
    struct Face {
        std::string file;
        long index = 0;
        std::string family;
        bool broken = false;  // could not be opened
    };
    int Resolve(FontScript script);
    int AddFace(const std::string& file, long index, const std::string& family);
    std::optional<int> QueryFontconfig(FontScript script);
    int QueryCharFallback(char32_t cp);

    bool ttfReady_ = false;
    std::vector<Face> faces_;
    std::optional<int> resolved_[static_cast<int>(FontScript::Count)];  // -1: none of its own
    std::optional<std::pair<std::string, long>> overrides_[static_cast<int>(FontScript::Count)];
    std::unordered_map<char32_t, int> charFallback_;
    struct OpenKey {
        int face, size;
        bool operator<(const OpenKey& o) const { return face != o.face ? face < o.face : size < o.size; }
    };
    std::map<OpenKey, std::pair<TTF_Font*, std::list<OpenKey>::iterator>> open_;
    std::list<OpenKey> openOrder_;  // most recent first
    std::vector<bool> reportedMissing_;
};

}  // namespace Torvane::Engine
