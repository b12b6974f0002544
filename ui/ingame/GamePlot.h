#pragma once
// The story dialog of a Talk or Introduce event, on the game top layer: a speaker portrait on
// the left or the right with a name and a line, or a thing shown in the centre with its text.
// A tap anywhere closes it once the event's delay has run out; until then a countdown in
// brackets counts the whole seconds left. The back key never closes it.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/dialog/BaseDialog.h"

namespace Torvane::Bean {
struct TriggerEvent;
}
namespace Torvane::Game {
class LevelText;
}
namespace Torvane::Engine {
class Label;
}

namespace Torvane::HomeUI {

class GamePlot : public BaseDialog {
public:
    static constexpr const char* kName = "GamePlot";
    // The portrait shown when an event names none.
    static inline const std::string kDefaultRole = "Assets/Prefabs/ui/Art/CatRed.shape";

    // --- Template settings ---
    Engine::Ref<Engine::Node> _leftTf, _rightTf, _centerTf;

    static void Reflect(Engine::Reflector<GamePlot>& r);

    // --- Runtime ---
    Engine::Ref<Engine::Node> _clickImg;
    OnCallback _onCloseCallback;
    float _curTime = 0;
    float _delayClose = 0;
    Engine::Ref<Engine::Label> _timeText;
    std::string _timeFlag;
    const Game::LevelText* _levelText = nullptr;

    // `levelText` may be null: the text ids then show as they are. It must outlive the dialog
    // (the game controller keeps the level's texts until the level goes, which clears the layer).
    static void Open(Engine::Node* parent, const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText,
                     OnCallback onCloseCallback);
    void SetCallback(const Bean::TriggerEvent& triggerEvent, const Game::LevelText* levelText, OnCallback onCloseCallback);
    // What the countdown label shows now.
    std::string CountdownText() const;

protected:
    bool IsResponseOutCancel() override { return _curTime >= _delayClose; }
    void OnStart() override;
    void OnBaseUpDate() override;
    void HideEnd() override;

private:
    std::string Text(const std::string& id) const;
    void Refresh();
};

}  // namespace Torvane::HomeUI
