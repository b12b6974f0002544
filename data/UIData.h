#pragma once
// The game's saved state: progress per chapter, the chapter and level last played, hints owned,
// paid hints, settings switches, one-time flags and the chapter filter. Every value is a 32-bit
// integer under "bk_tq_ui_" + key in the engine's preferences, which put each change on disk by
// the end of its frame. Booleans are stored as 1/0 and read as true only when exactly 1.
#include <cstdint>
#include <string>

#include "game/catalogue/LevelInfo.h"

namespace Torvane::database {

class UIData {
public:
    static inline const std::string DB_FLAG = "bk_tq_ui_";

    static inline const std::string KEY_PASS_CHAPTER = "cur_pass_chapter";
    static inline const std::string KEY_CHAPTER_PLAY_LEVEL = "cur_chapter_play_level";
    static inline const std::string KEY_PLAY_CHAPTER = "cur_play_chapter";
    static inline const std::string KEY_PLAY_LEVEL = "cur_play_level";  // reserved, never used
    static inline const std::string KEY_MUSIC_STATE = "key_music_state";
    static inline const std::string KEY_BGM_STATE = "key_bgm_state";
    static inline const std::string KEY_SHOCK_STATE = "key_shock_state";
    static inline const std::string KEY_GAME_TIP = "key_game_tip_";
    static inline const std::string KEY_GAME_FLOOR = "key_game_floor";
    static inline const std::string KEY_HINT_COUNT = "key_hint_count";
    static inline const std::string KEY_SHOW_RATE_PAGE = "show_rate_page";
    static inline const std::string KEY_SHOW_GUIDE = "show_guide_";
    static inline const std::string KEY_SHOW_CHAPTER_ID = "show_chapter_id";

    static std::string GetDstKey(const std::string& srcKey) { return DB_FLAG + srcKey; }

    // Progress frontier: levels 0..GetPassLevel(chapter) may be played.
    static int32_t GetPassLevel(int32_t chapter);
    // Raises the frontier to level + 1 when `level` is the furthest unlocked one.
    static void UpPassLevel(int32_t chapter, int32_t level);
    static int32_t GetChapterPlayLevel(int32_t chapter);
    static void UpChapterPlayLevel(int32_t chapter, int32_t level);
    static int32_t GetPlayChapter();  // -1 until saved
    static void UpPlayChapter(int32_t chapter);

    static bool IsMusicState();  // sound effects, on by default
    static void SetMusicState(bool isOpen);
    static bool IsBgmState();  // background music, off by default
    static void SetBgmState(bool isOpen);
    static bool IsShockState();  // vibration, off by default
    static void SetShockState(bool isOpen);

    static bool HasGameTipFlag(const Bean::LevelInfo& levelInfo);
    static void SaveGameTipFlag(const Bean::LevelInfo& levelInfo);

    static int32_t GetGameFloorType();  // 0..4, default 2
    static void SaveGameFloorType(int32_t type);
    static int32_t GetHintCount();  // default 1
    static void SaveHintCount(int32_t count);

    static bool IsShowRate();
    static void FixShowRateState(bool show);
    static bool IsShowGuide(const std::string& guideId);
    static void FixShowGuideState(const std::string& guideId, bool show);
    static int32_t GetShowChapterId();  // -1: every chapter
    static void FixShowChapterId(int32_t chapterId);

    static bool IsReportEvent(const std::string& key);
    static void SetEventReport(const std::string& key);
    // Counters of analytics (the paid-out rewarded videos), 0 until saved.
    static int32_t GetEventCount(const std::string& key) { return GetInt(key, 0); }
    static void SaveEventCount(const std::string& key, int32_t count) { SetInt(key, count); }

private:
    static int32_t GetInt(const std::string& srcKey, int32_t defaultValue);
    static void SetInt(const std::string& srcKey, int32_t value);
    static bool GetBool(const std::string& srcKey, bool defaultValue);
    static void SetBool(const std::string& srcKey, bool value) { SetInt(srcKey, value ? 1 : 0); }
    static std::string ChapterKey(const std::string& key, int32_t chapter) { return key + "_" + std::to_string(chapter); }
};

}  // namespace Torvane::database
