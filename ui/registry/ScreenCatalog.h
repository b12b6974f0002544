#pragma once
// The screens that open alone for pictures and checks (`torvane --screen NAME`), each in its real
// state: the recipe says whether it stands over a running level and what opens it. Each screen
// family adds its own entries (ui/ScreenList.cpp); the app runs them.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Torvane::HomeUI {

struct ScreenRecipe {
    // The level the screen stands over, as CHAPTER:N ("brain:1"); empty for a home screen.
    std::string level;
    // Opens the screen: after the catalogue has loaded, or once the level runs.
    std::function<void()> open;
};

class ScreenCatalog {
public:
    static void Add(const std::string& name, ScreenRecipe recipe) { screens_()[name] = std::move(recipe); }
    static const ScreenRecipe* Find(const std::string& name) {
        auto it = screens_().find(name);
        return it == screens_().end() ? nullptr : &it->second;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& [name, recipe] : screens_()) out.push_back(name);
        return out;
    }
    static void Reset() { screens_().clear(); }

private:
    static std::map<std::string, ScreenRecipe>& screens_() {
        static std::map<std::string, ScreenRecipe> all;
        return all;
    }
};

}  // namespace Torvane::HomeUI
