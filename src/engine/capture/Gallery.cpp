/*
 * Copies a finished image or video into an album folder and remembers the path of each successful
 * copy. Both public save calls run through the same Save, which checks the permission, then the
 * names, then copies under the lock that also guards the list. Reset empties that list and leaves
 * the copied files on disk.
 */
#include "engine/capture/Gallery.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PermissionService.h"

namespace engine {
namespace {

struct GalleryState {
    std::mutex mutex;
    std::vector<std::string> saved;
};

GalleryState& State() {
    static GalleryState s;
    return s;
}

// Counts up from 2 until a name is free: with "a.png" and "a (2).png" present, "a.png" becomes "a
// (3).png".
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path target = folder / name;
    const std::string stem = target.stem().string(), extension = target.extension().string();
    for (int n = 2; std::filesystem::exists(target); ++n) target = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    return target;
}

int Save(const std::string& file, const std::string& album, const std::string& name) {
    // Tested first, so a missing permission gives 0 even when the names are bad too.
    if (!PermissionService::HasUserAuthorizedPermission(Gallery::kWritePermission)) return 0;
    if (!Paths::IsSafeRelative(album) || !Paths::IsSafeRelative(name) || name.find('/') != std::string::npos) {
        Log::Error("Gallery: refused the album or file name " + album + " / " + name);
        return -1;
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(Paths::GalleryPath()) / album;
    std::filesystem::create_directories(folder, ec);
    auto& s = State();
    // Held from the name search to the end of the copy, so two threads saving the same name cannot
    // both settle on one free path.
    std::lock_guard lock(s.mutex);
    const std::filesystem::path target = FreeName(folder, name);
    // The first test of ec catches a failure from create_directories, which would otherwise be
    // overwritten by the copy.
    if (ec || !std::filesystem::copy_file(file, target, ec) || ec) {
        Log::Error("Gallery: could not save " + file + " as " + target.string() + ": " + ec.message());
        return -1;
    }
    s.saved.push_back(target.string());
    Log::Info("Gallery: saved " + target.string());
    return 1;
}

}  // namespace

int Gallery::SaveImageToGallery(const std::string& file, const std::string& album, const std::string& name) {
    return Save(file, album, name);
}

int Gallery::SaveVideoToGallery(const std::string& file, const std::string& album, const std::string& name) {
    return Save(file, album, name);
}

std::vector<std::string> Gallery::Saved() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.saved;
}

void Gallery::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.saved.clear();
}

}  // namespace engine
