#pragma once

namespace Torvane::HomeUI {

// The home page's events (implemented by the main UI).
class IHomePageListener {
public:
    virtual ~IHomePageListener() = default;
    virtual void OnClickShowSetting() = 0;
    virtual void OnClickStartGame() = 0;
    virtual void OnClickStore() = 0;
    virtual void OnClickShowLevels() = 0;
    virtual void OnGameTypeChange(int chapterIndex) = 0;
};

}  // namespace Torvane::HomeUI
