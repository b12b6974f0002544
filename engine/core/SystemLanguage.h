#pragma once
// The language the player's system asks for, as a code ("en", "zh-CN"). The command line may
// override it (--lang); the desktop's locale comes from SDL. The game decides what to do with
// neither (its own default).
#include <string>

namespace Torvane::Engine {

class SystemLanguage {
public:
    // The override if one is set, else the desktop's first preferred language, else "".
    static std::string Get();
    // The command line's choice ("" when none).
    static const std::string& Override();
    static void SetOverride(std::string code);
    // The desktop's first preferred language ("fr", "pt-BR"), or "" when SDL knows none.
    static std::string Desktop();
};

}  // namespace Torvane::Engine
