#pragma once
// AtomicFile: whole-file reads and crash-safe replacement of a file. A write goes to a temporary
// file in the same folder, is flushed to the disk, and is renamed over the target, then the
// folder is flushed too: after a crash at any moment the target holds either its old or its
// new bytes, never a mix or a half. Failures return false with a message; nothing is thrown.
#include <string>

#include "core/DataStream.h"

namespace Morvane {

class AtomicFile {
public:
    // Replaces `path` with `bytes`. On failure the old file is left as it was.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
    // Copies `source` over `dest` the same way.
    static bool Copy(const std::string& source, const std::string& dest, std::string& error);
    // The whole file; false with a message when it cannot be opened or read.
    static bool Read(const std::string& path, Bytes& out, std::string& error);
    static bool Exists(const std::string& path);
};

}  // namespace Morvane
