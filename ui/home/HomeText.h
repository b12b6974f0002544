#pragma once
// The texts of the home screens by key, in English until the language tables are in.
#include <string>

namespace Torvane::HomeUI {

std::string HomeText(const std::string& key);

}  // namespace Torvane::HomeUI
