/*
 * Sets a UTF-8 string into measured, visually ordered lines of runs, without drawing anything.
 * Build decodes the text, splits it into paragraphs and gives each non-empty one to a
 * ParagraphLayout, which first settles script, face and bidi level per code point, then finds the
 * line spans, then makes the runs of each span. Indices throughout are code point positions in the
 * paragraph. Wrapping and line building measure through the same Runs step, which overwrites a
 * shared list of run levels, so that list describes just the latest call. Font heights and the
 * height limit are worked out last, over the whole block.
 */
#include "engine/render/text/TextLayout.h"

#include <SDL_ttf.h>
#include <fribidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/Utf8.h"

namespace Torvane::Engine {

namespace {

// One entry per code point, at the same index as in text_. Analyse fills it once; wrapping and run
// building only read it.
struct CharInfo {
    UScriptCode script = USCRIPT_COMMON;  // after common characters took their neighbours' script
    FontScript fontScript = FontScript::Latin;
    // Negative means no face. Build leaves such characters out when it collects the faces that
    // decide the line height.
    int face = -1;
    FriBidiLevel level = 0;
};

// A failed script lookup counts as common too, so such a character borrows its neighbours' script
// instead of starting a run of its own.
bool IsCommon(UScriptCode s) { return s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_INVALID_CODE; }

// Matches by prefix and case, so "ja-JP" counts as "ja". A plain "zh", an empty tag and unlisted
// languages end at simplified.
FontScript HanScriptFor(const std::string& lang) {
    auto starts = [&](const char* p) { return lang.rfind(p, 0) == 0; };
    if (starts("ja")) return FontScript::Japanese;
    if (starts("ko")) return FontScript::Korean;
    if (starts("zh-Hant") || starts("zh-TW") || starts("zh-HK") || starts("zh-MO") || starts("zh_Hant") || starts("zh_TW") ||
        starts("zh_HK"))
        return FontScript::CjkTraditional;
    return FontScript::CjkSimplified;
}

// Han has no fixed answer, so the caller passes in the choice it made for the whole paragraph.
// Scripts without a case, Greek for example, get Latin, which is just the preference handed to
// FaceCovering.
FontScript ToFontScript(UScriptCode s, FontScript han) {
    switch (s) {
        case USCRIPT_ARABIC: return FontScript::Arabic;
        case USCRIPT_HEBREW: return FontScript::Hebrew;
        case USCRIPT_THAI: return FontScript::Thai;
        case USCRIPT_CYRILLIC: return FontScript::Cyrillic;
        case USCRIPT_HANGUL: return FontScript::Korean;
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_KATAKANA_OR_HIRAGANA: return FontScript::Japanese;
        case USCRIPT_BOPOMOFO: return FontScript::CjkTraditional;
        case USCRIPT_HAN: return han;
        default: return FontScript::Latin;
    }
}

// Covers the three Unicode mark categories. Both the font choice and the forced line cuts rely on
// it to keep a mark with its base.
bool IsMark(char32_t c) {
    int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_NON_SPACING_MARK || t == U_COMBINING_SPACING_MARK || t == U_ENCLOSING_MARK;
}

// These characters may hang past the wrap width: Measure leaves them out at the end of a span, and
// Line cuts them from the lines of a wrapped paragraph.
bool IsTrailingSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x00A0 || c == 0x2009 || c == 0x200B; }

// Lays out one paragraph. The constructor does the analysis; after that Wrap gives the spans and
// Line turns each span into runs. The style is held by reference, so it must outlive this object.
class ParagraphLayout {
public:
    ParagraphLayout(std::u32string text, const TextStyle& style) : text_(std::move(text)), style_(style) { Analyse(); }

    bool Rtl() const { return rtl_; }

    // Logical spans [begin, end) of the wrapped lines.
    std::vector<std::pair<int, int>> Wrap() {
        const int n = static_cast<int>(text_.size());
        std::vector<std::pair<int, int>> spans;
        // No width limit, or a paragraph that fits, takes the short way and needs no break search.
        if (style_.wrapWidth <= 0 || Measure(0, n) <= style_.wrapWidth) {
            spans.push_back({0, n});
            return spans;
        }
        std::vector<int> breaks = BreakOpportunities();
        const int wrap = style_.wrapWidth;
        // start is where the current line begins and lastFit the furthest break known to fit on
        // it. A lastFit at or before start means that no break has fitted yet.
        int start = 0, lastFit = -1;
        size_t bi = 0;
        while (bi < breaks.size()) {
            int b = breaks[bi];
            // A break at or before the line start would give an empty line.
            if (b <= start) {
                ++bi;
                continue;
            }
            if (Measure(start, b) <= wrap) {
                lastFit = b;
                ++bi;
                continue;
            }
            // The line ends at the last break that fitted. bi stays put, because the piece that
            // overflowed may still fit on a line of its own.
            if (lastFit > start) {
                spans.push_back({start, lastFit});
                start = lastFit;
                continue;  // measure this break again from the new line's start
            }
            // One unbreakable piece wider than the line: cut it between characters (never before
            // a combining mark, so a base letter keeps its marks).
            while (Measure(start, b) > wrap) {
                // At least one character with its marks goes on the line even if it is too wide,
                // so each round moves start forward and the loop ends.
                int e = start + 1;
                while (e < b && IsMark(text_[e])) ++e;
                // Extends the cut one character at a time while it fits. With a wrap of 50 and
                // letters 20 wide, e stops after two letters, since three would need 60.
                for (int next = e + 1; next < b; ++next) {
                    if (IsMark(text_[next])) continue;
                    if (Measure(start, next) > wrap) break;
                    e = next;
                }
                // What is left is a single character with its marks, which can't be cut further,
                // so it stays although it is too wide.
                if (e >= b) break;
                spans.push_back({start, e});
                start = e;
            }
            // The rest of the cut piece becomes the start of the current line, and following
            // pieces can still join it.
            lastFit = b;
            ++bi;
        }
        if (start < n) spans.push_back({start, n});
        return spans;
    }

    // Can return a, for a span of nothing but spaces; the line then has no runs and a width of 0.
    int TrimEnd(int a, int b) const {
        while (b > a && IsTrailingSpace(text_[b - 1])) --b;
        return b;
    }

    TextLine Line(int a, int b, bool trim) {
        if (trim) b = TrimEnd(a, b);
        TextLine line;
        // Must come right before the reordering: Runs refills levelsOfRuns_, and a Measure call in
        // between would leave it holding the levels of another span.
        line.runs = Runs(a, b, true);
        for (auto& r : line.runs) line.width += r.width;
        // Visual order: from the highest level down to the lowest odd one, reverse every maximal
        // sequence of runs at that level or above (bidi rule L2, applied to whole runs).
        int maxLevel = 0, minOdd = 1000;
        // 1000 stands for "no odd level found". Without a right-to-left run the logical order is
        // already the visual one, and the reversal is skipped.
        for (int r : levelsOfRuns_) {
            maxLevel = std::max(maxLevel, r);
            if (r & 1) minOdd = std::min(minOdd, r);
        }
        if (minOdd != 1000) {
            // The levels are reversed along with the runs, so each lower level sees the order left
            // by the one above. For levels 0 1 2 1 0, level 2 reverses a single run and level 1
            // reverses the middle three, giving runs 0 3 2 1 4.
            std::vector<FriBidiLevel> lv = levelsOfRuns_;
            for (int level = maxLevel; level >= minOdd; --level) {
                size_t i = 0;
                while (i < lv.size()) {
                    if (lv[i] < level) {
                        ++i;
                        continue;
                    }
                    size_t j = i;
                    while (j < lv.size() && lv[j] >= level) ++j;
                    std::reverse(line.runs.begin() + i, line.runs.begin() + j);
                    std::reverse(lv.begin() + i, lv.begin() + j);
                    i = j;
                }
            }
        }
        return line;
    }

    const std::vector<CharInfo>& Info() const { return info_; }

private:
    // The order matters: scripts are looked up, common characters resolved, faces chosen from the
    // resolved scripts, and bidi levels computed from the untouched text.
    void Analyse() {
        const int n = static_cast<int>(text_.size());
        info_.resize(n);
        bool kana = false, hangul = false;
        for (int i = 0; i < n; ++i) {
            UErrorCode err = U_ZERO_ERROR;
            UScriptCode s = uscript_getScript(static_cast<UChar32>(text_[i]), &err);
            if (U_FAILURE(err)) s = USCRIPT_COMMON;
            info_[i].script = s;
            kana |= s == USCRIPT_HIRAGANA || s == USCRIPT_KATAKANA;
            hangul |= s == USCRIPT_HANGUL;
        }
        // Decided once per paragraph: a single kana letter makes all its Han characters prefer
        // Japanese, whatever the language says. Kana is tested before Hangul.
        FontScript han = kana ? FontScript::Japanese : hangul ? FontScript::Korean : HanScriptFor(style_.language);
        // Common characters take the script before them; leading ones the first after them.
        UScriptCode last = USCRIPT_COMMON;
        for (int i = 0; i < n; ++i) {
            if (IsCommon(info_[i].script))
                info_[i].script = last;
            else
                last = info_[i].script;
        }
        // Latin remains when the paragraph has no letter of any particular script, as in "123". In
        // "12 да" the digits and the space take Cyrillic.
        UScriptCode first = USCRIPT_LATIN;
        for (int i = 0; i < n; ++i)
            if (!IsCommon(info_[i].script)) {
                first = info_[i].script;
                break;
            }
        for (int i = 0; i < n && IsCommon(info_[i].script); ++i) info_[i].script = first;

        FontLibrary& lib = FontLibrary::Instance();
        for (int i = 0; i < n; ++i) {
            info_[i].fontScript = ToFontScript(info_[i].script, han);
            // The preferred face is where the search starts and also the fallback when
            // FaceCovering finds none.
            int preferred = lib.FaceFor(info_[i].fontScript);
            // A mark stays with its base character's font so HarfBuzz can place it.
            if (i > 0 && IsMark(text_[i]) && info_[i - 1].face >= 0 && lib.HasGlyph(info_[i - 1].face, text_[i])) {
                // The loop runs left to right, so the previous face is already settled and a chain
                // of marks follows its base. If that face lacks the mark, the normal search below
                // applies.
                info_[i].face = info_[i - 1].face;
                continue;
            }
            int f = lib.FaceCovering(text_[i], preferred);
            info_[i].face = f >= 0 ? f : preferred;
        }

        std::vector<FriBidiCharType> types(n);
        std::vector<FriBidiBracketType> brackets(n);
        std::vector<FriBidiLevel> levels(n, 0);
        // Both types hold one 32-bit code point per element, so the text is passed without a copy.
        const FriBidiChar* str = reinterpret_cast<const FriBidiChar*>(text_.data());
        fribidi_get_bidi_types(str, n, types.data());
        fribidi_get_bracket_types(str, n, types.data(), brackets.data());
        // A neutral base asks FriBidi to take the direction from the text; it writes the resolved
        // one back, which rtl_ reads below.
        FriBidiParType base = FRIBIDI_PAR_ON;
        // A result of 0 means FriBidi failed; the levels are then reset so that the text is laid
        // out left to right.
        if (n > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
            std::fill(levels.begin(), levels.end(), 0);
        rtl_ = FRIBIDI_IS_RTL(base);
        for (int i = 0; i < n; ++i) info_[i].level = levels[i];
    }

    // Returns code point positions in ascending order, the last being the text's end. ICU counts
    // UTF-16 units, so toU32 maps each unit back to its code point.
    std::vector<int> BreakOpportunities() const {
        std::u16string u16;
        std::vector<int> toU32;
        for (size_t i = 0; i < text_.size(); ++i) {
            char32_t c = text_[i];
            // Characters above U+FFFF become a surrogate pair whose units both map to the same
            // index. U+1F600 leaves 0xF600 after the subtraction, giving D83D and DE00.
            if (c >= 0x10000) {
                c -= 0x10000;
                u16.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
                u16.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
                toU32.push_back(static_cast<int>(i));
                toU32.push_back(static_cast<int>(i));
            } else {
                u16.push_back(static_cast<char16_t>(c));
                toU32.push_back(static_cast<int>(i));
            }
        }
        // ICU also reports the end of the text, one past the last unit, so the map needs this
        // extra entry.
        toU32.push_back(static_cast<int>(text_.size()));
        std::vector<int> out;
        UErrorCode err = U_ZERO_ERROR;
        UBreakIterator* it = ubrk_open(UBRK_LINE, style_.language.empty() ? "" : style_.language.c_str(),
                                       reinterpret_cast<const UChar*>(u16.data()), static_cast<int32_t>(u16.size()), &err);
        if (U_FAILURE(err) || !it) {
            // Without ICU's rules, spaces are the only break opportunities.
            for (size_t i = 0; i < text_.size(); ++i)
                if (text_[i] == U' ') out.push_back(static_cast<int>(i) + 1);
            // The end has to be listed, or Wrap would emit the last piece without measuring it. A
            // text ending in a space lists it twice, which does no harm there.
            out.push_back(static_cast<int>(text_.size()));
            return out;
        }
        // The position from ubrk_first is replaced before use, so the start of the text is not
        // listed as a break.
        for (int32_t p = ubrk_first(it); (p = ubrk_next(it)) != UBRK_DONE;) out.push_back(toU32[p]);
        ubrk_close(it);
        return out;
    }

    // Runs of [a, b) in logical order; levelsOfRuns_ receives each run's bidi level.
    std::vector<TextRun> Runs(int a, int b, bool wantText) {
        std::vector<TextRun> runs;
        levelsOfRuns_.clear();
        FontLibrary& lib = FontLibrary::Instance();
        int i = a;
        while (i < b) {
            const CharInfo& ci = info_[i];
            int j = i + 1;
            // Compares the font script, not the ICU script: Hiragana followed by Katakana in the
            // same face and level stays one run, tagged by its first character.
            while (j < b && info_[j].face == ci.face && info_[j].level == ci.level && info_[j].fontScript == ci.fontScript)
                ++j;
            TextRun run;
            run.face = ci.face;
            run.rtl = (ci.level & 1) != 0;
            const char* tag = uscript_getShortName(ci.script);
            // Copies the four letters and the terminating zero. With any other length the run
            // keeps its default tag.
            if (tag && std::strlen(tag) == 4) std::memcpy(run.script, tag, 5);
            std::string utf8;
            for (int k = i; k < j; ++k) Utf8::Append(utf8, text_[k]);
            // Without a font, or if sizing fails, the run stays in the list with a width of 0.
            if (TTF_Font* font = lib.Font(run.face, style_.pixelSize)) {
                // Direction and script are state kept on the font, so they are set before each
                // measurement. Rasterize sets the same pair before drawing, which keeps drawn text
                // and width in step.
                TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
                TTF_SetFontScriptName(font, run.script);
                int w = 0, h = 0;
                if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0) run.width = w;
            }
            // The text is needed for sizing in any case, but Measure throws the runs away and asks
            // not to keep it.
            if (wantText) run.utf8 = std::move(utf8);
            runs.push_back(std::move(run));
            levelsOfRuns_.push_back(ci.level);
            i = j;
        }
        return runs;
    }

    // Not const, because Runs overwrites levelsOfRuns_. Every call shapes the span afresh, so the
    // calls in Wrap are the costly part of a layout.
    int Measure(int a, int b) {
        b = TrimEnd(a, b);
        int w = 0;
        for (auto& r : Runs(a, b, false)) w += r.width;
        return w;
    }

    std::u32string text_;
    const TextStyle& style_;
    std::vector<CharInfo> info_;
    std::vector<FriBidiLevel> levelsOfRuns_;
    bool rtl_ = false;
};

}  // namespace

TextLayoutResult TextLayout::Build(std::string_view utf8, const TextStyle& style) {
    TextLayoutResult result;
    // This copy outlives each ParagraphLayout below, which refers to it. The size is raised to at
    // least 1 before anything uses it.
    TextStyle st = style;
    st.pixelSize = std::max(1, st.pixelSize);
    result.pixelSize = st.pixelSize;
    std::u32string text = Utf8::Decode(utf8, &result.hadInvalidUtf8);
    // Empty text gives no lines and a height of 0, unlike a text of line feeds, which gives empty
    // lines with height.
    if (text.empty()) return result;

    // Paragraphs at line feeds; tabs read as spaces; other control characters would only draw
    // as boxes.
    std::vector<std::u32string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Drops the first half of a CR LF pair, so "a\r\nb" makes two paragraphs and not three. A
        // lone CR splits by itself.
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        if (c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029) {
            paragraphs.emplace_back();
            continue;
        }
        if (c == U'\t') c = U' ';
        if (c < 0x20 || c == 0x7F) continue;
        paragraphs.back().push_back(c);
    }

    std::vector<int> facesUsed;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        // An empty paragraph still takes up one line. If it is the first, firstParagraphRtl stays
        // false.
        if (paragraphs[p].empty()) {
            result.lines.emplace_back();
            continue;
        }
        ParagraphLayout para(std::move(paragraphs[p]), st);
        if (p == 0) result.firstParagraphRtl = para.Rtl();
        // Faces are collected from the whole paragraph, so lines dropped later by maxHeight still
        // count towards the line height.
        for (auto& ci : para.Info())
            if (ci.face >= 0 && std::find(facesUsed.begin(), facesUsed.end(), ci.face) == facesUsed.end())
                facesUsed.push_back(ci.face);
        auto spans = para.Wrap();
        // Spaces are trimmed only if the paragraph was really wrapped; on a single line they stay
        // and count in its width.
        for (auto [a, b] : spans) result.lines.push_back(para.Line(a, b, spans.size() > 1));
    }

    FontLibrary& lib = FontLibrary::Instance();
    // Text made only of line breaks has used no face, so the Latin one supplies the height.
    if (facesUsed.empty()) facesUsed.push_back(lib.FaceFor(FontScript::Latin));
    for (int f : facesUsed)
        if (TTF_Font* font = lib.Font(f, st.pixelSize)) {
            result.ascent = std::max(result.ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number, hence the sign change.
            result.descent = std::max(result.descent, -TTF_FontDescent(font));
        }
    if (result.ascent + result.descent <= 0) {
        // No font at all: keep the geometry sensible so layout code still works.
        result.ascent = static_cast<int>(st.pixelSize * 0.8f);
        result.descent = st.pixelSize - result.ascent;
    }
    // Rounded up: 37 pixels at a spacing of 1.25 become 47. The minimum of 1 also protects the
    // division below.
    result.lineHeight = std::max(1, static_cast<int>(std::ceil((result.ascent + result.descent) * st.lineSpacing)));
    if (st.maxHeight > 0) {
        // A maximum of 100 with lines of 47 keeps two. One line stays even when it is taller than
        // the limit.
        size_t fit = std::max<size_t>(1, static_cast<size_t>(st.maxHeight / result.lineHeight));
        if (result.lines.size() > fit) result.lines.resize(fit);
    }
    // Taken after the cut, so a dropped line does not widen the block.
    for (auto& l : result.lines) result.width = std::max(result.width, l.width);
    result.height = static_cast<int>(result.lines.size()) * result.lineHeight;
    return result;
}

}  // namespace Torvane::Engine
