#pragma once
// Which control's tutorial marker the control panel shows.
#include <cstdint>

namespace Torvane::HomeUI {

enum class GuideType : int32_t { None = 0, Left_Jump = 1, Right_Jump = 2, ResetState = 3, Switch_Role = 4, Mutual = 5 };

}  // namespace Torvane::HomeUI
