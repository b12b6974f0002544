/*
 * Resolves a chapter and index through the catalogue, then leaves the formatting to SceneId.
 */
#include "ui/registry/LevelLabel.h"

#include "game/catalogue/BuildConfig.h"

namespace Torvane::HomeUI {

std::string LevelLabel::SceneIdAt(int chapterId, int index) {
    const Bean::LevelListBean* c = chapterId == -1 ? nullptr : Config::BuildConfig::GetChapterBean(chapterId);
    // `index` counts from 0: in a chapter of 5 levels, 5 already gives NoLevel.
    if (!c || index < 0 || index >= static_cast<int>(c->levels.size())) return NoLevel;
    return SceneId(c->levels[static_cast<size_t>(index)]);
}

}  // namespace Torvane::HomeUI
