// The save-transfer service's replies. The first byte picks the call (upload, inquire, download,
// complete); the rest is the body of a reply that came back with status 200. Each is read into
// its record as the client reads it, then used as the game uses it: the error text shown, the
// code's expiry kept in the upload record and shown, the size shown before a download, the
// download's package decoded. Nothing may throw, crash or overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Encoding.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

using namespace Morvane::SaveDataMigration;
using FSM = Morvane::SaveDataMigrationControllerFSM;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    fuzzsupport::ScratchFolder();
    if (size == 0) return 0;
    Utility::Outcome outcome;
    outcome.category = ResultCategory::Application;
    outcome.status = 200;
    outcome.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
        case 0: {
            const auto reply = Utility::ReadReply<UploadApi::Response>(outcome);
            Utility::GetUploadApiErrorString(reply);
            if (!UploadApi::IsNoError(reply)) break;
            reply.ExpireDate();
            if (FSM::MigrationUploadWork::Write(true, "pass", reply.backup_code, reply.expire_time)) {
                const auto work = FSM::MigrationUploadWork::Read();
                if (!work || work->_expirationDate != reply.expire_time || work->_migrationCode != reply.backup_code)
                    __builtin_trap();
                work->CalcExpirationLocalDate();
                work->IsExpired();
            }
            break;
        }
        case 1: {
            const auto reply = Utility::ReadReply<InquireApi::Response>(outcome);
            Utility::GetInquireApiErrorString(reply);
            FSM::DownloadSizeInformWindowController::CalcDownloadSizeMB(reply.data_size);
            break;
        }
        case 2: {
            const auto reply = Utility::ReadReply<DownloadApi::Response>(outcome);
            Utility::GetDownloadApiErrorString(reply);
            engine::Encoding::Base64Decode(reply.data_str);
            break;
        }
        default:
            Utility::GetCompleteApiErrorString(Utility::ReadReply<CompleteApi::Response>(outcome));
            break;
    }
    return 0;
}
