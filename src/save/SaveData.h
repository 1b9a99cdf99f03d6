#pragma once
// SaveData: the static save-file manager. It knows every save file's path, turns records into
// blocks on the main thread, and runs every read, write and copy as a job of the
// SaveLoadUpdater (one at a time, callbacks on the main thread in order). The user file has
// three copies, loaded main -> mirror -> backup until one reads, is undamaged and passes the
// caller's validation. The rule that matters: a save writes the main file and then, only if that
// succeeded, the mirror, each replaced atomically, so a crash leaves at least one good copy.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/EActions.h"
#include "save/SaveLoadUpdater.h"
#include "save/SystemSaveData.h"
#include "save/UserFileRecords.h"
#include "save/VoiceSaveData.h"

namespace Morvane {

class SaveData {
public:
    static constexpr const char* MOUNT_NAME = "SaveData";
    static constexpr const char* USER_DATA_FILE_NAME = "0.save";
    static constexpr const char* USER_DATA_MIRROR_FILE_NAME = "0_mirror.save";
    static constexpr const char* USER_DATA_BACKUP_FILE_NAME = "0_backup.save";
    static constexpr const char* SYSTEM_DATA_FILE_NAME = "system.save";
    static constexpr const char* VOICE_DATA_FILE_NAME_FORMAT = "voicedata_float_{0}.save";

    enum class UserDataLoadSource : int32_t { None = 0, MainFile = 1, MirrorFile = 2, BackupFile = 3 };

    using BoolCallback = std::function<void(bool)>;
    using ValidateFunc = std::function<bool(UserDataLoadSource)>;
    using LoadedCallback = std::function<void(bool, UserDataLoadSource)>;

    static void Init();
    static void Terminate() {}
    // Stops the job thread (the running job finishes) and clears every staging record.
    static void Reset();
    static bool IsInitialized();
    // Tests and shutdown: blocks until the queued jobs have run, then runs their callbacks,
    // repeating while callbacks queue more jobs; a hold (HoldJobs) ends.
    static void WaitForJobs();
    // No save or load job is queued or running on the save thread.
    static bool JobsIdle();
    // Called on the main thread, with why, at the first failed file write since the handler was
    // set (the player is told once); later failures are only logged. Reset clears it.
    using WriteFailedHandler = std::function<void(const std::string& why)>;
    static void SetWriteFailedHandler(WriteFailedHandler handler);

    // Tests: holds the save thread's queued jobs (see SaveLoadUpdater::Hold) until released.
    static void HoldJobs(bool held);

    static std::string GetDataDirectoryPath();
    static std::string GetUserDataFilePath();
    static std::string GetUserDataMirrorFilePath();
    static std::string GetUserDataBackupFilePath();
    static std::string GetSystemDataFilePath();
    static std::string GetVoiceDataFilePath(EActions action);
    static bool ExistsUserDataFile();

    // The user file. `records` must outlive the load (the facade owns it).
    static void LoadUserDataAsync(UserFileRecords& records, ValidateFunc validate_func, LoadedCallback on_loaded);
    static void SaveUserDataAsync(const UserFileRecords& records, BoolCallback on_saved);
    // Fills `records` from a user file's plain text; false (records reset to a new game, or left
    // as they were for an unaccepted version) when the text is damaged.
    static bool ExpandUserData(UserFileRecords& records, std::span<const uint8_t> plain);
    static void CopyUserDataToBackupAsync(BoolCallback on_copied);
    static void CopyUserDataMirrorToBackupAsync(BoolCallback on_copied);

    // The system file, through the staging record.
    static SystemSaveDataAccessor& StagingSystemSaveData();
    static void LoadSystemDataAsync(BoolCallback on_loaded);
    static void SaveSystemDataAsync(BoolCallback on_saved);

    // One voice file, through the staging table.
    static std::map<EActions, VoiceSaveData>& StagingVoiceData();
    static void LoadVoiceDataAsync(EActions action, BoolCallback on_loaded);
    static void SaveVoiceDataAsync(EActions action, BoolCallback on_saved);

    static const std::string& PlayerName();

    // Low level, used by the operations above: read one file / write one file as a job.
    using Buf2Data = std::function<bool(std::span<const uint8_t>)>;
    static void LoadAsyncCommon(const std::string& path, BoolCallback on_loaded, Buf2Data buf2data);
    static void SaveAsyncCommon(const std::string& path, BoolCallback on_saved,
                                const std::function<void(std::vector<Bytes>&)>& addBlocks);
};

}  // namespace Morvane
