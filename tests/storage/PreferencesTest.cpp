#include <gtest/gtest.h>

#include <sys/stat.h>

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/ScratchDir.h"

using namespace Torvane::Engine;
using namespace Torvane::Test;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // One run of the game: an engine with the store over the scratch folder.
    struct Run {
        explicit Run(const std::filesystem::path& dir) {
            Preferences::Options o;
            o.dataDir = dir;
            prefs = &Preferences::Install(engine, o);
        }
        void Frame() { engine.Frame(1.0 / 120); }
        Engine engine;
        Preferences* prefs;
    };
    std::string File() const { return data.Read(Preferences::kFileName); }
    ino_t Inode() const {
        struct stat st {};
        ::stat((data.Path() / Preferences::kFileName).c_str(), &st);
        return st.st_ino;
    }

    ScratchDir data;
};

TEST_F(PreferencesTest, ChangesReachTheDiskAtTheFramesEndAndSurviveARestart) {
    {
        Run run(data.Path());
        Preferences& p = *run.prefs;
        EXPECT_EQ(p.GetInt("bk_tq_ui_key_hint_count", 1), 1) << "default for a key never written";
        p.SetInt("bk_tq_ui_key_hint_count", 4);
        p.SetInt("gone", 1);
        p.SetInt("neg", -2147483647 - 1);
        p.SetInt("ключ \"quoted\"\n", 7);
        EXPECT_TRUE(File().empty()) << "not before the frame ends";
        run.Frame();
        EXPECT_FALSE(p.HasUnsavedChanges()) << "the frame's end wrote them";
        p.Save();  // waits for the rename that follows on the writer
        EXPECT_NE(File().find("\"bk_tq_ui_key_hint_count\": 4"), std::string::npos) << File();
        p.DeleteKey("gone");
        run.Frame();
        p.Save();
        EXPECT_EQ(File().find("gone"), std::string::npos);
        ino_t before = Inode();
        p.SetInt("neg", -2147483647 - 1);  // unchanged value
        run.Frame();
        EXPECT_EQ(Inode(), before) << "a frame without changes writes nothing";
    }
    Run again(data.Path());
    Preferences& p = *again.prefs;
    EXPECT_EQ(p.GetInt("bk_tq_ui_key_hint_count"), 4);
    EXPECT_EQ(p.GetInt("neg"), -2147483647 - 1);
    EXPECT_EQ(p.GetInt("ключ \"quoted\"\n"), 7);
    EXPECT_FALSE(p.HasKey("gone"));
    p.DeleteAll();
    again.Frame();
    Run third(data.Path());
    EXPECT_EQ(third.prefs->Count(), 0u);
}

TEST_F(PreferencesTest, ChangesAfterTheLastFrameAreSavedOnShutdown) {
    {
        Run run(data.Path());
        run.prefs->SetInt("late", 3);
    }
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("late"), 3);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    const char* bad[] = {
        "{\"a\": 1, \"b\"",          // cut short
        "",                          // empty
        "\x89PNG\r\n\x1a\n garbage",  // not text at all
        "[1, 2]",                    // not an object
        "{\"a\": \"one\"}",          // not an integer
        "{\"a\": 1.5}",
        "{\"a\": 4294967296}",       // out of the 32-bit range
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        data.Write(Preferences::kFileName, text);
        std::vector<LogMessage> lines;
        Log::ReceiverId id = Log::AddReceiver([&](const LogMessage& m) { lines.push_back(m); });
        {
            Run run(data.Path());
            Log::RemoveReceiver(id);
            EXPECT_EQ(run.prefs->Count(), 0u);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].kind, LogKind::Error);
            EXPECT_NE(lines[0].text.find("moved it to"), std::string::npos) << lines[0].text;
            EXPECT_EQ(data.Read(std::string(Preferences::kFileName) + ".corrupt"), text) << "the bad file is kept";
            run.prefs->SetInt("fresh", 1);
            run.Frame();
        }
        Run after(data.Path());
        EXPECT_EQ(after.prefs->GetInt("fresh"), 1) << "the next save works";
    }
    // A second bad file does not overwrite the first one set aside.
    data.Write(Preferences::kFileName, "{");
    Run run(data.Path());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json.corrupt.1"));
}

TEST_F(PreferencesTest, WritesReplaceTheFileWholeAndIgnoreAnUnfinishedOne) {
    {
        Run run(data.Path());
        run.prefs->SetInt("a", 1);
        run.Frame();
    }
    // A hard link keeps the old file's inode: an atomic replace leaves it whole and untouched.
    std::filesystem::create_hard_link(data.Path() / Preferences::kFileName, data.Path() / "old.json");
    std::string old = File();
    // A crash in the middle of a write leaves a torn temporary file behind.
    data.Write(std::string(Preferences::kFileName) + ".tmp", "{\"a\": 9, \"b\"");
    Run run(data.Path());
    EXPECT_EQ(run.prefs->GetInt("a"), 1) << "the unfinished write is not read";
    run.prefs->SetInt("b", 2);
    run.Frame();
    run.prefs->Save();
    EXPECT_EQ(data.Read("old.json"), old);
    EXPECT_NE(File().find("\"b\": 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, AWholeUnrenamedSaveIsTakenOver) {
    // The run before wrote its last save and died before the rename: that save is the newest.
    data.Write(Preferences::kFileName, "{\"a\": 1}");
    data.Write(std::string(Preferences::kFileName) + ".tmp", "{\"a\": 2, \"b\": 3}");
    Run run(data.Path());
    EXPECT_EQ(run.prefs->GetInt("a"), 2);
    EXPECT_EQ(run.prefs->GetInt("b"), 3);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.tmp"));
    EXPECT_NE(File().find("\"b\": 3"), std::string::npos);
}

TEST_F(PreferencesTest, ChangesInBackToBackFramesAllArrive) {
    {
        Run run(data.Path());
        for (int i = 0; i < 50; ++i) {
            run.prefs->SetInt("frame", i);
            run.Frame();
        }
    }
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("frame"), 49);
}

TEST_F(PreferencesTest, KeysThatAreNotUtf8AreRefused) {
    Run run(data.Path());
    run.prefs->SetInt("bad\xC0\x80", 1);  // an overlong encoding JSON readers refuse
    run.prefs->SetInt("good", 1);
    EXPECT_FALSE(run.prefs->HasKey("bad\xC0\x80"));
    run.Frame();
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("good"), 1) << "the file stays readable";
}

}  // namespace
