/*
 * Binds a port, runs the HTTP loop on a thread of its own and passes each GET to Handle, which
 * counts the request, takes the next queued fault of its path and lets Serve build the answer from
 * the file. Tests call the public methods from their own thread while handlers run on the server's
 * threads, so the maps sit behind one mutex and the counters and stop flag are atomic. Destruction
 * stops the loop and joins the thread.
 */
#pragma once
// A content server on the loopback interface for the download tests and the content_service
// program: it serves a folder over HTTP and can be told to answer the next requests of a path
// with a fault (an error status, a truncated or altered body, a dropped connection, a stalled or
// slow body). It counts requests per path and the most requests it had in flight at once.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace contentservice {

// Each value spoils one response; Serve turns it into a status, a changed body or a content
// provider that misbehaves while sending.
enum class Fault { Status500, Status404, Truncated, FlippedByte, Dropped, Stalled, SlowTrickle };

// The route handler and the thread capture this, so the object has to stay in place while it
// serves.
class LoopbackServer {
public:
    // On `port`, or any free port for 0; Running() says whether it listens.
    explicit LoopbackServer(std::string root, int handlerDelayMs = 0, int port = 0)
        : _root(std::move(root)), _delayMs(handlerDelayMs) {
        _server.set_keep_alive_max_count(1);  // no idle connections to wait for when stopping
        // The capture drops the leading slash: a GET of /a/b.json is counted and faulted under
        // "a/b.json".
        _server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        // Binding here, before the thread starts, means the port is known when the constructor
        // returns; a failed bind leaves a negative port and no thread.
        _port = port == 0 ? _server.bind_to_any_port("127.0.0.1") : (_server.bind_to_port("127.0.0.1", port) ? port : -1);
        if (_port < 0) return;
        // listen_after_bind blocks until the server stops, hence the thread. The wait that follows
        // ensures that a request or a stop right after construction meets a running loop.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Set before stop() so that a stalled response gives up at its next 50 ms check instead of
        // holding up the join for the rest of its 5 seconds.
        _stopping = true;
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }

    bool Running() const { return _port > 0; }
    int Port() const { return _port; }

    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    // The path is written without a leading slash. Faults of one path queue up and are used one
    // per request, first in, first out.
    void AddFault(const std::string& path, Fault fault) {
        std::lock_guard lock(_mutex);
        _faults[path].push_back(fault);
    }
    // A path not requested yet gives 0.
    int Requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _requests[path];
    }
    int TotalRequests() {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [p, n] : _requests) total += n;
        return total;
    }
    int MaxInFlight() const { return _maxInFlight; }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        const int now = ++_inFlight;
        // Raises the maximum without a lock. A failed exchange reloads seen, so the loop ends once
        // the maximum is at least now: with now = 3 and another thread storing 4 first, seen
        // becomes 4 and nothing is written.
        for (int seen = _maxInFlight; now > seen && !_maxInFlight.compare_exchange_weak(seen, now);) {}
        const std::string path = req.matches[1];
        std::optional<Fault> fault;
        {
            // The lock ends before the delay and the file read, so slow requests can overlap and
            // be seen in _maxInFlight.
            std::lock_guard lock(_mutex);
            ++_requests[path];
            auto& queue = _faults[path];
            if (!queue.empty()) {
                fault = queue.front();
                queue.pop_front();
            }
        }
        if (_delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(_delayMs));
        Serve(path, fault, res);
        // A body sent by a content provider goes out after this handler returns, so its sending
        // time is not counted as in flight.
        --_inFlight;
    }

    void Serve(const std::string& path, std::optional<Fault> fault, httplib::Response& res) {
        std::ifstream in(std::filesystem::path(_root) / path, std::ios::binary);
        // Checked before the fault: a missing file answers 404 even when another fault was queued,
        // and that fault is used up.
        if (!in) {
            res.status = 404;
            return;
        }
        // Shared because the content providers below run after Serve has returned and keep the
        // body alive through their copy.
        auto body = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!fault) return res.set_content(*body, "application/octet-stream");
        switch (*fault) {
            case Fault::Status500:
                res.status = 500;
                return;
            case Fault::Status404:
                res.status = 404;
                return;
            case Fault::Truncated:
                // Content-Length matches the shortened body, so the transfer itself looks
                // complete: a 10-byte file arrives as a valid 9-byte response.
                return res.set_content(body->substr(0, body->size() - 1), "application/octet-stream");
            // The length stays right and one bit in the middle byte changes, so a size check alone
            // does not notice it.
            case Fault::FlippedByte:
                (*body)[body->size() / 2] ^= 0x20;
                return res.set_content(*body, "application/octet-stream");
            case Fault::Dropped:
                // The full size is announced but half is written, so the client sees the transfer
                // break off.
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [body](size_t, size_t, httplib::DataSink& sink) {
                                             sink.write(body->data(), body->size() / 2);
                                             return false;  // closes the connection half-way
                                         });
                return;
            case Fault::Stalled:
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                             // One byte gets through, then nothing for at most 100
                                             // x 50 ms = 5 seconds, unless the server stops or the
                                             // client leaves earlier.
                                             if (offset == 0) sink.write(body->data(), 1);
                                             for (int i = 0; i < 100 && !_stopping && sink.is_writable(); ++i)
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                             return false;
                                         });
                return;
            case Fault::SlowTrickle:
                res.set_content_provider(body->size(), "application/octet-stream",
                                         [body](size_t offset, size_t, httplib::DataSink& sink) {
                                             // Called again until the whole size is sent, 5 ms per
                                             // piece: 10000 bytes go out as 4096, 4096 and 1808.
                                             const size_t n = std::min<size_t>(4096, body->size() - offset);
                                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                             return sink.write(body->data() + offset, n);
                                         });
                return;
        }
    }

    std::string _root;
    int _delayMs;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::map<std::string, std::deque<Fault>> _faults;
    std::map<std::string, int> _requests;
    std::atomic<int> _inFlight{0}, _maxInFlight{0};
};

}  // namespace contentservice
