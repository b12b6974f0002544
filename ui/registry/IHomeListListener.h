#pragma once

namespace Torvane::HomeUI {

// The level list's events (implemented by the main UI).
class IHomeListListener {
public:
    virtual ~IHomeListListener() = default;
    virtual void OnClickLevelItem(int listIndex, int chapterId, int index) = 0;
    virtual void OnBackListToHome() = 0;
};

}  // namespace Torvane::HomeUI
