#pragma once
// Announces the current language to its listeners (the labels on screen), in registration order.
// BuildConfig announces once at creation and empties the list when it is destroyed.
#include <vector>

#include "game/catalogue/Language.h"
#include "lang/OnLangCallback.h"

namespace Torvane::Res {

class GlobalManager {
public:
    static GlobalManager* const manager;
    static inline std::vector<OnLangCallback*> onLangCallbacks;

    void Init();
    // Makes `lang` the game's language (BuildConfig::_curLanguage), then announces it.
    void SetLanguage(Config::Language lang);
    // Appends `callback` unless it is listed already.
    void AddLangCallback(OnLangCallback* callback);
    void RemoveLangCallback(OnLangCallback* callback);
    void LanguageChangeCallback();
    void Destory();
};

}  // namespace Torvane::Res
