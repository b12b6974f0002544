// Every screen that opens alone, in every language: no label shows a raw text key. A key that a
// table lacks shows English or nothing, never itself; this holds the screens' templates and code
// to keys the tables have.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/ScreenRun.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "lang/GlobalManager.h"
#include "lang/Lang.h"
#include "lang/LangTextKey.h"
#include "tests/harness/GameHarness.h"
#include "ui/registry/ScreenCatalog.h"

namespace Torvane::Res {
namespace {

void Labels(Engine::Node* n, std::vector<Engine::Label*>& out) {
    if (!n->ActiveInHierarchy()) return;
    if (auto* l = n->GetComponent<Engine::Label>()) out.push_back(l);
    for (const auto& c : n->Children()) Labels(c.get(), out);
}

std::string PathOf(Engine::Node* n) {
    std::string path = n->Name();
    for (Engine::Node* p = n->Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

TEST(ScreenText, NoScreenShowsARawKeyInAnyLanguage) {
    std::vector<std::string> names;
    {
        Torvane::Test::GameHarness h({"en"});
        ASSERT_TRUE(h.Boot());
        names = HomeUI::ScreenCatalog::Names();
    }
    ASSERT_FALSE(names.empty());
    std::set<std::string> keys(LangTextKey::All.begin(), LangTextKey::All.end());
    for (const char* suffix : {"text", "hint"})
        for (int p = 1; p <= 57; ++p) keys.insert(std::string(suffix) + std::to_string(p));
    for (const std::string& name : names) {
        SCOPED_TRACE("--screen " + name);
        Torvane::Test::GameHarness h({"en"});
        ASSERT_TRUE(h.Boot());
        std::string error;
        auto run = App::ScreenRun::Create(h.GetBoot().GetEngine(), name, error);
        ASSERT_TRUE(run) << error;
        for (int i = 0; i < 600 && !run->Opened(); ++i) h.Step();
        ASSERT_TRUE(run->Opened());
        h.Step(60);  // past the show animations
        for (const std::string& code : Lang::All()) {
            GlobalManager::manager->SetLanguage(Config::LanguageFromTag(code));
            h.Step();
            std::vector<Engine::Label*> labels;
            Labels(h.GetBoot().GetEngine().GetScene().Root(), labels);
            for (Engine::Label* l : labels)
                EXPECT_FALSE(keys.count(l->Text()))
                    << code << ": " << PathOf(l->GetNode()) << " shows the raw key \"" << l->Text() << "\"";
        }
    }
}

}  // namespace
}  // namespace Torvane::Res
