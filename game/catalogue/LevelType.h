#pragma once
// The two kinds of level. The value names ("Plot", "Brain") are part of asset folders, saved
// keys, resource keys and analytics labels, so they are spelled exactly as here.
#include <cstdint>
#include <string>

namespace Torvane::Bean {

enum class LevelType : int32_t {
    Plot = 0,   // story levels, assets under "Rescue_Lv/"
    Brain = 1,  // puzzle levels, assets under "Brain_Lv/"
};

// "Plot" or "Brain"; the decimal value for anything else, so a corrupt record still yields a
// distinct, harmless key.
std::string LevelTypeName(LevelType type);

}  // namespace Torvane::Bean
