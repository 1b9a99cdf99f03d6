#pragma once
// The save-transfer service's error numbers and the common part of every transfer response.
// The service sends the first seven numbers; the client itself sets ERROR_UPLOAD_VERIFY when
// an upload's echo differs from what was sent, and ERROR_DOWNLOAD_EXTRACT when a downloaded
// package cannot be unpacked.
#include <cstdint>
#include <string>

namespace Morvane::SaveDataMigration {

struct ErrorCode {
    static constexpr int ERROR_NONE = 0;
    static constexpr int ERROR_INVALID_ARGUMENT = 1001;
    static constexpr int ERROR_INVALID_METHOD = 1002;
    static constexpr int ERROR_STORAGE_OPERATION = 1003;
    static constexpr int ERROR_NOT_FOUND = 2001;
    static constexpr int ERROR_CLIENT_ERROR = 3001;
    static constexpr int ERROR_FORCEABORT = 3002;
    static constexpr int ERROR_UPLOAD_VERIFY = 6001;
    static constexpr int ERROR_DOWNLOAD_EXTRACT = 6002;
};

enum class ResultCategory : int { Http = 0, Network = 1, Application = 2 };

struct ResponseBase {
    ResultCategory result_category = ResultCategory::Application;
    std::int64_t error_code = 0;
    std::string error_string;
};

}  // namespace Morvane::SaveDataMigration
