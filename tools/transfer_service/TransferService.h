#pragma once
// A stand-in for the save-transfer service on the loopback interface: the four functions
// "cat-migration-upload", "-inquire", "-download" and "-complete", each a POST of a URL-encoded
// form answered by a JSON object, kept in memory. The tests start it in-process; the program
// beside it (main.cpp) serves the action scripts.
//
// Its own choices: codes are ten decimal digits counting up from "0000000001" (the first code a
// fresh service gives is always the same); a code lives `lifetime` (7 days) from its first
// chunk; a wrong password answers like an unknown code (2001); a code is bound to the device
// identifier of its latest inquiry, and another identifier's download or completion is refused
// with 1001; the download is cut into `downloadChunkChars` characters of the stored Base64 text;
// the completion deletes the code. Out-of-order or foreign upload chunks are refused with 1001.
//
// A test can make the next request of one function fail (an error status, a dropped
// connection, an unreadable or empty reply, a wrong echo, "not found") or answer late (after
// `lateAnswer`, the reply itself as usual), refuse every upload with
// an application error until told otherwise, and read the raw form bodies it received.
#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace transferservice {

enum class Fault { Status500, Dropped, Malformed, EmptyObject, WrongEcho, NotFound, Late };

class TransferService {
public:
    static constexpr const char* kFunctions[] = {"cat-migration-upload", "cat-migration-inquire", "cat-migration-download",
                                                 "cat-migration-complete"};
    struct Options {
        size_t downloadChunkChars = 8388608;
        std::chrono::milliseconds lifetime = std::chrono::hours(24 * 7);
        int uploadError = 0;  // every upload is answered with this error code (0: none)
        std::chrono::milliseconds lateAnswer = std::chrono::seconds(3);  // the wait of a Late answer
    };

    TransferService() : TransferService(Options(), 0) {}
    explicit TransferService(Options options, int port = 0) : _options(options) {
        _server.set_keep_alive_max_count(1);  // no idle connections to wait for when stopping
        _server.set_payload_max_length(64ull << 20);
        for (const char* function : kFunctions) {
            const std::string name = function;
            // The forms are read here, not by the server: an upload chunk is 8 MiB of text.
            _server.Post("/" + name, [this, name](const httplib::Request&, httplib::Response& res,
                                                  const httplib::ContentReader& reader) {
                std::string body;
                reader([&body](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                });
                Handle(name, body, res);
            });
        }
        // One service a port: the library's own socket options share the port (SO_REUSEPORT), and
        // a second service would listen beside the first, each taking some of the requests.
        _server.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        _port = port > 0 && _server.bind_to_port("127.0.0.1", port) ? port : port > 0 ? -1 : _server.bind_to_any_port("127.0.0.1");
        if (_port < 0) return;
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TransferService() {
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }
    TransferService(const TransferService&) = delete;
    TransferService& operator=(const TransferService&) = delete;

    bool Running() const { return _port > 0; }
    int Port() const { return _port; }
    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    // The request of `function` after the next `after` ones fails with `fault`.
    void AddFault(const std::string& function, Fault fault, int after = 0) {
        std::lock_guard lock(_mutex);
        auto& queue = _faults[function];
        for (int i = 0; i < after; ++i) queue.push_back(std::nullopt);
        queue.push_back(fault);
    }
    // From now on every upload is answered with the application error `code` (0 ends that).
    void RefuseUploads(int code) {
        std::lock_guard lock(_mutex);
        _options.uploadError = code;
    }
    // The form bodies received by `function`, oldest first.
    std::vector<std::string> Bodies(const std::string& function) {
        std::lock_guard lock(_mutex);
        return _bodies[function];
    }
    int Requests(const std::string& function) { return static_cast<int>(Bodies(function).size()); }
    // Codes held (uploaded, not yet completed).
    size_t CodesHeld() {
        std::lock_guard lock(_mutex);
        return _saves.size();
    }
    // The stored Base64 text of a code (empty when there is none).
    std::string StoredText(const std::string& code) {
        std::lock_guard lock(_mutex);
        auto it = _saves.find(code);
        return it == _saves.end() ? std::string() : Joined(it->second);
    }

private:
    struct Save {
        std::string passHash;
        int count = 0;
        std::vector<std::string> chunks;
        std::int64_t expireTime = 0;
        std::string inquiredUuid;
        int divideCount = 0;
    };
    using Json = nlohmann::ordered_json;
    static constexpr int kInvalidArgument = 1001;
    static constexpr int kNotFound = 2001;

    static std::string Joined(const Save& save) {
        std::string text;
        for (const auto& chunk : save.chunks) text += chunk;
        return text;
    }
    static Json Error(int code, const std::string& text) { return Json{{"error_code", code}, {"error_string", text}}; }
    // A URL-encoded form ("+" is a space, %XX a byte).
    struct Form {
        std::map<std::string, std::string> values;
        bool has(const char* key) const { return values.count(key) > 0; }
        std::string get(const char* key) const {
            auto it = values.find(key);
            return it == values.end() ? std::string() : it->second;
        }
    };
    static std::string Decode(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    }
    static Form ParseForm(const std::string& body) {
        Form form;
        for (size_t at = 0; at < body.size();) {
            const size_t end = std::min(body.find('&', at), body.size());
            const std::string pair = body.substr(at, end - at);
            const size_t eq = pair.find('=');
            form.values.emplace(Decode(pair.substr(0, eq)), eq == std::string::npos ? std::string() : Decode(pair.substr(eq + 1)));
            at = end + 1;
        }
        return form;
    }
    static bool ReadInt(const Form& req, const char* key, int& out) {
        if (!req.has(key)) return false;
        try {
            size_t used = 0;
            const std::string text = req.get(key);
            out = std::stoi(text, &used);
            return used == text.size();
        } catch (const std::exception&) {
            return false;
        }
    }
    static std::int64_t NowMs() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    void Handle(const std::string& function, const std::string& body, httplib::Response& res) {
        const Form req = ParseForm(body);
        std::optional<Fault> fault;
        Json reply;
        {
            std::lock_guard lock(_mutex);
            _bodies[function].push_back(body);
            auto& queue = _faults[function];
            if (!queue.empty()) {
                fault = queue.front();  // none: this request passes
                queue.pop_front();
            }
            if (fault == Fault::NotFound) reply = Error(kNotFound, "not found");
            else if (fault != Fault::Status500 && fault != Fault::Dropped) reply = Answer(function, req);
        }
        if (fault == Fault::Late) std::this_thread::sleep_for(_options.lateAnswer);
        if (fault == Fault::Status500) {
            res.status = 500;
            return;
        }
        if (fault == Fault::Dropped) {
            res.set_content_provider(1024, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("{\"error", 7);
                return false;  // closes the connection half-way
            });
            return;
        }
        if (fault == Fault::Malformed) return res.set_content("{\"error_code\": 0,", "application/json");
        if (fault == Fault::EmptyObject) return res.set_content("{}", "application/json");
        if (fault == Fault::WrongEcho && reply.contains("data_str")) reply["data_str"] = reply["data_str"].get<std::string>() + "A";
        res.set_content(reply.dump(), "application/json");
    }

    // Called with the lock held.
    Json Answer(const std::string& function, const Form& req) {
        const std::string code = req.get("backup_code");
        const std::string passHash = req.get("pass_hash");
        if (function == kFunctions[0]) return Upload(req, code, passHash);
        auto it = _saves.find(code);
        if (it != _saves.end() && it->second.expireTime <= NowMs()) {
            _saves.erase(it);
            it = _saves.end();
        }
        if (it == _saves.end() || it->second.passHash != passHash ||
            static_cast<int>(it->second.chunks.size()) != it->second.count)
            return Error(kNotFound, "no save data for this code");
        Save& save = it->second;
        const std::string uuid = req.get("local_uuid");
        const std::string text = Joined(save);
        if (function == kFunctions[1]) {
            if (uuid.empty()) return Error(kInvalidArgument, "no local_uuid");
            save.inquiredUuid = uuid;
            save.divideCount = static_cast<int>(text.empty() ? 1 : (text.size() + _options.downloadChunkChars - 1) / _options.downloadChunkChars);
            const size_t fill = text.size() >= 2 ? (text[text.size() - 1] == '=') + (text[text.size() - 2] == '=') : 0;
            Json reply = Error(0, "");
            reply["data_size"] = static_cast<std::int64_t>(text.size() / 4 * 3 - fill);
            reply["divide_count"] = save.divideCount;
            return reply;
        }
        if (uuid != save.inquiredUuid) return Error(kInvalidArgument, "another device asked for this code");
        if (function == kFunctions[2]) {
            int index = -1;
            if (!ReadInt(req, "index", index) || index < 0 || index >= save.divideCount)
                return Error(kInvalidArgument, "bad index");
            Json reply = Error(0, "");
            reply["data_str"] = text.substr(static_cast<size_t>(index) * _options.downloadChunkChars, _options.downloadChunkChars);
            return reply;
        }
        int count = -1;
        if (!ReadInt(req, "count", count) || count != save.divideCount) return Error(kInvalidArgument, "bad count");
        _saves.erase(it);
        return Error(0, "");
    }

    Json Upload(const Form& req, const std::string& code, const std::string& passHash) {
        if (_options.uploadError != 0) return Error(_options.uploadError, "upload refused");
        int index = -1, count = -1;
        if (!req.has("data") || !req.has("pass_hash") || !ReadInt(req, "index", index) ||
            !ReadInt(req, "count", count) || count < 1 || index < 0 || index >= count)
            return Error(kInvalidArgument, "bad upload form");
        const std::string data = req.get("data");
        std::string held = code;
        if (index == 0) {
            if (req.has("backup_code")) return Error(kInvalidArgument, "a first chunk carries no code");
            char digits[16];
            std::snprintf(digits, sizeof digits, "%010d", ++_issued);
            held = digits;
            _saves[held] = Save{passHash, count, {}, NowMs() + _options.lifetime.count(), "", 0};
        }
        auto it = _saves.find(held);
        if (it == _saves.end() || it->second.passHash != passHash || it->second.count != count ||
            static_cast<int>(it->second.chunks.size()) != index)
            return Error(kInvalidArgument, "chunk out of order");
        it->second.chunks.push_back(data);
        Json reply = Error(0, "");
        reply["backup_code"] = held;
        reply["expire_time"] = it->second.expireTime;
        reply["data_str"] = data;
        return reply;
    }

    Options _options;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    std::mutex _mutex;
    int _issued = 0;
    std::map<std::string, Save> _saves;
    std::map<std::string, std::deque<std::optional<Fault>>> _faults;
    std::map<std::string, std::vector<std::string>> _bodies;
};

}  // namespace transferservice
