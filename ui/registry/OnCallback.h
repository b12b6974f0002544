#pragma once
// The parameterless callback of every completion hand-over (loads, dialogs, tweens, waits,
// trigger events), and its one-argument form. An empty function means "no callback".
#include <functional>

namespace Torvane::HomeUI {

using OnCallback = std::function<void()>;
template <class T>
using OnCallbackT = std::function<void(T)>;

}  // namespace Torvane::HomeUI
