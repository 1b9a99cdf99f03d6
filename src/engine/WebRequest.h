#pragma once
// HTTP (and file://) GET requests, and HTTP POSTs of a URL-encoded form. The transfers run on the platform's transfer threads, several
// at once; the game starts a request and polls it once per frame: bytes received so far, done,
// and the result (success, a connection failure — no answer, a time-out, a dropped or cut-short
// transfer — or an HTTP error status). Every request has a connect time-out (setting
// "http.connect_timeout_seconds"), and one without a time-out of its own (SetTimeout) has a
// low-speed time-out ("http.low_speed_bytes_per_second", "http.low_speed_seconds"), so a stalled
// server ends as a connection failure, never a hang.
// A body longer than the request's limit is cut off and reported as a connection failure with
// bodyTooLarge() set. A request given a body file writes the body there on the transfer thread
// as it arrives, digesting it on the way, so the game only looks at the outcome.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A POST of `fields` as an "application/x-www-form-urlencoded" body, in the order given.
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    static std::shared_ptr<WebRequest> PostForm(std::string url, const FormFields& fields);
    // The form body: name=value pairs joined by "&", both percent-encoded (RFC 3986 unreserved
    // characters kept, everything else as %XX).
    static std::string EncodeForm(const FormFields& fields);
    // Requests sent whose transfer has not ended yet (for waiting until the network is quiet).
    static int InFlight();
    ~WebRequest();  // aborts a transfer still running
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send: the most body bytes accepted (default 256 MiB).
    void SetMaxBodyBytes(std::uint64_t bytes);
    // Before Send: the body goes to `path` + ".part" (its folder must exist) instead of memory,
    // with its MD5 computed as it arrives; KeepBodyFile() puts it under `path`. A body file that
    // is not kept is removed when the request goes. A write failure ends the transfer as a
    // connection failure with bodyWriteFailed() set.
    void SetBodyFile(std::string path);
    // Before Send: the whole transfer may take at most `seconds` (0 = no limit, the default);
    // past it, it ends as a connection failure. With a limit, the low-speed time-out is off: a
    // service may take that long to answer.
    void SetTimeout(long seconds);
    void Send();
    // Ends a running transfer as a connection failure; isDone() turns true once the transfer
    // thread has let it go.
    void Abort();

    const std::string& url() const { return _url; }
    bool isDone() const;
    Result result() const;
    long responseCode() const;  // 0 when nothing came back (and for file://)
    std::string error() const;
    bool bodyTooLarge() const;
    std::uint64_t downloadedBytes() const;
    // The body once done (moved out: a second call gives an empty text); empty with a body file.
    std::string TakeBody();
    // With a body file, once done: whether writing it failed, the MD5 of the bytes received,
    // and the rename of the finished file into place (false when that fails).
    bool bodyWriteFailed() const;
    std::vector<std::uint8_t> bodyMd5() const;
    bool KeepBodyFile(std::string* error = nullptr);


    struct State;

private:
    explicit WebRequest(std::string url);
    std::string _url;
    std::shared_ptr<State> _state;
    bool _sent = false;
};

}  // namespace engine
