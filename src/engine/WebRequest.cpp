#include "engine/WebRequest.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Settings.h"

namespace engine {

struct WebRequest::State {
    std::string url;
    std::uint64_t maxBody = 256ull << 20;
    long connectTimeout = 10, lowSpeedBytes = 1, lowSpeedSeconds = 30, timeout = 0;
    bool post = false;
    std::string postBody;
    std::atomic<std::uint64_t> received{0};
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};
    int lane = 0;  // the transfer thread it runs on
    // Written by the transfer thread before `done` is set, read by the game after.
    Result result = Result::InProgress;
    long code = 0;
    std::string error;
    bool tooLarge = false;
    std::string body;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // With a body file: the file and digest are the transfer thread's until `done`.
    std::string bodyFile;
    std::FILE* file = nullptr;
    EVP_MD_CTX* md5 = nullptr;
    bool writeFailed = false;
    int writeErrno = 0;  // the system's reason of the failed write
    std::vector<std::uint8_t> digest;
    bool kept = false;  // the game's, after `done`

    std::string PartPath() const { return bodyFile + ".part"; }
    std::string WriteError() const {
        return "cannot write " + PartPath() + (writeErrno != 0 ? std::string(": ") + std::strerror(writeErrno) : std::string());
    }
    // Transfer thread: the body's next bytes into the file and the digest.
    bool WriteToFile(const char* data, size_t n) {
        if (!file) {
            file = std::fopen(PartPath().c_str(), "wb");
            if (!file) writeErrno = errno;
            md5 = EVP_MD_CTX_new();
            if (!file || !md5 || EVP_DigestInit_ex(md5, EVP_md5(), nullptr) != 1) return false;
        }
        if (std::fwrite(data, 1, n, file) != n) {
            writeErrno = errno;
            return false;
        }
        return EVP_DigestUpdate(md5, data, n) == 1;
    }
    // Transfer thread, at the end: the file closed (removed unless the transfer succeeded) and
    // the digest read out.
    void CloseFile(bool succeeded) {
        if (bodyFile.empty()) return;
        if (succeeded && !file) writeFailed = !WriteToFile("", 0);  // an empty body is still a file
        if (file && std::fclose(file) != 0) {
            if (!writeFailed) writeErrno = errno;
            writeFailed = true;
        }
        file = nullptr;
        if (md5) {
            unsigned char out[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            if (EVP_DigestFinal_ex(md5, out, &length) == 1) digest.assign(out, out + length);
            EVP_MD_CTX_free(md5);
            md5 = nullptr;
        }
        if (!succeeded || writeFailed) {
            std::error_code ec;
            std::filesystem::remove(PartPath(), ec);
        }
    }
};

namespace {

std::atomic<int> g_inFlight{0};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const size_t n = size * count;
    if (state->abort.load()) return 0;
    const std::uint64_t received = state->received.load();
    if (received + n > state->maxBody) {
        state->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    if (state->bodyFile.empty()) {
        state->body.append(data, n);
    } else if (!state->WriteToFile(data, n)) {
        state->writeFailed = true;
        return 0;
    }
    state->received.store(received + n);
    return n;
}

// A thread that runs transfers: requests are handed over, added to its multi handle, and driven
// until they finish or are aborted. Requests are dealt to a few such threads in turn, so the
// bodies of transfers running at once are written and digested side by side.
class TransferThread {
public:
    static constexpr int kThreads = 4;
    static TransferThread& Get(int lane) {
        static TransferThread threads[kThreads];
        return threads[lane % kThreads];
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
        // A request with a time-out of its own may wait that long for its answer; the stall guard
        // is for the others.
        if (state->timeout <= 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, state->lowSpeedBytes);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, state->lowSpeedSeconds);
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, state.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state->errorBuffer);
        if (state->timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, state->timeout);
        if (state->post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, state->postBody.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state->postBody.size()));
            // Redirects must not turn the form into a GET or send it elsewhere.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        }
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
                          : state.writeFailed ? state.WriteError()
                          : state.errorBuffer[0] ? std::string(state.errorBuffer)
                                                 : std::string(curl_easy_strerror(code));
        }
        state.CloseFile(state.result == WebRequest::Result::Success);
        if (state.writeFailed && state.result == WebRequest::Result::Success) {
            state.result = WebRequest::Result::ConnectionError;
            state.error = state.WriteError();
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

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const FormFields& fields) {
    auto request = Get(std::move(url));
    request->_state->post = true;
    request->_state->postBody = EncodeForm(fields);
    return request;
}

std::string WebRequest::EncodeForm(const FormFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    auto escape = [](std::string& out, const std::string& text) {
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        escape(body, name);
        body += '=';
        escape(body, value);
    }
    return body;
}

WebRequest::~WebRequest() {
    if (_sent && !_state->done.load()) {
        _state->abort.store(true);  // the transfer thread removes the unfinished body file
        TransferThread::Get(_state->lane).Wake();
    } else if (_sent && !_state->bodyFile.empty() && !_state->kept) {
        std::error_code ec;
        std::filesystem::remove(_state->PartPath(), ec);
    }
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    if (!_sent) _state->maxBody = bytes;
}

void WebRequest::SetBodyFile(std::string path) {
    if (!_sent) _state->bodyFile = std::move(path);
}

void WebRequest::SetTimeout(long seconds) {
    if (!_sent) _state->timeout = seconds > 0 ? seconds : 0;
}

void WebRequest::Abort() {
    if (!_sent || _state->done.load()) return;
    _state->abort.store(true);
    TransferThread::Get(_state->lane).Wake();
}

void WebRequest::Send() {
    if (_sent) return;
    _sent = true;
    _state->connectTimeout = Settings::GetCount("http.connect_timeout_seconds", 10);
    _state->lowSpeedBytes = Settings::GetCount("http.low_speed_bytes_per_second", 1);
    _state->lowSpeedSeconds = Settings::GetCount("http.low_speed_seconds", 30);
    ++g_inFlight;
    static std::atomic<int> nextLane{0};
    _state->lane = nextLane++ % TransferThread::kThreads;
    TransferThread::Get(_state->lane).Add(_state);
}

int WebRequest::InFlight() { return g_inFlight.load(); }

bool WebRequest::isDone() const { return _state->done.load(); }

WebRequest::Result WebRequest::result() const { return isDone() ? _state->result : Result::InProgress; }

long WebRequest::responseCode() const { return isDone() ? _state->code : 0; }

std::string WebRequest::error() const { return isDone() ? _state->error : std::string(); }

bool WebRequest::bodyTooLarge() const { return isDone() && _state->tooLarge; }

std::uint64_t WebRequest::downloadedBytes() const { return _state->received.load(); }

std::string WebRequest::TakeBody() { return isDone() ? std::move(_state->body) : std::string(); }

bool WebRequest::bodyWriteFailed() const { return isDone() && _state->writeFailed; }

std::vector<std::uint8_t> WebRequest::bodyMd5() const { return isDone() ? _state->digest : std::vector<std::uint8_t>(); }

bool WebRequest::KeepBodyFile(std::string* error) {
    if (!isDone() || _state->bodyFile.empty() || _state->kept || result() != Result::Success) {
        if (error) *error = "no finished body file for " + _url;
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(_state->PartPath(), _state->bodyFile, ec);
    if (ec) {
        if (error) *error = "cannot rename into place: " + _state->bodyFile + " (" + ec.message() + ")";
        return false;
    }
    _state->kept = true;
    return true;
}

}  // namespace engine
