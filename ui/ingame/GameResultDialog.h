#pragma once
// The dialog at the end of every level, on the home top layer: the win view (a cheer, two
// characters replaying their "chang" clip with a pause between, next and back, replay) or the
// loss view (the cause of the loss, try again and back), over a slowly drifting background. Only
// its buttons close it, at once; the back key and taps outside do nothing. The result of the
// third Plot level and of Brain level "062" also asks, once per installation, for a rating.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Button;
class Label;
class SkeletonAnimation;
}  // namespace Torvane::Engine

namespace Torvane::HomeUI {

class GameResultDialog : public BaseDialog {
public:
    static constexpr const char* kName = "GameResultDialog";
    static constexpr const char* kClip = "chang";
    static constexpr float kClipPause = 3;  // seconds between two plays of the characters' clip
    static constexpr const char* kRateBrainLevel = "062";
    static constexpr int kRatePlotIndex = 2;

    // --- Template settings ---
    Engine::Ref<Engine::SkeletonAnimation> _leftSkeletonAnimation, _rightSkeletonAnimation;
    std::vector<Engine::Ref<Engine::Node>> _bgTfs;  // [0] win, [1] loss
    Engine::Ref<Engine::Node> _successUI, _failUI;
    Engine::Ref<Engine::Label> _successTitle, _successContent, _failTitle, _failContent;
    Engine::Ref<Engine::Node> _successBackButton, _successNextButton;
    Engine::Ref<Engine::Button> _successAgainButton, _failAgainButton, _failBackButton;
    std::string _successClip;  // sound asset key

    static void Reflect(Engine::Reflector<GameResultDialog>& r);

    // --- Runtime ---
    bool _isPass = false;
    int _chapter = 0, _curLevel = 0;
    std::string _obsName;
    OnCallback _refreshCallback, _nextCallback, _closeCallback;

    static void Open(Engine::Node* parent, bool isPass, const std::string& dieObs, int chapter, int curPlayLevel,
                     OnCallback refreshCallback, OnCallback nextCallback, OnCallback closeCallback);
    void SetCallback(bool isPass, const std::string& dieObs, int chapter, int curPlayLevel, OnCallback refreshCallback,
                     OnCallback nextCallback, OnCallback closeCallback);
    // The loss text's key for the tag of what killed the player.
    static std::string GetFailTextId(const std::string& obsName);

    void OnClickRefresh();
    void OnClickNext();
    void OnClickBack();

    void Awake() override;

protected:
    void OnStart() override;
    void OnDismiss(OnCallback callback) override;
    void HideEnd() override;

private:
    void PlayCharacter(Engine::SkeletonAnimation* animation);
    void ScrollBackground(Engine::Node* bg);
    bool IsLastLevel() const;
};

}  // namespace Torvane::HomeUI
