#pragma once
// An advisory lock on a file in a folder, held until the object goes (or the process ends):
// one running game per data folder. A second holder, in this process or another, is refused.
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "fennigo.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `folder`/kFileName (the file is made when missing); false and why when the
    // folder cannot hold it or another holder has it.
    bool Acquire(const std::string& folder, std::string* error);
    // The user's data folder, for a game or a tool that writes a player's files: its folders made
    // (the persistent and cache folders too), then the lock taken; false and why (in one line)
    // when there is no such folder, it cannot be made, or another holder has it.
    bool AcquireUserDataFolder(std::string* error);
    bool held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace engine
