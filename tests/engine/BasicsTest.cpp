/*
 * Checks the engine's shared services (random draws, paths, settings, clocks and the main-thread
 * queue) together with the folder lock. Most of these are reached through static calls, so a seed,
 * a loaded settings document or a fixed clock belongs to the whole process, and the tests set that
 * state up before reading it. File cases first write or build something under the test folder,
 * then load or lock it and compare both the result and the words of the error. Failed loads are
 * also checked for what they leave behind: the earlier settings must be gone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/Clock.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "support/TestEnvironment.h"

using namespace engine;

// Integer ranges leave out their top and float ranges may reach it: Range(0, 3) draws 0, 1 or 2,
// while Range(1.0f, 2.0f) may give 2.0 itself. The literal types pick the overload, so writing 1
// and 2 for the floats would test the integer rule twice.
TEST(Random, RangesFollowTheGameConventions) {
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawTop |= v == 2;
        sawBottom |= v == 0;
    }
    // Both ends of the integer range must turn up, which catches a generator that stays within
    // bounds but never reaches 0 or 2. Over 20000 draws from three values, missing one by chance
    // is practically impossible.
    EXPECT_TRUE(sawTop && sawBottom);
    // An empty range (5, 5) and a reversed one (5, 2) both give back the first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, SameSeedSameDraws) {
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    // Seeding again restarts the sequence, so the next draw must repeat the first one. An extra
    // draw between the seed and either call would shift the sequence and break the match.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Paths, SafeRelativeNames) {
    struct Case { const char* name; bool safe; } cases[] = {
        {"cat/color_setting", true}, {"base.jp", true}, {"scene_room01A", true},
        {"../x", false}, {"a/../b", false}, {"/etc/passwd", false}, {"a\\b", false},
        {"", false}, {"a//b", false}, {"a/", false}, {".", false}, {"C:x", false},
    };
    // A name is judged by its text and not by where it would lead: "a/../b" is refused although it
    // would resolve inside the folder. Empty parts, a trailing slash, backslashes and a drive
    // prefix are refused too. The name is streamed so that a failure says which case it was.
    for (const auto& c : cases) EXPECT_EQ(Paths::IsSafeRelative(c.name), c.safe) << c.name;
}

// The user's data folder comes from XDG_DATA_HOME (when absolute), else HOME; with neither there
// is none (and no settings file beside it), never a temporary folder in its place.
TEST(Paths, TheUserDataFolderComesFromTheEnvironmentOrIsNone) {
    // The value is copied into a string because the pointer from getenv may stop being valid once
    // setenv changes the variable. The optional keeps an unset variable apart from one set to the
    // empty string, which matters when it is restored.
    auto saved = [](const char* name) { const char* v = std::getenv(name); return v ? std::optional<std::string>(v) : std::nullopt; };
    const auto home = saved("HOME"), xdg = saved("XDG_DATA_HOME");
    struct Case { const char* home; const char* xdg; std::optional<std::string> folder; } cases[] = {
        {"/h", "/x", "/x/fennigo"}, {"/h", "", "/h/.local/share/fennigo"}, {"/h", nullptr, "/h/.local/share/fennigo"},
        {nullptr, "/x", "/x/fennigo"}, {nullptr, nullptr, std::nullopt}, {"", "", std::nullopt},
        // A relative XDG_DATA_HOME is ignored, as if unset.
        {"/h", "x", "/h/.local/share/fennigo"}, {"/h", "./x", "/h/.local/share/fennigo"}, {nullptr, "x", std::nullopt},
    };
    // A null entry unsets the variable and "" sets it to nothing; the expected folders treat both
    // alike. The final 1 given to setenv makes it overwrite the value left by the case before.
    for (const auto& c : cases) {
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Paths::UserDataFolder(), c.folder) << (c.home ? c.home : "-") << " " << (c.xdg ? c.xdg : "-");
        // With no data folder the settings file is the empty string, not a bare file name that
        // would land in the working directory. With the folder "/x/fennigo" it is
        // "/x/fennigo/fennigo.settings.json".
        EXPECT_EQ(Paths::DefaultSettingsFile(), c.folder ? *c.folder + "/fennigo.settings.json" : "");
    }
    // The environment is shared by the whole process, so what was there before is put back for
    // later tests. The loop uses EXPECT rather than ASSERT, so a failing case does not skip this
    // step.
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
    xdg ? setenv("XDG_DATA_HOME", xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

// One holder per folder at a time, in this process as in another; the lock goes with its holder.
TEST(FolderLock, OneHolderAtATime) {
    const std::string folder = testsupport::TestFolder();
    std::string error;
    {
        // The inner scope decides when the lock is given up: its end destroys the holder, and the
        // Acquire after it succeeds on the same folder.
        FolderLock first;
        ASSERT_TRUE(first.Acquire(folder, &error)) << error;
        FolderLock second;
        EXPECT_FALSE(second.Acquire(folder, &error));
        EXPECT_EQ(error, "the data folder " + folder + " is in use by another running game");
        // A refused Acquire must leave the object not holding, or its owner could go on to use a
        // folder that belongs to someone else.
        EXPECT_FALSE(second.held());
    }
    FolderLock again;
    EXPECT_TRUE(again.Acquire(folder, &error)) << error;
    FolderLock nowhere;
    // A missing folder is an error and is not created on the way. Just the start of the message is
    // compared, since the rest is the reason for the failure.
    EXPECT_FALSE(nowhere.Acquire(folder + "/not/made", &error));
    EXPECT_TRUE(error.starts_with("cannot use the data folder " + folder + "/not/made: ")) << error;
}

// A lock file that cannot be opened is named, with what stands in its place, not the folder.
TEST(FolderLock, WhatStandsInTheLockFilesPlaceIsNamed) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Puts the obstacle at the lock file's path before Acquire runs.
        std::function<void(const std::string& path)> make;
        std::string error;  // its start; "PATH" is the lock file
    } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); },
         "the lock file PATH is a folder, not a file: remove it"},
        {"a link to nowhere", [](const std::string& path) { fs::create_symlink(path + ".gone/x", path); },
         "the lock file PATH is a link to PATH.gone/x, which cannot be opened (No such file or directory): remove the link"},
    };
    for (const auto& c : cases) {
        // Each case gets a folder of its own, named after the case, so one obstacle cannot get in
        // the way of the next.
        const std::string folder = testsupport::TestFolder() + "/" + c.what;
        fs::create_directories(folder);
        const std::string path = folder + "/" + FolderLock::kFileName;
        // The link points into a ".gone" folder that does not exist. Opening through it therefore
        // fails with "No such file or directory" even when the open may create files, because the
        // target's parent is missing as well.
        c.make(path);
        FolderLock lock;
        std::string error;
        EXPECT_FALSE(lock.Acquire(folder, &error)) << c.what;
        std::string want = c.error;
        // The link case names the lock file twice, so the replacement repeats until no "PATH" is
        // left. This relies on the real path not containing "PATH" itself, since each search
        // starts again from the beginning.
        for (size_t at; (at = want.find("PATH")) != std::string::npos;) want.replace(at, 4, path);
        EXPECT_EQ(error, want) << c.what;
    }
}

TEST(Settings, DottedKeysDefaultsAndBadFiles) {
    std::string file = testsupport::TestFolder() + "/settings.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(file) << R"({"save": {"slot": 3, "name": "x"}, "flag": true})";
    ASSERT_TRUE(Settings::Load(file));
    EXPECT_EQ(Settings::GetInt("save.slot", 0), 3);
    EXPECT_EQ(Settings::GetString("save.name", "d"), "x");
    EXPECT_EQ(Settings::GetString("save.missing", "d"), "d");
    EXPECT_EQ(Settings::GetInt("save.name", 9), 9);  // wrong type -> default
    EXPECT_TRUE(Settings::GetBool("flag", false));

    std::ofstream(file) << "{ not json";
    LogCapture log;
    EXPECT_FALSE(Settings::Load(file));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
    // The failed load has dropped the settings from the good file: the slot reads as its default
    // 0, no longer 3.
    EXPECT_EQ(Settings::GetInt("save.slot", 0), 0);
}

TEST(Settings, NestingBeyondASaneDepthIsAnUnreadableFile) {
    const std::string file = testsupport::TestFolder() + "/settings.json";
    struct Case {
        std::string open, close;
    } cases[] = {{"{\"a\":", "}"}, {"[", "]"}, {"{\"a\":[", "]}"}};
    // Each text is well formed, with its closing marks mirroring its opening ones, so depth is the
    // one reason to refuse it. The three shapes cover objects, lists and the two alternating,
    // where each round adds two levels. At this depth a reader that recursed without a bound could
    // run out of stack.
    for (const auto& c : cases) {
        std::string text = "{\"save\":";
        for (int i = 0; i < 100000; ++i) text += c.open;
        text += "1";
        for (int i = 0; i < 100000; ++i) text += c.close;
        text += "}";
        std::ofstream(file) << text;
        // Known settings go in first, so that a slot of 0 after the refused load shows they were
        // cleared and not merely absent from the start.
        Settings::LoadJson({{"save", {{"slot", 3}}}});
        LogCapture log;
        EXPECT_FALSE(Settings::Load(file)) << c.open;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << c.open;
        EXPECT_EQ(Settings::GetInt("save.slot", 0), 0) << c.open;
    }
    // A few levels are ordinary settings.
    std::ofstream(file) << R"({"a": {"b": {"c": {"d": [[1]], "e": 2}}}})";
    ASSERT_TRUE(Settings::Load(file));
    EXPECT_EQ(Settings::GetInt("a.b.c.e", 0), 2);
    EXPECT_TRUE(Settings::Has("a.b.c.d"));
}

// A file that cannot be used says why in words a person can act on, never in the library's terms.
TEST(Settings, AnUnreadableFileSaysWhyInPlainWords) {
    namespace fs = std::filesystem;
    const std::string folder = testsupport::TestFolder();
    struct Case {
        const char* name;
        // Puts at the path what Load is to meet; the "missing" case leaves it empty on purpose. In
        // the "not json" case the parser takes the n at byte 3 for the start of "null" and stops
        // at the o, hence "byte 4".
        std::function<void(const std::string& path)> make;
        std::string why;
    } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }, "it is a folder, not a file"},
        {"missing", [](const std::string&) {}, "No such file or directory"},
        {"not json", [](const std::string& path) { std::ofstream(path) << "{ not json"; }, "not JSON (a mistake at byte 4)"},
        {"a list", [](const std::string& path) { std::ofstream(path) << "[1]"; }, "not a JSON object"},
    };
    for (const auto& c : cases) {
        const std::string path = folder + "/" + c.name;
        c.make(path);
        std::string why;
        EXPECT_FALSE(Settings::Load(path, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
}

// The bound itself: a file nested 64 levels deep (the file's own object the first) loads, one
// level more is refused, in objects as in lists.
TEST(Settings, SixtyFourLevelsLoadAndSixtyFiveAreRefused) {
    const std::string file = testsupport::TestFolder() + "/settings.json";
    const struct {
        int levels;
        bool lists, loads;
    } cases[] = {{64, false, true}, {65, false, false}, {64, true, true}, {65, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levels << (c.lists ? " levels of lists" : " levels of objects"));
        // The file's object holds "top", then "k" objects or lists down to the value 7.
        std::string key = "top", text = "{\"top\":";
        // Counts out the levels: the file's object is the first, this loop opens levels - 2 more
        // and the line after it opens the last. For 64 that is 1 + 62 + 1. Each object adds ".k"
        // to the key, while for lists the key stays "top".
        for (int i = 2; i < c.levels; ++i) {
            text += c.lists ? "[" : "{\"k\":";
            if (!c.lists) key += ".k";
        }
        text += c.lists ? "[7" : "{\"k\":7";
        if (!c.lists) key += ".k";
        // Closes the levels - 1 inner objects or lists, then the file's own object.
        text += std::string(static_cast<size_t>(c.levels - 1), c.lists ? ']' : '}') + "}";
        std::ofstream(file) << text;
        Settings::LoadJson({{"save", {{"slot", 3}}}});
        LogCapture log;
        EXPECT_EQ(Settings::Load(file), c.loads);
        EXPECT_EQ(log.Contains(LogLevel::Error, "unreadable"), !c.loads);
        // For objects the key reaches the innermost value; for lists it asks just for "top", which
        // holds the whole nest.
        EXPECT_EQ(Settings::Has(key), c.loads);
        if (!c.lists) EXPECT_EQ(Settings::GetInt(key, 0), c.loads ? 7 : 0);
        EXPECT_EQ(Settings::GetInt("save.slot", 0), 0) << "the earlier settings are gone either way";
    }
}

TEST(Settings, FlatAndNestedKeysAreOneKeyAndBadValuesWarnOnceAndTakeTheDefault) {
    Settings::LoadJson(nlohmann::json::parse(R"({
        "content_server.endpoint": "http://host:9/",
        "http": {"low_speed_seconds": -3, "connect_timeout_seconds": "ten"},
        "device": {"free_storage_bytes": -1.0},
        "adverts.show_seconds": 2.5,
        "typo": {"key": 1}})"));
    EXPECT_EQ(Settings::GetString("content_server.endpoint", "d"), "http://host:9/");
    EXPECT_TRUE(Settings::Has("typo.key"));
    LogCapture log;
    // A hundred reads of the same bad value give the default each time but leave a single warning,
    // so a setting read in a loop cannot flood the log.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Settings::GetCount("http.connect_timeout_seconds", 10), 10);
    EXPECT_EQ(log.Count("http.connect_timeout_seconds"), 1);
    EXPECT_EQ(Settings::GetCount("http.low_speed_seconds", 30), 30);  // a negative count is refused
    EXPECT_EQ(Settings::GetInt("http.low_speed_seconds", 30), -3);    // a plain number may be negative
    EXPECT_EQ(Settings::GetAmount("device.free_storage_bytes", 7.0), 7.0);
    EXPECT_DOUBLE_EQ(Settings::GetAmount("adverts.show_seconds", 3.0), 2.5);
    EXPECT_EQ(Settings::GetInt("adverts.show_seconds", 4), 4);  // not a whole number
    // An entry such as "http." covers the keys beneath it, while a full name covers itself. That
    // leaves "typo.key" as the one key nobody claims.
    EXPECT_EQ(Settings::UnknownKeys({"content_server.", "http.", "device.free_storage_bytes", "adverts.show_seconds"}),
              std::vector<std::string>{"typo.key"});
    // A value set later replaces the file's and may be reported again when it is wrong too.
    Settings::Set("http", nlohmann::json{{"connect_timeout_seconds", 4}});
    EXPECT_EQ(Settings::GetCount("http.connect_timeout_seconds", 10), 4);
}

TEST(Clock, FixedClockAndCivilConversion) {
    CivilTime c{2026, 12, 27, 5, 59, 30, 0};
    TimePoint t = Clock::FromCivil(c);
    Clock::SetFixed(t);
    // Nine hours ahead turns 05:59 into 14:59 in local time, while UtcNow stays as it was fixed.
    Clock::SetLocalOffset(std::chrono::minutes(9 * 60));
    EXPECT_EQ(Clock::UtcNow(), t);
    CivilTime local = Clock::ToCivil(Clock::LocalNow());
    EXPECT_EQ(local.hour, 14);
    EXPECT_EQ(local.minute, 59);
    // Twenty hours after 05:59 on the 27th is 01:59 on the 28th. This is read in UTC, so the
    // nine-hour offset plays no part.
    Clock::Advance(std::chrono::hours(20));
    CivilTime later = Clock::ToCivil(Clock::UtcNow());
    EXPECT_EQ(later.day, 28);
    EXPECT_EQ(later.hour, 1);
    EXPECT_EQ(later.dayOfWeek, 1);  // 2026-12-28 is a Monday
}

// The monotonic clock moves on with real time and with what a test adds (a step back is
// refused); fixing the device clock leaves it alone, and UseSystem drops what the test added.
TEST(Clock, TheMonotonicClockRunsOnItsOwnAndOnlyForwards) {
    using namespace std::chrono;
    const MonotonicPoint start = Clock::MonotonicNow();
    Clock::SetFixed(Clock::FromCivil({2000, 1, 1}));
    EXPECT_GE(Clock::MonotonicNow(), start);
    Clock::AdvanceMonotonic(seconds(361));
    const MonotonicPoint ahead = Clock::MonotonicNow();
    // At least 361 seconds, not exactly, because real time also passes between the two readings.
    EXPECT_GE(ahead - start, seconds(361));
    Clock::AdvanceMonotonic(-seconds(100));
    EXPECT_GE(Clock::MonotonicNow(), ahead);
    EXPECT_EQ(Clock::UtcNow(), Clock::FromCivil({2000, 1, 1}));  // the device clock is not moved
    Clock::UseSystem();
    // Without the added 361 seconds just the real time since the start remains, so this reading
    // may lie before "ahead". The check relies on the test itself taking far less than 361
    // seconds.
    EXPECT_LT(Clock::MonotonicNow() - start, seconds(361));
}

TEST(MainThread, WorkerCallbacksRunInPostOrderOnDrain) {
    std::vector<int> order;
    std::thread worker([&] {
        // The index is captured by value because the callback runs long after the loop has moved
        // on; the vector is shared by reference and must outlive the drain.
        for (int i = 0; i < 5; ++i) MainThread::Post([&order, i] { order.push_back(i); });
    });
    // Joining first means all five posts are in before the checks. The vector is still empty then,
    // which shows that posting queues a callback and does not run it on the worker.
    worker.join();
    EXPECT_TRUE(order.empty());
    // Drain runs the callbacks on the calling thread and returns how many it ran. Getting 5 also
    // requires that nothing was queued beforehand.
    EXPECT_EQ(MainThread::Drain(), 5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}
