/*
 * Runs the static file functions of FirstDebugScript against real files: clearing saves and
 * downloaded content, copying saves to and from a second folder, and reading the override and
 * build time files. The usual course is to lay down files with Write, call a function and judge by
 * what is then on disk. No fixture is declared here, yet some tests need an empty data folder at
 * the start: the one for Restore expects no save folder before anything has made it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "debug/FirstDebugScript.h"
#include "download/DownloadAssetBundleUtils.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "support/TestEnvironment.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

using namespace Morvane;
namespace fs = std::filesystem;
using F = FirstDebugScript;

namespace {

// Makes missing parent folders first, since opening a stream does not. The stream is a temporary
// that closes at the end of its statement, so the text is on disk before the next call looks for
// it. An existing file is replaced.
void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file reads as an empty string, so comparing with non-empty text also proves that the
// file exists.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Save(const char* file) { return F::FilePath(F::MOUNT_NAME, file); }
std::string Dummy(const char* file) { return F::FilePath(F::DUMMY_NAME, file); }

}  // namespace

TEST(FirstDebugFiles, DeletingEmptiesTheSaveFolderAndTheDownloadedContentButKeepsTheBackup) {
    Write(Save("0.save"), "user");
    Write(Save("voicedata_float_0.save"), "voice");
    Write(engine::Paths::PersistentDataPath() + F::OVERRIDE_FILE, "build\n1.0");
    Write(F::FolderPath(F::MOUNT_NAME) + "/nested/deeper/x.save", "x");
    Write(Save("locked.save"), "read-only");
    // A file without write permission has to go as well, or the folder would not be empty below.
    fs::permissions(Save("locked.save"), fs::perms::owner_read);
    Write(Dummy("0.save"), "backup");
    Write(DownloadAssetBundleUtils::GetAssetCatalogPath(), "{}");
    Write(DownloadAssetBundleUtils::GetDownloadedAssetListPath(), "{}");
    Write(DownloadAssetBundleUtils::GetRestartDataPath(), "{}");
    Write(DownloadAssetBundleUtils::GetAssetBundleRootPath() + "/1.0/cat", "package");
    Write(SaveDataMigrationControllerFSM::MigrationUploadWork::FilePath(), "work");
    Write(SaveDataMigrationControllerFSM::MigrationDownloadWork::FilePath(), "work");
    engine::Preferences::SetInt("volume", 3);

    F::DeleteSaveData();

    // The folder itself must outlive its contents, nested folders included.
    EXPECT_TRUE(fs::is_directory(F::FolderPath(F::MOUNT_NAME)));
    EXPECT_TRUE(fs::is_empty(F::FolderPath(F::MOUNT_NAME)));
    EXPECT_EQ(Read(Dummy("0.save")), "backup");
    EXPECT_FALSE(engine::Preferences::HasKey("volume"));
    // The bundle root is a folder and the others are files; exists() answers for both.
    for (const std::string& gone : {DownloadAssetBundleUtils::GetAssetCatalogPath(), DownloadAssetBundleUtils::GetDownloadedAssetListPath(),
                                    DownloadAssetBundleUtils::GetRestartDataPath(), DownloadAssetBundleUtils::GetAssetBundleRootPath(),
                                    SaveDataMigrationControllerFSM::MigrationUploadWork::FilePath(),
                                    SaveDataMigrationControllerFSM::MigrationDownloadWork::FilePath()})
        EXPECT_FALSE(fs::exists(gone)) << gone;
}

TEST(FirstDebugFiles, DeletingWithoutASaveFolderMakesItAndStillClearsTheContentFiles) {
    Write(DownloadAssetBundleUtils::GetAssetCatalogPath(), "{}");
    Write(SaveDataMigrationControllerFSM::MigrationUploadWork::FilePath(), "work");
    // The catalog and upload file are written first and must still be cleared, so a missing save
    // folder may not end the deletion early.
    fs::remove_all(F::FolderPath(F::MOUNT_NAME));
    F::DeleteSaveData();
    EXPECT_TRUE(fs::is_directory(F::FolderPath(F::MOUNT_NAME)));
    EXPECT_FALSE(fs::exists(DownloadAssetBundleUtils::GetAssetCatalogPath()));
    EXPECT_FALSE(fs::exists(SaveDataMigrationControllerFSM::MigrationUploadWork::FilePath()));
}

TEST(FirstDebugFiles, BackupAndRestoreCopyTheFourFilesAndSkipMissingSources) {
    // Backup: only "SaveData" is needed; "Dummy" is made.
    Write(Save("0.save"), "user");
    Write(Save("0_mirror.save"), "mirror");
    Write(Save("system.save"), "system");
    Write(Save("voicedata_float_0.save"), "voice");
    F::Backup();
    EXPECT_EQ(Read(Dummy("0.save")), "user");
    EXPECT_EQ(Read(Dummy("0_mirror.save")), "mirror");
    EXPECT_EQ(Read(Dummy("system.save")), "system");
    // This source was never written, and a skipped source must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(Dummy("0_backup.save")));
    EXPECT_FALSE(fs::exists(Dummy("voicedata_float_0.save")));  // voices are not copied

    // Restore with only the user file in "Dummy": the others stay as they are.
    fs::remove_all(F::FolderPath(F::DUMMY_NAME));
    Write(Dummy("0.save"), "older user");
    // Present in the save folder but not in "Dummy", so it shows that Restore does not delete what
    // it has no copy of.
    Write(Save("0_backup.save"), "backup now");
    F::Restore();
    EXPECT_EQ(Read(Save("0.save")), "older user");
    EXPECT_EQ(Read(Save("0_mirror.save")), "mirror");
    EXPECT_EQ(Read(Save("0_backup.save")), "backup now");
    EXPECT_EQ(Read(Save("system.save")), "system");
}

TEST(FirstDebugFiles, RestoreNeedsBothFoldersAndBackupTheSaveFolder) {
    Write(Dummy("0.save"), "backup");
    F::Restore();  // no "SaveData": nothing
    EXPECT_FALSE(fs::exists(F::FolderPath(F::MOUNT_NAME)));
    // Clears the folder that the first half made; otherwise the last check would find it whatever
    // Backup did.
    fs::remove_all(F::FolderPath(F::DUMMY_NAME));
    F::Backup();  // no "SaveData": no "Dummy" either
    EXPECT_FALSE(fs::exists(F::FolderPath(F::DUMMY_NAME)));
}

TEST(FirstDebugFiles, TheOverrideFileHoldsTheBuildNameThenTheContentVersion) {
    EXPECT_FALSE(F::ReadOverride().buildName);
    F::WriteOverride({std::string("devbuild"), std::nullopt});
    // The line end is written even without a version, and the empty second line it leaves reads
    // back as no version, not as an empty one.
    EXPECT_EQ(Read(engine::Paths::PersistentDataPath() + F::OVERRIDE_FILE), "devbuild\n");
    auto read = F::ReadOverride();
    EXPECT_EQ(read.buildName, "devbuild");
    EXPECT_FALSE(read.assetVersion);
    Write(engine::Paths::PersistentDataPath() + F::OVERRIDE_FILE, "devbuild");  // one line only
    read = F::ReadOverride();
    EXPECT_EQ(read.buildName, "devbuild");
    EXPECT_FALSE(read.assetVersion);
    // The reverse case: a version without a name must not slide into the name's place when read
    // back.
    F::WriteOverride({std::nullopt, std::string("2.0")});
    read = F::ReadOverride();
    EXPECT_FALSE(read.buildName);
    EXPECT_EQ(read.assetVersion, "2.0");
}

TEST(FirstDebugFiles, AFrameRateIsAWholeNumber) {
    EXPECT_EQ(F::ParseWholeNumber("30"), 30);
    EXPECT_EQ(F::ParseWholeNumber(" 60 "), 60);
    EXPECT_EQ(F::ParseWholeNumber("-1"), -1);
    // "30fps" and "3.5" begin with digits, so the whole text has to be a number, not just its
    // start. The last value is above 2147483647, the largest 32-bit int, and is refused, not
    // wrapped or cut.
    for (const char* bad : {"", "  ", "30fps", "3.5", "abc", "99999999999"}) EXPECT_FALSE(F::ParseWholeNumber(bad)) << bad;
}

TEST(FirstDebugFiles, TheBuildTimeIsTheBuildsOwnFileShownUnchanged) {
    // The build writes its time into the streaming assets the game is run on.
    const std::string built = F::ReadBuildTime();
    EXPECT_NE(built, "not found");
    // regex_match needs the whole text to fit, so even a trailing line end would fail here.
    EXPECT_TRUE(std::regex_match(built, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d UTC)"))) << built;

    const std::string elsewhere = testsupport::TestFolder() + "/streaming";
    // The path is changed after a first successful read, so the next call must look at the new
    // place and not repeat the earlier result.
    engine::Paths::SetStreamingAssetsPath(elsewhere);
    EXPECT_EQ(F::ReadBuildTime(), "not found");
    Write(elsewhere + F::BUILD_TIME_FILE, "any text\nas it is");
    EXPECT_EQ(F::ReadBuildTime(), "any text\nas it is");
}
