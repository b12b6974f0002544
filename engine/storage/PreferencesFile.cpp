#include "engine/storage/PreferencesFile.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonReader.h"

namespace Torvane::Engine {

namespace fs = std::filesystem;

namespace {

// True when `s` holds no byte that JSON must escape (a quote, a backslash, a control byte).
// Eight bytes at a time: the frame's end runs this over every key.
bool IsPlain(const std::string& s) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto hasZero = [](uint64_t x) { return ((x - ones) & ~x & highs) != 0; };
    const char* p = s.data();
    size_t n = s.size(), i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        // A byte below 0x20 (with its high bit clear), '"' or '\\'.
        bool low = ((w - 0x20 * ones) & ~w & highs) != 0;
        if (low || hasZero(w ^ ('"' * ones)) || hasZero(w ^ ('\\' * ones))) return false;
    }
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c == '"' || c == '\\') return false;
    }
    return true;
}

// Writes `s` as a JSON string at `out`, which has room for 6 bytes per byte of `s` plus 2.
char* PutEscaped(char* out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    *out++ = '"';
    if (IsPlain(s)) {
        std::memcpy(out, s.data(), s.size());
        out += s.size();
        *out++ = '"';
        return out;
    }
    for (unsigned char c : s) {
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = static_cast<char>(c);
        } else if (c == '"' || c == '\\') {
            *out++ = '\\';
            *out++ = static_cast<char>(c);
        } else {
            std::memcpy(out, "\\u00", 4);
            out[4] = hex[c >> 4];
            out[5] = hex[c & 15];
            out += 6;
        }
    }
    *out++ = '"';
    return out;
}

}  // namespace

bool PreferencesFile::IsValidKey(const std::string& key) {
    // Exactly the well-formed sequences of RFC 3629 (no overlong forms, no surrogates), which is
    // what the JSON reader accepts: a key it would refuse would make the whole file unreadable.
    const auto* p = reinterpret_cast<const unsigned char*>(key.data());
    const size_t n = key.size();
    auto in = [&](size_t i, unsigned lo, unsigned hi) { return i < n && p[i] >= lo && p[i] <= hi; };
    for (size_t i = 0; i < n;) {
        unsigned c = p[i];
        if (c < 0x80) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (!in(i + 1, 0x80, 0xBF)) return false;
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            if (!in(i + 1, lo, hi) || !in(i + 2, 0x80, 0xBF)) return false;
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            if (!in(i + 1, lo, hi) || !in(i + 2, 0x80, 0xBF) || !in(i + 3, 0x80, 0xBF)) return false;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

PreferencesFile::ReadResult PreferencesFile::Read(const fs::path& file) {
    ReadResult r;
    std::error_code ec;
    if (!fs::exists(file, ec)) return r;
    r.exists = true;
    std::string text;
    try {
        text = JsonReader::ReadFile(file);
        nlohmann::json j = JsonReader::Parse(text);
        if (!j.is_object()) {
            r.problem = std::string("expected an object of keys and integers, got ") +
                        (j.is_array() ? "an array" : "a single value");
            return r;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& v = it.value();
            bool isInt = v.is_number_integer() || v.is_number_unsigned();
            if (!isInt) {
                r.problem = "the value of \"" + it.key() + "\" is not an integer";
                break;
            }
            if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                       : (v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                          v.get<int64_t>() > std::numeric_limits<int32_t>::max())) {
                r.problem = "the value of \"" + it.key() + "\" is outside the 32-bit range";
                break;
            }
            r.values.emplace(it.key(), static_cast<int32_t>(v.get<int64_t>()));
        }
    } catch (const std::exception& e) {
        r.problem = e.what();
    }
    if (!r.problem.empty()) r.values.clear();
    return r;
}

std::string PreferencesFile::Serialise(const Values& values) {
    // One buffer sized for the worst case and filled by pointer: the frame's end pays for this
    // on every change, and small appends cost more than the bytes.
    size_t bound = 8;
    for (auto& [k, v] : values) bound += 6 * k.size() + 2 + 2 + 11 + 2;
    std::unique_ptr<char[]> buf(new char[bound]);
    char* p = buf.get();
    *p++ = '{';
    *p++ = '\n';
    bool first = true;
    for (auto& [k, v] : values) {
        if (!first) {
            *p++ = ',';
            *p++ = '\n';
        }
        first = false;
        p = PutEscaped(p, k);
        *p++ = ':';
        *p++ = ' ';
        p = std::to_chars(p, p + 11, v).ptr;
    }
    std::memcpy(p, "\n}\n", 3);
    p += 3;
    return std::string(buf.get(), p);
}

fs::path PreferencesFile::MoveAside(const fs::path& file) {
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = file;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        fs::rename(file, aside, ec);
        return ec ? fs::path() : aside;
    }
    return {};
}

}  // namespace Torvane::Engine
