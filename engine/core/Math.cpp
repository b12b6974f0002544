/*
 * Converts colours to and from hexadecimal text, and inverts, measures and normalises transform
 * values. The functions share no state.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace Torvane::Engine {

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::TryParseHtml(const std::string& text, Color& out) {
    size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    size_t n = text.size() - start;
    if (n != 6 && n != 8) return false;
    // Six digits leave alpha at 255: "#FF8000" gives 255, 128, 0, 255. `out` is written only once
    // every digit has parsed.
    int channels[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = HexDigit(text[start + 2 * i]), lo = HexDigit(text[start + 2 * i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = hi * 16 + lo;
    }
    out = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::string Color::ToHtml() const {
    auto ch = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ch(r), ch(g), ch(b), ch(a));
    return buf;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-20f) return {};  // a collapsed transform has no inverse; identity keeps callers finite
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation is passed through the inverted linear part and negated: scale 2 with tx 6
    // gives r.a 0.5 and r.tx -3, so 6 maps back to 0.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Vec2 Affine2::LossyScale() const {
    float sx = std::sqrt(a * a + b * b);
    float sy = std::sqrt(c * c + d * d);
    // A mirror is reported on y even if x was negated: scale (-2, 3) reads as (2, -3), with a
    // rotation of 180.
    if (Determinant() < 0) sy = -sy;
    return {sx, sy};
}

float WrapDegrees(float degrees) {
    // fmod leaves r strictly between -360 and 360, so one correction is enough: 270 becomes -90,
    // and -180 becomes 180.
    float r = std::fmod(degrees, 360.0f);
    if (r <= -180.0f) r += 360.0f;
    if (r > 180.0f) r -= 360.0f;
    return r;
}

}  // namespace Torvane::Engine
