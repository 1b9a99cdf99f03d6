/*
 * Moves the player record, the system settings and the voice data between memory and encrypted
 * files. A save serialises its blocks during the call, then a queued job encrypts and writes them;
 * a load reads and decrypts in the job and parses in the callback that follows it. The user file
 * has a main, a mirror and a backup copy, and a load falls from one to the next. Init must come
 * first, because without the updater it creates, a request ends at once with a failure.
 */
#include "save/SaveData.h"

#include <filesystem>

#include "core/analytics/AnalyticsDataFile.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "save/AESClass.h"
#include "core/AtomicFile.h"
#include "save/SaveFileFormat.h"
#include "save/VoiceData.h"

namespace Morvane {
namespace {

// The job steps queued in this file work on captured copies and shared results, and leave this
// state to the calling code and the callbacks. No lock guards it, so new job code must keep to the
// same split.
struct SaveDataState {
    std::unique_ptr<SaveLoadUpdater> updater;
    SystemSaveDataAccessor systemSaveData;
    std::map<EActions, VoiceSaveData> voiceData;
    std::string playerName;
    SaveData::WriteFailedHandler writeFailed;
};

SaveDataState& State() {
    static SaveDataState s;
    return s;
}

// One file write on the job thread: join, encrypt, replace atomically.
bool WriteFile(const std::string& path, const std::vector<Bytes>& blocks, const AESClass::Secret& secret,
               std::string& error) {
    // An empty cipher counts as a failure and returns before the write, so the file on disk stays
    // as it was.
    Bytes cipher = AESClass(secret).Encrypt(SaveFileFormat::JoinBlocks(blocks));
    if (cipher.empty()) {
        error = "encryption failed";
        return false;
    }
    return AtomicFile::Write(path, cipher, error);
}

// Takes its own copy of the list, so the caller's blocks stay without a header. SaveUserDataAsync
// relies on this when it passes the same list for the main file and then for the mirror.
std::vector<Bytes> WithHeader(std::vector<Bytes> blocks) {
    blocks.insert(blocks.begin(), SaveHeader{}.GetBytes());
    return blocks;
}

// Splits and checks the header; logs the version line for an unaccepted version.
bool OpenBlocks(std::span<const uint8_t> plain, size_t expected, const char* kind, std::vector<SaveBlock>& blocks,
                int32_t& version) {
    std::string why;
    if (!SaveFileFormat::SplitBlocks(plain, expected, blocks, why)) {
        engine::Log::Error(std::string(kind) + " damaged: " + why);
        return false;
    }
    // The version sits in block 0, whose place is known only after the split, so the split has to
    // come first.
    auto v = SaveFileFormat::ReadVersion(plain, blocks[0]);
    if (!v) {
        engine::Log::Error(std::string(kind) + " damaged: bad header");
        return false;
    }
    if (!SaveHeader::IsAccepted(*v)) {
        engine::Log::Warning(SaveFileFormat::InvalidVersionLine(kind, *v));
        return false;
    }
    version = *v;
    return true;
}

const char* SourceName(SaveData::UserDataLoadSource source) {
    switch (source) {
        case SaveData::UserDataLoadSource::MainFile: return "MainFile";
        case SaveData::UserDataLoadSource::MirrorFile: return "MirrorFile";
        case SaveData::UserDataLoadSource::BackupFile: return "BackupFile";
        default: return "None";
    }
}

// None would fall through to the backup path, but LoadUserCopy passes only the three real copies.
std::string SourcePath(SaveData::UserDataLoadSource source) {
    switch (source) {
        case SaveData::UserDataLoadSource::MainFile: return SaveData::GetUserDataFilePath();
        case SaveData::UserDataLoadSource::MirrorFile: return SaveData::GetUserDataMirrorFilePath();
        default: return SaveData::GetUserDataBackupFilePath();
    }
}

// Tries one copy and, if it fails, calls itself for the next: main, mirror, backup, then false
// with None. A copy is accepted when it loads and validate agrees, and validate runs after the
// records are filled. A missing file also counts as loaded, with the records untouched, so it is
// validate that decides whether to move on. The records are held by reference and must outlive the
// whole chain.
void LoadUserCopy(UserFileRecords& records, SaveData::UserDataLoadSource source, SaveData::ValidateFunc validate,
                  SaveData::LoadedCallback on_loaded) {
    using Source = SaveData::UserDataLoadSource;
    // Shared by both callbacks of this attempt. It turns false only when ExpandUserData refuses
    // the bytes, so a failed load with this still true means that the reading or decrypting went
    // wrong.
    auto expanded = std::make_shared<bool>(true);
    SaveData::LoadAsyncCommon(
        SourcePath(source),
        [&records, source, validate, on_loaded, expanded](bool ok) {
            if (ok && validate(source)) return on_loaded(true, source);
            // A copy that decrypted but whose blocks were refused was read; it fails validation.
            const bool read = ok || !*expanded;
            engine::Log::Warning(std::string("LoadUserDataAsync : ") + SourceName(source) +
                                 (read ? " VALIDATION ERROR" : " LOAD FAILED"));
            if (source == Source::BackupFile) return on_loaded(false, Source::None);
            Source next = source == Source::MainFile ? Source::MirrorFile : Source::BackupFile;
            engine::Log::Warning(std::string("LoadUserDataAsync : load from ") + SourceName(next));
            LoadUserCopy(records, next, validate, on_loaded);
        },
        [&records, expanded](std::span<const uint8_t> plain) {
            return *expanded = SaveData::ExpandUserData(records, plain);
        });
}

// Copies the file still encrypted, so no secret is needed. The shared bool carries the outcome
// from the job to the callback and stays false unless the copy succeeds.
void CopyInner(const std::string& source, SaveData::BoolCallback on_copied) {
    auto& updater = State().updater;
    if (!updater) {
        if (on_copied) on_copied(false);
        return;
    }
    auto result = std::make_shared<bool>(false);
    updater->Add(
        [source, result] {
            std::string error;
            *result = AtomicFile::Copy(source, SaveData::GetUserDataBackupFilePath(), error);
            if (!*result) engine::Log::Warning("Copy SaveData Error : " + error);
        },
        [result, on_copied] {
            if (on_copied) on_copied(*result);
        });
}

// On the main thread, after a write job: the first failure goes to the handler.
void ReportWrite(bool ok, const std::string& error) {
    auto& s = State();
    if (ok || !s.writeFailed) return;
    // The handler is taken out and cleared before the call, so it fires once per
    // SetWriteFailedHandler, and a new handler set from inside it is not wiped afterwards.
    auto handler = std::move(s.writeFailed);
    s.writeFailed = nullptr;
    handler(error);
}

// Looks only at regular files directly in the folder, not in subfolders. A folder that cannot be
// opened gives an empty loop, because the error goes into ec.
void RemoveStaleTempFiles(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code fileEc;
        if (entry.path().extension() != ".tmp" || !entry.is_regular_file(fileEc)) continue;
        if (std::filesystem::remove(entry.path(), fileEc))
            engine::Log::Info("removed " + entry.path().filename().string() + " of an unfinished save");
    }
}

}  // namespace

// A repeated call clears the voice data again but keeps a live updater. It then returns before the
// cleanup, since a temporary file could belong to a write that is still running.
void SaveData::Init() {
    auto& s = State();
    VoiceData::Init();
    s.voiceData.clear();
    // A folder that already exists sets no error here, so the log line means a real failure; Init
    // carries on even then.
    std::error_code ec;
    std::filesystem::create_directories(GetDataDirectoryPath(), ec);
    if (ec) engine::Log::Error("cannot create " + GetDataDirectoryPath() + ": " + ec.message());
    if (s.updater) return;
    // No write runs yet: a temporary file left here is from a write that was killed.
    RemoveStaleTempFiles(GetDataDirectoryPath());
    s.updater = std::make_unique<SaveLoadUpdater>();
}

// Clears memory only; the files stay. Until Init makes a new updater, loads, saves and copies
// report failure.
void SaveData::Reset() {
    auto& s = State();
    s.updater.reset();
    s.systemSaveData = SystemSaveDataAccessor();
    s.voiceData.clear();
    s.playerName.clear();
    s.writeFailed = nullptr;
}

void SaveData::SetWriteFailedHandler(WriteFailedHandler handler) { State().writeFailed = std::move(handler); }

bool SaveData::IsInitialized() { return State().updater != nullptr; }

// Without an updater no job can be waiting, so the answer is true.
bool SaveData::JobsIdle() {
    const auto& updater = State().updater;
    return !updater || updater->Idle();
}

void SaveData::HoldJobs(bool held) {
    if (const auto& updater = State().updater) updater->Hold(held);
}

// One pass is not enough, because a callback may queue more work: a refused main file queues the
// mirror load. The loop therefore runs until the updater is idle and no callback is pending. The
// updater is a reference to the shared pointer, so a callback that resets it also ends the loop.
void SaveData::WaitForJobs() {
    auto& updater = State().updater;
    if (updater) updater->Hold(false);  // waiting for the jobs lets them run
    do {
        if (updater) updater->WaitIdle();
        engine::MainThread::Drain();
    } while (updater && (!updater->Idle() || engine::MainThread::Pending() > 0));
}

std::string SaveData::GetDataDirectoryPath() { return engine::Paths::PersistentDataPath() + "/" + MOUNT_NAME; }
std::string SaveData::GetUserDataFilePath() { return GetDataDirectoryPath() + "/" + USER_DATA_FILE_NAME; }
std::string SaveData::GetUserDataMirrorFilePath() {
    return GetDataDirectoryPath() + "/" + USER_DATA_MIRROR_FILE_NAME;
}
std::string SaveData::GetUserDataBackupFilePath() {
    return GetDataDirectoryPath() + "/" + USER_DATA_BACKUP_FILE_NAME;
}
std::string SaveData::GetSystemDataFilePath() { return GetDataDirectoryPath() + "/" + SYSTEM_DATA_FILE_NAME; }
// The action's name is part of the file name, so renaming an action cuts it off from its saved
// file.
std::string SaveData::GetVoiceDataFilePath(EActions action) {
    return GetDataDirectoryPath() + "/voicedata_float_" + EActionsName(action) + ".save";
}

// One copy of the three is enough, since a load can end at any of them.
bool SaveData::ExistsUserDataFile() {
    return AtomicFile::Exists(GetUserDataFilePath()) || AtomicFile::Exists(GetUserDataMirrorFilePath()) ||
           AtomicFile::Exists(GetUserDataBackupFilePath());
}

const std::string& SaveData::PlayerName() { return State().playerName; }

// A missing file or an empty plaintext reports true without calling buf2data, so the caller's data
// stays as it was. A read or decrypt error reports false, and otherwise the result is buf2data's
// own.
void SaveData::LoadAsyncCommon(const std::string& path, BoolCallback on_loaded, Buf2Data buf2data) {
    auto& updater = State().updater;
    if (!updater) {
        if (on_loaded) on_loaded(false);
        return;
    }
    struct ReadResult {
        Bytes buf;
        std::string errorMsg;
    };
    auto result = std::make_shared<ReadResult>();
    // Fetched during the call and captured by value, so the job does not have to read the settings
    // itself.
    auto secret = AESClass::SecretFromSettings();
    updater->Add(
        [path, result, secret] {
            if (!AtomicFile::Exists(path)) return;
            Bytes cipher;
            if (!AtomicFile::Read(path, cipher, result->errorMsg)) return;
            auto plain = AESClass(secret).Dencrypt(cipher);
            if (!plain) result->errorMsg = "cannot decrypt " + path;
            else result->buf = std::move(*plain);
        },
        [result, on_loaded, buf2data] {
            // Parsing happens in this callback and not in the job, which is why buf2data may write
            // to the shared state.
            bool ok = result->errorMsg.empty();
            if (!ok) engine::Log::Warning("Read SaveData Error : " + result->errorMsg);
            else if (!result->buf.empty() && buf2data) ok = buf2data(result->buf);
            if (on_loaded) on_loaded(ok);
        });
}

// addBlocks runs before the job is queued, so the file gets the data as it is at the time of the
// call, and later changes wait for the next save. The header is already in the list as block 0, so
// addBlocks should only append.
void SaveData::SaveAsyncCommon(const std::string& path, BoolCallback on_saved,
                               const std::function<void(std::vector<Bytes>&)>& addBlocks) {
    auto& updater = State().updater;
    if (!updater) {
        if (on_saved) on_saved(false);
        return;
    }
    std::vector<Bytes> blocks = WithHeader({});
    if (addBlocks) addBlocks(blocks);
    auto ok = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    auto secret = AESClass::SecretFromSettings();
    updater->Add(
        [path, blocks = std::move(blocks), ok, error, secret] {
            *ok = WriteFile(path, blocks, secret, *error);
            if (!*ok) engine::Log::Warning("Write SaveData Error : " + *error);
            // Runs after the write whether it succeeded or not.
            AnalyticsDataFile::SaveAnalyticsData();
        },
        [ok, error, on_saved] {
            ReportWrite(*ok, *error);
            if (on_saved) on_saved(*ok);
        });
}

void SaveData::LoadUserDataAsync(UserFileRecords& records, ValidateFunc validate_func, LoadedCallback on_loaded) {
    if (!State().updater) {
        if (on_loaded) on_loaded(false, UserDataLoadSource::None);
        return;
    }
    LoadUserCopy(records, UserDataLoadSource::MainFile, std::move(validate_func), std::move(on_loaded));
}

// Parses into a fresh set of records and moves it over the caller's only when every block was
// accepted. A failed split or a refused block resets the caller's records with Init; empty input
// returns true and changes nothing.
bool SaveData::ExpandUserData(UserFileRecords& records, std::span<const uint8_t> plain) {
    if (plain.empty()) return true;
    std::vector<SaveBlock> blocks;
    int32_t version = 0;
    std::string why;
    if (!SaveFileFormat::SplitBlocks(plain, 5, blocks, why)) {
        engine::Log::Error("ExpandUserData Exception occued");
        engine::Log::Error(why);
        records.Init();
        return false;
    }
    // A bad header or an unaccepted version leaves without Init, so the records keep what they
    // held.
    if (!OpenBlocks(plain, 5, "UserSaveData", blocks, version)) return false;
    UserFileRecords read;
    const char* failed = nullptr;
    // Block 0 is the header, so the data starts at block 1. The chain stops at the first refusal,
    // and failed names that block for the log.
    if (!read.userExtraData.SetBytes(version, plain, blocks[1].size, blocks[1].offset)) failed = "time block";
    else if (!read.userData.SetBytes(version, plain, blocks[2].size, blocks[2].offset)) failed = "player record";
    else if (!read.analyticsUserData.SetBytes(version, plain, blocks[3].size, blocks[3].offset))
        failed = "analytics block";
    else if (!read.purchaseSystemData.SetBytes(version, plain, blocks[4].size, blocks[4].offset))
        failed = "purchase block";
    if (failed) {
        engine::Log::Error("ExpandUserData Exception occued");
        engine::Log::Error(std::string("damaged ") + failed);
        records.Init();
        return false;
    }
    records = std::move(read);
    return true;
}

void SaveData::SaveUserDataAsync(const UserFileRecords& records, BoolCallback on_saved) {
    auto& updater = State().updater;
    if (!updater) {
        if (on_saved) on_saved(false);
        return;
    }
    // Serialised now, once; main and mirror get the same blocks behind a fresh header each.
    std::vector<Bytes> blocks = records.GetBlocks();
    // Becomes true only after both files are written. If the main file succeeds and the mirror
    // fails, the caller hears false although the main file is already the new one.
    auto ok = std::make_shared<bool>(false);
    auto error = std::make_shared<std::string>();
    auto secret = AESClass::SecretFromSettings();
    // The mirror write is the same job's second step, so no other job can come between them and
    // a failed main write never touches the mirror.
    updater->Add(
        [blocks = std::move(blocks), ok, error, secret] {
            bool mainOk = WriteFile(GetUserDataFilePath(), WithHeader(blocks), secret, *error);
            if (!mainOk) engine::Log::Warning("Write SaveData Error : " + *error);
            AnalyticsDataFile::SaveAnalyticsData();
            if (!mainOk) return;
            *ok = WriteFile(GetUserDataMirrorFilePath(), WithHeader(blocks), secret, *error);
            if (!*ok) engine::Log::Warning("Write SaveData Error : " + *error);
            AnalyticsDataFile::SaveAnalyticsData();
        },
        [ok, error, on_saved] {
            ReportWrite(*ok, *error);
            if (on_saved) on_saved(*ok);
        });
}

void SaveData::CopyUserDataToBackupAsync(BoolCallback on_copied) { CopyInner(GetUserDataFilePath(), on_copied); }

void SaveData::CopyUserDataMirrorToBackupAsync(BoolCallback on_copied) {
    CopyInner(GetUserDataMirrorFilePath(), on_copied);
}

SystemSaveDataAccessor& SaveData::StagingSystemSaveData() { return State().systemSaveData; }

// The settings are read into a local accessor and assigned at the end, so a damaged file leaves
// the staging settings unchanged.
void SaveData::LoadSystemDataAsync(BoolCallback on_loaded) {
    LoadAsyncCommon(GetSystemDataFilePath(), std::move(on_loaded), [](std::span<const uint8_t> plain) {
        std::vector<SaveBlock> blocks;
        int32_t version = 0;
        if (!OpenBlocks(plain, 2, "SystemSaveData", blocks, version)) return false;
        SystemSaveDataAccessor read;
        if (!read.SetBytes(version, plain, blocks[1].size, blocks[1].offset)) {
            engine::Log::Error("SystemSaveData damaged: short settings block");
            return false;
        }
        State().systemSaveData = read;
        return true;
    });
}

// Writes two blocks, the header and the settings, which is the count LoadSystemDataAsync expects;
// change both together.
void SaveData::SaveSystemDataAsync(BoolCallback on_saved) {
    SaveAsyncCommon(GetSystemDataFilePath(), std::move(on_saved),
                    [](std::vector<Bytes>& blocks) { blocks.push_back(State().systemSaveData.GetBytes()); });
}

std::map<EActions, VoiceSaveData>& SaveData::StagingVoiceData() { return State().voiceData; }

// Replaces the entry of this action only after both voice blocks were accepted. A missing file
// reports true and adds no entry, so the callback's true does not prove that there is one.
void SaveData::LoadVoiceDataAsync(EActions action, BoolCallback on_loaded) {
    LoadAsyncCommon(GetVoiceDataFilePath(action), std::move(on_loaded), [action](std::span<const uint8_t> plain) {
        std::vector<SaveBlock> blocks;
        int32_t version = 0;
        if (!OpenBlocks(plain, 3, "VoiceSaveData", blocks, version)) return false;
        VoiceDataHeader header;
        VoiceSaveData voice;
        if (!header.SetBytes(version, plain, blocks[1].size, blocks[1].offset) ||
            !voice.SetBytes(version, plain, blocks[2].size, blocks[2].offset)) {
            engine::Log::Error("VoiceSaveData damaged: bad voice block");
            return false;
        }
        engine::Log::Info("-------- Loaded VoiceData [" + EActionsName(action) + "] --------\n" + voice.ToString());
        State().voiceData[action] = std::move(voice);
        return true;
    });
}

void SaveData::SaveVoiceDataAsync(EActions action, BoolCallback on_saved) {
    SaveAsyncCommon(GetVoiceDataFilePath(action), std::move(on_saved), [action](std::vector<Bytes>& blocks) {
        auto& table = State().voiceData;
        auto it = table.find(action);
        if (it == table.end()) return;
        // The order matters: after the file header, the voice header is block 1 and the voice data
        // block 2, as LoadVoiceDataAsync reads them.
        blocks.push_back(VoiceDataHeader{}.GetBytes());
        blocks.push_back(it->second.GetBytes());
        engine::Log::Info("-------- Saved VoiceData [" + EActionsName(action) + "] --------\n" +
                          it->second.ToString());
    });
}

}  // namespace Morvane
