/*
 * Checks how strings become text images: UTF-8 is decoded, TextLayout splits the text into lines
 * and into runs with one font face and direction, and TextRenderer draws the layout and caches the
 * result. TextRenderer and FontLibrary are single instances shared by the tests, so cache contents
 * and font settings outlast a test. Hit counts are therefore compared as differences, and the
 * missing-font test clears the caches around its font change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/render/text/Utf8.h"

namespace Torvane::Engine::Testing {
namespace {

// Later tests pick samples by index (0 Arabic, 1 Chinese, 3 English, 13 Thai), so the order must
// stay and new entries belong at the end of the table.
struct Sample {
    const char* lang;
    const char* text;
    const char* family;  // the font family the script's runs must come from
};

// One sentence per shipped language.
const Sample kSamples[] = {
    {"ar", "القطة تقفز فوق 3 صناديق وتصل إلى الباب.", "Noto Sans Arabic"},
    {"zh", "小猫跳过三个箱子，找到了出口的门。", "Noto Sans CJK SC"},
    {"zh-Hant", "小貓跳過三個箱子，找到了出口的門。", "Noto Sans CJK TC"},
    {"en", "The cat jumps over three boxes and finds the exit door.", "Noto Sans"},
    {"fr", "Le chat saute par-dessus trois caisses et trouve la porte de sortie.", "Noto Sans"},
    {"de", "Die Katze springt über drei Kisten und findet die Ausgangstür.", "Noto Sans"},
    {"id", "Kucing itu melompati tiga kotak dan menemukan pintu keluar.", "Noto Sans"},
    {"it", "Il gatto salta tre scatole e trova la porta d'uscita.", "Noto Sans"},
    {"ja", "猫は三つの箱を飛び越えて、出口のドアを見つけた。", "Noto Sans CJK JP"},
    {"ko", "고양이가 상자 세 개를 뛰어넘어 출구 문을 찾았어요.", "Noto Sans CJK KR"},
    {"pt", "O gato pula três caixas e encontra a porta de saída.", "Noto Sans"},
    {"ru", "Кошка перепрыгивает через три ящика и находит дверь выхода.", "Noto Sans"},
    {"es", "El gato salta sobre tres cajas y encuentra la puerta de salida.", "Noto Sans"},
    {"th", "แมวกระโดดข้ามกล่องสามใบและพบประตูทางออก", "Noto Sans Thai"},
    {"tr", "Kedi üç kutunun üzerinden atlıyor ve çıkış kapısını buluyor.", "Noto Sans"},
    {"vi", "Con mèo nhảy qua ba cái hộp và tìm thấy cửa ra.", "Noto Sans"},
};

class TextLanguageTest : public ::testing::TestWithParam<Sample> {};

// Counts a pixel when its top byte is above 128: 0x81000000 counts, 0x80000000 does not. A result
// without an image gives 0.
int CoveredPixels(const RenderedText& t) {
    int n = 0;
    if (t.image)
        for (uint32_t p : t.image->pixels) n += (p >> 24) > 128;
    return n;
}

TEST_P(TextLanguageTest, RendersWithAFontThatCoversIt) {
    const Sample s = GetParam();
    TextStyle style;
    style.pixelSize = 32;
    // The language has a say in the font: the Chinese and Japanese samples share characters such
    // as 猫 and yet expect different families.
    style.language = s.lang;
    TextLayoutResult layout = TextLayout::Build(s.text, style);
    ASSERT_EQ(layout.lines.size(), 1u);
    FontLibrary& lib = FontLibrary::Instance();
    bool sawFamily = false;
    for (const TextRun& run : layout.lines[0].runs) {
        ASSERT_GE(run.face, 0);
        // One run from the expected family is enough, since others, such as digits, may use
        // another face; but every run must find its characters in its own face.
        sawFamily |= lib.FaceFamily(run.face) == s.family;
        for (char32_t c : Utf8::Decode(run.utf8))
            EXPECT_TRUE(lib.HasGlyph(run.face, c)) << s.lang << " U+" << std::hex << static_cast<uint32_t>(c);
    }
    EXPECT_TRUE(sawFamily) << s.lang;
    auto rendered = TextRenderer::Instance().Render(s.text, style);
    ASSERT_TRUE(rendered->image);
    EXPECT_GT(rendered->width, 200);
    EXPECT_GT(CoveredPixels(*rendered), 500) << s.lang;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLanguageTest, ::testing::ValuesIn(kSamples), [](const auto& info) {
    std::string n = info.param.lang;
    // gtest allows only letters, digits and underscores in these names, so zh-Hant becomes
    // zh_Hant. They must also be unique, so a language can appear only once in the table.
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
});

TEST(TextTest, ArabicRunsRightToLeftAroundLeftToRightNumbers) {
    TextStyle style;
    TextLayoutResult layout = TextLayout::Build(kSamples[0].text, style);
    EXPECT_TRUE(layout.firstParagraphRtl);
    const auto& runs = layout.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    // Visual order: the words after the number come first (leftmost), then "3", then the start.
    EXPECT_TRUE(runs[0].rtl);
    EXPECT_FALSE(runs[1].rtl);
    EXPECT_EQ(runs[1].utf8, "3");
    EXPECT_TRUE(runs[2].rtl);
    EXPECT_STREQ(runs[0].script, "Arab");
    // Run text stays in reading order, so the sentence's first word opens the rightmost run. rfind
    // with position 0 tests for a prefix.
    EXPECT_EQ(runs[2].utf8.rfind("القطة", 0), 0u);
}

TEST(TextTest, MixedDirectionsKeepTheirOwnOrder) {
    TextLayoutResult layout = TextLayout::Build("Go مرحبا بكم now", TextStyle{});
    EXPECT_FALSE(layout.firstParagraphRtl);
    const auto& runs = layout.lines[0].runs;
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front().utf8, "Go ");
    EXPECT_TRUE(runs[1].rtl);
    // The space inside the Arabic phrase belongs to it, but the one before "now" lies between two
    // directions and goes with the left-to-right paragraph.
    EXPECT_EQ(runs[1].utf8, "مرحبا بكم");
}

TEST(TextTest, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(Utf8::Decode("a\xff"
                           "b"),
              U"a\uFFFDb");
    // E2 82 is the valid start of a three-byte character, so it is replaced as a whole. C0 and ED
    // A0 cannot start a character, so in the next cases each byte is replaced alone.
    EXPECT_EQ(Utf8::Decode("\xe2\x82"), U"\uFFFD");                  // cut-off sequence: one replacement
    EXPECT_EQ(Utf8::Decode("\xc0\xaf"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(Utf8::Decode("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(Utf8::Decode("\xf4\x90\x80\x80").size(), 4u);          // past U+10FFFF
    EXPECT_EQ(Utf8::Decode("\xf0\x9f\x90\xb1"), U"\U0001F431");
    auto t = TextRenderer::Instance().Render("Cat \xff\xfe!", TextStyle{});
    EXPECT_TRUE(t->hadInvalidUtf8);
    ASSERT_TRUE(t->image);
    EXPECT_GT(CoveredPixels(*t), 50);
}

TEST(TextTest, WrapsAtTheWidthAndKeepsNoBreakSpaces) {
    TextStyle style;
    style.pixelSize = 30;
    style.wrapWidth = 300;
    TextLayoutResult en = TextLayout::Build(kSamples[3].text, style);
    EXPECT_GE(en.lines.size(), 3u);
    for (auto& l : en.lines) EXPECT_LE(l.width, 300);
    // Words joined by no-break spaces move to the next line together.
    style.wrapWidth = 200;
    TextLayoutResult nb = TextLayout::Build("now Spend\u00A02\u00A0Tips", style);
    ASSERT_EQ(nb.lines.size(), 2u);
    EXPECT_EQ(nb.lines[0].runs[0].utf8, "now");
    EXPECT_EQ(nb.lines[1].runs[0].utf8, "Spend\u00A02\u00A0Tips");
    // Thai and CJK have no spaces and still break.
    style.wrapWidth = 250;
    EXPECT_GE(TextLayout::Build(kSamples[13].text, style).lines.size(), 2u);
    EXPECT_GE(TextLayout::Build(kSamples[1].text, style).lines.size(), 2u);
    // Explicit line feeds, and lines past the height limit dropped.
    style.wrapWidth = 0;
    EXPECT_EQ(TextLayout::Build("one\ntwo\nthree", style).lines.size(), 3u);
    // The height is measured before maxHeight is set, so the limit holds exactly two lines.
    style.maxHeight = TextLayout::Build("x", style).lineHeight * 2;
    EXPECT_EQ(TextLayout::Build("one\ntwo\nthree", style).lines.size(), 2u);
}

TEST(TextTest, CacheHitReturnsTheSameImage) {
    TextStyle style;
    style.pixelSize = 40;
    auto a = TextRenderer::Instance().Render("Cache me", style);
    size_t hits = TextRenderer::Instance().Cache().Hits();
    auto b = TextRenderer::Instance().Render("Cache me", style);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(TextRenderer::Instance().Cache().Hits(), hits + 1);
    style.pixelSize = 41;
    EXPECT_NE(TextRenderer::Instance().Render("Cache me", style).get(), a.get());
    EXPECT_FALSE(TextRenderer::Instance().Render("", style)->image);
}

TEST(TextTest, CacheDropsTheLeastRecentlyUsedOverBudget) {
    TextCache cache(64 * 1024);
    TextStyle style;
    style.pixelSize = 60;
    auto big = TextRenderer::Rasterize(TextLayout::Build("A wide line of text", style), TextAlign::Left);
    for (int i = 0; i < 20; ++i) cache.Put({std::to_string(i), style}, big);
    // The budget may be passed by one image, at 4 bytes a pixel, plus 256 bytes, so the newest
    // entry can stay even if it is too big on its own.
    EXPECT_LE(cache.Bytes(), 64u * 1024 + big->image->pixels.size() * 4 + 256);
    EXPECT_TRUE(cache.Find({"19", style}));
    EXPECT_FALSE(cache.Find({"0", style}));
}

TEST(TextTest, MissingFontForAScriptLogsOnceAndFallsBack) {
    int warnings = 0;
    auto id = Log::AddReceiver([&](const LogMessage& m) {
        if (m.kind == LogKind::Warning && m.text.find("Thai") != std::string::npos) ++warnings;
    });
    FontLibrary& lib = FontLibrary::Instance();
    lib.SetScriptFont(FontScript::Thai, "/nonexistent/NoSuchThai.ttf");
    // Without this, Thai text that was already rendered could come from the cache and never reach
    // the missing font.
    TextRenderer::Instance().ClearCaches();
    TextStyle style;
    auto a = TextRenderer::Instance().Render(kSamples[13].text, style);
    auto b = TextRenderer::Instance().Render("แมว", style);
    EXPECT_GE(warnings, 1);
    int afterFirst = warnings;
    // A string not used before in this test has to be laid out anew, so the silence does not come
    // from a cached image.
    TextRenderer::Instance().Render("ประตู", style);
    EXPECT_EQ(warnings, afterFirst);  // once, not per string
    ASSERT_TRUE(a->image);            // some installed font still has the characters
    lib.SetScriptFont(FontScript::Thai, "");
    TextRenderer::Instance().ClearCaches();
    // The receiver refers to the local counter, so it must be gone before the function returns.
    Log::RemoveReceiver(id);
}

}  // namespace
}  // namespace Torvane::Engine::Testing
