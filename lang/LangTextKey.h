/*
 * Gives each fixed screen text a compile-time name, so that a mistyped key fails to compile
 * instead of failing at lookup. A constant goes to LangTextManager::GetText, which copies it into
 * a std::string and searches the language's table, then the English one. The values are views of
 * string literals, so they own nothing and stay valid for the whole run. The array at the end
 * repeats the constants for code that needs to walk through them.
 */
#pragma once
// The keys of the screens' fixed texts. Each constant is "ui_" + its key and holds the key; the
// level titles and hints ("text<P>", "hint<P>") are named by the level catalogue instead.
#include <array>
#include <string_view>

namespace Torvane::Res {

// Being constexpr static members, the constants are implicitly inline, so the header can be
// included in many source files without duplicate definitions. Where a std::string is expected, as
// in ResText::SetLabelKey, a constant must be converted explicitly, since string_view does not
// turn into std::string by itself.
struct LangTextKey {
    static constexpr std::string_view ui_Finish_des_allwin = "Finish_des_allwin";
    // The numbered keys run from 1 to 11 without padding. A key composed at run time as
    // "Finish_des_lose" plus a number matches a constant only in that range: 11 gives
    // "Finish_des_lose11", while 0 or 12 gives a key that has no constant here.
    static constexpr std::string_view ui_Finish_des_lose1 = "Finish_des_lose1";
    static constexpr std::string_view ui_Finish_des_lose2 = "Finish_des_lose2";
    static constexpr std::string_view ui_Finish_des_lose3 = "Finish_des_lose3";
    static constexpr std::string_view ui_Finish_des_lose4 = "Finish_des_lose4";
    static constexpr std::string_view ui_Finish_des_lose5 = "Finish_des_lose5";
    static constexpr std::string_view ui_Finish_des_lose6 = "Finish_des_lose6";
    static constexpr std::string_view ui_Finish_des_lose7 = "Finish_des_lose7";
    static constexpr std::string_view ui_Finish_des_lose8 = "Finish_des_lose8";
    static constexpr std::string_view ui_Finish_des_lose9 = "Finish_des_lose9";
    // Listed by number, after 9, whereas a plain string sort would put "Finish_des_lose10"
    // directly after "Finish_des_lose1". Code that searches All must therefore not assume it is
    // sorted for a binary search.
    static constexpr std::string_view ui_Finish_des_lose10 = "Finish_des_lose10";
    static constexpr std::string_view ui_Finish_des_lose11 = "Finish_des_lose11";
    static constexpr std::string_view ui_Finish_des_win = "Finish_des_win";
    static constexpr std::string_view ui_Finish_title_lose = "Finish_title_lose";
    static constexpr std::string_view ui_Finish_title_win = "Finish_title_win";
    static constexpr std::string_view ui_Game_des_appraise = "Game_des_appraise";
    static constexpr std::string_view ui_Load_text_loading = "Load_text_loading";
    // The prefix is "Main_btm_", not the "Main_btn_" of the keys that follow, so a search by that
    // prefix passes over this one. Lookups compare whole keys exactly, so a change of spelling has
    // to be made in the constant and in the language files together.
    static constexpr std::string_view ui_Main_btm_story = "Main_btm_story";
    static constexpr std::string_view ui_Main_btn_again = "Main_btn_again";
    static constexpr std::string_view ui_Main_btn_appraise = "Main_btn_appraise";
    static constexpr std::string_view ui_Main_btn_approve = "Main_btn_approve";
    static constexpr std::string_view ui_Main_btn_back = "Main_btn_back";
    static constexpr std::string_view ui_Main_btn_brain = "Main_btn_brain";
    static constexpr std::string_view ui_Main_btn_close = "Main_btn_close";
    static constexpr std::string_view ui_Main_btn_feedback = "Main_btn_feedback";
    static constexpr std::string_view ui_Main_btn_free = "Main_btn_free";
    static constexpr std::string_view ui_Main_btn_hint = "Main_btn_hint";
    static constexpr std::string_view ui_Main_btn_leave = "Main_btn_leave";
    static constexpr std::string_view ui_Main_btn_next = "Main_btn_next";
    static constexpr std::string_view ui_Main_btn_pass = "Main_btn_pass";
    static constexpr std::string_view ui_Main_btn_refuse = "Main_btn_refuse";
    static constexpr std::string_view ui_Main_btn_setting = "Main_btn_setting";
    static constexpr std::string_view ui_Main_btn_stage = "Main_btn_stage";
    static constexpr std::string_view ui_Main_btn_start = "Main_btn_start";
    static constexpr std::string_view ui_Main_btn_store = "Main_btn_store";
    static constexpr std::string_view ui_Main_btn_tip = "Main_btn_tip";
    static constexpr std::string_view ui_Main_btn_urge = "Main_btn_urge";
    static constexpr std::string_view ui_Main_des_ad = "Main_des_ad";
    static constexpr std::string_view ui_Main_des_pass = "Main_des_pass";
    static constexpr std::string_view ui_Setting_btn_language = "Setting_btn_language";
    static constexpr std::string_view ui_Setting_btn_off = "Setting_btn_off";
    static constexpr std::string_view ui_Setting_btn_on = "Setting_btn_on";
    static constexpr std::string_view ui_Setting_text_edition = "Setting_text_edition";
    static constexpr std::string_view ui_Setting_text_music = "Setting_text_music";
    static constexpr std::string_view ui_Setting_text_sound = "Setting_text_sound";
    static constexpr std::string_view ui_Setting_text_style = "Setting_text_style";
    static constexpr std::string_view ui_Setting_text_vibrate = "Setting_text_vibrate";
    // Spelt "tittle", as in ui_Stage_tittle_chapter, while the Finish keys use "title". The string
    // has to equal the key in the JSON files letter for letter; a key found in neither the
    // language's table nor the English one yields an empty text and a log entry.
    static constexpr std::string_view ui_Setting_tittle_setting = "Setting_tittle_setting";
    static constexpr std::string_view ui_Stage_text_approve = "Stage_text_approve";
    static constexpr std::string_view ui_Stage_text_coming = "Stage_text_coming";
    static constexpr std::string_view ui_Stage_text_thank = "Stage_text_thank";
    // A constant added to this list also needs an entry in All and a higher count there. With the
    // count raised but the entry forgotten, the last element would be an empty view; with an entry
    // too many for the count, the array does not compile.
    static constexpr std::string_view ui_Stage_tittle_chapter = "Stage_tittle_chapter";

    // Every screen key, in the order above.
    static constexpr std::array<std::string_view, 52> All = {
        ui_Finish_des_allwin,  ui_Finish_des_lose1,   ui_Finish_des_lose2,     ui_Finish_des_lose3,
        ui_Finish_des_lose4,   ui_Finish_des_lose5,   ui_Finish_des_lose6,     ui_Finish_des_lose7,
        ui_Finish_des_lose8,   ui_Finish_des_lose9,   ui_Finish_des_lose10,    ui_Finish_des_lose11,
        ui_Finish_des_win,     ui_Finish_title_lose,  ui_Finish_title_win,     ui_Game_des_appraise,
        ui_Load_text_loading,  ui_Main_btm_story,     ui_Main_btn_again,       ui_Main_btn_appraise,
        ui_Main_btn_approve,   ui_Main_btn_back,      ui_Main_btn_brain,       ui_Main_btn_close,
        ui_Main_btn_feedback,  ui_Main_btn_free,      ui_Main_btn_hint,        ui_Main_btn_leave,
        ui_Main_btn_next,      ui_Main_btn_pass,      ui_Main_btn_refuse,      ui_Main_btn_setting,
        ui_Main_btn_stage,     ui_Main_btn_start,     ui_Main_btn_store,       ui_Main_btn_tip,
        ui_Main_btn_urge,      ui_Main_des_ad,        ui_Main_des_pass,        ui_Setting_btn_language,
        ui_Setting_btn_off,    ui_Setting_btn_on,     ui_Setting_text_edition, ui_Setting_text_music,
        ui_Setting_text_sound, ui_Setting_text_style, ui_Setting_text_vibrate, ui_Setting_tittle_setting,
        ui_Stage_text_approve, ui_Stage_text_coming,  ui_Stage_text_thank,     ui_Stage_tittle_chapter,
    };
};

}  // namespace Torvane::Res
