#pragma once
// A read-only zip archive opened from a file or from bytes it owns (libzip). Entries are read
// whole, with their size checked against a limit before anything is allocated, and read back
// against their stored size and checksum; the archive is opened without libzip's extra pass over
// every entry's local header (that pass converts each entry's date through the local time zone).
// Several threads may read one archive; their reads take turns.
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct zip;

namespace engine {

class PackageArchive {
public:
    static std::shared_ptr<PackageArchive> OpenFile(const std::string& path, std::string& error);
    static std::shared_ptr<PackageArchive> OpenBytes(std::string bytes, std::string& error);
    ~PackageArchive();
    PackageArchive(const PackageArchive&) = delete;
    PackageArchive& operator=(const PackageArchive&) = delete;

    bool Has(const std::string& entry) const;
    std::optional<std::string> Read(const std::string& entry, size_t maxBytes, std::string& error) const;

private:
    explicit PackageArchive(struct zip* archive, std::string bytes);
    struct zip* _zip;
    std::string _bytes;
    mutable std::mutex _mutex;  // libzip's archive is not to be used by two threads at once  // backing store when opened from memory
};

}  // namespace engine
