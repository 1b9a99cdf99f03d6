#pragma once
// Asynchronous file writes: the bytes are written on a worker thread while the caller polls
// isDone() once per frame. The file is written under a temporary name beside the target and
// renamed over it when complete, so a write cut short never leaves a half-written file under
// the real name. A failure (no space, a folder that cannot hold the file) is reported, never
// hidden: ok() is false and error() says why.
#include <future>
#include <memory>
#include <string>

namespace engine {

class FileWrite {
public:
    // Starts writing `data` to `path` (created or replaced). The parent folder must exist.
    static std::shared_ptr<FileWrite> Start(std::string path, std::string data);
    ~FileWrite();

    bool isDone() const;
    bool ok() const;             // valid once done
    const std::string& error() const;  // valid once done; empty on success
    const std::string& path() const { return _path; }

    // Writes started and not yet finished on their worker threads, across all operations.
    static int InFlight();

    // Blocking form of the same write (temporary file and rename); false and `error` on failure.
    static bool WriteNow(const std::string& path, const std::string& data, std::string* error = nullptr);

private:
    explicit FileWrite(std::string path) : _path(std::move(path)) {}
    void Settle() const;

    std::string _path;
    mutable std::future<std::string> _result;
    mutable bool _settled = false;
    mutable std::string _error;
};

// A write's reason names the system's word for a full device (no space left, quota exceeded).
bool DeviceIsFull(const std::string& why);
// One line on the terminal: the disk is full, so `what` (why), and what to do about it.
void TellDiskFull(const std::string& what, const std::string& why);

}  // namespace engine
