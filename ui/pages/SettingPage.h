#pragma once
// The settings page: sound effects, music and vibration switches, the play field's style with its
// preview, the version line, and the store's rating and feedback screens. The switches are saved
// at once and last across restarts. Opened on the home top layer; the back key closes it, a tap
// outside does not; it appears and goes without a fade.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "lang/OnLangCallback.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Engine {
class Node;
}

namespace Torvane::HomeUI {

class SettingPage : public BaseDialog, public Res::OnLangCallback {
public:
    static constexpr const char* kName = "SettingPage";

    // --- Template settings ---
    std::vector<std::string> _states;      // switch pictures: 0 on, 1 off
    std::vector<std::string> _floorStyle;  // one preview per play-field style
    Engine::Ref<Engine::Label> verText, soundText, bgmText, shockText, floorTypeText;
    Engine::Ref<Engine::UiImage> musicImage, bgmImage, shockImage, floorStyleImage;
    Engine::Ref<Engine::Button> soundButton, bgmButton, shockButton, floorButton, markButton, feedbackButton, backButton;

    static void Reflect(Engine::Reflector<SettingPage>& r);

    static void Open(Engine::Node* parent);

    void OnClickSound();
    void OnClickBgm();
    void OnClickShock();
    void OnClickSwitchGameFloor();
    void OnClickMarkUs();
    void OnClickFeedback();
    void OnClickBack();

    void OnLangChange(Config::Language lang) override;
    void OnDestroy() override;

protected:
    void OnStart() override;
    void OnShow(Engine::Node* parent, OnCallback callback) override;
    void OnDismiss(OnCallback callback) override;

private:
    void RefreshAll();
    void RefreshSwitch(bool on, Engine::Label* text, Engine::UiImage* image);
    void RefreshSound();
    void RefreshBgm();
    void RefreshShock();
    void RefreshFloor();
};

}  // namespace Torvane::HomeUI
