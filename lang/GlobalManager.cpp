#include "lang/GlobalManager.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/Lang.h"

namespace Torvane::Res {

namespace {
GlobalManager instance;
}  // namespace

GlobalManager* const GlobalManager::manager = &instance;

void GlobalManager::Init() { LanguageChangeCallback(); }

void GlobalManager::SetLanguage(Config::Language lang) {
    Config::BuildConfig::_curLanguage = lang;
    LanguageChangeCallback();
}

void GlobalManager::AddLangCallback(OnLangCallback* callback) {
    if (callback && std::find(onLangCallbacks.begin(), onLangCallbacks.end(), callback) == onLangCallbacks.end())
        onLangCallbacks.push_back(callback);
}

void GlobalManager::RemoveLangCallback(OnLangCallback* callback) {
    onLangCallbacks.erase(std::remove(onLangCallbacks.begin(), onLangCallbacks.end(), callback), onLangCallbacks.end());
}

void GlobalManager::LanguageChangeCallback() {
    const Config::Language lang = Config::BuildConfig::_curLanguage;
    // Han characters shared by Chinese and Japanese take the glyphs of the language shown.
    Engine::Label::SetDefaultLanguage(Lang::TableCode(lang));
    // By index: a listener may leave the list while it is told (a label whose refresh hides it).
    for (size_t i = 0; i < onLangCallbacks.size(); ++i) onLangCallbacks[i]->OnLangChange(lang);
}

void GlobalManager::Destory() { onLangCallbacks.clear(); }

}  // namespace Torvane::Res
