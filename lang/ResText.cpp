/*
 * Keeps a label's text and alignment in step with its key and the current language. Awake finds
 * the label, enabling subscribes to language announcements, and every change of key or language
 * ends in Refresh, which sets both anew.
 */
#include "lang/ResText.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "game/catalogue/BuildConfig.h"
#include "lang/GlobalManager.h"
#include "lang/Lang.h"
#include "lang/LangTextManager.h"

namespace Torvane::Res {

ResText::~ResText() { GlobalManager::manager->RemoveLangCallback(this); }

void ResText::Awake() {
    label = GetNode()->GetComponent<Engine::Label>();
    // Must be saved before the first Refresh, which overwrites the label's alignment.
    if (label) templateAlignment_ = label->alignment;
    SetLabelKey(ResName);
}

void ResText::SetLabelKey(const std::string& key) {
    ResName = key;
    Refresh();
}

void ResText::OnLangChange(Config::Language) { Refresh(); }

void ResText::OnEnable() {
    GlobalManager::manager->AddLangCallback(this);
    // Picks up a language change announced while this component was not listed.
    Refresh();
}

void ResText::OnDisable() { GlobalManager::manager->RemoveLangCallback(this); }

// A destroyed label must never stay listed, whatever order the engine's hooks ran in.
void ResText::OnDestroy() { GlobalManager::manager->RemoveLangCallback(this); }

namespace {
// Swaps left and right within the same row; centred anchors come back unchanged.
Engine::TextAnchor Mirrored(Engine::TextAnchor a) {
    using A = Engine::TextAnchor;
    switch (a) {
        case A::UpperLeft: return A::UpperRight;
        case A::UpperRight: return A::UpperLeft;
        case A::MiddleLeft: return A::MiddleRight;
        case A::MiddleRight: return A::MiddleLeft;
        case A::LowerLeft: return A::LowerRight;
        case A::LowerRight: return A::LowerLeft;
        default: return a;
    }
}
}  // namespace

void ResText::Refresh() {
    // A key set before Awake is only stored; Awake then applies it.
    if (!label || ResName.empty()) return;
    label->SetText(LangTextManager::GetText(ResName));
    const bool paragraph = label->horizontalOverflow == Engine::HorizontalOverflow::Wrap;
    // Starts from the template, not the current alignment, so repeated refreshes in Arabic keep
    // MiddleLeft at MiddleRight instead of flipping it back.
    label->alignment = paragraph && Lang::IsRightToLeft(Config::BuildConfig::_curLanguage) ? Mirrored(templateAlignment_)
                                                                                           : templateAlignment_;
}

}  // namespace Torvane::Res
