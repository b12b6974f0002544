/*
 * Picks a language code: a stored override wins, and SDL is asked only when that is empty.
 */
#include "engine/core/SystemLanguage.h"

#include <SDL.h>

namespace Torvane::Engine {

namespace {
std::string& OverrideCode() {
    static std::string code;
    return code;
}
}  // namespace

const std::string& SystemLanguage::Override() { return OverrideCode(); }
// An empty code removes the override, so Get() asks the desktop again.
void SystemLanguage::SetOverride(std::string code) { OverrideCode() = std::move(code); }

std::string SystemLanguage::Get() {
    if (!OverrideCode().empty()) return OverrideCode();
    return Desktop();
}

std::string SystemLanguage::Desktop() {
    std::string out;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            out = locales[0].language;
            if (locales[0].country) out += std::string("-") + locales[0].country;
        }
        // The caller owns SDL's list; out already holds copies of its strings.
        SDL_free(locales);
    }
    return out;
}

}  // namespace Torvane::Engine
