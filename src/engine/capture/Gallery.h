#pragma once
// The device gallery: photos and videos the player keeps, copied into an album folder under
// Paths::GalleryPath(). Writing needs the storage-write permission
// ("android.permission.WRITE_EXTERNAL_STORAGE", PermissionService); without it nothing is
// written. A name already taken in the album gets " (2)", " (3)", ... before its extension, so
// a saved file never replaces an earlier one.
#include <string>
#include <vector>

namespace engine {

class Gallery {
public:
    static constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    // 1: granted and saved; 0: the write permission is not granted; -1: the file could not be
    // read or copied (or album or name is not a plain name).
    static int SaveImageToGallery(const std::string& file, const std::string& album, const std::string& name);
    static int SaveVideoToGallery(const std::string& file, const std::string& album, const std::string& name);

    // The files saved in this run, in order (full paths).
    static std::vector<std::string> Saved();
    static void Reset();
};

}  // namespace engine
