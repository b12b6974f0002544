#include "lang/ResText.h"

#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "lang/GlobalManager.h"
#include "lang/LangTextManager.h"

namespace Torvane::Res {

ResText::~ResText() { GlobalManager::manager->RemoveLangCallback(this); }

void ResText::Awake() {
    label = GetNode()->GetComponent<Engine::Label>();
    SetLabelKey(ResName);
}

void ResText::SetLabelKey(const std::string& key) {
    ResName = key;
    Refresh();
}

void ResText::OnLangChange(Config::Language) { Refresh(); }

void ResText::OnEnable() {
    GlobalManager::manager->AddLangCallback(this);
    Refresh();
}

void ResText::OnDisable() { GlobalManager::manager->RemoveLangCallback(this); }

// A destroyed label must never stay listed, whatever order the engine's hooks ran in.
void ResText::OnDestroy() { GlobalManager::manager->RemoveLangCallback(this); }

void ResText::Refresh() {
    if (!label || ResName.empty()) return;
    label->SetText(LangTextManager::GetText(ResName));
}

}  // namespace Torvane::Res
