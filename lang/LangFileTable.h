#pragma once
// A language table read, whole, when it is created, from its two files below the content root:
// "Assets/Lang/<code>.json" (the screens' keys) and "Assets/Lang/Levels/<code>.json" (the levels'
// titles "text<P>" and hints "hint<P>", written by the level generator). Faults in either file
// are logged (file, line, reason) and cost only the texts they touch; the manager then answers
// those keys from English.
#include <string>
#include <unordered_map>

#include "engine/assets/ContentRoot.h"
#include "lang/BaseLangText.h"

namespace Torvane::Res {

class LangFileTable : public BaseLangText {
public:
    LangFileTable(const std::string& code, const Engine::ContentRoot& root);

    static std::string ScreenKey(const std::string& code) { return "Assets/Lang/" + code + ".json"; }
    static std::string LevelKey(const std::string& code) { return "Assets/Lang/Levels/" + code + ".json"; }

    const std::string* GetText(const std::string& key) const override;
    const std::string& Code() const { return code_; }

    std::unordered_map<std::string, std::string> langMap;

private:
    void ReadFile(const std::string& key, const Engine::ContentRoot& root);
    std::string code_;
};

}  // namespace Torvane::Res
