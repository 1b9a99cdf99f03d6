#pragma once
// The client of the save-transfer service: one HTTPS host (the setting
// "transfer_service.endpoint"), four functions, each a POST of a URL-encoded form answered by a
// JSON object. The source device uploads the transfer package in Base64 chunks and gets a code
// with its expiry; the target device asks the size of the package for a code, downloads it in
// chunks and reports completion.
//
// Every call is a step routine that the caller starts on one of its behaviours; it sends its
// requests one after another and calls its callback exactly once with a response record. The
// rule: nothing throws and nothing is retried here. Every outcome is carried by the response:
// `result_category` Http (an error status), Network (no usable answer: no connection, time-out,
// abort) or Application (a reply record was read; `error_code` 0 = success).
//
// The password never leaves the device: the form carries "pass_hash", the MD5 of its UTF-8
// bytes in lowercase hexadecimal, or an empty field for an empty password. Neither the password
// nor its hash is ever logged.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ErrorCode.h"
#include "core/ResponseBase.h"
#include "engine/Clock.h"
#include "engine/Routine.h"
#include "engine/WebRequest.h"

namespace Morvane::SaveDataMigration {

class Utility {
public:
    static constexpr long TIMEOUT_SECONDS = 300;
    static constexpr float WATCHDOG_FACTOR = 1.2f;  // of the time-out, in real time
    static constexpr const char* ENDPOINT_SETTING = "transfer_service.endpoint";
    static constexpr const char* DEFAULT_ENDPOINT = "http://127.0.0.1:8790/";
    // How much of an unreadable reply body the log shows (the body may carry save data).
    static constexpr size_t LOGGED_BODY_CHARS = 200;

    // What one POST ended as, before it is read into a reply record.
    struct Outcome {
        ResultCategory category = ResultCategory::Network;
        long status = 0;
        std::string error;
        std::string body;
    };

    // The endpoint setting + function name.
    static std::string FunctionUrl(const std::string& functionName);
    // Posts one form (time-out 300 s, watchdog 360 s, both real time whatever the frames count) and
    // calls back with its outcome.
    static engine::Routine Post(std::string url, engine::WebRequest::FormFields form,
                                std::function<void(const Outcome&)> onComplete);
    // The reply record of an outcome: Http / Network records for those, otherwise the body read
    // by `read` (a JSON object; a key missing leaves its field as it was). A body that cannot be
    // read gives Application 3001 and three log lines.
    template <class T>
    static T ReadReply(const Outcome& outcome);

    // The time of a count of milliseconds since 1970-01-01 UTC, as the service sends an expiry.
    // The clock counts finer than that and its range ends in the years 1677 and 2262: a count
    // beyond it is held a day inside that end, so that a local offset can still be added.
    static engine::TimePoint TimeFromMilliseconds(std::int64_t milliseconds);
    // None for an empty password (logged); else 32 lowercase hexadecimal digits.
    static std::optional<std::string> CalcPasswordHash(const std::string& password);
    // The form value: empty for an empty password.
    static std::string PassHashField(const std::string& password);
    // No character outside A-Z, a-z, 0-9 (the empty text passes).
    static bool CheckPasswordValid(const std::string& password);

    // The text shown for a response, none for a success.
    static std::optional<std::string> GetUploadApiErrorString(const ResponseBase& response);
    static std::optional<std::string> GetInquireApiErrorString(const ResponseBase& response);
    static std::optional<std::string> GetDownloadApiErrorString(const ResponseBase& response);
    static std::optional<std::string> GetCompleteApiErrorString(const ResponseBase& response);
    static std::string GetDownloadExtractErrorString();

private:
    static std::optional<std::string> GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall call, const ResponseBase& response);
    static void LogUnreadable(const std::string& exception, const std::string& message, const std::string& body);
};

bool IsSuccess(const ResponseBase& response);

class UploadApi {
public:
    static constexpr const char* FUNCTION_NAME = "cat-migration-upload";
    static constexpr size_t DIVIDE_SIZE = 8388608;  // Base64 characters per chunk

    struct Request {
        std::vector<std::uint8_t> data;  // the whole transfer package
        std::string password;
    };
    struct Response : ResponseBase {
        std::string backup_code;
        std::int64_t expire_time = 0;         // ms since 1970-01-01 UTC
        std::optional<std::string> data_str;  // the echo; none when the reply had no such key
        engine::CivilTime ExpireDate() const;
    };

    static engine::Routine Send(Request request, std::function<void(Response)> onComplete);
    static bool IsNoError(const ResponseBase& response) { return IsSuccess(response); }
    // Both present, the same length and the same MD5 digest.
    static bool CompareBinary(const std::vector<std::uint8_t>* first, const std::vector<std::uint8_t>* second);
};

class InquireApi {
public:
    static constexpr const char* FUNCTION_NAME = "cat-migration-inquire";
    struct Request {
        std::string backup_code, password, local_uuid;
    };
    struct Response : ResponseBase {
        std::int64_t data_size = 0;
        std::int32_t divide_count = 0;
    };
    static engine::Routine Send(Request request, std::function<void(Response)> onComplete);
};

class DownloadApi {
public:
    static constexpr const char* FUNCTION_NAME = "cat-migration-download";
    struct Request {
        std::string backup_code, password, local_uuid;
        std::int32_t divide_count = 0;
    };
    struct Response : ResponseBase {
        std::string data_str;             // one chunk; once the download ends, all of them joined
        std::vector<std::uint8_t> data;   // the decoded package, filled by the client
    };
    // A divide_count below 1 sends nothing and ends as Application 2001 (no save data for the
    // code); a joined text that is not Base64 decodes to nothing and ends as 6002 (no package
    // to apply).
    static engine::Routine Send(Request request, std::function<void(Response)> onComplete);
    static bool IsNoError(const ResponseBase& response) { return IsSuccess(response); }
};

class CompleteApi {
public:
    static constexpr const char* FUNCTION_NAME = "cat-migration-complete";
    struct Request {
        std::string backup_code, password, local_uuid;
        std::int32_t divide_count = 0;
    };
    struct Response : ResponseBase {};
    static engine::Routine Send(Request request, std::function<void(Response)> onComplete);
};

}  // namespace Morvane::SaveDataMigration
