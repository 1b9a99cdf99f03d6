#pragma once
// HTTP (and file://) GET requests. The transfers run on the platform's transfer thread, several
// at once; the game starts a request and polls it once per frame: bytes received so far, done,
// and the result (success, a connection failure — no answer, a time-out, a dropped or cut-short
// transfer — or an HTTP error status). Every request has a connect time-out and a low-speed
// time-out (settings "http.connect_timeout_seconds", "http.low_speed_bytes_per_second",
// "http.low_speed_seconds"), so a stalled server ends as a connection failure, never a hang.
// A body longer than the request's limit is cut off and reported as a connection failure with
// bodyTooLarge() set.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // Requests sent whose transfer has not ended yet (for waiting until the network is quiet).
    static int InFlight();
    ~WebRequest();  // aborts a transfer still running
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send: the most body bytes accepted (default 256 MiB).
    void SetMaxBodyBytes(std::uint64_t bytes);
    void Send();

    const std::string& url() const { return _url; }
    bool isDone() const;
    Result result() const;
    long responseCode() const;  // 0 when nothing came back (and for file://)
    std::string error() const;
    bool bodyTooLarge() const;
    std::uint64_t downloadedBytes() const;
    // The body once done (moved out: a second call gives an empty text).
    std::string TakeBody();


    struct State;

private:
    explicit WebRequest(std::string url);
    std::string _url;
    std::shared_ptr<State> _state;
    bool _sent = false;
};

}  // namespace engine
