/*
 * Drives SaveData against real files: saves, loads, damaged copies, queued jobs, failed writes and
 * a process killed in mid-save. A player save goes to the main file and then to the mirror, a load
 * tries main, mirror and backup in that order, and a copy counts when it decrypts, expands and
 * passes the caller's check. After Init the work is done on the save thread, so results are read
 * after WaitForJobs, by which time the callbacks have written into the test's locals. MakeRecord
 * puts the save number into the points, which tells a test which save it got back.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "core/analytics/AnalyticsDataFile.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Settings.h"
#include "save/AESClass.h"
#include "core/AtomicFile.h"
#include "save/SaveData.h"
#include "save/SaveFileFormat.h"

using namespace Morvane;
using Source = SaveData::UserDataLoadSource;

namespace {

// A player record that identifies save number `n`: one or two rooms, n points, n foods.
void MakeRecord(UserFileRecords& r, int n) {
    // Odd numbers get two rooms and even ones one, and the foods number n % 7, so save 8 has one
    // room and one food. Successive saves therefore differ in shape as well as in points.
    r.Init();
    auto& u = r.userData.Data();
    u.point = n;
    u.roomDatas = {std::make_shared<RoomDataAccessor>(0, 0, -1)};
    if (n % 2) u.roomDatas.push_back(std::make_shared<RoomDataAccessor>(1, 1, -1));
    u.foodDataList.assign(size_t(n % 7), FoodSaveData(n, 1, 0));
    r.purchaseSystemData.AddIfAbsent("save-" + std::to_string(n));
}

bool HasRoom(const UserFileRecords& r) { return !r.userData.Data().roomDatas.empty(); }

struct LoadResult {
    bool ok = false;
    Source source = Source::None;
    int point = -1;
};

// The callbacks refer to locals of this function, so WaitForJobs has to run before it returns;
// done proves that the result arrived. point is copied even after a failed load, so a caller has
// to look at ok or source too.
LoadResult Load() {
    UserFileRecords records;
    LoadResult result;
    bool done = false;
    SaveData::LoadUserDataAsync(
        records, [&](Source) { return HasRoom(records); },
        [&](bool ok, Source source) {
            result.ok = ok, result.source = source, done = true;
        });
    SaveData::WaitForJobs();
    EXPECT_TRUE(done);
    result.point = records.userData.Data().point;
    return result;
}

bool Save(int n) {
    UserFileRecords r;
    MakeRecord(r, n);
    bool result = false;
    SaveData::SaveUserDataAsync(r, [&](bool ok) { result = ok; });
    SaveData::WaitForJobs();
    return result;
}

Bytes ReadFile(const std::string& path) {
    Bytes b;
    std::string error;
    AtomicFile::Read(path, b, error);
    return b;
}

// Writes the bytes as they are, so callers encrypt first unless they want a file that does not
// decrypt. A failed ASSERT ends this helper, not the test that called it.
void WriteRaw(const std::string& path, const Bytes& b) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, b, error)) << error;
}

Bytes Encrypt(const Bytes& plain) { return AESClass().Encrypt(plain); }

}  // namespace

// Without Init the callbacks run inside the call, so there is nothing to wait for. source starts
// as MainFile, so the None checked at the end can only have come from the callback.
TEST(SaveData, EveryOperationFailsAtOnceBeforeInit) {
    bool called = false, result = true;
    SaveData::SaveUserDataAsync(UserFileRecords{}, [&](bool ok) { called = true, result = ok; });
    EXPECT_TRUE(called && !result);
    UserFileRecords r;
    Source source = Source::MainFile;
    SaveData::LoadUserDataAsync(r, [](Source) { return true; }, [&](bool ok, Source s) { result = ok, source = s; });
    EXPECT_FALSE(result);
    EXPECT_EQ(source, Source::None);
}

TEST(SaveData, NewGameFileLayoutAndRoundTrip) {
    SaveData::Init();
    UserFileRecords r;
    ASSERT_TRUE(SaveData::ExistsUserDataFile() == false);
    bool saved = false;
    SaveData::SaveUserDataAsync(r, [&](bool ok) { saved = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(SaveData::ExistsUserDataFile());

    auto plain = AESClass().Dencrypt(ReadFile(SaveData::GetUserDataFilePath()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(ReadFile(SaveData::GetUserDataFilePath()), ReadFile(SaveData::GetUserDataMirrorFilePath()));
    const Bytes& p = *plain;
    // Each block is a four-byte length and its content. The header takes 4 + 4 bytes, so the next
    // length is at 8; that block takes 4 + 24, so the player record starts at 36; the analytics
    // block follows at 36 + 4 + 609 = 649.
    EXPECT_EQ(ReadLE32(&p[0]), 4);
    EXPECT_EQ(ReadLE32(&p[4]), SAVE_DATA_VERSION);
    EXPECT_EQ(ReadLE32(&p[8]), 24);
    EXPECT_EQ(ReadLE32(&p[36]), 609);
    EXPECT_EQ(ReadLE32(&p[36 + 4 + 609]), 136);
    // The format's blocks end with the purchase block 8, 0, 0; the integrity block follows.
    size_t formatEnd = p.size() - 4 - SaveFileFormat::INTEGRITY_BLOCK_SIZE;
    EXPECT_EQ(ReadLE32(&p[formatEnd - 12]), 8);
    EXPECT_EQ(ReadLE32(&p[formatEnd - 8]), 0);
    EXPECT_EQ(ReadLE32(&p[formatEnd - 4]), 0);
    EXPECT_EQ(formatEnd, 8u + 28 + 613 + 140 + 12);

    UserFileRecords back;
    ASSERT_TRUE(SaveData::ExpandUserData(back, p));
    EXPECT_EQ(back.userData.GetBytes(), r.userData.GetBytes());
    EXPECT_EQ(back.userExtraData.GetBytes(), r.userExtraData.GetBytes());
}

TEST(SaveData, FilesWithoutTheIntegrityBlockStillLoad) {
    SaveData::Init();
    UserFileRecords r;
    MakeRecord(r, 42);
    std::vector<Bytes> blocks = r.GetBlocks();
    // GetBlocks does not include the header, which has to come first. JoinFormatBlocks leaves out
    // the integrity block that JoinBlocks adds.
    blocks.insert(blocks.begin(), SaveHeader{}.GetBytes());
    WriteRaw(SaveData::GetUserDataFilePath(), Encrypt(SaveFileFormat::JoinFormatBlocks(blocks)));
    auto result = Load();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.source, Source::MainFile);
    EXPECT_EQ(result.point, 42);
}

TEST(SaveData, AHeaderLongerThanTheVersionIsReadAndSkipped) {
    SaveData::Init();
    UserFileRecords r;
    MakeRecord(r, 42);
    std::vector<Bytes> blocks = r.GetBlocks();
    Bytes header = SaveHeader{}.GetBytes();
    // Makes the header 12 bytes: the version in the first four, then eight that the reader must
    // step over by the block's length.
    header.insert(header.end(), {1, 2, 3, 4, 5, 6, 7, 8});
    blocks.insert(blocks.begin(), header);
    WriteRaw(SaveData::GetUserDataFilePath(), Encrypt(SaveFileFormat::JoinBlocks(blocks)));
    auto result = Load();
    EXPECT_EQ(result.source, Source::MainFile);
    EXPECT_EQ(result.point, 42);

    // Three bytes cannot hold a four-byte version. No mirror or backup exists in this test, so the
    // load ends with None.
    blocks[0] = Bytes{0x00, 0x02, 0x03};  // too short to hold the version
    WriteRaw(SaveData::GetUserDataFilePath(), Encrypt(SaveFileFormat::JoinBlocks(blocks)));
    EXPECT_EQ(Load().source, Source::None);
}

TEST(SaveData, ACopyThatDecryptsButIsRefusedFailsValidationAndOneThatDoesNotIsALoadFailure) {
    SaveData::Init();
    UserFileRecords r;
    MakeRecord(r, 3);
    std::vector<Bytes> blocks = r.GetBlocks();
    SaveHeader old;
    old.version = 0x21040200;
    blocks.insert(blocks.begin(), old.GetBytes());
    // The stage decides the log line: a copy that decrypts and is then refused is a validation
    // error, one that does not decrypt is a load failure. The mirror's block announces 8 bytes and
    // one follows.
    WriteRaw(SaveData::GetUserDataFilePath(), Encrypt(SaveFileFormat::JoinBlocks(blocks)));  // unaccepted version
    WriteRaw(SaveData::GetUserDataMirrorFilePath(), Encrypt(Bytes{8, 0, 0, 0, 1}));            // broken block list
    WriteRaw(SaveData::GetUserDataBackupFilePath(), Bytes(48, 0x5A));                         // does not decrypt
    engine::LogCapture log;
    auto result = Load();
    EXPECT_EQ(result.source, Source::None);
    for (const char* line : {"LoadUserDataAsync : MainFile VALIDATION ERROR",
                             "LoadUserDataAsync : MirrorFile VALIDATION ERROR",
                             "LoadUserDataAsync : BackupFile LOAD FAILED"})
        EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains("MainFile LOAD FAILED"));
    EXPECT_FALSE(log.Contains("MirrorFile LOAD FAILED"));
}

TEST(SaveData, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
    namespace fs = std::filesystem;
    fs::create_directories(SaveData::GetDataDirectoryPath());
    const std::string folder = SaveData::GetDataDirectoryPath();
    // The folder is made by hand because the files have to be there before Init, which does the
    // clearing. 0.save must survive, so clearing has to go by the .tmp ending.
    for (const char* name : {"0.save.tmp", "0_mirror.save.tmp", "0.save"}) std::ofstream(folder + "/" + name) << "x";
    SaveData::Init();
    EXPECT_FALSE(fs::exists(folder + "/0.save.tmp"));
    EXPECT_FALSE(fs::exists(folder + "/0_mirror.save.tmp"));
    EXPECT_TRUE(fs::exists(folder + "/0.save"));
}

TEST(SaveData, NoFilesFallsThroughToNone) {
    SaveData::Init();
    // A missing file is logged as a validation error, not as a load failure, and the search moves
    // on through mirror and backup.
    engine::LogCapture log;
    auto result = Load();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.source, Source::None);
    for (const char* line : {"LoadUserDataAsync : MainFile VALIDATION ERROR", "LoadUserDataAsync : load from MirrorFile",
                             "LoadUserDataAsync : MirrorFile VALIDATION ERROR", "LoadUserDataAsync : load from BackupFile",
                             "LoadUserDataAsync : BackupFile VALIDATION ERROR"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST(SaveData, DamagedCopiesFallBackToTheNextGoodOne) {
    SaveData::Init();
    ASSERT_TRUE(Save(5));
    const Bytes good = ReadFile(SaveData::GetUserDataFilePath());
    const Bytes plain = *AESClass().Dencrypt(good);
    std::vector<Bytes> formatBlocks;
    {
        UserFileRecords r;
        MakeRecord(r, 5);
        formatBlocks = r.GetBlocks();
    }
    // Builds a file with a valid integrity block and the right key, so the version is the one
    // thing left to refuse. 0x21030201 differs from the accepted 0x21030200 in its lowest bit.
    auto withVersion = [&](int32_t version) {
        std::vector<Bytes> blocks = formatBlocks;
        SaveHeader h;
        h.version = version;
        blocks.insert(blocks.begin(), h.GetBytes());
        return Encrypt(SaveFileFormat::JoinBlocks(blocks));
    };
    // The password is read from the settings, so changing it gives bytes made with another key.
    // Reset has to follow at once, or the later files would use that key too.
    engine::Settings::Set(AESClass::PASSWORD_SETTING, "Qq3oPv7dYo0fJb3wId7cWi");
    const Bytes wrongKey = AESClass().Encrypt(plain);
    engine::Settings::Reset();

    struct Case {
        std::string name;
        Bytes main;
    };
    std::vector<Case> cases = {{"empty file", {}}, {"wrong key", wrongKey},
                               {"unknown version", withVersion(0x21040200)},
                               {"version off by one bit", withVersion(0x21030201)},
                               {"plain text on disk", plain}};
    // Cut lengths go up in steps of 7 from 1, so they fall on and between 16-byte cipher blocks.
    for (size_t n = 1; n < good.size(); n += 7) cases.push_back({"cut at " + std::to_string(n), Bytes(good.begin(), good.begin() + long(n))});
    // A fixed seed gives the same bit flips on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 60; ++i) {
        Bytes flipped = good;
        size_t at = rng() % flipped.size();
        flipped[at] ^= uint8_t(1u << (rng() % 8));
        cases.push_back({"bit flip at " + std::to_string(at), flipped});
    }

    const std::string mirror = SaveData::GetUserDataMirrorFilePath();
    for (const auto& c : cases) {
        WriteRaw(SaveData::GetUserDataFilePath(), c.main);
        // Mirror good: it is chosen.
        auto result = Load();
        EXPECT_TRUE(result.ok) << c.name;
        EXPECT_EQ(result.source, Source::MirrorFile) << c.name;
        EXPECT_EQ(result.point, 5) << c.name;
    }
    // Main and mirror damaged, backup good.
    bool copied = false;
    // The loop left a damaged main file, so the good one goes back before the copy to the backup
    // is made.
    WriteRaw(SaveData::GetUserDataFilePath(), good);
    SaveData::CopyUserDataToBackupAsync([&](bool ok) { copied = ok; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(copied);
    WriteRaw(SaveData::GetUserDataFilePath(), cases[1].main);
    WriteRaw(mirror, cases.back().main);
    auto result = Load();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.source, Source::BackupFile);
    EXPECT_EQ(result.point, 5);
}

TEST(SaveData, UnacceptedVersionIsLoggedInHex) {
    SaveData::Init();
    engine::LogCapture log;
    UserFileRecords r;
    std::vector<Bytes> blocks = r.GetBlocks();
    SaveHeader h;
    h.version = 0x1A2B3C;
    blocks.insert(blocks.begin(), h.GetBytes());
    Bytes plain = SaveFileFormat::JoinBlocks(blocks);
    // Set after plain was built, so a read that got as far as the player record would overwrite
    // the 3.
    r.userData.Data().point = 3;
    EXPECT_FALSE(SaveData::ExpandUserData(r, plain));
    EXPECT_EQ(r.userData.Data().point, 3);
    EXPECT_TRUE(log.Contains("Invalid UserSaveData Version old:1A2B3C new:21030200"));
}

TEST(SaveData, SavesQueueInOrderAndAFailedMainLeavesTheMirror) {
    SaveData::Init();
    std::vector<int> order;
    for (int n = 1; n <= 3; ++n) {
        UserFileRecords r;
        MakeRecord(r, n);
        // r is gone after each pass while the job may still wait, so the save cannot depend on it
        // after the call returns.
        SaveData::SaveUserDataAsync(r, [&order, n](bool ok) { if (ok) order.push_back(n); });
    }
    SaveData::WaitForJobs();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Load().point, 3);

    const Bytes mirrorBefore = ReadFile(SaveData::GetUserDataMirrorFilePath());
    // A folder in the main file's place makes its replacement fail.
    std::filesystem::remove(SaveData::GetUserDataFilePath());
    std::filesystem::create_directories(SaveData::GetUserDataFilePath() + "/blocked");
    engine::LogCapture log;
    // The main file is written first and its failure ends the save, so the mirror still holds save
    // 3.
    EXPECT_FALSE(Save(4));
    EXPECT_TRUE(log.Contains("Write SaveData Error : "));
    EXPECT_EQ(ReadFile(SaveData::GetUserDataMirrorFilePath()), mirrorBefore);
}

// The first write that fails, of any file, is handed on once with why; good writes and later
// failures are not (they are logged as before).
TEST(SaveData, TheFirstFailedWriteIsReportedOnceWithWhy) {
    SaveData::Init();
    std::vector<std::string> reported;
    SaveData::SetWriteFailedHandler([&reported](const std::string& why) { reported.push_back(why); });
    ASSERT_TRUE(Save(1));
    EXPECT_TRUE(reported.empty());
    std::filesystem::remove(SaveData::GetSystemDataFilePath());
    std::filesystem::create_directories(SaveData::GetSystemDataFilePath() + "/blocked");
    bool systemSaved = true;
    SaveData::SaveSystemDataAsync([&systemSaved](bool ok) { systemSaved = ok; });
    SaveData::WaitForJobs();
    EXPECT_FALSE(systemSaved);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find(SaveData::GetSystemDataFilePath()), std::string::npos) << reported[0];
    // A second failure, on another file: it still fails the save but is not handed on, as the
    // single report covers all files together.
    std::filesystem::remove(SaveData::GetUserDataFilePath());
    std::filesystem::create_directories(SaveData::GetUserDataFilePath() + "/blocked");
    EXPECT_FALSE(Save(2));
    EXPECT_EQ(reported.size(), 1u);
}

// A held save thread writes nothing: the saves wait, the thread reports busy, and they are written
// in order once the hold ends; a hold still lets the end of the process write them.
TEST(SaveData, HeldSavesWaitUntilReleasedAndStillGoAtTheEnd) {
    SaveData::Init();
    Save(1);
    SaveData::HoldJobs(true);
    std::vector<int> order;
    for (int n = 2; n <= 3; ++n) {
        UserFileRecords r;
        MakeRecord(r, n);
        SaveData::SaveUserDataAsync(r, [&order, n](bool ok) { if (ok) order.push_back(n); });
    }
    // Gives the save thread 20 chances to run and Drain as many to deliver callbacks, so a save
    // that slipped past the hold could show up in order.
    for (int i = 0; i < 20; ++i) {
        std::this_thread::yield();
        engine::MainThread::Drain();
    }
    EXPECT_FALSE(SaveData::JobsIdle());
    EXPECT_TRUE(order.empty());
    const Bytes held = ReadFile(SaveData::GetUserDataFilePath());
    SaveData::WaitForJobs();  // ends the hold
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
    EXPECT_NE(ReadFile(SaveData::GetUserDataFilePath()), held);
    EXPECT_EQ(Load().point, 3);

    // Reset has to write what is queued even under a hold; loading 4 after a new Init shows that
    // the file was on disk.
    SaveData::HoldJobs(true);
    UserFileRecords r;
    MakeRecord(r, 4);
    SaveData::SaveUserDataAsync(r, nullptr);
    SaveData::Reset();
    SaveData::Init();
    EXPECT_EQ(Load().point, 4);
}

// Leaving the game right after asking for saves still writes them all.
TEST(SaveData, SavesQueuedAtTheEndAreWrittenBeforeTheThreadStops) {
    SaveData::Init();
    for (int n = 1; n <= 5; ++n) {
        UserFileRecords r;
        MakeRecord(r, n);
        SaveData::SaveUserDataAsync(r, nullptr);
    }
    SaveData::Reset();  // the end of the process: the save thread goes
    SaveData::Init();
    EXPECT_EQ(Load().point, 5);
}

TEST(SaveData, SystemAndVoiceFilesRoundTrip) {
    SaveData::Init();
    SaveData::StagingSystemSaveData().Data()._bgmVolume = 3;
    SaveData::StagingSystemSaveData().Data()._voiceNoiseAdjust = 0.125f;
    bool ok = false;
    SaveData::SaveSystemDataAsync([&](bool r) { ok = r; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(ok);
    auto plain = AESClass().Dencrypt(ReadFile(SaveData::GetSystemDataFilePath()));
    ASSERT_TRUE(plain);
    // Header block 4 + 4 and settings block 4 + 36 make 48; the integrity block adds its length
    // and content.
    EXPECT_EQ(plain->size(), 48u + 4 + SaveFileFormat::INTEGRITY_BLOCK_SIZE);

    SaveData::StagingSystemSaveData() = SystemSaveDataAccessor();
    SaveData::LoadSystemDataAsync([&](bool r) { ok = r; });
    SaveData::WaitForJobs();
    EXPECT_TRUE(ok);
    EXPECT_EQ(SaveData::StagingSystemSaveData().Data()._bgmVolume, 3);
    EXPECT_EQ(SaveData::StagingSystemSaveData().Data()._voiceNoiseAdjust, 0.125f);

    VoiceSaveData voice;
    voice.SetData(77, std::vector<float>(500, 0.5f), 2);
    SaveData::StagingVoiceData()[EActions::Sit_Paw] = voice;
    SaveData::SaveVoiceDataAsync(EActions::Sit_Paw, [&](bool r) { ok = r; });
    SaveData::WaitForJobs();
    ASSERT_TRUE(ok);
    EXPECT_TRUE(AtomicFile::Exists(SaveData::GetDataDirectoryPath() + "/voicedata_float_Sit_Paw.save"));
    auto voicePlain = AESClass().Dencrypt(ReadFile(SaveData::GetVoiceDataFilePath(EActions::Sit_Paw)));
    ASSERT_TRUE(voicePlain);
    EXPECT_EQ(voicePlain->size(), 882036u + 4 + SaveFileFormat::INTEGRITY_BLOCK_SIZE);

    SaveData::StagingVoiceData().clear();
    SaveData::LoadVoiceDataAsync(EActions::Sit_Paw, [&](bool r) { ok = r; });
    SaveData::WaitForJobs();
    EXPECT_TRUE(ok);
    ASSERT_EQ(SaveData::StagingVoiceData().count(EActions::Sit_Paw), 1u);
    EXPECT_EQ(SaveData::StagingVoiceData()[EActions::Sit_Paw].GetSample(), voice.GetSample());

    // A damaged system file keeps the defaults and reports false.
    WriteRaw(SaveData::GetSystemDataFilePath(), Bytes(48, 1));
    SaveData::StagingSystemSaveData() = SystemSaveDataAccessor();
    SaveData::LoadSystemDataAsync([&](bool r) { ok = r; });
    SaveData::WaitForJobs();
    EXPECT_FALSE(ok);
    EXPECT_EQ(SaveData::StagingSystemSaveData().Data()._bgmVolume, 10);
}

TEST(SaveData, WriterMergesAnalyticsCountersWithoutLosingAny) {
    SaveData::Init();
    // The pending counters must be added once for the save, not once for each write: 1 now, and 1
    // + 2 = 3 after the second save. The Snapshot check shows that pending counts are cleared once
    // stored.
    AnalyticsDataFile::Update([](AnalyticsAppData& d) { d.screenVisit.main_room = 1; });
    ASSERT_TRUE(Save(1));  // two file writes: main, then mirror
    EXPECT_EQ(AnalyticsDataFile::ReadData(AnalyticsDataFile::FilePath()).screenVisit.main_room, 1u);
    AnalyticsDataFile::Update([](AnalyticsAppData& d) { d.screenVisit.main_room = 2; });
    ASSERT_TRUE(Save(2));
    AnalyticsDataFile::SaveAnalyticsData();  // nothing counted: the file is not touched
    EXPECT_EQ(AnalyticsDataFile::ReadData(AnalyticsDataFile::FilePath()).screenVisit.main_room, 3u);
    EXPECT_FALSE(AnalyticsDataFile::Snapshot().CheckHaveData());
}

// A child process saves numbered records in a loop and reports each completed save through a
// pipe; it is killed at a random moment. The files must then load the last reported save or
// the one in flight, never anything else, and never fail.
TEST(SaveData, SurvivesBeingKilledAtAnyMoment) {
    std::mt19937 rng(2024);
    int completedBefore = 0;
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Numbers go on from the last round, so a loaded number cannot be mistaken for an older
        // save.
        const int start = completedBefore + 1;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until killed and leaves through _exit on failure, so it does not return
        // into the test runner. n is sent after Save has finished, so a number in the pipe stands
        // for a completed save.
        if (child == 0) {
            close(fds[0]);
            SaveData::Init();
            for (int n = start;; ++n) {
                if (!Save(n)) _exit(3);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        // Needed so that read reports the end of the pipe once the child is dead; with this end
        // open in the parent, the loop below would wait forever.
        close(fds[1]);
        int n = 0, last = completedBefore;
        // Wait for the first completed save, then kill after a random pause.
        if (read(fds[0], &n, sizeof n) == sizeof n) last = n;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 15000));
        kill(child, SIGKILL);
        while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;

        SaveData::Init();
        auto result = Load();
        // Reset ends the save thread before the next fork, which copies just the calling thread
        // into the child.
        SaveData::Reset();
        ASSERT_TRUE(result.ok) << "round " << round;
        // Save last + 1 may have reached the disk before its number was sent, so both are right.
        // With 12 reported, 12 or 13 may load.
        EXPECT_TRUE(result.point == last || result.point == last + 1)
            << "round " << round << ": loaded " << result.point << ", last completed " << last;
        completedBefore = std::max(result.point, last);
    }
}
