#pragma once
// Binds the label of its node to a text key: the label shows the key's text in the current
// language and follows every language announcement while it is on screen. An empty key leaves
// the label's own text alone. A paragraph (a wrapping label) in a right-to-left language is set
// from the right: its template's left and right alignments trade places.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/TextAnchor.h"
#include "game/catalogue/Language.h"
#include "lang/OnLangCallback.h"

namespace Torvane::Engine {
class Label;
}

namespace Torvane::Res {

class ResText : public Engine::Component, public OnLangCallback {
public:
    std::string ResName;

    ~ResText() override;

    static void Reflect(Engine::Reflector<ResText>& r) { r.Field("ResName", &ResText::ResName); }

    void SetLabelKey(const std::string& key);
    void OnLangChange(Config::Language lang) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    Engine::Label* label = nullptr;
    Engine::TextAnchor templateAlignment_ = Engine::TextAnchor::MiddleCenter;
};

}  // namespace Torvane::Res
