// The save-transfer package a target device downloads. The first byte picks the form: the rest
// taken as a package as it is, or (so that the digests do not stop everything) a package built
// from the rest with true digests: its parts split at NUL bytes are the version text, then
// entries of a path and a content (a path of one byte names a transferred file by number).
// A package that is applied leaves every entry's content in its file; none may crash.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/AtomicFile.h"
#include "engine/Encoding.h"
#include "engine/Paths.h"
#include "transfer/SaveDataMigrationConverter.h"

using Morvane::SaveDataMigration::Converter;

namespace {

void AppendBlock(std::vector<uint8_t>& out, std::string_view bytes) {
    const auto n = static_cast<uint32_t>(bytes.size());
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(n >> shift));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    fuzzsupport::ScratchFolder();
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) == 0) {
        Converter::Apply(std::vector<uint8_t>(rest.begin(), rest.end()));
        return 0;
    }
    const auto parts = fuzzsupport::SplitAtNul(rest, 64);
    const auto packed = Converter::PackedPaths();
    std::vector<uint8_t> package;
    AppendBlock(package, parts[0]);
    const size_t entries = (parts.size() - 1) / 2;
    package.push_back(static_cast<uint8_t>(entries));
    package.insert(package.end(), 3, 0);
    std::map<std::string, std::string> expected;  // full path -> content (the last entry wins)
    for (size_t i = 0; i < entries; ++i) {
        std::string path(parts[1 + 2 * i]);
        if (path.size() == 1) path = packed[static_cast<uint8_t>(path[0]) % packed.size()];
        const std::string_view content = parts[2 + 2 * i];
        AppendBlock(package, path);
        AppendBlock(package, content);
        const auto digest = engine::Encoding::Md5(content);
        AppendBlock(package, {reinterpret_cast<const char*>(digest.data()), digest.size()});
        if (auto full = Converter::SafeJoin(path)) expected[*full] = std::string(content);
    }
    if (!Converter::Apply(package)) return 0;
    for (const auto& [path, content] : expected) {
        Morvane::Bytes stored;
        std::string error;
        if (!Morvane::AtomicFile::Read(path, stored, error) || std::string(stored.begin(), stored.end()) != content)
            __builtin_trap();
    }
    return 0;
}
