/*
 * Collects assets in memory and packs them into a zip archive with the manifest as its first
 * entry. AddAsset keeps the manifest's asset list and the stored bytes in step, ToBytes builds the
 * archive in a libzip memory buffer and reads it back, and WriteFile saves that result. Packing
 * does not change the writer, so more assets can be added and the package built again.
 */
#include "engine/assets/PackageWriter.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

constexpr time_t kEntryTime = 946684800;  // 2000-01-01: fixed so packing is repeatable

bool AddEntry(zip_t* archive, const std::string& entry, const std::string& bytes) {
    // The 0 means libzip neither copies nor frees the bytes. They are read only in zip_close, so
    // the caller must keep them alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source) return false;
    zip_int64_t index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The archive takes over the source only when the add succeeds.
        zip_source_free(source);
        return false;
    }
    return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) == 0;
}

}  // namespace

PackageWriter::PackageWriter(std::string packageName, std::string variant) {
    _info.name = std::move(packageName);
    _info.variant = std::move(variant);
}

void PackageWriter::AddDependency(const std::string& package) { _info.dependencies.push_back(package); }

bool PackageWriter::AddAsset(const std::string& assetName, AssetKind kind, std::string bytes) {
    // All checks come before the first change, so a refused asset leaves the lists as they were.
    FN_FAIL_COND_V(assetName.empty() || !Paths::IsSafeRelative(assetName), false,
                   "Package " + _info.name + ": refused unsafe asset name '" + assetName + "'");
    for (const auto& a : _info.assets) {
        FN_FAIL_COND_V(a.name == assetName && a.kind == kind, false,
                       "Package " + _info.name + ": asset " + assetName + " given twice");
    }
    // The kind is part of the path, so a scene and a text both named "Intro" get separate entries.
    // The "assets/" prefix keeps every asset clear of the manifest's entry.
    std::string entry = "assets/" + std::string(KindName(kind)) + "/" + assetName;
    _info.assets.push_back({assetName, kind, entry});
    if (kind == AssetKind::Scene) _info.scenes.push_back(assetName);
    _contents.push_back(std::move(bytes));
    return true;
}

std::optional<std::string> PackageWriter::ToBytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    FN_FAIL_COND_V(!buffer, std::nullopt, "Package " + _info.name + ": cannot create a buffer");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_error_fini(&error);
        FN_FAIL_COND_V(true, std::nullopt, "Package " + _info.name + ": cannot create an archive");
    }
    zip_error_fini(&error);
    // The archive owns one reference to the buffer and drops it when closed; without this second
    // one the finished bytes would be freed with it.
    zip_source_keep(buffer);  // read the finished archive back after zip_close

    std::string manifest = _info.ToJson().dump(1);
    bool ok = AddEntry(archive, PackageInfo::kManifestEntry, manifest);
    for (size_t i = 0; ok && i < _contents.size(); ++i) ok = AddEntry(archive, _info.assets[i].entry, _contents[i]);
    // When adding failed, zip_close is skipped and nothing is written. A failed zip_close leaves
    // the archive open, so both cases need zip_discard, and then the release of the kept
    // reference.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        FN_FAIL_COND_V(true, std::nullopt, "Package " + _info.name + ": writing the archive failed");
    }

    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0) {
        bytes.resize(static_cast<size_t>(stat.size));
        zip_int64_t n = zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
        // An archive that was written holds at least the manifest, so empty bytes can stand for
        // failure in the check below.
        if (n != static_cast<zip_int64_t>(bytes.size())) bytes.clear();
    }
    zip_source_free(buffer);
    FN_FAIL_COND_V(bytes.empty(), std::nullopt, "Package " + _info.name + ": reading the archive back failed");
    return bytes;
}

bool PackageWriter::WriteFile(const std::string& path) const {
    auto bytes = ToBytes();
    if (!bytes) return false;
    // An error from creating the directories is not examined itself; if the directory is missing,
    // opening the file fails and the check after close reports it.
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the last buffered bytes, so testing the stream afterwards covers opening,
    // writing and flushing together.
    out.close();
    FN_FAIL_COND_V(!out, false, "Package " + _info.name + ": cannot write " + path);
    return true;
}

}  // namespace engine
