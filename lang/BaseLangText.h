#pragma once
// One language's table of fixed texts: the screens' keys and the levels' titles and hints.
#include <string>

namespace Torvane::Res {

class BaseLangText {
public:
    virtual ~BaseLangText() = default;
    // The text under `key`, or null when this table lacks it.
    virtual const std::string* GetText(const std::string& key) const = 0;
};

}  // namespace Torvane::Res
