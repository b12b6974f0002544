/*
 * Checks a store of integer preferences kept in one JSON file: when changes reach the disk, and
 * what the next run finds after a clean exit, a damaged file, a full disk or a kill. The usual
 * path is to prepare a scratch folder, start a Run over it, change values, and read them back from
 * the file or through another Run. A save writes a temporary file and then renames it over the
 * real one. The rename happens on a writer thread, so tests call Save to wait for it before they
 * look at the file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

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
        // Installing the store already reads the folder, so a test must put its files in place
        // first. Destroying a Run is a clean shutdown, which saves what is still pending.
        explicit Run(const std::filesystem::path& dir) {
            Preferences::Options o;
            o.dataDir = dir;
            prefs = &Preferences::Install(engine, o);
        }
        void Frame() { engine.Frame(1.0 / 120); }
        Engine engine;
        // Belongs to the engine above and is valid only as long as that engine.
        Preferences* prefs;
    };
    // A missing file reads as an empty string, which the first test uses to show that nothing has
    // been written yet.
    std::string File() const { return data.Read(Preferences::kFileName); }
    // Tells whether the file was replaced: a save renames a new file into place, which brings a
    // new inode, so an equal number means no save took place.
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
        // The smallest 32-bit integer, written as a difference because 2147483648 does not fit an
        // int before the minus sign is applied.
        p.SetInt("neg", -2147483647 - 1);
        // Non-ASCII letters, quotes and a line break must be escaped on the way out and come back
        // as the same key.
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
    // Clearing the store counts as a change like any other, so the frame's end writes the empty
    // state.
    p.DeleteAll();
    again.Frame();
    Run third(data.Path());
    EXPECT_EQ(third.prefs->Count(), 0u);
}

TEST_F(PreferencesTest, ChangesAfterTheLastFrameAreSavedOnShutdown) {
    {
        Run run(data.Path());
        // No frame runs after this, so only the end of the Run can save it.
        run.prefs->SetInt("late", 3);
    }
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("late"), 3);
}

TEST_F(PreferencesTest, AFileThatDoesNotParseIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string bad[] = {
        "{\"a\": 1, \"b\"",                                                // cut short
        "",                                                                // empty
        "\x89PNG\r\n\x1a\n garbage",                                       // not text at all
        "[1, 2]",                                                          // not an object
        "{\"a\": 1e400}",                                                  // a number no double holds
        "\xEF\xBB\xBF" + std::string(5000, '[') + std::string(5000, ']'),  // deeper than any reader goes
    };
    for (const std::string& text : bad) {
        // Cut to 40 characters because the last case is over 10000 long.
        SCOPED_TRACE(text.substr(0, 40));
        // A copy set aside by the case before would occupy the ".corrupt" name, and could even be
        // loaded in place of the bad file.
        std::filesystem::remove_all(data.Path());
        std::filesystem::create_directories(data.Path());
        data.Write(Preferences::kFileName, text);
        std::vector<LogMessage> lines;
        // Added before the Run because the store reports the bad file while it is being installed,
        // and removed right after, so only startup messages are counted.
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
    // The folder still holds the ".corrupt" file of the last round, so this one gets a numbered
    // name.
    Run run(data.Path());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.json.corrupt.1"));
}

TEST_F(PreferencesTest, AValueThatIsNotAnIntegerIsDroppedAloneAndTheRestKept) {
    // 4294967296 is 2 to the 32nd and would become 0 if simply cut to 32 bits; -2147483649 is one
    // below the smallest integer allowed. "true" must not turn into 1, nor 1.5 into 1.
    const char* bad[] = {"\"one\"", "1.5", "4294967296", "-2147483649", "null", "[1]", "{\"x\": 1}", "true"};
    for (const char* value : bad) {
        SCOPED_TRACE(value);
        // The bad value sits between two good ones, so keys on both sides of it must survive.
        data.Write(Preferences::kFileName, std::string("{\"bk_tq_ui_key_hint_count\": 7, \"bad\": ") + value +
                                               ", \"bk_tq_ui_cur_pass_chapter_1\": 12}");
        std::vector<LogMessage> lines;
        Log::ReceiverId id = Log::AddReceiver([&](const LogMessage& m) { lines.push_back(m); });
        Run run(data.Path());
        Log::RemoveReceiver(id);
        EXPECT_EQ(run.prefs->GetInt("bk_tq_ui_key_hint_count"), 7);
        EXPECT_EQ(run.prefs->GetInt("bk_tq_ui_cur_pass_chapter_1"), 12);
        EXPECT_FALSE(run.prefs->HasKey("bad"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].kind, LogKind::Warning);
        EXPECT_NE(lines[0].text.find("\"bad\""), std::string::npos) << lines[0].text;
        // Only a file that does not parse as a whole is moved away; one bad value costs just
        // itself.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.corrupt")) << "nothing is set aside";
    }
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheRunDoesNotSave) {
    // A folder in the file's place stands for every file the store cannot open (the tests run as
    // root, whom permissions do not stop).
    data.Write(std::string(Preferences::kFileName) + "/inside", "progress");
    std::vector<LogMessage> lines;
    Log::ReceiverId id = Log::AddReceiver([&](const LogMessage& m) { lines.push_back(m); });
    {
        Run run(data.Path());
        EXPECT_FALSE(run.prefs->IsSaving());
        run.prefs->SetInt("a", 1);
        run.Frame();
        EXPECT_EQ(run.prefs->GetInt("a"), 1) << "the run goes on in memory";
        // Save reports the failure, although the value is still held in memory.
        EXPECT_FALSE(run.prefs->Save());
    }
    // Removed only after the Run has ended, so the count below also covers the frame, the failed
    // Save and the shutdown.
    Log::RemoveReceiver(id);
    ASSERT_EQ(lines.size(), 1u) << "said once, at the start";
    EXPECT_EQ(lines[0].kind, LogKind::Error);
    EXPECT_NE(lines[0].text.find("does not save"), std::string::npos) << lines[0].text;
    EXPECT_EQ(data.Read(std::string(Preferences::kFileName) + "/inside"), "progress");
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.corrupt"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, AFileThatDoesNotParseGivesWayToTheNewestCopySetAside) {
    // An earlier run set a whole file aside over one bad value; the file after it was torn.
    data.Write("preferences.json.corrupt", "{\"hints\": 2}");
    // The newer copy must win even though it has a bad entry: that entry is dropped and "hints" is
    // 4, neither the 2 of the older copy nor the 5 of the torn file.
    data.Write("preferences.json.corrupt.1", "{\"hints\": 4, \"bad\": \"x\"}");
    // Set back an hour because two files written one after the other could carry the same time,
    // and the age decides which copy is used.
    std::filesystem::last_write_time(data.Path() / "preferences.json.corrupt",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    data.Write(Preferences::kFileName, "{\"hints\": 5,");
    {
        Run run(data.Path());
        EXPECT_EQ(run.prefs->GetInt("hints"), 4);
        run.Frame();
    }
    // The names ".corrupt" and ".corrupt.1" are taken, so the torn file moves on to the next
    // number and neither copy is overwritten.
    EXPECT_EQ(data.Read("preferences.json.corrupt.2"), "{\"hints\": 5,") << "the torn file is kept too";
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("hints"), 4) << "written back as the file";
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheTemporaryFileDoesNotStopSaves) {
    data.Write("preferences.json.tmp/inside", "x");
    {
        Run run(data.Path());
        // Several saves in a row, since the folder blocks the usual temporary name for each of
        // them and not just for the first.
        for (int i = 1; i <= 3; ++i) {
            run.prefs->SetInt("a", i);
            run.Frame();
            EXPECT_TRUE(run.prefs->Save()) << "save " << i;
        }
    }
    EXPECT_EQ(data.Read("preferences.json.tmp/inside"), "x") << "not ours to remove";
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("a"), 3);
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastSaveAndLaterSavesArrive) {
    {
        Run run(data.Path());
        // Saved as the Run ends, which leaves a known good file to compare with.
        run.prefs->SetInt("a", 1);
    }
    const std::string before = File();
    Run run(data.Path());
    // A hundred entries make the file far larger than the 64 bytes allowed below.
    for (int i = 0; i < 100; ++i) run.prefs->SetInt("key" + std::to_string(i), i);
    // A file size limit fails writes as a full disk does.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the store can handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so the old value can be put back without special rights.
    struct rlimit small = old;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    run.Frame();
    // Kept in a variable and checked once the limit is lifted, because test output sent to a file
    // would run into the limit too.
    const bool savedWhileFull = run.prefs->Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(savedWhileFull);
    EXPECT_EQ(File(), before) << "the last save is untouched";
    // A failed save leaves the changes marked as unsaved, which is why the next frame tries again.
    EXPECT_TRUE(run.prefs->HasUnsavedChanges());
    run.Frame();
    EXPECT_TRUE(run.prefs->Save()) << "saved once there is room";
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("key99"), 99);
}

TEST_F(PreferencesTest, KillsDuringSavesLeaveAWholeFileWithEveryCommittedValue) {
    // A child saves whole snapshots in a loop and tells the parent of each one in place; the
    // parent kills it at a random moment and starts the next run on what is left.
    constexpr int kKills = 150, kKeys = 5000;
    // Every key gets the same round number, so a file that mixes two saves shows up as unequal
    // values. The large number of keys also makes a write long enough for kills to land inside it.
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k) keys.push_back("bk_tq_ui_key_" + std::to_string(k));
    // The fixed seed repeats the same fractions on each run, though the exact moment of a kill
    // still depends on timing.
    std::mt19937 rng(16);
    // Kills fall anywhere in a round of setting and saving, measured on the child's first round,
    // so a slower build (sanitizers, a loaded machine) still lands them inside writes.
    std::uniform_real_distribution<double> roundShare(0, 1);
    int tornTemp = 0, wholeTemp = 0;  // kills during the write, and between it and the rename
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            Preferences::Options o;
            o.dataDir = data.Path();
            o.syncToDisk = false;  // the page cache is what a killed process leaves
            // Built without an engine, so no frame end saves on its own and each write comes from
            // the Save call below.
            Preferences prefs(o);
            const int32_t ready = 0;
            // Tells the parent that startup is over, so the time it measures covers one round and
            // not the loading. The child leaves through _exit so that it does not run the exit
            // handlers and destructors it inherited from the test process.
            if (::write(pipeFds[1], &ready, sizeof ready) != sizeof ready) ::_exit(1);
            // Continues from the saved round, so the numbers keep rising from one child to the
            // next. The loop has no end; the parent's kill stops it.
            for (int32_t round = prefs.GetInt("round") + 1;; ++round) {
                for (const std::string& k : keys) prefs.SetInt(k, round);
                prefs.SetInt("round", round);
                // The round is sent only after Save has succeeded, so each number in the pipe
                // stands for a save that must not be lost.
                if (prefs.Save() && ::write(pipeFds[1], &round, sizeof round) != sizeof round) ::_exit(1);
            }
        }
        ::close(pipeFds[1]);
        int32_t ready = -1, first = 0;
        ASSERT_EQ(::read(pipeFds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready));
        const auto started = std::chrono::steady_clock::now();
        // Waits for the first committed round, which gives both the length of a round and a lower
        // limit for what the next run must find.
        ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        const auto roundTime = std::chrono::steady_clock::now() - started;
        // Sleeps for a random part of one round, so the kill may hit the setting of values, the
        // write or the rename.
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(roundTime * roundShare(rng)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child is dead and the parent has closed its own write end, so the reads drain the
        // rounds still in the pipe and then hit its end instead of blocking. The last number read
        // is the newest committed save.
        int32_t committed = first, round = 0;
        while (::read(pipeFds[0], &round, sizeof round) == sizeof round) committed = round;
        ::close(pipeFds[0]);

        // Looked at before the next store starts, because a starting store takes over a whole
        // temporary file.
        const auto tmp = data.Path() / "preferences.json.tmp";
        if (std::filesystem::exists(tmp))
            ++(PreferencesFile::Read(tmp).status == PreferencesFile::Status::Read ? wholeTemp : tornTemp);
        std::vector<LogMessage> errors;
        // Only errors count here.
        Log::ReceiverId id = Log::AddReceiver([&](const LogMessage& m) {
            if (m.kind == LogKind::Error) errors.push_back(m);
        });
        Preferences::Options o;
        o.dataDir = data.Path();
        o.syncToDisk = false;
        Preferences next(o);
        Log::RemoveReceiver(id);
        ASSERT_TRUE(errors.empty()) << "kill " << kill << ": " << errors[0].text;
        const int32_t saved = next.GetInt("round");
        // The saved round may be ahead of the committed one: the kill can fall after the rename
        // but before the number is sent, or leave a whole temporary file that the next run takes
        // over.
        ASSERT_GE(saved, committed) << "kill " << kill << " lost a committed save";
        if (saved == 0) continue;
        // One more than the list, for "round" itself.
        ASSERT_EQ(next.Count(), keys.size() + 1) << "kill " << kill;
        for (const std::string& k : keys) ASSERT_EQ(next.GetInt(k), saved) << "kill " << kill << ": a mixed snapshot";
    }
    // Both kinds of kill must have happened at least once, or the checks above have not covered
    // the two steps of a save.
    EXPECT_GT(tornTemp, 0) << "no kill landed in a write (" << wholeTemp << " before a rename)";
    EXPECT_GT(wholeTemp, 0) << "no kill landed between a write and its rename (" << tornTemp << " in one)";
}

TEST_F(PreferencesTest, WritesReplaceTheFileWholeAndIgnoreAnUnfinishedOne) {
    {
        Run run(data.Path());
        run.prefs->SetInt("a", 1);
        run.Frame();
    }
    // A hard link keeps the old file's inode: an atomic replace leaves it whole and untouched.
    std::filesystem::create_hard_link(data.Path() / Preferences::kFileName, data.Path() / "old.json");
    // Taken now, to compare with the linked file after the next save.
    std::string old = File();
    // A crash in the middle of a write leaves a torn temporary file behind.
    data.Write(std::string(Preferences::kFileName) + ".tmp", "{\"a\": 9, \"b\"");
    Run run(data.Path());
    EXPECT_EQ(run.prefs->GetInt("a"), 1) << "the unfinished write is not read";
    run.prefs->SetInt("b", 2);
    run.Frame();
    run.prefs->Save();
    // A save that wrote into the existing file would have changed this one too, since both names
    // shared one inode.
    EXPECT_EQ(data.Read("old.json"), old);
    EXPECT_NE(File().find("\"b\": 2"), std::string::npos);
    // The new save has replaced the torn file and been renamed away.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.tmp"));
}

TEST_F(PreferencesTest, AWholeUnrenamedSaveIsTakenOver) {
    // The run before wrote its last save and died before the rename: that save is the newest.
    data.Write(Preferences::kFileName, "{\"a\": 1}");
    data.Write(std::string(Preferences::kFileName) + ".tmp", "{\"a\": 2, \"b\": 3}");
    // Unlike a torn temporary file, this one parses as a whole, so it wins over the older file.
    Run run(data.Path());
    EXPECT_EQ(run.prefs->GetInt("a"), 2);
    EXPECT_EQ(run.prefs->GetInt("b"), 3);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.tmp"));
    // No frame or Save has run, so the store finished the rename while starting.
    EXPECT_NE(File().find("\"b\": 3"), std::string::npos);
}

TEST_F(PreferencesTest, ChangesInBackToBackFramesAllArrive) {
    {
        Run run(data.Path());
        // Nothing waits between the frames, so a save can be asked for while the one before is
        // still on its way. The last value must win, whichever saves in between are merged or
        // done.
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
    // The key is refused when it is set and does not linger in memory. Written to the file, it
    // could make the whole file unreadable and take "good" down with it.
    EXPECT_FALSE(run.prefs->HasKey("bad\xC0\x80"));
    run.Frame();
    Run again(data.Path());
    EXPECT_EQ(again.prefs->GetInt("good"), 1) << "the file stays readable";
}

}  // namespace
