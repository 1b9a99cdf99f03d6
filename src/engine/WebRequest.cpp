#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Settings.h"

namespace engine {

struct WebRequest::State {
    std::string url;
    std::uint64_t maxBody = 256ull << 20;
    long connectTimeout = 10, lowSpeedBytes = 1, lowSpeedSeconds = 30;
    std::atomic<std::uint64_t> received{0};
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};
    // Written by the transfer thread before `done` is set, read by the game after.
    Result result = Result::InProgress;
    long code = 0;
    std::string error;
    bool tooLarge = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

std::atomic<int> g_inFlight{0};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const size_t n = size * count;
    if (state->abort.load()) return 0;
    if (state->body.size() + n > state->maxBody) {
        state->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    state->body.append(data, n);
    state->received.store(state->body.size());
    return n;
}

// The one thread that runs every transfer: requests are handed over, added to one multi handle,
// and driven until they finish or are aborted.
class TransferThread {
public:
    static TransferThread& Get() {
        static TransferThread instance;
        return instance;
    }

    void Add(std::shared_ptr<WebRequest::State> state) {
        {
            std::lock_guard lock(_mutex);
            _pending.push_back(std::move(state));
        }
        curl_multi_wakeup(_multi);
    }

    void Wake() { curl_multi_wakeup(_multi); }

private:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread([this] { Loop(); });
    }
    ~TransferThread() {
        _stop = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        for (auto& [easy, state] : _running) Finish(easy, *state, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(_multi);
    }

    void Start(const std::shared_ptr<WebRequest::State>& state) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, state->url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, state->connectTimeout);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, state->lowSpeedBytes);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, state->lowSpeedSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorBuffer);
        curl_multi_add_handle(_multi, easy);
        _running[easy] = state;
    }

    void Finish(CURL* easy, WebRequest::State& state, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        state.code = status;
        if (code == CURLE_OK) {
            state.result = status >= 400 ? WebRequest::Result::ProtocolError : WebRequest::Result::Success;
            if (status >= 400) state.error = "HTTP/" + std::to_string(status);
        } else {
            state.result = WebRequest::Result::ConnectionError;
            state.error = state.tooLarge ? "the body is longer than " + std::to_string(state.maxBody) + " bytes"
                          : state.errorBuffer[0] ? std::string(state.errorBuffer)
                                                 : std::string(curl_easy_strerror(code));
        }
        if (state.result != WebRequest::Result::Success) state.body.clear();
        curl_multi_remove_handle(_multi, easy);
        curl_easy_cleanup(easy);
        state.done.store(true);
        --g_inFlight;
    }

    void Loop() {
        while (!_stop) {
            std::vector<std::shared_ptr<WebRequest::State>> added;
            {
                std::lock_guard lock(_mutex);
                added.swap(_pending);
            }
            for (auto& state : added) Start(state);
            for (auto it = _running.begin(); it != _running.end();) {
                if (it->second->abort.load()) {
                    Finish(it->first, *it->second, CURLE_ABORTED_BY_CALLBACK);
                    it = _running.erase(it);
                } else {
                    ++it;
                }
            }
            int stillRunning = 0;
            curl_multi_perform(_multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = _running.find(msg->easy_handle);
                if (it == _running.end()) continue;
                auto state = it->second;
                _running.erase(it);
                Finish(msg->easy_handle, *state, msg->data.result);
            }
            curl_multi_poll(_multi, nullptr, 0, 100, nullptr);
        }
    }

    std::mutex _mutex;
    std::vector<std::shared_ptr<WebRequest::State>> _pending;
    std::map<CURL*, std::shared_ptr<WebRequest::State>> _running;  // transfer thread only
    std::atomic<bool> _stop{false};
    CURLM* _multi = nullptr;
    std::thread _thread;
};

}  // namespace

WebRequest::WebRequest(std::string url) : _url(std::move(url)), _state(std::make_shared<State>()) { _state->url = _url; }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::shared_ptr<WebRequest>(new WebRequest(std::move(url))); }

WebRequest::~WebRequest() {
    if (_sent && !_state->done.load()) {
        _state->abort.store(true);
        TransferThread::Get().Wake();
    }
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    if (!_sent) _state->maxBody = bytes;
}

void WebRequest::Send() {
    if (_sent) return;
    _sent = true;
    _state->connectTimeout = Settings::GetInt("http.connect_timeout_seconds", 10);
    _state->lowSpeedBytes = Settings::GetInt("http.low_speed_bytes_per_second", 1);
    _state->lowSpeedSeconds = Settings::GetInt("http.low_speed_seconds", 30);
    ++g_inFlight;
    TransferThread::Get().Add(_state);
}

int WebRequest::InFlight() { return g_inFlight.load(); }

bool WebRequest::isDone() const { return _state->done.load(); }

WebRequest::Result WebRequest::result() const { return isDone() ? _state->result : Result::InProgress; }

long WebRequest::responseCode() const { return isDone() ? _state->code : 0; }

std::string WebRequest::error() const { return isDone() ? _state->error : std::string(); }

bool WebRequest::bodyTooLarge() const { return isDone() && _state->tooLarge; }

std::uint64_t WebRequest::downloadedBytes() const { return _state->received.load(); }

std::string WebRequest::TakeBody() { return isDone() ? std::move(_state->body) : std::string(); }

}  // namespace engine
