#include "engine/assets/Package.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/PackageArchive.h"

namespace engine {
namespace {

constexpr size_t kMaxManifestBytes = size_t{16} << 20;

std::shared_ptr<Package> OpenArchive(std::shared_ptr<PackageArchive> archive, const std::string& where,
                                     const std::string& error) {
    FN_FAIL_COND_V(!archive, nullptr, "Package " + where + " is not a zip archive: " + error);
    std::string why;
    auto text = archive->Read(PackageInfo::kManifestEntry, kMaxManifestBytes, why);
    FN_FAIL_COND_V(!text, nullptr, "Package " + where + " has no manifest: " + why);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        FN_FAIL_COND_V(true, nullptr, "Package " + where + " has a manifest that is not JSON: " + e.what());
    }
    auto info = PackageInfo::FromJson(json, why);
    FN_FAIL_COND_V(!info, nullptr, "Package " + where + " has a malformed manifest: " + why);
    for (const auto& asset : info->assets) {
        FN_FAIL_COND_V(!archive->Has(asset.entry), nullptr, "Package " + where + " lacks the entry of asset " + asset.name);
    }
    return std::make_shared<Package>(std::move(*info), std::move(archive));
}

// Reads a whole file, refusing files above the package size limit. Empty on failure.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > Package::kMaxBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::nullopt;
    return bytes;
}

}  // namespace

Package::Package(PackageInfo info, std::shared_ptr<PackageArchive> archive)
    : _info(std::move(info)), _archive(std::move(archive)) {}

std::shared_ptr<Package> Package::OpenFromFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    FN_FAIL_COND_V(ec, nullptr, "Package file " + path + " cannot be read");
    FN_FAIL_COND_V(size > kMaxBytes, nullptr, "Package file " + path + " is too large");
    std::string error;
    return OpenArchive(PackageArchive::OpenFile(path, error), path, error);
}

std::shared_ptr<Package> Package::OpenFromBytes(std::string bytes) {
    FN_FAIL_COND_V(bytes.size() > kMaxBytes, nullptr, "Package bytes are too large");
    std::string error;
    return OpenArchive(PackageArchive::OpenBytes(std::move(bytes), error), "from memory", error);
}

std::shared_ptr<PackageOpenRequest> Package::OpenFromFileAsync(const std::string& path) {
    auto request = std::make_shared<PackageOpenRequest>();
    MainThread::Post([request, path] {
        auto bytes = ReadFile(path);
        if (!bytes) {
            request->Complete(nullptr, "Cannot read file " + path);
            return;
        }
        request->Complete(OpenFromBytes(std::move(*bytes)), "");
    });
    return request;
}

std::shared_ptr<PackageOpenRequest> Package::OpenFromBytesAsync(std::string bytes) {
    auto request = std::make_shared<PackageOpenRequest>();
    auto shared = std::make_shared<std::string>(std::move(bytes));
    MainThread::Post([request, shared] { request->Complete(OpenFromBytes(std::move(*shared)), ""); });
    return request;
}

std::vector<std::string> Package::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& asset : _info.assets) names.push_back(asset.name);
    return names;
}

const PackageAssetEntry* Package::Find(const std::string& assetName, KindFilter accepts) const {
    for (const auto& asset : _info.assets) {
        if (asset.name == assetName && accepts(asset.kind)) return &asset;
    }
    return nullptr;
}

AssetPtr Package::LoadEntry(const PackageAssetEntry* entry) {
    if (!entry) return nullptr;
    FN_FAIL_COND_V(!_archive, nullptr, "Package " + name() + " is unloaded; cannot load " + entry->name);
    std::string error;
    auto bytes = _archive->Read(entry->entry, kMaxBytes, error);
    FN_FAIL_COND_V(!bytes, nullptr, "Package " + name() + ": " + error);
    return DecodeAsset(entry->name, entry->kind, *bytes);
}

std::shared_ptr<AssetRequest> Package::LoadEntryAsync(const PackageAssetEntry* entry) {
    auto request = std::make_shared<AssetRequest>();
    if (!entry || !_archive) {
        MainThread::Post([request] { request->Complete(nullptr); });
        return request;
    }
    // The request keeps the archive open until it has read its entry, even past Unload().
    MainThread::Post([request, archive = _archive, copy = *entry, package = name()] {
        std::string error;
        auto bytes = archive->Read(copy.entry, kMaxBytes, error);
        if (!bytes) {
            Log::Error("Package " + package + ": " + error);
            request->Complete(nullptr);
            return;
        }
        request->Complete(DecodeAsset(copy.name, copy.kind, *bytes));
    });
    return request;
}

void Package::Unload() { _archive.reset(); }

}  // namespace engine
