/*
 * Keeps a second holder out of a folder by taking an exclusive flock on a file inside it.
 * AcquireUserDataFolder makes the folders and then calls Acquire, which stores the descriptor in
 * _fd only once the lock is taken. The lock belongs to the open file rather than the process, so a
 * second FolderLock in the same process is refused too. The file stays on disk afterwards; its
 * presence alone doesn't mean the folder is in use.
 */
#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Paths.h"

namespace engine {
namespace {

// Why the lock file could not be opened, naming what is in the way: the folder, or the lock
// file itself (a folder or a link in its place).
std::string OpenFailure(const std::string& folder, const std::string& path, int why) {
    std::error_code ec;
    namespace fs = std::filesystem;
    if (!fs::is_directory(folder, ec)) return "cannot use the data folder " + folder + ": " + std::strerror(why);
    // Looks at the entry itself without following it, so a link to a folder, or to nothing, is
    // still reported as a link.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::is_directory(status)) return "the lock file " + path + " is a folder, not a file: remove it";
    if (fs::is_symlink(status))
        return "the lock file " + path + " is a link to " + fs::read_symlink(path, ec).string() +
               ", which cannot be opened (" + std::strerror(why) + "): remove the link";
    return "cannot use the lock file " + path + ": " + std::strerror(why);
}

}  // namespace

FolderLock::~FolderLock() {
    if (_fd >= 0) close(_fd);  // closing the only descriptor lets the lock go
}

bool FolderLock::Acquire(const std::string& folder, std::string* error) {
    // Once a lock is held, a further call succeeds without looking at `folder`.
    if (_fd >= 0) return true;
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC stops a program launched from this one from inheriting the descriptor and keeping
    // the lock alive.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int why = errno;
        if (error) *error = OpenFailure(folder, path, why);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int why = errno;
        close(fd);
        if (error)
            *error = why == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running game"
                                        : "cannot lock the data folder " + folder + ": " + std::strerror(why);
        return false;
    }
    _fd = fd;
    return true;
}

bool FolderLock::AcquireUserDataFolder(std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    const auto folder = Paths::UserDataFolder();
    if (!folder) return fail("no data folder: neither HOME nor XDG_DATA_HOME is set");
    namespace fs = std::filesystem;
    for (const fs::path& path : {fs::path(*folder), fs::path(Paths::PersistentDataPath()), fs::path(Paths::TemporaryCachePath())}) {
        std::error_code ec;
        fs::create_directories(path, ec);
        // Whether the folder is there decides the outcome, so one that existed before passes.
        if (!fs::is_directory(path, ec))
            return fail("cannot use the data folder " + path.string() + ": " + (ec ? ec.message() : "not a folder"));
    }
    return Acquire(*folder, error);
}

}  // namespace engine
