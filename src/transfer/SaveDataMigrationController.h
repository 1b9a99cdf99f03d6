#pragma once
// SaveDataMigrationController (so far): the entry points of the save-transfer screens that the
// start-up chain, the title and the room's settings menu use. The screens open behind a
// full-screen mask and call the caller's onFinish once when they close. So far they are one panel
// each: the question whether to restore a save from another device, the note that an interrupted
// transfer is waiting, the room's transfer window; the transfer itself builds on them. The rule:
// the work files decide, "migration_download_work" for an interrupted download and
// "migration_upload_work" for an upload.
#include <functional>
#include <string>
#include <vector>

namespace Morvane {

class SaveDataMigrationController {
public:
    static constexpr const char* DOWNLOAD_WORK_FILE = "migration_download_work";
    static constexpr const char* UPLOAD_WORK_FILE = "migration_upload_work";
    static constexpr const char* kObjectName = "SaveDataMigration";

    // True (screens opened) when the download work file exists.
    static bool CheckStartAsDownloadRestart(std::function<void()> onFinish);
    static void StartAsFirstMigrationConfirm(std::function<void()> onFinish);
    // The transfer window of the room's settings menu; onBack when it closes.
    static void StartAsOptionWindow(std::function<void()> onBack);
    // The upload work file when it exists and reads; otherwise as CheckStartAsDownloadRestart.
    static bool CheckStartAsRestart(std::function<void()> onFinish);

    static std::string WorkFilePath(const char* name);

private:
    static void Open(const std::string& message, std::vector<std::string> labels, std::function<void()> onFinish);
};

}  // namespace Morvane
