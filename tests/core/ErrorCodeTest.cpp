/*
 * Pins the codes that ErrorCode builds: a category number, a dash, and a value padded to four
 * digits. Content server failures pick their category from the request's outcome, while save data
 * transfers pick it from the response category and the call being made. The last case checks the
 * step after that, where a transfer response becomes a text key with a code, a text key alone, or
 * no message at all.
 */
#include <gtest/gtest.h>

#include "core/ErrorCode.h"
#include "engine/Log.h"

using namespace Morvane;
using Category = ErrorCode::ErrorCodeCategory;
using SaveDataMigration::ResponseBase;
using SaveDataMigration::ResultCategory;

TEST(ErrorCode, FormatPadsButNeverCuts) {
    struct Case {
        Category category;
        std::int64_t value;
        const char* text;
    };
    // Padding counts digits and leaves the sign out: -1 becomes "-0001", which after the
    // separating dash reads "31--0001". INT64_MIN is listed because its magnitude does not fit in
    // an int64, so negating it before printing would overflow. 9876543210 needs more than 32 bits
    // and catches a narrowed value.
    const Case cases[] = {
        {Category::AssetBundle_Http, 404, "12-0404"},
        {Category::AssetBundle_Http, 503, "12-0503"},
        {Category::AssetBundle_Http, 12345, "12-12345"},
        {Category::AssetBundle_Network, 1, "11-0001"},
        {Category::Migration_Network, 0, "31-0000"},
        {Category::Migration_Network, -1, "31--0001"},
        {Category::Migration_Network, -12345, "31--12345"},
        {Category::Migration_Network, INT64_MIN, "31--9223372036854775808"},
        {Category::Migration_DownloadApi, 6002, "36-6002"},
        {Category::Migration_Http, 9876543210LL, "32-9876543210"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCode::CreateErrorCode(c.category, c.value), c.text) << c.value;
}

TEST(ErrorCode, ContentServerFailures) {
    engine::LogCapture log;
    EXPECT_EQ(ErrorCode::AssetBundle_NetworkHttpError({"http://cdn/x/catalog.json", true, 404, "Not Found"}),
              "12-0404");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ErrCode] HttpError url :http://cdn/x/catalog.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ErrCode] HttpError code:404 msg:Not Found"));
    // Without an HTTP answer the value is a fixed 1, whatever code was passed. The 0 given here
    // appears in the log alone.
    EXPECT_EQ(ErrorCode::AssetBundle_NetworkHttpError({"http://cdn/y", false, 0, "timed out"}), "11-0001");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ErrCode] NetworkError url :http://cdn/y"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ErrCode] NetworkError code:0 msg:timed out"));
    EXPECT_EQ(ErrorCode::AssetBundle_ApplicationError(1), "13-0001");
    EXPECT_EQ(ErrorCode::AssetBundle_ApplicationError(2), "13-0002");
}

TEST(ErrorCode, TransferCodesByCategory) {
    const ResponseBase http{ResultCategory::Http, 500, ""};
    const ResponseBase network{ResultCategory::Network, 0, ""};
    const ResponseBase refused{ResultCategory::Application, 3001, ""};
    EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(http), "32-0500");
    // Unlike the content server's network failure, this one keeps the response's own value, so 0
    // gives "0000" and not "0001".
    EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(network), "31-0000");
    // A refusal by the application is no transport failure, so there is no code here; the per-call
    // functions below supply it.
    EXPECT_EQ(ErrorCode::Migration_NetworkHttpError(refused), std::nullopt);

    // Each call has its own category, 34 to 37, so the same value 3001 still tells which step was
    // refused.
    EXPECT_EQ(ErrorCode::Migration_UploadApplicationError(refused), "34-3001");
    EXPECT_EQ(ErrorCode::Migration_InquireApplicationError(refused), "35-3001");
    EXPECT_EQ(ErrorCode::Migration_DownloadApplicationError(refused), "36-3001");
    EXPECT_EQ(ErrorCode::Migration_CompleteApplicationError(refused), "37-3001");
    // A response that is not an application refusal falls back to 33-0001, and its own value, 500
    // or 0, is dropped.
    for (const ResponseBase& other : {http, network}) {
        EXPECT_EQ(ErrorCode::Migration_UploadApplicationError(other), "33-0001");
        EXPECT_EQ(ErrorCode::Migration_InquireApplicationError(other), "33-0001");
        EXPECT_EQ(ErrorCode::Migration_DownloadApplicationError(other), "33-0001");
        EXPECT_EQ(ErrorCode::Migration_CompleteApplicationError(other), "33-0001");
    }
    EXPECT_EQ(ErrorCode::Migration_DownloadApplicationError(
                  SaveDataMigration::ErrorCode::ERROR_DOWNLOAD_EXTRACT),
              "36-6002");
}

TEST(ErrorCode, TransferMessages) {
    using Call = ErrorCode::MigrationCall;
    // An empty key means no message is expected; an empty code means a message that shows no code.
    struct Case {
        Call call;
        ResponseBase response;
        std::optional<std::string> key;
        std::string code;
    };
    // Value and category count together: 2001 means "not found" for an application answer to
    // Download, but as an HTTP failure of Complete it gives the general error. Likewise 0 yields
    // no message as an application result, yet does yield one as a network failure.
    const Case cases[] = {
        {Call::Upload, {ResultCategory::Application, 3001, ""}, "AssetBundle_Error", "34-3001"},
        {Call::Inquire, {ResultCategory::Network, 0, ""}, "AssetBundle_Error", "31-0000"},
        {Call::Download, {ResultCategory::Application, 2001, ""}, "MigrationDownload_NotFound", ""},
        {Call::Complete, {ResultCategory::Application, 0, ""}, std::nullopt, ""},
        {Call::Complete, {ResultCategory::Http, 2001, ""}, "AssetBundle_Error", "32-2001"},
        {Call::Complete, {ResultCategory::Application, 1003, ""}, "AssetBundle_Error", "37-1003"},
    };
    for (const Case& c : cases) {
        auto message = ErrorCode::Migration_Message(c.call, c.response);
        // Stops here on a mismatch, since the lines below dereference both optionals.
        ASSERT_EQ(message.has_value(), c.key.has_value());
        if (!message) continue;
        EXPECT_EQ(message->textKey, *c.key);
        EXPECT_EQ(message->code, c.code);
    }
}
