// The transfer service client against the stand-in service on the loopback interface: the forms
// it sends, the chunking, and how every kind of failure reaches the callback.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Settings.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationControllerFSM.h"
#include "transfer/TransferFixture.h"
#include "transfer_service/TransferService.h"
#include "../ui/UITexts.h"

using namespace Morvane;
using namespace Morvane::SaveDataMigration;
using namespace transfertest;
using transferservice::Fault;
using transferservice::TransferService;

namespace {

const char* kUpload = "cat-migration-upload";
const char* kInquire = "cat-migration-inquire";
const char* kDownload = "cat-migration-download";
const char* kComplete = "cat-migration-complete";

// Each rig runs its own service, so request counts start at zero and the first code issued is
// 0000000001, which several tests write out literally. The endpoint is a global setting: a second
// rig in the same test redirects all later requests to itself.
struct ClientRig {
    TransferService service;
    Host* host = MakeHost();

    ClientRig() : ClientRig(TransferService::Options()) {}
    // The service is built in the initialiser list because the body already needs its endpoint.
    // Both settings must be in place before the first request.
    explicit ClientRig(TransferService::Options options) : service(options) {
        engine::Settings::Set(Utility::ENDPOINT_SETTING, service.Endpoint());
        // Only two texts are defined, so a shown message is either the numbered pattern or the
        // not-found text. The case table further down relies on both.
        uitest::UseTexts({{"AssetBundle_Error", "Error ({0})."}, {"MigrationDownload_NotFound", "Not found."}});
    }

    // Sends one request as a routine on the host and ticks the engine until the callback has
    // delivered the reply. Works for all four APIs, since each has a Request, a Response and a
    // Send.
    template <class Api>
    typename Api::Response Run(typename Api::Request request) {
        std::optional<typename Api::Response> reply;
        int calls = 0;
        host->StartRoutine(Api::Send(std::move(request), [&](typename Api::Response r) {
            reply = std::move(r);
            ++calls;
        }));
        EXPECT_TRUE(TickUntil([&] { return reply.has_value(); }, 20000));
        // One more frame after the reply gives a repeated callback the chance to show up in the
        // call count.
        engine::Engine::Tick();
        EXPECT_EQ(calls, 1);
        // If no reply came, the expectation above has already failed; a default response lets the
        // test go on without reading an empty optional.
        return reply.value_or(typename Api::Response{});
    }
    UploadApi::Response Upload(const Bytes& data, const std::string& password = "pw") {
        return Run<UploadApi>({data, password});
    }
};

// Decodes a form body, undoing the URL escapes, so Base64 characters such as + and = compare as
// plain text. Params is a multimap sorted by key and loses the order of the fields, which is why
// FieldNames reads the raw body.
httplib::Params Form(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    return params;
}

// The field names of a form body, in order.
std::vector<std::string> FieldNames(const std::string& body) {
    std::vector<std::string> names;
    // For "a=1&b=2" the first field ends at 3 and the next starts at 4; the second ends at the
    // body's size, 7, and 8 stops the loop. The <= lets an empty body or a trailing & yield an
    // empty name, so a stray separator shows up in the comparison.
    for (size_t at = 0; at <= body.size();) {
        const size_t end = std::min(body.find('&', at), body.size());
        // Relies on each field having its own '='; without one, the search would run on into the
        // next field.
        names.push_back(body.substr(at, body.find('=', at) - at));
        at = end + 1;
    }
    return names;
}

}  // namespace

// The steps depend on each other: the upload issues the code, the inquiry reports the chunk count,
// and the download and the completion both pass that count on.
TEST(TransferClient, AFullTransferMovesThePackageAndTheCodeEnds) {
    ClientRig rig;
    // The length 19 is given because the text holds a zero byte, where a plain C string would end.
    // The last three characters also occur in Base64 and have a meaning in forms.
    const Bytes package = ToBytes(std::string("package \0 bytes +/=", 19));
    const auto uploaded = rig.Upload(package, "Secret1");
    ASSERT_TRUE(UploadApi::IsNoError(uploaded));
    EXPECT_EQ(uploaded.backup_code, "0000000001");
    EXPECT_GT(uploaded.expire_time, 0);
    // The reply carries the Base64 text that the service echoed, not the raw bytes.
    EXPECT_EQ(uploaded.data_str, engine::Encoding::Base64Encode(package));

    const auto asked = rig.Run<InquireApi>({uploaded.backup_code, "Secret1", "uuid-1"});
    ASSERT_TRUE(IsSuccess(asked));
    // The size counts the package's bytes, 19 here, not the 28 characters of its Base64 text.
    EXPECT_EQ(asked.data_size, static_cast<std::int64_t>(package.size()));
    EXPECT_EQ(asked.divide_count, 1);
    const auto downloaded = rig.Run<DownloadApi>({uploaded.backup_code, "Secret1", "uuid-1", asked.divide_count});
    ASSERT_TRUE(DownloadApi::IsNoError(downloaded));
    EXPECT_EQ(downloaded.data, package);
    EXPECT_TRUE(IsSuccess(rig.Run<CompleteApi>({uploaded.backup_code, "Secret1", "uuid-1", asked.divide_count})));
    // The completion makes the service drop the code; the download before it does not end the
    // transfer.
    EXPECT_EQ(rig.service.CodesHeld(), 0u);

    // The forms: the fields in order, the password only as its MD5.
    EXPECT_EQ(FieldNames(rig.service.Bodies(kUpload)[0]), (std::vector<std::string>{"data", "pass_hash", "index", "count"}));
    EXPECT_EQ(FieldNames(rig.service.Bodies(kInquire)[0]), (std::vector<std::string>{"backup_code", "pass_hash", "local_uuid"}));
    EXPECT_EQ(FieldNames(rig.service.Bodies(kDownload)[0]),
              (std::vector<std::string>{"backup_code", "pass_hash", "local_uuid", "index"}));
    EXPECT_EQ(FieldNames(rig.service.Bodies(kComplete)[0]),
              (std::vector<std::string>{"backup_code", "pass_hash", "local_uuid", "count"}));
    // The hash is compared after decoding, but the search for the plain password runs over the raw
    // body, so it would be found in any field.
    for (const char* function : {kUpload, kInquire, kDownload, kComplete}) {
        const std::string body = rig.service.Bodies(function)[0];
        EXPECT_EQ(Form(body).find("pass_hash")->second, engine::Encoding::Hex(engine::Encoding::Md5("Secret1"))) << function;
        EXPECT_EQ(body.find("Secret1"), std::string::npos) << function;
    }
}

TEST(TransferClient, PasswordRules) {
    EXPECT_EQ(Utility::CalcPasswordHash("abc"), "9098b617171e5464c43a69093fed6963");
    // An empty password has no hash at all, while the form field made from it is an empty string.
    // The two functions differ only in how they express that.
    EXPECT_FALSE(Utility::CalcPasswordHash(""));
    EXPECT_EQ(Utility::PassHashField(""), "");
    for (const char* valid : {"", "abcXYZ019", "A"}) EXPECT_TRUE(Utility::CheckPasswordValid(valid)) << valid;
    // Only ASCII letters and digits pass: a hyphen, a space, an underscore and the multi-byte
    // letter are each enough to refuse a password. Empty counts as valid, as the list above shows.
    for (const char* invalid : {"abcde-fghi", "a b", "pässwort", "abc_"}) EXPECT_FALSE(Utility::CheckPasswordValid(invalid)) << invalid;

    ClientRig rig;
    ASSERT_TRUE(UploadApi::IsNoError(rig.Upload(ToBytes("x"), "")));
    const auto form = Form(rig.service.Bodies(kUpload)[0]);
    // This must stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(form.find("pass_hash"), form.end());  // present, and empty
    EXPECT_EQ(form.find("pass_hash")->second, "");
}

TEST(TransferClient, UploadsAreCutIntoChunksOfBase64Text) {
    ClientRig rig;
    // 6 MiB is exactly one chunk of 8388608 characters: a second, empty chunk follows.
    const Bytes big(6 * 1024 * 1024, 0x5a);
    const auto reply = rig.Upload(big);
    ASSERT_TRUE(UploadApi::IsNoError(reply));
    const auto bodies = rig.service.Bodies(kUpload);
    ASSERT_EQ(bodies.size(), 2u);
    const auto first = Form(bodies[0]), second = Form(bodies[1]);
    // Both chunk counts in this test fit length / DIVIDE_SIZE + 1: 8388608 characters give 1 + 1 =
    // 2, and an empty text gives 0 + 1 = 1.
    EXPECT_EQ(first.find("data")->second.size(), UploadApi::DIVIDE_SIZE);
    EXPECT_EQ(first.find("index")->second, "0");
    EXPECT_EQ(first.find("count")->second, "2");
    // The first chunk cannot name a code, because the service issues it in the reply to that
    // chunk. Later chunks must carry it to be added to the same package.
    EXPECT_EQ(first.count("backup_code"), 0u);
    EXPECT_EQ(second.find("data")->second, "");
    EXPECT_EQ(second.find("index")->second, "1");
    EXPECT_EQ(second.find("count")->second, "2");
    EXPECT_EQ(second.find("backup_code")->second, reply.backup_code);
    EXPECT_EQ(reply.data_str->size(), UploadApi::DIVIDE_SIZE);  // the rejoined echo

    // An empty package: one request with an empty "data".
    ClientRig empty;
    ASSERT_TRUE(UploadApi::IsNoError(empty.Upload({})));
    ASSERT_EQ(empty.service.Requests(kUpload), 1);
    const auto form = Form(empty.service.Bodies(kUpload)[0]);
    EXPECT_EQ(form.find("data")->second, "");
    EXPECT_EQ(form.find("index")->second, "0");
    EXPECT_EQ(form.find("count")->second, "1");
}

TEST(TransferClient, DownloadsJoinTheChunksInOrder) {
    // The first option is the piece size for downloads, in characters. Seven is not a multiple of
    // four, so pieces cut through Base64 groups and the client has to join the text before
    // decoding it.
    ClientRig rig(TransferService::Options{7, std::chrono::hours(1)});
    Bytes package;
    // The values wrap at 256 (i = 37 gives 259, stored as 3), so neighbouring bytes differ and
    // chunks joined in the wrong order would change the package.
    for (int i = 0; i < 100; ++i) package.push_back(static_cast<std::uint8_t>(i * 7));
    const auto uploaded = rig.Upload(package);
    const auto asked = rig.Run<InquireApi>({uploaded.backup_code, "pw", "id"});
    ASSERT_TRUE(IsSuccess(asked));
    // 100 bytes make 34 groups of 4 characters, 136 in all; 19 full pieces cover 133 and the
    // twentieth holds the last 3.
    EXPECT_EQ(asked.divide_count, 20);  // 136 characters in pieces of 7
    const auto downloaded = rig.Run<DownloadApi>({uploaded.backup_code, "pw", "id", asked.divide_count});
    ASSERT_TRUE(IsSuccess(downloaded));
    EXPECT_EQ(downloaded.data, package);
    EXPECT_EQ(downloaded.data_str, engine::Encoding::Base64Encode(package));
    EXPECT_EQ(rig.service.Requests(kDownload), 20);
}

TEST(TransferClient, EveryFailureArrivesAsAResponseWithItsShownText) {
    // In the shown texts the first number depends on the kind of failure: 31 for the network, 32
    // for an HTTP status, and for application errors 34 on upload and 36 on download. The second
    // is the code padded to four digits, so 500 reads 0500. Code 2001 has its own text.
    struct Case {
        const char* name;
        const char* function;
        Fault fault;
        ResultCategory category;
        std::int64_t code;
        // No value means that there is nothing to show: an empty object leaves the error code at
        // 0, which counts as success.
        std::optional<std::string> shown;
    } cases[] = {
        {"an error status", kUpload, Fault::Status500, ResultCategory::Http, 500, "Error (32-0500)."},
        {"a dropped connection", kUpload, Fault::Dropped, ResultCategory::Network, 0, "Error (31-0000)."},
        {"an unreadable reply", kUpload, Fault::Malformed, ResultCategory::Application, 3001, "Error (34-3001)."},
        {"an upload reply without echo", kUpload, Fault::EmptyObject, ResultCategory::Application, 6001, "Error (34-6001)."},
        {"a wrong echo", kUpload, Fault::WrongEcho, ResultCategory::Application, 6001, "Error (34-6001)."},
        {"an unknown code", kInquire, Fault::NotFound, ResultCategory::Application, 2001, "Not found."},
        {"an inquiry answered with nothing", kInquire, Fault::EmptyObject, ResultCategory::Application, 0, std::nullopt},
        {"an unreadable download", kDownload, Fault::Malformed, ResultCategory::Application, 3001, "Error (36-3001)."},
        {"a download error status", kDownload, Fault::Status500, ResultCategory::Http, 500, "Error (32-0500)."},
        {"a completion not found", kComplete, Fault::NotFound, ResultCategory::Application, 2001, "Not found."},
        {"a completion dropped", kComplete, Fault::Dropped, ResultCategory::Network, 0, "Error (31-0000)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClientRig rig;
        const std::string function = c.function;
        // The other functions need a stored package first. The upload runs before the fault is
        // added and gets code 0000000001 from the fresh service.
        if (function != kUpload) ASSERT_TRUE(UploadApi::IsNoError(rig.Upload(ToBytes("data"))));
        rig.service.AddFault(function, c.fault);
        // Assigning a function's own response here keeps only the shared base part, which is all
        // that the error texts and the checks at the end need.
        ResponseBase reply;
        std::optional<std::string> shown;
        if (function == kUpload) {
            reply = rig.Upload(ToBytes("data"));
            shown = Utility::GetUploadApiErrorString(reply);
        } else if (function == kInquire) {
            auto r = rig.Run<InquireApi>({"0000000001", "pw", "id"});
            // These two fields exist only in the inquiry's own response, so they are checked
            // before it is cut down to the base.
            if (c.fault == Fault::EmptyObject) {
                EXPECT_EQ(r.data_size, 0);
                EXPECT_EQ(r.divide_count, 0);
            }
            reply = r;
            shown = Utility::GetInquireApiErrorString(reply);
        } else {
            // The fault is already waiting here, but it is tied to another function, so this
            // inquiry still succeeds.
            ASSERT_TRUE(IsSuccess(rig.Run<InquireApi>({"0000000001", "pw", "id"})));
            if (function == kDownload) {
                reply = rig.Run<DownloadApi>({"0000000001", "pw", "id", 1});
                shown = Utility::GetDownloadApiErrorString(reply);
            } else {
                reply = rig.Run<CompleteApi>({"0000000001", "pw", "id", 1});
                shown = Utility::GetCompleteApiErrorString(reply);
            }
        }
        EXPECT_EQ(reply.result_category, c.category);
        EXPECT_EQ(reply.error_code, c.code);
        EXPECT_EQ(shown, c.shown);
    }
}

// A reply is outside input: a number where an integer belongs is not truncated or wrapped into
// another value (4294967297 chunks would wrap to 1): the reply is unreadable.
TEST(TransferClient, ANumberThatIsNotAnIntegerOfItsFieldsRangeMakesTheReplyUnreadable) {
    // Builds the outcome of a request that arrived with status 200, so only the reading of the
    // body is tested and no service is needed.
    const auto read = [](const std::string& body) {
        Utility::Outcome outcome;
        outcome.category = ResultCategory::Application;
        outcome.status = 200;
        outcome.body = body;
        return Utility::ReadReply<InquireApi::Response>(outcome);
    };
    // Unchecked conversion would turn 1.5 into 1 and 18446744073709551615 into -1 as a signed
    // 64-bit value; 1e300 fits no integer type. The error code is held to the same rule as the
    // other fields.
    const char* bad[] = {
        R"({"error_code":0,"data_size":10,"divide_count":4294967297})",
        R"({"error_code":0,"data_size":10,"divide_count":1.5})",
        R"({"error_code":0,"data_size":1e300,"divide_count":1})",
        R"({"error_code":0,"data_size":18446744073709551615,"divide_count":1})",
        R"({"error_code":1e300})",
        R"({"error_code":-1e300})",
    };
    for (const char* body : bad) {
        // A new capture for each body keeps an earlier body's log line from satisfying the check.
        engine::LogCapture log;
        const auto reply = read(body);
        EXPECT_EQ(reply.result_category, ResultCategory::Application) << body;
        EXPECT_EQ(reply.error_code, SaveDataMigration::ErrorCode::ERROR_CLIENT_ERROR) << body;
        // Two of the bodies carry a valid count of 1 beside a bad size; the 0 shows that an
        // unreadable reply does not pass on its good fields either.
        EXPECT_EQ(reply.divide_count, 0) << body;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not an integer within range")) << body;
    }
    // Both values are the largest their fields hold, so the limits are inclusive. The 64-bit one
    // would not survive a detour through a double, which rounds it up to 2^63.
    const auto good = read(R"({"error_code":0,"data_size":9223372036854775807,"divide_count":2147483647})");
    EXPECT_TRUE(IsSuccess(good));
    EXPECT_EQ(good.data_size, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(good.divide_count, std::numeric_limits<std::int32_t>::max());
}

TEST(TransferClient, AnUploadStopsAtTheFirstFailedChunkAndPassesThatReplyOn) {
    ClientRig rig;
    // The last argument is how many requests pass before the fault strikes: 1 spares the first
    // chunk, 0 hits the next request.
    rig.service.AddFault(kUpload, Fault::Status500, 1);  // the second chunk's request
    const auto reply = rig.Upload(Bytes(6 * 1024 * 1024, 1));
    EXPECT_EQ(reply.result_category, ResultCategory::Http);
    EXPECT_EQ(reply.error_code, 500);
    EXPECT_EQ(rig.service.Requests(kUpload), 2);

    rig.service.AddFault(kUpload, Fault::WrongEcho, 0);  // the first chunk's echo
    const auto wrong = rig.Upload(Bytes(6 * 1024 * 1024, 1));
    EXPECT_EQ(wrong.error_code, SaveDataMigration::ErrorCode::ERROR_UPLOAD_VERIFY);
    // The count goes on from the two requests of the first upload, so 3 means that this upload
    // sent just one.
    EXPECT_EQ(rig.service.Requests(kUpload), 3);  // the second chunk never went
}

TEST(TransferClient, ADownloadOfNoChunksIsNotFoundAndOneThatIsNotAPackageAnExtractFailure) {
    ClientRig rig;
    // No chunks to ask for (a service that reported none): nothing is sent, and the code counts
    // as one without save data.
    for (const std::int32_t count : {0, -1}) {
        // No package was uploaded, yet the not-found result comes from the client itself, as the
        // request count below confirms.
        const auto none = rig.Run<DownloadApi>({"0000000001", "pw", "id", count});
        EXPECT_EQ(none.result_category, ResultCategory::Application);
        EXPECT_EQ(none.error_code, SaveDataMigration::ErrorCode::ERROR_NOT_FOUND);
        EXPECT_TRUE(none.data.empty());
        EXPECT_EQ(Utility::GetDownloadApiErrorString(none), "Not found.");
    }
    EXPECT_EQ(rig.service.Requests(kDownload), 0);
    EXPECT_EQ(Utility::GetDownloadExtractErrorString(), "Error (36-6002).");

    // A stored text that is not Base64 (put there by hand) decodes to nothing.
    httplib::Client client("127.0.0.1", rig.service.Port());
    // Posted directly because UploadApi would encode the data first. Index 0 of 1 completes the
    // package, and the empty hash matches the empty password used below. The check only proves
    // that some response came; the inquiry after it proves that the code exists.
    ASSERT_TRUE(client.Post("/cat-migration-upload", httplib::Params{{"data", "@@@@"}, {"pass_hash", ""}, {"index", "0"}, {"count", "1"}}));
    ASSERT_TRUE(IsSuccess(rig.Run<InquireApi>({"0000000001", "", "id"})));
    const auto bad = rig.Run<DownloadApi>({"0000000001", "", "id", 1});
    EXPECT_EQ(bad.error_code, SaveDataMigration::ErrorCode::ERROR_DOWNLOAD_EXTRACT);
    EXPECT_TRUE(bad.data.empty());
}

// The service may take its time to answer: the client waits up to its own time-out, not only as
// long as the web requests' stall guard would.
TEST(TransferClient, AnAnswerSlowerThanTheStallGuardIsAwaited) {
    ClientRig rig(TransferService::Options{8388608, std::chrono::hours(1), 0, std::chrono::milliseconds(2500)});
    // The stall guard is set to 1 second, well under the 2.5 seconds by which the late answer is
    // held back.
    engine::Settings::Set("http.low_speed_seconds", 1);
    ASSERT_TRUE(UploadApi::IsNoError(rig.Upload(ToBytes("data"))));
    rig.service.AddFault(kInquire, Fault::Late);
    const auto asked = rig.Run<InquireApi>({"0000000001", "pw", "id"});
    EXPECT_TRUE(IsSuccess(asked)) << asked.error_string;
    EXPECT_EQ(asked.divide_count, 1);
}

// The watchdog over a request counts real time: frames that each count 400 seconds of the game
// (more than the watchdog's 360) do not cut an answer that takes a moment, and the real clock
// moved past 360 seconds cuts it whatever the frames count.
TEST(TransferClient, TheWatchdogCountsRealTimeWhateverTheFramesCount) {
    struct Case {
        const char* what;
        float frameSeconds;
        std::chrono::seconds realStep;  // the real clock moved on after the first frame
        bool answered;
    } cases[] = {
        {"frames far ahead of the clock", 400.0f, std::chrono::seconds(0), true},
        {"the real clock past the watchdog", 1.0f / 60.0f, std::chrono::seconds(361), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClientRig rig(TransferService::Options{8388608, std::chrono::hours(1), 0, std::chrono::milliseconds(1500)});
        ASSERT_TRUE(UploadApi::IsNoError(rig.Upload(ToBytes("data"))));
        rig.service.AddFault(kInquire, Fault::Late);
        std::optional<InquireApi::Response> reply;
        // Started by hand instead of through Run, because the clock has to be moved between the
        // first frame and the reply.
        rig.host->StartRoutine(InquireApi::Send({"0000000001", "pw", "id"}, [&](InquireApi::Response r) { reply = std::move(r); }));
        engine::Engine::Tick(c.frameSeconds);
        // The order matters: the request must be under way before the jump. If the clock moved
        // first, the watchdog would start from the later time and see none of the 361 seconds.
        engine::Clock::AdvanceMonotonic(c.realStep);
        ASSERT_TRUE(TickUntil([&] { return reply.has_value(); }, c.frameSeconds));
        if (c.answered) {
            EXPECT_TRUE(IsSuccess(*reply)) << reply->error_string;
            EXPECT_EQ(reply->divide_count, 1);
        } else {
            // A request cut by the watchdog is reported in the same category as a dropped
            // connection.
            EXPECT_EQ(reply->result_category, ResultCategory::Network);
        }
        // The moved clock is global, so it is put back before the next case builds its rig.
        engine::Clock::UseSystem();
    }
}

TEST(TransferClient, TheExpiryReadsAsALocalDate) {
    UploadApi::Response reply;
    reply.expire_time = 4102444800000;  // 2100-01-01 00:00 UTC
    // Nine hours ahead of UTC, midnight reads as 09:00 on the same day, so the hour shows whether
    // the offset was applied.
    engine::Clock::SetLocalOffset(std::chrono::minutes(9 * 60));
    const auto local = reply.ExpireDate();
    EXPECT_EQ(local.year, 2100);
    EXPECT_EQ(local.month, 1);
    EXPECT_EQ(local.day, 1);
    EXPECT_EQ(local.hour, 9);
    engine::Clock::UseSystem();
}

// The service's expiry is outside input: one beyond the clock's range (years 1677 to 2262) is
// read as that range's end, for the date shown and for the expiry check of the upload record.
TEST(TransferClient, AnExpiryBeyondTheClocksRangeIsHeldAtItsEnd) {
    engine::Clock::SetLocalOffset(std::chrono::minutes(9 * 60));
    // A fixed present keeps the expiry verdicts independent of the day the test runs.
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1}));
    struct Case {
        std::int64_t expireTime;
        int year;  // of the local date shown
        bool expired;
    } cases[] = {
        {std::numeric_limits<std::int64_t>::max(), 2262, false},
        {9223372036854, 2262, false},  // the clock's last millisecond
        {std::numeric_limits<std::int64_t>::min(), 1677, true},
        {-9223372036854, 1677, true},
    };
    for (const auto& c : cases) {
        UploadApi::Response reply;
        reply.expire_time = c.expireTime;
        EXPECT_EQ(reply.ExpireDate().year, c.year) << c.expireTime;
        SaveDataMigrationControllerFSM::MigrationUploadWork work;
        // The record takes the raw value, so its date and its expiry check have to hold the range
        // themselves, apart from the upload response.
        work._expirationDate = c.expireTime;
        EXPECT_EQ(work.CalcExpirationLocalDate().year, c.year) << c.expireTime;
        EXPECT_EQ(work.IsExpired(), c.expired) << c.expireTime;
    }
    engine::Clock::UseSystem();
}
