#include "engine/storage/PreferencesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonReader.h"

namespace Torvane::Engine {

namespace fs = std::filesystem;

namespace {

void AppendEscaped(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char* hex = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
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

std::string PreferencesFile::Write(const fs::path& file, const Values& values, bool sync) {
    std::string out;
    out.reserve(16 + values.size() * 40);
    out += "{\n";
    char num[16];
    bool first = true;
    for (auto& [k, v] : values) {
        if (!first) out += ",\n";
        first = false;
        AppendEscaped(out, k);
        out += ": ";
        auto res = std::to_chars(num, num + sizeof num, v);
        out.append(num, res.ptr);
    }
    out += "\n}\n";

    fs::path tmp = file;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno(("cannot create " + tmp.string()).c_str());
    bool ok = WriteAll(fd, out);
    std::string problem = ok ? "" : Errno(("cannot write " + tmp.string()).c_str());
    if (ok && sync && ::fdatasync(fd) != 0) {
        ok = false;
        problem = Errno(("cannot flush " + tmp.string()).c_str());
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        problem = Errno(("cannot close " + tmp.string()).c_str());
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return problem;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        problem = Errno(("cannot rename " + tmp.string() + " to " + file.string()).c_str());
        ::unlink(tmp.c_str());
        return problem;
    }
    if (sync) {
        // The rename itself lives in the folder: flush it too so it survives a power cut.
        fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return {};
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
