#pragma once
// Reads one language table file: a flat JSON object of text key -> text (UTF-8). A file is
// outside input, so nothing in it can stop the game: every fault is reported with the file, the
// line and what is wrong, and has a fixed outcome:
//   not JSON, or not an object      no text of the file is used
//   a value that is not a string    that key is left out
//   a key given twice               the later text is used
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Torvane::Res {

struct LangTableFile {
    std::unordered_map<std::string, std::string> texts;
    // One line per fault: "<file> line <n>: <reason>".
    std::vector<std::string> problems;
};

LangTableFile ReadLangTable(std::string_view json, const std::string& fileName);

}  // namespace Torvane::Res
