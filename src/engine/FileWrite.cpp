/*
 * Writes a whole string to disk on a worker thread and hands the outcome back through a future.
 * Start launches WriteNow, whose message (empty on success) becomes the future's value. isDone
 * polls without blocking, and Settle takes the value into _error once, since a future can be read
 * a single time. ok and error also go through Settle, so calling them early blocks until the
 * worker ends.
 */
#include "engine/FileWrite.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

bool FileWrite::WriteNow(const std::string& path, const std::string& data, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + path;
        return false;
    };
    const std::string temp = path + ".part";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (file == nullptr) return fail(std::string("cannot open (") + std::strerror(errno) + ")");
    // Cleared so that a code left by earlier calls can't be given as this write's reason.
    errno = 0;
    const bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    const bool flushed = std::fflush(file) == 0;
    // Saved before fclose, which may change errno; the close's own code is used only when this one
    // is 0.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    const int reason = writeErrno != 0 ? writeErrno : errno;
    std::error_code ec;
    if (!written || !flushed || !closed) {
        std::filesystem::remove(temp, ec);
        return fail(reason != 0 ? std::string("cannot write (") + std::strerror(reason) + ")" : std::string("cannot write"));
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot rename into place");
    }
    return true;
}

namespace {
std::atomic<int> g_inFlight{0};
}

int FileWrite::InFlight() { return g_inFlight.load(); }

std::shared_ptr<FileWrite> FileWrite::Start(std::string path, std::string data) {
    std::shared_ptr<FileWrite> op(new FileWrite(path));
    // Counted before the worker exists, so its decrement can't come first.
    ++g_inFlight;
    op->_result = std::async(std::launch::async, [path = std::move(path), data = std::move(data)] {
        std::string error;
        const bool written = WriteNow(path, data, &error);
        --g_inFlight;
        return written ? std::string() : error;
    });
    return op;
}

FileWrite::~FileWrite() {
    if (_result.valid()) _result.wait();  // the worker never outlives the operation
}

void FileWrite::Settle() const {
    if (_settled) return;
    _error = _result.get();
    _settled = true;
}

bool FileWrite::isDone() const {
    if (_settled) return true;
    if (_result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Settle();
    return true;
}

bool FileWrite::ok() const {
    Settle();
    return _error.empty();
}

const std::string& FileWrite::error() const {
    Settle();
    return _error;
}

// Matches on text, because WriteNow puts strerror's words in its message: "cannot write (No space
// left on device): a.txt" counts as full, while a failed rename carries no system reason and
// doesn't.
bool DeviceIsFull(const std::string& why) {
    return why.find(std::strerror(ENOSPC)) != std::string::npos || why.find(std::strerror(EDQUOT)) != std::string::npos;
}

void TellDiskFull(const std::string& what, const std::string& why) {
    std::fprintf(stderr, "fennigo: the disk is full, so %s (%s): free some space on it\n", what.c_str(), why.c_str());
}

}  // namespace engine
