/*
 * Checks the services that keep or report state on the device: free storage, preferences, and
 * analytics events written to a file. Free storage has three sources in order: a figure set in
 * code, then the setting, then the disk itself. Preferences and events live under the persistent
 * data folder, and resetting the preferences stands in for a new run by forcing the file to be
 * read again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/AnalyticsService.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "support/TestEnvironment.h"

using namespace engine;

TEST(Storage, ReportsTheFileSystemUnlessAFigureIsGiven) {
    Storage::SetAvailableBytes(std::nullopt);  // the test environment's own figure off
    EXPECT_GT(Storage::AvailableBytes(Paths::TemporaryCachePath()), 0);
    Settings::Set("device.free_storage_bytes", 5368709120.0);  // 5 GiB, beyond 32 bits
    EXPECT_EQ(Storage::AvailableBytes(Paths::TemporaryCachePath()), 5368709120LL);
    Storage::SetAvailableBytes(1073741823);
    // The figure set in code wins over the setting and holds for whatever path is asked about,
    // even one that does not exist.
    EXPECT_EQ(Storage::AvailableBytes("/anywhere"), 1073741823);
    // Reset drops the figure set in code but not the setting, so the 5 GiB show through again.
    Storage::Reset();
    EXPECT_EQ(Storage::AvailableBytes(Paths::TemporaryCachePath()), 5368709120LL);
}

// A figure the settings refuse is warned about as "using its default": the default is what the
// disk holds, never "no room". Figures beyond what 64 bits hold are as much room as can be told.
TEST(Storage, ARefusedOrHugeFigureNeverReadsAsAFullDisk) {
    Storage::SetAvailableBytes(std::nullopt);
    for (const nlohmann::json& refused : {nlohmann::json(-1), nlohmann::json("lots"), nlohmann::json(-0.5)}) {
        Settings::Set("device.free_storage_bytes", refused);
        // The disk's real free space varies from machine to machine, so the check asks just for
        // more than nothing.
        EXPECT_GT(Storage::AvailableBytes(Paths::TemporaryCachePath()), 0) << refused.dump();
    }
    // 9223372036854775808.0 is exactly 2^63, one more than a signed 64-bit integer can hold.
    // Converting such a double is undefined in C++, so the limit has to be applied before the
    // conversion.
    for (const nlohmann::json& huge : {nlohmann::json(std::numeric_limits<std::int64_t>::max()),
                                       nlohmann::json(std::numeric_limits<std::uint64_t>::max()), nlohmann::json(1e19),
                                       nlohmann::json(9223372036854775808.0)}) {
        Settings::Set("device.free_storage_bytes", huge);
        EXPECT_EQ(Storage::AvailableBytes(Paths::TemporaryCachePath()), std::numeric_limits<std::int64_t>::max()) << huge.dump();
    }
    // Doubles just below 2^63 are 1024 apart, which makes this 2^63 - 1024. It still fits and must
    // come through exactly, not rounded up to the limit.
    Settings::Set("device.free_storage_bytes", 9223372036854774784.0);  // the largest double below 2^63
    EXPECT_EQ(Storage::AvailableBytes(Paths::TemporaryCachePath()), 9223372036854774784LL);
}

// A new player's first run: neither device folder exists yet, and the free-storage check must
// not read a folder that is not there as a full disk.
TEST(Storage, ANewDeviceHasItsFoldersAndRoomInThem) {
    namespace fs = std::filesystem;
    Storage::SetAvailableBytes(std::nullopt);
    const fs::path device = fs::path(testsupport::TestFolder()) / "new-device";
    EXPECT_GT(Storage::AvailableBytes((device / "not" / "made").string()), 0);
    // Setting the path also creates the folder, along with its missing parent "new-device".
    Paths::SetPersistentDataPath((device / "persistent").string());
    Paths::SetTemporaryCachePath((device / "cache").string());
    EXPECT_TRUE(fs::is_directory(Paths::PersistentDataPath()));
    EXPECT_TRUE(fs::is_directory(Paths::TemporaryCachePath()));
    EXPECT_GT(Storage::AvailableBytes(Paths::TemporaryCachePath()), 0);
}

TEST(Preferences, PersistAcrossRunsAndSurviveABadFile) {
    EXPECT_FALSE(Preferences::HasKey("PermissionKey"));
    EXPECT_EQ(Preferences::GetInt("PermissionKey"), 0);
    Preferences::SetInt("PermissionKey", 6);
    Preferences::Reset();  // a new run reads the file again
    EXPECT_EQ(Preferences::GetInt("PermissionKey"), 6);
    // A deletion has to reach the file too, or the key would come back with the next run.
    Preferences::DeleteKey("PermissionKey");
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("PermissionKey"));

    std::ofstream(Paths::PersistentDataPath() + "/preferences.json") << "{not json";
    Preferences::Reset();
    // An unreadable file counts as having no keys, so the caller's default of 7 is given. The next
    // write replaces the broken file, and the run after that reads 1.
    EXPECT_EQ(Preferences::GetInt("PermissionKey", 7), 7);
    Preferences::SetInt("PermissionKey", 1);
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("PermissionKey"), 1);
}

TEST(AnalyticsService, EventsAreWrittenAsJsonLinesOnlyWhenInitialised) {
    using R = AnalyticsService::Result;
    // Two separate switches hold events back, start-up being put off and the service being
    // disabled, and both answer NotInitialized.
    AnalyticsService::SetInitializeOnStartup(false);
    EXPECT_EQ(AnalyticsService::CustomEvent("held", {}), R::NotInitialized);
    AnalyticsService::ResumeInitialization();
    AnalyticsService::SetEnabled(false);
    EXPECT_EQ(AnalyticsService::CustomEvent("off", {}), R::NotInitialized);
    AnalyticsService::SetEnabled(true);

    EXPECT_EQ(AnalyticsService::CustomEvent("shop_food_buy", {{"id_3", 2}}), R::Ok);
    EXPECT_EQ(AnalyticsService::CustomEvent("gameplay_info", {{"walk_distance", 0.5}, {"touch_count", 4u}}),
              R::Ok);
    AnalyticsService::Parameters eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back({"p" + std::to_string(i), i});
    EXPECT_EQ(AnalyticsService::CustomEvent("too_many", eleven), R::TooManyParameters);
    EXPECT_EQ(AnalyticsService::CustomEvent("", {}), R::InvalidName);

    auto events = AnalyticsService::ReadEvents();
    // Just the two accepted events are in the file. Refused ones leave no trace, and the one sent
    // before initialisation is not kept for later. The count is asserted because the lines below
    // index into the list.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "shop_food_buy");
    EXPECT_EQ(events[0]["parameters"]["id_3"], 2);
    // Sorted by name, "touch_count" would come first, so this shows that parameters keep the order
    // they were given in.
    EXPECT_EQ(events[1]["parameters"].begin().key(), "walk_distance");  // order kept
    EXPECT_EQ(events[1]["parameters"]["touch_count"], 4);
}

TEST(AnalyticsService, EventFileNameMustStayInThePersistentFolder) {
    // A name that climbs out of the folder is not trimmed or repaired; the default file name is
    // used in its place.
    Settings::Set("analytics.event_file", "../outside.jsonl");
    EXPECT_EQ(AnalyticsService::EventFilePath(), Paths::PersistentDataPath() + "/analytics_events.jsonl");
    Settings::Set("analytics.event_file", "events.jsonl");
    EXPECT_EQ(AnalyticsService::EventFilePath(), Paths::PersistentDataPath() + "/events.jsonl");
}
