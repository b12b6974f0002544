#include "engine/assets/JsonReader.h"

#include <simdjson.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Torvane::Engine {

namespace fs = std::filesystem;

std::string JsonReader::ReadFile(const fs::path& file) {
    std::error_code ec;
    auto status = fs::status(file, ec);
    if (ec || !fs::exists(status)) throw LoadError("no such file");
    if (fs::is_directory(status)) throw LoadError("the path is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(std::string("cannot open the file: ") + std::strerror(errno));
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) throw LoadError("cannot read the file");
    return std::move(buf).str();
}

TextPosition JsonReader::PositionOf(std::string_view text, size_t offset) {
    if (offset > text.size()) offset = text.size();
    TextPosition p;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

namespace {
// A small scanner over text that nlohmann has already accepted, so it can trust the syntax and
// only needs to find its way to one value.
struct Scanner {
    std::string_view t;
    size_t i = 0;

    void Space() {
        while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    }
    // Reads a string at t[i] == '"' and returns it unescaped (\u escapes become UTF-8).
    std::string String() {
        std::string out;
        ++i;
        while (i < t.size() && t[i] != '"') {
            char c = t[i++];
            if (c != '\\' || i >= t.size()) {
                out += c;
                continue;
            }
            char e = t[i++];
            switch (e) {
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = i + 4 <= t.size() ? std::stoul(std::string(t.substr(i, 4)), nullptr, 16) : 0;
                    i += 4;
                    if (cp >= 0xD800 && cp < 0xDC00 && i + 6 <= t.size() && t[i] == '\\') {
                        unsigned lo = std::stoul(std::string(t.substr(i + 2, 4)), nullptr, 16);
                        i += 6;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    }
                    if (cp < 0x80) {
                        out += static_cast<char>(cp);
                    } else if (cp < 0x800) {
                        out += static_cast<char>(0xC0 | (cp >> 6));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else if (cp < 0x10000) {
                        out += static_cast<char>(0xE0 | (cp >> 12));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        out += static_cast<char>(0xF0 | (cp >> 18));
                        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                default: out += e;
            }
        }
        ++i;  // closing quote
        return out;
    }
    void SkipValue() {
        Space();
        if (i >= t.size()) return;
        char c = t[i];
        if (c == '"') {
            String();
        } else if (c == '{' || c == '[') {
            int depth = 0;
            while (i < t.size()) {
                char d = t[i];
                if (d == '"') {
                    String();
                    continue;
                }
                ++i;
                if (d == '{' || d == '[') ++depth;
                if ((d == '}' || d == ']') && --depth == 0) return;
            }
        } else {
            while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ' ' && t[i] != '\n' &&
                   t[i] != '\r' && t[i] != '\t')
                ++i;
        }
    }
    // Walks to the value at `path` (which starts with '/' or is empty) from the value at i.
    bool Walk(std::string_view path) {
        Space();
        if (path.empty()) return true;
        path.remove_prefix(1);
        if (i >= t.size()) return false;
        if (t[i] == '{') {
            ++i;
            for (;;) {
                Space();
                if (i >= t.size() || t[i] == '}') return false;
                std::string key = String();
                Space();
                ++i;  // ':'
                // A key may hold '/' itself: it matches when the rest of the path is the key,
                // or the key and a further step.
                if (path.size() >= key.size() && path.compare(0, key.size(), key) == 0 &&
                    (path.size() == key.size() || path[key.size()] == '/')) {
                    size_t save = i;
                    if (Walk(path.substr(key.size()))) return true;
                    i = save;
                }
                SkipValue();
                Space();
                if (i < t.size() && t[i] == ',') ++i;
            }
        }
        if (t[i] == '[') {
            size_t slash = path.find('/');
            std::string_view seg = path.substr(0, slash);
            size_t index = 0;
            for (char c : seg) {
                if (c < '0' || c > '9') return false;
                index = index * 10 + static_cast<size_t>(c - '0');
            }
            ++i;
            for (size_t n = 0;; ++n) {
                Space();
                if (i >= t.size() || t[i] == ']') return false;
                if (n == index) return Walk(slash == std::string_view::npos ? std::string_view() : path.substr(slash));
                SkipValue();
                Space();
                if (i < t.size() && t[i] == ',') ++i;
            }
        }
        return false;
    }
};
}  // namespace

size_t JsonReader::OffsetOf(std::string_view text, std::string_view jsonPath) {
    if (jsonPath == "/") jsonPath = {};
    try {
        Scanner s{text};
        if (!s.Walk(jsonPath)) return std::string_view::npos;
        return s.i;
    } catch (const std::exception&) {
        return std::string_view::npos;
    }
}

namespace {
// simdjson lexes many times faster than nlohmann; its tree is copied into nlohmann's, which every
// setting codec reads. Non-negative integers become unsigned, as nlohmann's own parser makes them.
Json FromSimd(simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::OBJECT: {
            Json j = Json::object();
            auto& obj = j.get_ref<Json::object_t&>();
            simdjson::dom::object fields;
            if (e.get_object().get(fields)) return j;
            for (auto field : fields) obj[std::string(field.key)] = FromSimd(field.value);
            return j;
        }
        case T::ARRAY: {
            Json j = Json::array();
            auto& arr = j.get_ref<Json::array_t&>();
            simdjson::dom::array items;
            if (e.get_array().get(items)) return j;
            arr.reserve(items.size());
            for (auto v : items) arr.push_back(FromSimd(v));
            return j;
        }
        case T::INT64: {
            int64_t v = e.get_int64().value_unsafe();
            return v >= 0 ? Json(static_cast<uint64_t>(v)) : Json(v);
        }
        case T::UINT64: return Json(e.get_uint64().value_unsafe());
        case T::DOUBLE: return Json(e.get_double().value_unsafe());
        case T::STRING: return Json(std::string(e.get_string().value_unsafe()));
        case T::BOOL: return Json(e.get_bool().value_unsafe());
        case T::NULL_VALUE: return Json(nullptr);
    }
    return Json(nullptr);
}
}  // namespace

Json JsonReader::Parse(std::string_view text) {
    // A byte-order mark is no part of the JSON; simdjson refuses it, and the slower fallback
    // below would then be the only reader.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // One parser per thread keeps its buffers between files.
    thread_local simdjson::dom::parser parser;
    static_assert(simdjson::DEFAULT_MAX_DEPTH == kMaxDepth);
    auto tooDeep = [] {
        // Deeper documents would overflow the stack of every recursive reader after this one.
        return LoadError("the file nests deeper than " + std::to_string(kMaxDepth) + " levels");
    };
    simdjson::dom::element root;
    auto error = parser.parse(text.data(), text.size()).get(root);
    if (!error) return FromSimd(root);
    if (error == simdjson::DEPTH_ERROR) throw tooDeep();
    // Anything else simdjson refuses goes to nlohmann, which accepts the same JSON (and a few
    // numbers simdjson leaves out, such as integers above 2^64) and says where a fault is. It
    // keeps the same depth limit: nlohmann counts the depth of the value being opened from 1.
    bool deep = false;
    auto depthGuard = [&deep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            static_cast<size_t>(depth) >= kMaxDepth)
            deep = true;
        if (deep) throw std::length_error("too deep");
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), depthGuard);
    } catch (const std::length_error&) {
        throw tooDeep();
    } catch (const Json::parse_error& e) {
        // nlohmann's message starts "[json.exception.parse_error.101] parse error at line 3,
        // column 5: "; the rest is what is wrong. Its byte index is 1-based and points at the
        // last character read, which is the offending one.
        std::string what = e.what();
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        bool onlySpace = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (onlySpace) throw LoadError("the file is empty");
        TextPosition p = PositionOf(text, offset);
        throw LoadError("line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " + what);
    } catch (const Json::exception& e) {
        // A number too large for a double ("1e400"): nlohmann names the token but not its place.
        std::string what = e.what();
        if (auto bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
        auto open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open) {
            std::string token = what.substr(open + 1, close - open - 1);
            if (size_t at = text.find(token); !token.empty() && at != std::string_view::npos) {
                TextPosition p = PositionOf(text, at);
                throw LoadError("line " + std::to_string(p.line) + ", column " + std::to_string(p.column) + ": " + what);
            }
        }
        throw LoadError(what);
    }
}

}  // namespace Torvane::Engine
