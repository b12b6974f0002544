/*
 * Looks up the home screens' texts in a fixed table that is built on the first call and kept for
 * later ones.
 */
#include "ui/home/HomeText.h"

#include <unordered_map>

namespace Torvane::HomeUI {

std::string HomeText(const std::string& key) {
    static const std::unordered_map<std::string, std::string> english = {
        {"Main_btm_story", "storyline"},
        {"Main_btn_brain", "brainstorm"},
        {"Main_btn_setting", "Setting"},
        {"Main_btn_stage", "Level"},
        {"Main_btn_start", "Start"},
        {"Main_btn_store", "Shop"},
        {"Main_btn_back", "Back"},
        {"Main_btn_approve", "Support us"},
        {"Main_btn_appraise", "Rate us"},
        {"Stage_text_approve", "Your support will help us make levels faster"},
        {"Stage_text_coming", "Coming soon"},
        {"Stage_tittle_chapter", "Chapter"},
    };
    auto it = english.find(key);
    // An unknown key is returned as it is, so a missing entry shows its key on screen instead of
    // blank text.
    return it == english.end() ? key : it->second;
}

}  // namespace Torvane::HomeUI
