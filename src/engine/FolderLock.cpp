#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    if (_fd >= 0) close(_fd);  // closing the only descriptor lets the lock go
}

bool FolderLock::Acquire(const std::string& folder, std::string* error) {
    if (_fd >= 0) return true;
    const std::string path = folder + "/" + kFileName;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot use the data folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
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

}  // namespace engine
