/*
 * Turns the panel's two buttons into calls to the native bridge and reports the video offer. Awake
 * binds the clicks, and OnEnable reports the offer each time the panel is enabled.
 */
#include "ui/home/SupportUs.h"

#include "bridge/EventReportManager.h"
#include "bridge/NativeBridgeManager.h"
#include "engine/ui/Button.h"
#include "ui/registry/LevelLabel.h"
#include "ui/registry/VideoTag.h"

namespace Torvane::HomeUI {

using NativeBridge::EventReportManager;
using NativeBridge::NativeBridgeManager;

void SupportUs::Reflect(Engine::Reflector<SupportUs>& r) {
    r.Field("_supportButton", &SupportUs::_supportButton);
    r.Field("_rateButton", &SupportUs::_rateButton);
}

void SupportUs::Awake() {
    Engine::Ref<SupportUs> self(this);
    if (Engine::Button* b = _supportButton.Get())
        b->onClick.AddListener([self] {
            if (SupportUs* me = self.Get()) me->ClickSupport();
        });
    if (Engine::Button* b = _rateButton.Get())
        b->onClick.AddListener([self] {
            if (SupportUs* me = self.Get()) me->ClickReminder();
        });
}

void SupportUs::OnEnable() {
    // HasVideo is read at this moment, so the report tells whether a video was available when the
    // panel appeared.
    EventReportManager::OnAdButtonEvent("Stage", "approve", NativeBridgeManager::HasVideo(), -1, -1);
}

void SupportUs::ClickSupport() {
    NativeBridgeManager::ShowVideo(VideoTag::TagChapterSupport, "approve", "Stage", LevelLabel::NoLevel,
                                   LevelLabel::NoLevel);
    // Reported right after the request, without waiting for the video's outcome.
    EventReportManager::OnClickVideo();
}

void SupportUs::ClickReminder() { NativeBridgeManager::ShowRate(); }

}  // namespace Torvane::HomeUI
