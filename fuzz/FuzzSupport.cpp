/*
 * Gives the fuzz targets their process-wide set-up and input handling. Set-up lives in
 * function-local statics, so it happens on the first call and is reused for later inputs.
 * WriteScratchFile goes through ScratchFolder, so the first file written also creates the folder,
 * redirects the persistent data path and registers the clean-up.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace fuzzsupport {

void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetEchoEnabled(false);
        return true;
    }();
    (void)quiet;
}

const std::string& ScratchFolder() {
    // Never destroyed: the exit handler that removes the folder still reads it.
    static const std::string& folder = *[] {
        namespace fs = std::filesystem;
        const fs::path path = fs::temp_directory_path() / ("fennigo_fuzz_" + std::to_string(::getpid()));
        fs::create_directories(path);
        auto* name = new std::string(path.string());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        engine::Paths::SetPersistentDataPath(*name);
        return name;
    }();
    return folder;
}

std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    // Truncating keeps the tail of a longer earlier input out of this one; the temporary stream
    // closes before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

std::vector<std::string_view> SplitAtNul(std::string_view text, size_t most) {
    std::vector<std::string_view> parts;
    // With most = 2, "a", NUL, "b", NUL, "c" gives "a" and the rest with its NUL; empty text gives
    // one empty part.
    while (parts.size() + 1 < most) {
        const size_t nul = text.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(text.substr(0, nul));
        text.remove_prefix(nul + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace fuzzsupport
