/*
 * Reads and replaces whole files through POSIX descriptors. Write runs create, write, flush, close
 * and rename in that order, and a failed step skips the later ones and removes the temporary file.
 * Copy is a Read followed by a Write.
 */
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Morvane {
namespace {

// Reads errno, so call it right after the failed system call, before another one can change it.
std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// write may accept fewer bytes than asked, so the loop advances by what was taken; a signal
// interruption (EINTR) is retried.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    // A sibling name keeps both files on one filesystem, which rename needs. O_TRUNC below
    // discards a leftover from an interrupted write.
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Why("cannot create", temp);
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) error = Why("cannot write", temp);
    // The bytes must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete data.
    if (ok && ::fsync(fd) != 0) {
        error = Why("cannot flush", temp);
        ok = false;
    }
    // close runs even after a failure, but the first error message is kept.
    if (::close(fd) != 0 && ok) {
        error = Why("cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = Why("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new file is already in place, so a failed folder flush does not change the result.
    SyncFolder(path);
    return true;
}

bool AtomicFile::Read(const std::string& path, Bytes& out, std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open", path);
        return false;
    }
    struct stat st {};
    // The size is just a reservation hint; the loop reads until end of file.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    uint8_t chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Why("cannot read", path);
            ::close(fd);
            // Drops the partial content, so a failed read leaves `out` empty.
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return true;
}

bool AtomicFile::Copy(const std::string& source, const std::string& dest, std::string& error) {
    Bytes bytes;
    return Read(source, bytes, error) && Write(dest, bytes, error);
}

bool AtomicFile::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace Morvane
