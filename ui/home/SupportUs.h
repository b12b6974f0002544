#pragma once
// The support panel at the end of every chapter's level list: "support us" asks for a rewarded
// video whose only reward is the thank-you page (the main UI opens it on the video's tag), and
// "rate us" opens the store's rating screen.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {
class Button;
}

namespace Torvane::HomeUI {

class SupportUs : public Engine::Component {
public:
    // --- Template settings ---
    Engine::Ref<Engine::Button> _supportButton, _rateButton;

    static void Reflect(Engine::Reflector<SupportUs>& r);

    void ClickSupport();
    void ClickReminder();

    void Awake() override;
    // Each time it comes on screen the video offer counts as shown.
    void OnEnable() override;
};

}  // namespace Torvane::HomeUI
