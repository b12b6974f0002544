// The main UI's side of the guide bubble: the level's numbered title before a Brain level is
// handed to the game controller, and the texts of the levels' Guide events.
#include "bridge/LogUtil.h"
#include "game/catalogue/BuildConfig.h"
#include "game/play/LevelText.h"
#include "game/play/TriggerEvent.h"
#include "lang/LangTextManager.h"
#include "ui/guide/GameGuide.h"
#include "ui/main/MainUI.h"
#include "ui/registry/UIManager.h"

namespace Torvane::HomeUI {

void MainUI::ShowGameTitle(const Bean::LevelInfo& levelInfo, OnCallback callback) {
    if (levelInfo._LevelType != Bean::LevelType::Brain) {
        if (callback) callback();
        return;
    }
    std::string text = "No." + std::to_string(curIndex + 1) + " ";
    if (const Bean::LevelResInfo* res = Config::BuildConfig::GetLevelResInfo(levelInfo))
        text += Res::LangTextManager::GetText(res->title);
    GameGuide::Open(UIManager::GetGameTopLayer(), text, true, std::move(callback));
}

void MainUI::OnShowGameGuide(const Bean::TriggerEvent& e, const Game::LevelText* levelText, OnCallback onShowEnd) {
    const std::string text = levelText ? GetTriggerEventText(levelText, e._contentId) : e._contentId;
    Util::LogUtil::LogInfo("GameGuide", text);
    Engine::Node* layer = UIManager::GetGameTopLayer();
    Engine::Node* first = layer ? layer->Child(0) : nullptr;
    if (GameGuide* shown = first ? first->GetComponent<GameGuide>() : nullptr) {
        // The bubble may still be appearing: it must not call the event on again when it has.
        shown->SetCallback(text, false, {});
        if (onShowEnd) onShowEnd();
        return;
    }
    GameGuide::Open(layer, text, false, std::move(onShowEnd));
}

}  // namespace Torvane::HomeUI
