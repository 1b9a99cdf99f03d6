/*
 * Opens a zip archive through libzip, from a path or from bytes in memory, and reads whole entries
 * out of it. Both ways of opening return null and fill `error` on failure. Has and Read hold the
 * same mutex for their whole call, because a lookup or read also changes state inside the libzip
 * handle. The destructor closes that handle without writing anything.
 */
#include "engine/assets/PackageArchive.h"

#include <zip.h>

namespace engine {
namespace {

std::string ErrorText(zip_error_t* error) {
    // The message may point into the error object, so it is copied before zip_error_fini frees it.
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace

PackageArchive::PackageArchive(zip_t* archive, std::string bytes) : _zip(archive), _bytes(std::move(bytes)) {}

PackageArchive::~PackageArchive() {
    // The handle is null when OpenBytes failed. This body runs before the members are destroyed,
    // so `_bytes` still exists while libzip lets go of the source that reads from it.
    if (_zip) zip_discard(_zip);
}

std::shared_ptr<PackageArchive> PackageArchive::OpenFile(const std::string& path, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, code);
        error = ErrorText(&zerror);
        return nullptr;
    }
    return std::shared_ptr<PackageArchive>(new PackageArchive(archive, {}));
}

std::shared_ptr<PackageArchive> PackageArchive::OpenBytes(std::string bytes, std::string& error) {
    // The archive keeps its own copy of the bytes; libzip reads them without taking ownership.
    std::shared_ptr<PackageArchive> holder(new PackageArchive(nullptr, std::move(bytes)));
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The source keeps this pointer, so the bytes must already be in their final place in the
    // holder, and `_bytes` must not change afterwards. The 0 tells libzip not to free them.
    zip_source_t* source = zip_source_buffer_create(holder->_bytes.data(), holder->_bytes.size(), 0, &zerror);
    if (!source) {
        error = ErrorText(&zerror);
        return nullptr;
    }
    holder->_zip = zip_open_from_source(source, ZIP_RDONLY, &zerror);
    if (!holder->_zip) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        error = ErrorText(&zerror);
        return nullptr;
    }
    zip_error_fini(&zerror);
    return holder;
}

bool PackageArchive::Has(const std::string& entry) const {
    std::lock_guard lock(_mutex);
    return zip_name_locate(_zip, entry.c_str(), 0) >= 0;
}

std::optional<std::string> PackageArchive::Read(const std::string& entry, size_t maxBytes, std::string& error) const {
    std::lock_guard lock(_mutex);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(_zip, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = "no entry " + entry;
        return std::nullopt;
    }
    if (stat.size > maxBytes) {
        error = "entry " + entry + " is too large";
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(_zip, entry.c_str(), 0);
    if (!file) {
        error = std::string("cannot open entry ") + entry + ": " + zip_strerror(_zip);
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    zip_int64_t total = 0;
    while (total < static_cast<zip_int64_t>(bytes.size())) {
        zip_int64_t n = zip_fread(file, bytes.data() + total, bytes.size() - static_cast<size_t>(total));
        if (n <= 0) break;
        total += n;
    }
    // One byte more must not be readable: the stored size has to be the real size.
    char extra;
    // With a stored size of 10, an entry that ends after 7 bytes leaves `total` at 7 and fails.
    // The extra read must return 0, and it is also where libzip compares the checksum, returning
    // -1 on a mismatch. An empty entry skips the loop and is still checked here.
    bool exact = total == static_cast<zip_int64_t>(bytes.size()) && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!exact) {
        error = "entry " + entry + " is damaged";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
