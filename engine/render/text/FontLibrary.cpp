/*
 * Finds a font face for each script or character and keeps the opened fonts in a small cache.
 * Faces are indices into faces_, added by fontconfig queries or by overrides; Resolve remembers
 * one answer per script, and charFallback_ one per character. FaceFor and FaceCovering walk the
 * same chain when the first choice fails. Everything that needs a real font goes through Font,
 * which opens it at a pixel size and closes the least recently used ones. Reset drops all of this,
 * so face indices and font pointers obtained earlier are no longer valid.
 */
#include "engine/render/text/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace Torvane::Engine {

namespace {

// One row per script. The sample character proves that a match really covers the script; both
// Chinese rows use the same sample, so there only the family names and the language separate the
// two.
struct ScriptQuery {
    FontScript script;
    const char* name;
    std::vector<const char*> families;  // in order of preference
    const char* lang;                   // fontconfig language, steers the pick among CJK faces
    char32_t sample;                    // a character the face must have
};

const std::vector<ScriptQuery>& Queries() {
    static const std::vector<ScriptQuery> q = {
        {FontScript::Latin, "Latin", {"Noto Sans", "DejaVu Sans"}, "en", U'A'},
        {FontScript::Cyrillic, "Cyrillic", {"Noto Sans", "DejaVu Sans"}, "ru", U'\u0416'},
        {FontScript::Arabic, "Arabic", {"Noto Sans Arabic", "Noto Naskh Arabic", "Noto Kufi Arabic"}, "ar", U'\u0628'},
        {FontScript::Hebrew, "Hebrew", {"Noto Sans Hebrew", "Noto Serif Hebrew"}, "he", U'\u05D0'},
        {FontScript::Thai, "Thai", {"Noto Sans Thai", "Noto Sans Thai Looped", "Noto Serif Thai"}, "th", U'\u0E01'},
        {FontScript::CjkSimplified, "CJK simplified", {"Noto Sans CJK SC", "Noto Sans SC"}, "zh-cn", U'\u4E2D'},
        {FontScript::CjkTraditional, "CJK traditional", {"Noto Sans CJK TC", "Noto Sans TC"}, "zh-tw", U'\u4E2D'},
        {FontScript::Japanese, "Japanese", {"Noto Sans CJK JP", "Noto Sans JP"}, "ja", U'\u3042'},
        {FontScript::Korean, "Korean", {"Noto Sans CJK KR", "Noto Sans KR"}, "ko", U'\uAC00'},
    };
    return q;
}

// Fallback order when a script has no face of its own, and when a character is missing.
constexpr FontScript kChain[] = {FontScript::Latin,          FontScript::Cyrillic, FontScript::Arabic,
                                 FontScript::Hebrew,         FontScript::Thai,     FontScript::CjkSimplified,
                                 FontScript::CjkTraditional, FontScript::Japanese, FontScript::Korean};

// Coverage does not depend on size, so probes share one small size and take at most one cache slot
// per face.
constexpr int kCoverageProbeSize = 16;
// Counts face and size pairs: one face at three sizes uses three of the 48 slots.
constexpr size_t kMaxOpenFonts = 48;

}  // namespace

const char* FontScriptName(FontScript script) {
    for (auto& q : Queries())
        if (q.script == script) return q.name;
    return "unknown";
}

// Built on first use, so SDL_ttf is not started before something asks for fonts.
FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

// When SDL_ttf cannot start, ttfReady_ stays false; Font then returns null and FaceFor returns -1,
// so callers need no separate check.
FontLibrary::FontLibrary() {
    if (TTF_WasInit() || TTF_Init() == 0)
        ttfReady_ = true;
    else
        Log::Error(std::string("Text: SDL_ttf could not start (") + TTF_GetError() + "); labels draw nothing");
    reportedMissing_.assign(static_cast<size_t>(FontScript::Count), false);
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, entry] : open_) TTF_CloseFont(entry.first);
    open_.clear();
    if (ttfReady_) TTF_Quit();
    // Fontconfig keeps its configuration until told; freeing it keeps leak checkers quiet.
    FcFini();
}

// Clears the caches together because they refer to each other: resolved_ and charFallback_ hold
// indices into faces_, and openOrder_ mirrors the keys of open_. Overrides survive, as
// SetScriptFont relies on that.
void FontLibrary::Reset() {
    for (auto& [key, entry] : open_) TTF_CloseFont(entry.first);
    open_.clear();
    openOrder_.clear();
    faces_.clear();
    charFallback_.clear();
    for (auto& r : resolved_) r.reset();
    reportedMissing_.assign(static_cast<size_t>(FontScript::Count), false);
}

void FontLibrary::SetScriptFont(FontScript script, const std::string& file, long index) {
    if (file.empty())
        overrides_[static_cast<int>(script)].reset();
    else
        overrides_[static_cast<int>(script)] = std::make_pair(file, index);
    // Another script may have fallen back to the old face, and characters may be cached against
    // it, so clearing this script's slot alone would not be enough.
    Reset();
}

std::string FontLibrary::FaceFamily(int face) const {
    return face >= 0 && face < FaceCount() ? faces_[face].family : std::string();
}

// File and collection index together identify a face. If Latin and Cyrillic both match the same
// Noto Sans file, they share one index and its open fonts; the family name given first is kept.
int FontLibrary::AddFace(const std::string& file, long index, const std::string& family) {
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file && faces_[i].index == index) return static_cast<int>(i);
    faces_.push_back({file, index, family, false});
    return static_cast<int>(faces_.size()) - 1;
}

// Returns nothing when no match has a file and the sample character. It does not open the font;
// Resolve tests that afterwards.
std::optional<int> FontLibrary::QueryFontconfig(FontScript script) {
    const ScriptQuery* query = nullptr;
    for (auto& q : Queries())
        if (q.script == script) query = &q;
    if (!query) return std::nullopt;
    FcPattern* pat = FcPatternCreate();
    // Repeated adds append to the list, so fontconfig sees the families in order of preference.
    for (const char* fam : query->families) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(fam));
    FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(query->lang));
    FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions before FcFontMatch: first the user's configuration
    // rules, then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!match) return std::nullopt;
    std::optional<int> face;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    FcCharSet* charset = nullptr;
    // FcFontMatch returns the nearest font even when it lacks the script, so a match alone proves
    // nothing; the character set decides.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, query->sample)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        // The file and family strings belong to match, so they are copied into the face before the
        // pattern is destroyed.
        face = AddFace(reinterpret_cast<const char*>(file), index, family ? reinterpret_cast<const char*>(family) : "");
    }
    FcPatternDestroy(match);
    return face;
}

// Gives the script's own face or -1, without fallback. An empty slot means not asked yet, while a
// stored -1 means asked and none found, so a failed search is not repeated until Reset.
int FontLibrary::Resolve(FontScript script) {
    auto& slot = resolved_[static_cast<int>(script)];
    if (slot) return *slot;
    std::optional<int> face;
    if (auto& o = overrides_[static_cast<int>(script)]) {
        int f = AddFace(o->first, o->second, o->first);
        // An override that cannot be opened does not turn to fontconfig; the script ends as -1 and
        // FaceFor moves along the chain.
        if (Font(f, kCoverageProbeSize)) face = f;
    } else {
        face = QueryFontconfig(script);
        if (face && !Font(*face, kCoverageProbeSize)) face.reset();
    }
    slot = face.value_or(-1);
    if (!face && !reportedMissing_[static_cast<int>(script)]) {
        reportedMissing_[static_cast<int>(script)] = true;
        Log::Warning(std::string("Text: no font for the ") + FontScriptName(script) +
                     " script; its text falls back to other fonts (install fonts-noto-core and fonts-noto-cjk)");
    }
    return *slot;
}

int FontLibrary::FaceFor(FontScript script) {
    if (!ttfReady_) return -1;
    int f = Resolve(script);
    if (f >= 0) return f;
    // The chain includes the script itself, which costs only a lookup since its -1 is already
    // stored.
    for (FontScript s : kChain)
        if ((f = Resolve(s)) >= 0) return f;
    return -1;
}

bool FontLibrary::HasGlyph(int face, char32_t cp) {
    TTF_Font* font = Font(face, kCoverageProbeSize);
    return font && TTF_GlyphIsProvided32(font, cp);
}

// Last resort for a character the chain lacks: asks fontconfig for a sans-serif font containing
// it.
int FontLibrary::QueryCharFallback(char32_t cp) {
    FcPattern* pat = FcPatternCreate();
    FcCharSet* cs = FcCharSetCreate();
    FcCharSetAddChar(cs, cp);
    FcPatternAddCharSet(pat, FC_CHARSET, cs);
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    FcCharSetDestroy(cs);
    int face = -1;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch && FcCharSetHasChar(charset, cp)) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FcPatternGetString(match, FC_FAMILY, 0, &family);
            face = AddFace(reinterpret_cast<const char*>(file), index, family ? reinterpret_cast<const char*>(family) : "");
            // The font must also open in SDL_ttf and provide the glyph there, whatever
            // fontconfig's character set says.
            if (!HasGlyph(face, cp)) face = -1;
        }
        FcPatternDestroy(match);
    }
    return face;
}

int FontLibrary::FaceCovering(char32_t cp, int preferred) {
    if (preferred >= 0 && HasGlyph(preferred, cp)) return preferred;
    // The cached answer does not depend on preferred, which has already been tried, so one entry
    // per character serves all callers.
    auto it = charFallback_.find(cp);
    if (it != charFallback_.end()) return it->second;
    int found = -1;
    for (FontScript s : kChain) {
        int f = Resolve(s);
        if (f >= 0 && HasGlyph(f, cp)) {
            found = f;
            break;
        }
    }
    if (found < 0 && ttfReady_) found = QueryCharFallback(cp);
    // A -1 is stored as well, sparing a fontconfig query each time an uncovered character is
    // drawn.
    charFallback_[cp] = found;
    return found;
}

// The returned font stays owned by the library. Any later call that opens another font, HasGlyph
// included, may close it.
TTF_Font* FontLibrary::Font(int face, int pixelSize) {
    if (!ttfReady_ || face < 0 || face >= FaceCount() || faces_[face].broken) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    OpenKey key{face, pixelSize};
    auto it = open_.find(key);
    if (it != open_.end()) {
        // Splicing moves the node to the front without invalidating the iterator stored in open_.
        openOrder_.splice(openOrder_.begin(), openOrder_, it->second.second);
        return it->second.first;
    }
    TTF_Font* font = TTF_OpenFontIndex(faces_[face].file.c_str(), pixelSize, faces_[face].index);
    if (!font) {
        // Marks the face for all sizes, so the file is not tried again and the warning appears
        // once until Reset.
        faces_[face].broken = true;
        Log::Warning("Text: cannot open font " + faces_[face].file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    TTF_SetFontKerning(font, 1);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Runs after the open succeeded, so a bad file evicts nothing. At 48 open fonts one is closed,
    // and the new one brings the count back to 48.
    while (open_.size() >= kMaxOpenFonts) {
        // Least recently used goes first; callers never keep a font across calls.
        auto victim = std::prev(openOrder_.end());
        auto entry = open_.find(*victim);
        TTF_CloseFont(entry->second.first);
        open_.erase(entry);
        openOrder_.erase(victim);
    }
    openOrder_.push_front(key);
    open_.emplace(key, std::make_pair(font, openOrder_.begin()));
    return font;
}

}  // namespace Torvane::Engine
