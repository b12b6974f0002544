/*
 * Keeps the game's saved state as named integers, with a default for each value never saved. The
 * named getters and setters only choose a key and a default; all of them end in GetInt and SetInt,
 * which add the prefix and pick the store. Booleans, one-time flags and counters share that one
 * key space, so two values with the same key would overwrite each other.
 */
#include "data/UIData.h"

#include <unordered_map>

#include "engine/storage/Preferences.h"

namespace Torvane::database {

namespace {
// Without an engine's preferences (a bare unit test) the values live in memory for the run.
std::unordered_map<std::string, int32_t>& MemoryStore() {
    // A function-local static, created on first use and shared by GetInt and SetInt; nothing here
    // clears it between tests.
    static std::unordered_map<std::string, int32_t> store;
    return store;
}
}  // namespace

int32_t UIData::GetInt(const std::string& srcKey, int32_t defaultValue) {
    const std::string key = GetDstKey(srcKey);
    // The store is chosen anew on every call, so values written to memory are not seen once
    // preferences exist, and are not copied over.
    if (auto* prefs = Engine::Preferences::Current()) return prefs->GetInt(key, defaultValue);
    auto it = MemoryStore().find(key);
    return it == MemoryStore().end() ? defaultValue : it->second;
}

void UIData::SetInt(const std::string& srcKey, int32_t value) {
    const std::string key = GetDstKey(srcKey);
    if (auto* prefs = Engine::Preferences::Current())
        prefs->SetInt(key, value);
    else
        MemoryStore()[key] = value;
}

// The default counts only when nothing is saved: a stored 2 reads as false even where the default
// is true.
bool UIData::GetBool(const std::string& srcKey, bool defaultValue) { return GetInt(srcKey, defaultValue ? 1 : 0) == 1; }

int32_t UIData::GetPassLevel(int32_t chapter) { return GetInt(ChapterKey(KEY_PASS_CHAPTER, chapter), 0); }

void UIData::UpPassLevel(int32_t chapter, int32_t level) {
    // With the frontier at 3, passing level 3 stores 4; replaying level 1, or reporting 3 again,
    // changes nothing, so progress never moves back or skips a level.
    if (level == GetPassLevel(chapter)) SetInt(ChapterKey(KEY_PASS_CHAPTER, chapter), level + 1);
}

int32_t UIData::GetChapterPlayLevel(int32_t chapter) { return GetInt(ChapterKey(KEY_CHAPTER_PLAY_LEVEL, chapter), 0); }
void UIData::UpChapterPlayLevel(int32_t chapter, int32_t level) {
    SetInt(ChapterKey(KEY_CHAPTER_PLAY_LEVEL, chapter), level);
}
int32_t UIData::GetPlayChapter() { return GetInt(KEY_PLAY_CHAPTER, -1); }
void UIData::UpPlayChapter(int32_t chapter) { SetInt(KEY_PLAY_CHAPTER, chapter); }

bool UIData::IsMusicState() { return GetBool(KEY_MUSIC_STATE, true); }
void UIData::SetMusicState(bool isOpen) { SetBool(KEY_MUSIC_STATE, isOpen); }
bool UIData::IsBgmState() { return GetBool(KEY_BGM_STATE, false); }
void UIData::SetBgmState(bool isOpen) { SetBool(KEY_BGM_STATE, isOpen); }
bool UIData::IsShockState() { return GetBool(KEY_SHOCK_STATE, false); }
void UIData::SetShockState(bool isOpen) { SetBool(KEY_SHOCK_STATE, isOpen); }

// One flag per level type and resource name, so renaming either makes the saved flag unreachable
// and the tip counts as unused again.
static std::string TipKey(const Bean::LevelInfo& info) {
    return UIData::KEY_GAME_TIP + Bean::LevelTypeName(info._LevelType) + "_" + info.resName;
}
bool UIData::HasGameTipFlag(const Bean::LevelInfo& levelInfo) { return GetBool(TipKey(levelInfo), false); }
void UIData::SaveGameTipFlag(const Bean::LevelInfo& levelInfo) { SetBool(TipKey(levelInfo), true); }

int32_t UIData::GetGameFloorType() { return GetInt(KEY_GAME_FLOOR, 2); }
void UIData::SaveGameFloorType(int32_t type) { SetInt(KEY_GAME_FLOOR, type); }
int32_t UIData::GetHintCount() { return GetInt(KEY_HINT_COUNT, 1); }
void UIData::SaveHintCount(int32_t count) { SetInt(KEY_HINT_COUNT, count); }

bool UIData::IsShowRate() { return GetBool(KEY_SHOW_RATE_PAGE, true); }
void UIData::FixShowRateState(bool show) { SetBool(KEY_SHOW_RATE_PAGE, show); }
bool UIData::IsShowGuide(const std::string& guideId) { return GetBool(KEY_SHOW_GUIDE + guideId, true); }
void UIData::FixShowGuideState(const std::string& guideId, bool show) { SetBool(KEY_SHOW_GUIDE + guideId, show); }
int32_t UIData::GetShowChapterId() { return GetInt(KEY_SHOW_CHAPTER_ID, -1); }
void UIData::FixShowChapterId(int32_t chapterId) { SetInt(KEY_SHOW_CHAPTER_ID, chapterId); }

// The caller's key gets the common prefix and nothing else, so it must differ from the settings
// keys and from those used with SaveEventCount.
bool UIData::IsReportEvent(const std::string& key) { return GetBool(key, false); }
void UIData::SetEventReport(const std::string& key) { SetBool(key, true); }

}  // namespace Torvane::database
