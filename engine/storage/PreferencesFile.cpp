#include "engine/storage/PreferencesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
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

namespace {
// The file's bytes, or false with `problem` set (errno's words for what stopped the read).
bool ReadBytes(const fs::path& file, std::string& text, std::string& problem) {
    // Non-blocking, so a pipe in the file's place cannot hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        problem = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}
}  // namespace

PreferencesFile::ReadResult PreferencesFile::Read(const fs::path& file) {
    ReadResult r;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(file, ec);
    if (st.type() == fs::file_type::not_found) return r;
    std::string text;
    if (ec || !ReadBytes(file, text, r.problem)) {
        if (r.problem.empty()) r.problem = ec.message();
        r.status = Status::Unopenable;
        return r;
    }
    nlohmann::json j;
    try {
        j = JsonReader::Parse(text);
    } catch (const std::exception& e) {
        r.status = Status::Unparsable;
        r.problem = e.what();
        return r;
    }
    if (!j.is_object()) {
        r.status = Status::Unparsable;
        r.problem = std::string("expected an object of keys and integers, got ") + JsonTypeName(j);
        return r;
    }
    r.status = Status::Read;
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_number_integer()) {
            r.dropped.push_back("\"" + it.key() + "\" is " + JsonTypeName(v) + ", not an integer");
        } else if (v.is_number_unsigned() ? v.get<uint64_t>() > static_cast<uint64_t>(hi)
                                          : v.get<int64_t>() < lo || v.get<int64_t>() > hi) {
            r.dropped.push_back("\"" + it.key() + "\" = " + v.dump() + " is outside the 32-bit range");
        } else {
            r.values.emplace(it.key(), static_cast<int32_t>(v.get<int64_t>()));
        }
    }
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

std::vector<fs::path> PreferencesFile::AsideCopies(const fs::path& file) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    for (int n = 0; n < 1000; ++n) {
        fs::path aside = file;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (!fs::is_regular_file(aside, ec)) {
            if (n > 0) break;  // numbered copies are made in order
            continue;
        }
        found.emplace_back(fs::last_write_time(aside, ec), aside);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

}  // namespace Torvane::Engine
