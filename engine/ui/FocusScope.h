#pragma once
// A group of buttons the keyboard and the controller move a focus among (a dialog, a page). Of
// the scopes on screen the one drawn on top is the live one. `first` is the button the focus
// starts on; `fallback` is pressed by Enter when the scope has no button of its own (a dialog
// closed by a tap anywhere). Nodes passed to Skip (a dialog's backdrop) never take the focus.
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace Torvane::Engine {

class FocusScope : public Component {
public:
    Ref<Node> first;
    Ref<Node> fallback;

    static void Reflect(Reflector<FocusScope>& r) {
        r.Field("first", &FocusScope::first);
        r.Field("fallback", &FocusScope::fallback);
    }

    void Skip(Node* node) {
        if (node && !IsSkipped(node)) skipped_.emplace_back(node);
    }
    // Lets every skipped node take the focus again (a pager's pages as the page turns).
    void ClearSkipped() { skipped_.clear(); }
    bool IsSkipped(const Node* node) const {
        return std::any_of(skipped_.begin(), skipped_.end(), [node](const Ref<Node>& r) { return r.Get() == node; });
    }

private:
    std::vector<Ref<Node>> skipped_;
};

}  // namespace Torvane::Engine
