#pragma once
// Error codes that the player can report: "CC-VVVV", a two-digit category naming the service
// and the kind of failure, and a value of at least four digits (an HTTP status, a service
// error number or a fixed number). Padding never cuts: 12345 stays whole, -1 reads "-0001".
// The codes are shown inside the text "AssetBundle_Error" by the content download and the
// save transfer screens.
#include <cstdint>
#include <optional>
#include <string>

#include "core/ResponseBase.h"

namespace Morvane {

class ErrorCode {
public:
    enum class ErrorCodeCategory : int {
        AssetBundle_Network = 11,
        AssetBundle_Http = 12,
        AssetBundle_Application = 13,
        Migration_Network = 31,
        Migration_Http = 32,
        Migration_Fatal = 33,
        Migration_UploadApi = 34,
        Migration_InquireApi = 35,
        Migration_DownloadApi = 36,
        Migration_CompleteApi = 37,
    };

    // What a failed content-server request left behind.
    struct RequestFailure {
        std::string url;
        bool httpError = false;    // the server answered with an error status
        long responseCode = 0;     // 0 when nothing came back
        std::string error;         // the request's error text
    };

    // The four save-transfer calls, for the transfer error text.
    enum class MigrationCall { Upload, Inquire, Download, Complete };

    // What a transfer screen shows for a failed call: a text key, and the code for its "{0}"
    // when the key is "AssetBundle_Error".
    struct MigrationMessage {
        std::string textKey;
        std::string code;
    };

    static std::string CreateErrorCode(ErrorCodeCategory category, std::int64_t value);

    // 12-<status> for an HTTP error, otherwise 11-0001; both log the URL and the failure.
    static std::string AssetBundle_NetworkHttpError(const RequestFailure& request);
    static std::string AssetBundle_ApplicationError(int value);

    // None for an Application response.
    static std::optional<std::string> Migration_NetworkHttpError(
        const SaveDataMigration::ResponseBase& response);
    static std::string Migration_UploadApplicationError(const SaveDataMigration::ResponseBase& response);
    static std::string Migration_InquireApplicationError(const SaveDataMigration::ResponseBase& response);
    static std::string Migration_DownloadApplicationError(const SaveDataMigration::ResponseBase& response);
    static std::string Migration_DownloadApplicationError(int errorNumber);
    static std::string Migration_CompleteApplicationError(const SaveDataMigration::ResponseBase& response);

    // The message of a failed transfer call: none for an application error 0; the text
    // "MigrationDownload_NotFound" for error 2001; otherwise "AssetBundle_Error" with the code.
    static std::optional<MigrationMessage> Migration_Message(
        MigrationCall call, const SaveDataMigration::ResponseBase& response);
};

}  // namespace Morvane
