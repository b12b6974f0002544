#pragma once
// The skip page: with fewer than 2 hints it offers a rewarded video for a hint; with 2 or more,
// skipping the level for 2 hints. A paid-out video brings the skip offer as soon as 2 are held.
// Taps outside do not close it; the back key and its close button do.
//
// The 2 hints are spent at the moment of the skip, together with it: the page leaves at once
// (no fade, so the level cannot end behind a skip already chosen), then spends and calls the
// main UI's skip action. A page cleared away by a level change spends nothing.
#include "engine/core/Object.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/registry/IVideoRewarded.h"

namespace Torvane::Engine {
class Button;
class Label;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class SkipPage : public BaseDialog, public IVideoRewarded {
public:
    static constexpr int kSkipCost = 2;

    // --- Template settings ---
    Engine::Ref<Engine::Node> _tipTf;   // the video offer
    Engine::Ref<Engine::Node> _skipTf;  // the skip offer
    Engine::Ref<Engine::Button> _videoButton, _skipButton, _closeButton;
    Engine::Ref<Engine::Label> _hintCountText;  // the hints held, "x{n}"

    static void Reflect(Engine::Reflector<SkipPage>& r);

    static void Open(Engine::Node* parent, int chapter, int curPlayLevel, OnCallback callback);
    void SetContent(int chapter, int curPlayLevel, OnCallback callback);

    void OnClickVideo();
    void OnClickSkip();
    // --- IVideoRewarded ---
    void OnVideoRewardedCallback(const std::string& onlyTag) override;

    void Awake() override;

protected:
    void OnStart() override;
    void OnDismiss(OnCallback callback) override;

private:
    void ShowOffers();

    OnCallback _onCallback;
    int _chapter = -1, _curLevel = -1;
    bool _skipping = false;
};

}  // namespace Torvane::HomeUI
