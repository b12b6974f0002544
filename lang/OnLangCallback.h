#pragma once
// A listener told of every language announcement (GlobalManager).
#include "game/catalogue/Language.h"

namespace Torvane::Res {

class OnLangCallback {
public:
    virtual ~OnLangCallback() = default;
    virtual void OnLangChange(Config::Language lang) = 0;
};

}  // namespace Torvane::Res
