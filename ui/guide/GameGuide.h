#pragma once
// The guide bubble: at the start of a Brain level it shows "No.{n} " and the level's title in its
// top-left placement, and a level's Guide events show their texts in its top placement. It
// stays on the game's top layer for the whole level (the back key never closes it, and it lets
// the pointer through to the level) until the layer is cleared at the next start. When it has
// appeared it publishes the top-left label's node as the level's title node, which some level
// scripts use as a part of the level.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/dialog/BaseDialog.h"
#include "ui/registry/OnCallback.h"

namespace Torvane::Engine {
class Label;
}

namespace Torvane::HomeUI {

class GameGuide : public BaseDialog {
public:
    static constexpr const char* kName = "GameGuide";

    // --- Template settings ---
    Engine::Ref<Engine::Node> _tfBottom, _tfTop, _tfTopLeft;
    Engine::Ref<Engine::Label> _textBottom, _textTop, _textTopLeft;

    static void Reflect(Engine::Reflector<GameGuide>& r);

    // --- Runtime ---
    OnCallback _onshowEnd;

    // Loads the bubble's template under `parent` and shows `text` in the top-left placement
    // (`isShowOnLeft`) or the top one; `onshowEnd` runs when it has appeared.
    static void Open(Engine::Node* parent, const std::string& text, bool isShowOnLeft, OnCallback onshowEnd);
    void SetCallback(const std::string& text, bool isShowOnLeft, OnCallback onshowEnd);

    void OnDestroy() override;

protected:
    void OnStart() override;
    void ShowEnd() override;
    void HideEnd() override;

private:
    void ForgetTitle();
};

}  // namespace Torvane::HomeUI
