#pragma once
// The store: the hints held and the free-hint offer (a rewarded video for one hint). While no
// video is available the offer shows its idle button and availability is asked again every 2 s;
// as soon as one is, the active button shows. Taps outside do not close it; the back key and its
// close button do, at once. Opened from the home screen its level is -1, -1.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/registry/IVideoRewarded.h"

namespace Torvane::Engine {
class Button;
class Label;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class StorePage : public BaseDialog, public IVideoRewarded {
public:
    static constexpr float kCheckSeconds = 2;

    // --- Template settings ---
    // Offer backgrounds: [0] while no video is available, [1] while one is (shape-set keys).
    std::vector<std::string> _btnBgSprites;
    // The free-hint offer, with the children "flag" (its "Text"), "Text" ("x1"), "btn" (the active
    // button; its "Text" is the advert caption) and "btn2" (the idle button while no video is available).
    Engine::Ref<Engine::Node> _tipTf;
    Engine::Ref<Engine::Label> _hintCountText;  // the hints held, "x{n}"
    Engine::Ref<Engine::Button> _closeButton;

    static void Reflect(Engine::Reflector<StorePage>& r);

    static void Open(Engine::Node* parent, int chapter, int curPlayLevel);
    void SetContent(int chapter, int curPlayLevel);

    // 0: the free-hint offer.
    void OnClickButton(int index);
    // --- IVideoRewarded ---
    void OnVideoRewardedCallback(const std::string& onlyTag) override;

    void Awake() override;
    bool HasVideoNow() const { return _hasVideo; }

protected:
    void OnStart() override;
    void OnBaseUpDate() override;
    void OnDismiss(OnCallback callback) override;

private:
    void ClickVideo();
    void FillTipOffer();

    int _chapter = -1, _curLevel = -1;
    bool _hasVideo = false;
    float _checkTime = 0;
};

}  // namespace Torvane::HomeUI
