#pragma once
// How every dialog's Open works: the template of the dialog's name is loaded, instantiated under
// the layer at its origin, filled with the Open arguments and shown. Nothing is pooled; each
// Open makes a new instance. A layer that is gone by the time the template arrives gets
// nothing (and counts as a failure to open). A template that fails to load, or lacks its dialog component, opens nothing and
// says so in the log; `failed` (optional) lets a caller that waits on the dialog go on without it.
#include <functional>
#include <string>

#include "engine/assets/TemplateAsset.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "game/catalogue/LoadUtil.h"
#include "game/catalogue/PathConstant.h"

namespace Torvane::HomeUI {

class DialogLoader {
public:
    template <class T>
    using Fill = std::function<void(T&)>;

    template <class T>
    static void Open(const std::string& name, Engine::Node* parent, Fill<T> fill, std::function<void()> failed = {},
                     bool showBeforeFill = false) {
        Engine::Ref<Engine::Node> layer(parent);
        std::string key = Config::PathConstant::GetDialogPath(name);
        Util::LoadUtil::LoadRes<Engine::TemplateAsset>(
            key,
            [layer, name, fill = std::move(fill), failed, showBeforeFill](std::shared_ptr<const Engine::TemplateAsset> tpl) {
                Engine::Node* parent = layer.Get();
                if (!parent || parent->IsDestroying()) {
                    if (failed) failed();
                    return;
                }
                Engine::Node* node = Engine::Instantiate(tpl->Root(), parent);
                node->SetLocalPosition({0, 0, 0});
                T* dialog = node->GetComponent<T>();
                if (!dialog) {
                    Engine::Log::Error("dialog " + name + ": its template has no " + name + " component");
                    node->Destroy();
                    if (failed) failed();
                    return;
                }
                if (showBeforeFill) dialog->Show(parent);
                if (fill) fill(*dialog);
                if (!showBeforeFill) dialog->Show(parent);
            },
            [name, failed](const Engine::LoadError& e) {
                Engine::Log::Warning("dialog " + name + " cannot open: " + e.what());
                if (failed) failed();
            });
    }
};

}  // namespace Torvane::HomeUI
