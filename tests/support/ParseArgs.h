#pragma once

#include <string>
#include <vector>

#include "app/Options.h"

namespace Torvane::Test {

// Parses `args` as the command line after the program's name.
inline bool ParseArgs(std::vector<const char*> args, App::Options& o, std::string& error) {
    args.insert(args.begin(), "torvane");
    return App::OptionParser::Parse(static_cast<int>(args.size()), args.data(), o, error);
}

}  // namespace Torvane::Test
