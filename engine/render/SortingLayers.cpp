/*
 * Keeps a process-wide table from layer names to numbers, created on first use.
 */
#include "engine/render/SortingLayers.h"

#include <map>

namespace Torvane::Engine {

namespace {
// std::less<> lets find take a string_view without building a string.
std::map<std::string, int, std::less<>>& Table() {
    static std::map<std::string, int, std::less<>> table;
    return table;
}
}  // namespace

void SortingLayers::Define(std::string_view name, int value) { Table()[std::string(name)] = value; }

int SortingLayers::ValueOf(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? kDefault : it->second;
}

void SortingLayers::Reset() { Table().clear(); }

}  // namespace Torvane::Engine
