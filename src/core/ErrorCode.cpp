/*
 * Builds the error codes shown to the player and picks the text that goes with a failed save
 * transfer. Codes are put together in CreateErrorCode, with Padded formatting both halves.
 * Migration_Message sorts a response in a fixed order: transport failures, then the two error
 * numbers with a meaning of their own, then the category of the call that failed. Nothing is kept
 * between calls.
 */
#include "core/ErrorCode.h"

#include <cstdio>

#include "engine/Log.h"

namespace Morvane {

using SaveDataMigration::ResponseBase;
using SaveDataMigration::ResultCategory;

namespace {

std::string Padded(std::int64_t value, int digits) {
    char buffer[32];
    // Handled apart because printf counts the sign in the width: four places would turn -1 into
    // "-001" instead of "-0001". Adding 1 before negating keeps the smallest int64 from
    // overflowing; for -1 the steps are 0, 0 and 1.
    if (value < 0) {
        // The sign comes first, then at least `digits` digits.
        std::snprintf(buffer, sizeof buffer, "-%0*llu", digits,
                      static_cast<unsigned long long>(-(value + 1)) + 1ULL);
    } else {
        std::snprintf(buffer, sizeof buffer, "%0*lld", digits, static_cast<long long>(value));
    }
    return buffer;
}

// Migration_Message filters out Http and Network responses beforehand, so the fatal code 33-0001
// serves callers that pass such a response directly.
std::string ApplicationOrFatal(const ResponseBase& response, ErrorCode::ErrorCodeCategory category) {
    if (response.result_category == ResultCategory::Application)
        return ErrorCode::CreateErrorCode(category, response.error_code);
    return ErrorCode::CreateErrorCode(ErrorCode::ErrorCodeCategory::Migration_Fatal, 1);
}

}  // namespace

// Category AssetBundle_Http with value 404 gives "12-0404".
std::string ErrorCode::CreateErrorCode(ErrorCodeCategory category, std::int64_t value) {
    return Padded(static_cast<int>(category), 2) + "-" + Padded(value, 4);
}

std::string ErrorCode::AssetBundle_NetworkHttpError(const RequestFailure& request) {
    const std::string kind = request.httpError ? "HttpError" : "NetworkError";
    // Logged here because the returned code carries neither the URL nor the error text.
    engine::Log::Error("[ErrCode] " + kind + " url :" + request.url);
    engine::Log::Error("[ErrCode] " + kind + " code:" + std::to_string(request.responseCode) +
                       " msg:" + request.error);
    if (request.httpError)
        return CreateErrorCode(ErrorCodeCategory::AssetBundle_Http, request.responseCode);
    return CreateErrorCode(ErrorCodeCategory::AssetBundle_Network, 1);
}

std::string ErrorCode::AssetBundle_ApplicationError(int value) {
    return CreateErrorCode(ErrorCodeCategory::AssetBundle_Application, value);
}

std::optional<std::string> ErrorCode::Migration_NetworkHttpError(const ResponseBase& response) {
    switch (response.result_category) {
        case ResultCategory::Http:
            return CreateErrorCode(ErrorCodeCategory::Migration_Http, response.error_code);
        case ResultCategory::Network:
            return CreateErrorCode(ErrorCodeCategory::Migration_Network, response.error_code);
        // Not a transport failure: the empty result tells Migration_Message to go on and look at
        // error_code.
        case ResultCategory::Application:
            break;
    }
    return std::nullopt;
}

std::string ErrorCode::Migration_UploadApplicationError(const ResponseBase& response) {
    return ApplicationOrFatal(response, ErrorCodeCategory::Migration_UploadApi);
}

std::string ErrorCode::Migration_InquireApplicationError(const ResponseBase& response) {
    return ApplicationOrFatal(response, ErrorCodeCategory::Migration_InquireApi);
}

std::string ErrorCode::Migration_DownloadApplicationError(const ResponseBase& response) {
    return ApplicationOrFatal(response, ErrorCodeCategory::Migration_DownloadApi);
}

// For callers that have a number but no response: 5 gives "36-0005".
std::string ErrorCode::Migration_DownloadApplicationError(int errorNumber) {
    return CreateErrorCode(ErrorCodeCategory::Migration_DownloadApi, errorNumber);
}

std::string ErrorCode::Migration_CompleteApplicationError(const ResponseBase& response) {
    return ApplicationOrFatal(response, ErrorCodeCategory::Migration_CompleteApi);
}

std::optional<ErrorCode::MigrationMessage> ErrorCode::Migration_Message(
    MigrationCall call, const ResponseBase& response) {
    // Has to come before error_code is compared: a Network response with error_code 0 is still a
    // failure and gives "31-0000", while the next test would take it for success.
    if (auto code = Migration_NetworkHttpError(response))
        return MigrationMessage{"AssetBundle_Error", *code};
    if (response.error_code == SaveDataMigration::ErrorCode::ERROR_NONE) return std::nullopt;
    // Tested ahead of the switch, so all four calls share this text, not just Download.
    if (response.error_code == SaveDataMigration::ErrorCode::ERROR_NOT_FOUND)
        return MigrationMessage{"MigrationDownload_NotFound", ""};
    // The same service error reads differently per call: 5 is "34-0005" for Upload and "37-0005"
    // for Complete.
    switch (call) {
        case MigrationCall::Upload:
            return MigrationMessage{"AssetBundle_Error", Migration_UploadApplicationError(response)};
        case MigrationCall::Inquire:
            return MigrationMessage{"AssetBundle_Error", Migration_InquireApplicationError(response)};
        case MigrationCall::Download:
            return MigrationMessage{"AssetBundle_Error", Migration_DownloadApplicationError(response)};
        case MigrationCall::Complete:
            return MigrationMessage{"AssetBundle_Error", Migration_CompleteApplicationError(response)};
    }
    // Reached only with a value outside the enum, since each listed call returns above.
    return std::nullopt;
}

}  // namespace Morvane
