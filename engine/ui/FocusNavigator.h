#pragma once
// Plays the UI without a pointer: the arrow keys or the controller's d-pad move a visible focus
// ring between the buttons of the live focus scope (the top one on screen), Enter or the
// controller's A presses the focused button. The ring appears with the first such key and goes
// when a finger or the mouse touches the screen; when the live scope changes (a dialog opens or
// closes) the focus goes to the new scope's first button. A focused button inside a scroll view
// is scrolled into view.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace Torvane::Engine {

class Button;
class FocusScope;
class Node;

class FocusNavigator : public EngineService {
public:
    enum class Move { Up, Down, Left, Right };

    // Installed by the UI service; runs after the pointer events of each frame.
    static FocusNavigator* Install(Engine& engine);
    static FocusNavigator* Current();

    // The live scope now (the top one with something to press), or null.
    FocusScope* LiveScope() const;
    Node* Focused() const { return focused_.Get(); }
    bool RingShown() const { return active_ && focused_.Get(); }
    // What the keys do, for tests and tools.
    void Navigate(Move move);
    void Submit();
    void Focus(Node* buttonNode);

    UiEvent<Node*> onFocusChanged;

    void Process();

private:
    std::vector<Button*> Candidates(FocusScope& scope) const;
    Node* StartNode(FocusScope& scope) const;
    void ShowRing();
    void HideRing();
    void ScrollIntoView(Node* node);

    Ref<Node> focused_;
    Ref<FocusScope> scope_;
    Ref<Node> ring_;
    bool active_ = false;  // keyboard mode: the ring shows
};

}  // namespace Torvane::Engine
