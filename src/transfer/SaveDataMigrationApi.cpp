/*
 * Carries out the four calls of the save transfer and turns whatever happens into a typed
 * response. Each Send builds a form and awaits Utility::Post, which waits frame by frame and hands
 * an Outcome to a callback; ReadReply then makes the response from it, using the ReadFields
 * overload for its type. Upload and download repeat this chunk by chunk and stop at the first
 * response that is not a success, which is also the one the caller gets. The error-string
 * functions turn such a response into text for the player. Between calls the code keeps no state
 * except a flag that limits a terminal message to one per run.
 */
#include "transfer/SaveDataMigrationApi.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "content/text/TextData.h"
#include "engine/Encoding.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace Morvane::SaveDataMigration {
namespace {

using Json = nlohmann::json;
using Form = engine::WebRequest::FormFields;

// A key that is present must hold its field's type (an integer field a whole number within its
// range); a missing key leaves the field.
template <class V>
void Take(const Json& reply, const char* key, V& field) {
    // A value of the wrong type throws through ReadFields to the catch in ReadReply, so one bad
    // field makes the whole reply unreadable.
    auto it = reply.find(key);
    if (it == reply.end()) return;
    if constexpr (std::is_integral_v<V>) field = engine::IntegerValue<V>(*it, key);
    else field = it->get<V>();
}

// The overloads for derived responses call this one through a cast to the base; without the cast
// they would call themselves without end. CompleteApi::Response has no overload of its own and
// lands here directly.
void ReadFields(const Json& j, ResponseBase& r) {
    Take(j, "error_code", r.error_code);
    Take(j, "error_string", r.error_string);
}
void ReadFields(const Json& j, UploadApi::Response& r) {
    ReadFields(j, static_cast<ResponseBase&>(r));
    Take(j, "backup_code", r.backup_code);
    Take(j, "expire_time", r.expire_time);
    // Take is not used because the field is optional: a missing key must stay distinct from an
    // empty echo, which is the right answer to an empty chunk.
    if (auto it = j.find("data_str"); it != j.end()) r.data_str = it->get<std::string>();
}
void ReadFields(const Json& j, InquireApi::Response& r) {
    ReadFields(j, static_cast<ResponseBase&>(r));
    Take(j, "data_size", r.data_size);
    Take(j, "divide_count", r.divide_count);
}
void ReadFields(const Json& j, DownloadApi::Response& r) {
    ReadFields(j, static_cast<ResponseBase&>(r));
    Take(j, "data_str", r.data_str);
}

// Overrules the verdict of a reply that arrived but failed a check on this side; error_string and
// the other fields stay as they are.
void SetApplicationError(ResponseBase& response, std::int64_t code) {
    response.result_category = ResultCategory::Application;
    response.error_code = code;
}

// The game's answer to a service it cannot reach is its error dialog, which tries again at every
// OK and comes back at every start while the transfer is under way; the log has every failure,
// the terminal learns once a run why, and where the game looked.
void TellUnreachable(const std::string& url, const std::string& why) {
    engine::Log::Info("save transfer: " + url + " cannot be reached: " + why);
    static std::atomic<bool> told{false};
    // exchange() returns the previous value: the first failure gets false and prints, later ones
    // get true and return. It is one atomic step, so two threads cannot both print.
    if (told.exchange(true)) return;
    std::fprintf(stderr, "fennigo: the save-transfer service cannot be reached (%s) at %s; the game tries again at every OK\n",
                 why.c_str(), url.c_str());
}

}  // namespace

// Both tests are needed, since ReadReply gives a network failure the error_code 0 as well.
bool IsSuccess(const ResponseBase& response) {
    return response.result_category == ResultCategory::Application && response.error_code == ErrorCode::ERROR_NONE;
}

// ---- Utility

std::string Utility::FunctionUrl(const std::string& functionName) {
    std::string endpoint = engine::Settings::GetString(ENDPOINT_SETTING, DEFAULT_ENDPOINT);
    // An endpoint ending in "/api" and one ending in "/api/" give the same URL. The empty test
    // comes first because back() must not be called on an empty string.
    if (endpoint.empty() || endpoint.back() != '/') endpoint += '/';
    return endpoint + functionName;
}

// The parameters are values, not references, because the routine is suspended between frames and
// may outlive the caller's arguments.
engine::Routine Utility::Post(std::string url, engine::WebRequest::FormFields form,
                              std::function<void(const Outcome&)> onComplete) {
    auto request = engine::WebRequest::PostForm(std::move(url), form);
    request->SetTimeout(TIMEOUT_SECONDS);
    request->Send();
    // Real time, not the frames': while a script waits the game's clock runs far ahead of it.
    const engine::MonotonicPoint deadline =
        engine::Clock::MonotonicNow() +
        std::chrono::milliseconds(static_cast<std::int64_t>(TIMEOUT_SECONDS * 1000 * WATCHDOG_FACTOR));
    while (!request->isDone()) {
        co_await engine::NextFrame();
        // Abort() does not leave the loop; the routine goes on waiting until the request reports
        // that it is done, so the result read below is final.
        if (engine::Clock::MonotonicNow() >= deadline) request->Abort();  // the layer then reports a network error
    }
    Outcome outcome;
    outcome.status = request->responseCode();
    outcome.error = request->error();
    switch (request->result()) {
        case engine::WebRequest::Result::ProtocolError: outcome.category = ResultCategory::Http; break;
        case engine::WebRequest::Result::Success:
            // This means only that a body arrived; ReadReply still decides whether it is readable
            // and what code it holds. The body of an HTTP error is not taken, only its status and
            // error text.
            outcome.category = ResultCategory::Application;
            outcome.body = request->TakeBody();
            break;
        default: outcome.category = ResultCategory::Network; break;
    }
    // Uses the request's own URL, as `url` was moved from at the start.
    if (outcome.category == ResultCategory::Network) TellUnreachable(request->url(), outcome.error);
    if (onComplete) onComplete(outcome);
}

template <class T>
T Utility::ReadReply(const Outcome& outcome) {
    T reply;
    if (outcome.category == ResultCategory::Http) {
        reply.result_category = ResultCategory::Http;
        reply.error_code = outcome.status;
        reply.error_string = outcome.error;
        return reply;
    }
    if (outcome.category == ResultCategory::Network) {
        reply.result_category = ResultCategory::Network;
        reply.error_code = 0;
        reply.error_string = outcome.error;
        return reply;
    }
    try {
        // The parser, the object check and the field readers all signal failure by throwing, so
        // one catch covers them.
        const Json body = Json::parse(outcome.body);
        if (!body.is_object()) throw std::runtime_error("the reply is not a JSON object");
        ReadFields(body, reply);
        reply.result_category = ResultCategory::Application;
    } catch (const std::exception& e) {
        LogUnreadable(typeid(e).name(), e.what(), outcome.body);
        // Drops the fields read before the failure. If expire_time has the wrong type, backup_code
        // is already filled, and without this reset the caller would see a code next to an error.
        reply = T{};
        SetApplicationError(reply, ErrorCode::ERROR_CLIENT_ERROR);
        reply.error_string.clear();
    }
    return reply;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here; a new response type needs its own line.
template UploadApi::Response Utility::ReadReply<UploadApi::Response>(const Outcome&);
template InquireApi::Response Utility::ReadReply<InquireApi::Response>(const Outcome&);
template DownloadApi::Response Utility::ReadReply<DownloadApi::Response>(const Outcome&);
template CompleteApi::Response Utility::ReadReply<CompleteApi::Response>(const Outcome&);

void Utility::LogUnreadable(const std::string& exception, const std::string& message, const std::string& body) {
    engine::Log::Error("response parse exception:" + exception + " msg:" + message);
    engine::Log::Error("size:" + std::to_string(body.size()));
    // Only the start of the body: a reply may carry a whole save in Base64.
    const bool cut = body.size() > LOGGED_BODY_CHARS;
    engine::Log::Error("--text-----\n" + body.substr(0, LOGGED_BODY_CHARS) + (cut ? "..." : ""));
}

engine::TimePoint Utility::TimeFromMilliseconds(std::int64_t count) {
    using namespace std::chrono;
    // With a nanosecond clock this is 9223372036854 - 86400000 = 9223285636854 ms. Clamping has to
    // come before the conversion to the clock's finer unit, where a larger count would overflow.
    constexpr std::int64_t limit = (duration_cast<milliseconds>(engine::TimePoint::duration::max()) - days(1)).count();
    return engine::TimePoint(milliseconds(std::clamp(count, -limit, limit)));
}

std::optional<std::string> Utility::CalcPasswordHash(const std::string& password) {
    if (password.empty()) {
        engine::Log::Info("password is empty");
        return std::nullopt;
    }
    return engine::Encoding::Hex(engine::Encoding::Md5(password));
}

std::string Utility::PassHashField(const std::string& password) {
    // The test for empty comes first so that a transfer without a password does not log "password
    // is empty" at every call.
    return password.empty() ? std::string() : CalcPasswordHash(password).value_or(std::string());
}

bool Utility::CheckPasswordValid(const std::string& password) {
    // Works on bytes: every byte of a non-ASCII UTF-8 character is 0x80 or above, so accented
    // letters fail. Length is not judged here.
    for (unsigned char c : password)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::optional<std::string> Utility::GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall call, const ResponseBase& response) {
    auto message = ::Morvane::ErrorCode::Migration_Message(call, response);
    // No message means there is nothing to show. A message without a code is shown as its text
    // stands; otherwise the code is filled into the text.
    if (!message) return std::nullopt;
    if (message->code.empty()) return TextData::GetText(message->textKey);
    return TextData::Fill(TextData::GetText(message->textKey), {message->code});
}

std::optional<std::string> Utility::GetUploadApiErrorString(const ResponseBase& response) {
    return GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall::Upload, response);
}
std::optional<std::string> Utility::GetInquireApiErrorString(const ResponseBase& response) {
    return GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall::Inquire, response);
}
std::optional<std::string> Utility::GetDownloadApiErrorString(const ResponseBase& response) {
    return GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall::Download, response);
}
std::optional<std::string> Utility::GetCompleteApiErrorString(const ResponseBase& response) {
    return GetApiErrorStringInner(::Morvane::ErrorCode::MigrationCall::Complete, response);
}
// Takes no response because the failure arises on this device, after the download itself, and so
// it always returns a text.
std::string Utility::GetDownloadExtractErrorString() {
    return TextData::Fill(TextData::GetText("AssetBundle_Error"),
                          {::Morvane::ErrorCode::Migration_DownloadApplicationError(ErrorCode::ERROR_DOWNLOAD_EXTRACT)});
}

// ---- UploadApi

engine::CivilTime UploadApi::Response::ExpireDate() const {
    return engine::Clock::ToCivil(Utility::TimeFromMilliseconds(expire_time) + engine::Clock::LocalOffset());
}

bool UploadApi::CompareBinary(const std::vector<std::uint8_t>* first, const std::vector<std::uint8_t>* second) {
    // The null tests protect the dereferences, and comparing the sizes first saves hashing data
    // that cannot match.
    if (!first || !second || first->size() != second->size()) return false;
    return engine::Encoding::Md5(*first) == engine::Encoding::Md5(*second);
}

engine::Routine UploadApi::Send(Request request, std::function<void(Response)> onComplete) {
    const std::string text = engine::Encoding::Base64Encode(request.data);
    // The + 1 covers the remainder: 20000000 characters give 2 + 1 = 3 chunks. An exact multiple
    // such as 8388608 gives 2, the second one empty, and an empty package still sends one empty
    // chunk. substr() allows a start equal to the length, so that last chunk does not throw.
    const size_t count = text.size() / DIVIDE_SIZE + 1;
    const std::string passHash = Utility::PassHashField(request.password);
    const std::string url = Utility::FunctionUrl(FUNCTION_NAME);
    std::string code;
    std::string echoes;
    Response last;
    for (size_t i = 0; i < count; ++i) {
        const std::string chunk = text.substr(i * DIVIDE_SIZE, DIVIDE_SIZE);
        Form form{{"data", chunk}, {"pass_hash", passHash}, {"index", std::to_string(i)}, {"count", std::to_string(count)}};
        // The first request has no code to send; its reply supplies the one that ties the later
        // chunks to the same upload.
        if (i > 0) form.emplace_back("backup_code", code);
        // The callback writes to `last` by reference, which holds because this routine stays
        // suspended, with its locals alive, until Post has finished.
        co_await Utility::Post(url, std::move(form),
                               [&last](const Utility::Outcome& o) { last = Utility::ReadReply<Response>(o); });
        if (!IsNoError(last)) break;
        // Kept apart because `last` is replaced by every reply.
        if (i == 0) code = last.backup_code;
        const std::vector<std::uint8_t> sent(chunk.begin(), chunk.end());
        const std::vector<std::uint8_t> echo = last.data_str ? std::vector<std::uint8_t>(last.data_str->begin(), last.data_str->end())
                                                             : std::vector<std::uint8_t>();
        // A missing echo is converted to an empty vector above, which would match an empty chunk,
        // so its presence is tested separately.
        if (!last.data_str || !CompareBinary(&sent, &echo)) {
            SetApplicationError(last, ErrorCode::ERROR_UPLOAD_VERIFY);
            break;
        }
        echoes += *last.data_str;
        if (i + 1 == count) {
            last.data_str = echoes;
            auto joined = engine::Encoding::Base64Decode(echoes);
            // The chunk checks compare Base64 text; this one decodes the joined echo and compares
            // it with the package itself, so it covers the encoding too.
            if (!joined || !CompareBinary(&*joined, &request.data)) SetApplicationError(last, ErrorCode::ERROR_UPLOAD_VERIFY);
        }
    }
    if (onComplete) onComplete(std::move(last));
}

// ---- InquireApi

engine::Routine InquireApi::Send(Request request, std::function<void(Response)> onComplete) {
    // A reply without divide_count leaves it at 0, which DownloadApi::Send answers with
    // ERROR_NOT_FOUND when it is passed on.
    Response reply;
    Form form{{"backup_code", request.backup_code},
              {"pass_hash", Utility::PassHashField(request.password)},
              {"local_uuid", request.local_uuid}};
    std::string url = Utility::FunctionUrl(FUNCTION_NAME);
    co_await Utility::Post(std::move(url), std::move(form),
                           [&reply](const Utility::Outcome& o) { reply = Utility::ReadReply<Response>(o); });
    if (onComplete) onComplete(std::move(reply));
}

// ---- DownloadApi

engine::Routine DownloadApi::Send(Request request, std::function<void(Response)> onComplete) {
    const std::string passHash = Utility::PassHashField(request.password);
    const std::string url = Utility::FunctionUrl(FUNCTION_NAME);
    Response last;
    std::string joined;
    // Indexes start at 0, so a divide_count of 3 asks for 0, 1 and 2. Order matters, since the
    // chunks are joined as they arrive.
    for (std::int32_t i = 0; i < request.divide_count; ++i) {
        Form form{{"backup_code", request.backup_code}, {"pass_hash", passHash},
                  {"local_uuid", request.local_uuid}, {"index", std::to_string(i)}};
        co_await Utility::Post(url, std::move(form),
                               [&last](const Utility::Outcome& o) { last = Utility::ReadReply<Response>(o); });
        if (!IsNoError(last)) break;
        joined += last.data_str;
    }
    // The loop did not run in this case and `last` holds no reply, so the verdict has to be set
    // here before IsNoError is asked.
    if (request.divide_count < 1) {
        SetApplicationError(last, ErrorCode::ERROR_NOT_FOUND);  // the service holds nothing for the code
    } else if (IsNoError(last)) {
        last.data_str = std::move(joined);
        // Decoding waits until all chunks are joined. `data` is filled only when every chunk
        // arrived and the whole text decodes; after any failure it is empty.
        if (auto data = engine::Encoding::Base64Decode(last.data_str)) last.data = std::move(*data);
        else SetApplicationError(last, ErrorCode::ERROR_DOWNLOAD_EXTRACT);
    }
    if (onComplete) onComplete(std::move(last));
}

// ---- CompleteApi

engine::Routine CompleteApi::Send(Request request, std::function<void(Response)> onComplete) {
    Response reply;
    Form form{{"backup_code", request.backup_code},
              {"pass_hash", Utility::PassHashField(request.password)},
              {"local_uuid", request.local_uuid},
              {"count", std::to_string(request.divide_count)}};
    std::string url = Utility::FunctionUrl(FUNCTION_NAME);
    co_await Utility::Post(std::move(url), std::move(form),
                           [&reply](const Utility::Outcome& o) { reply = Utility::ReadReply<Response>(o); });
    if (onComplete) onComplete(std::move(reply));
}

}  // namespace Morvane::SaveDataMigration
