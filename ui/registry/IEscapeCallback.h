#pragma once

namespace Torvane::HomeUI {

// The back key, delivered to the top of the back-key stack only.
class IEscapeCallback {
public:
    virtual ~IEscapeCallback() = default;
    virtual void OnEscapeCallback() = 0;
};

}  // namespace Torvane::HomeUI
