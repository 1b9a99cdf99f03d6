#include "engine/assets/Package.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/AsyncOperation.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/WorkerThreads.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/PackageArchive.h"

namespace engine {

// Reads entries and loads, with each object tree, the assets it refers to: those of its own
// package from the same archive, those of other packages from the open package of that name.
struct PackageLinker {
    static AssetPtr Read(const PackageArchive& archive, const PackageInfo& info, const PackageAssetEntry& entry) {
        std::string error;
        auto bytes = archive.Read(entry.entry, Package::kMaxBytes, error);
        FN_FAIL_COND_V(!bytes, nullptr, "Package " + info.name + ": " + error);
        AssetPtr asset = DecodeAsset(entry.name, entry.kind, *bytes);
        if (auto tree = std::dynamic_pointer_cast<ObjectTreeAsset>(asset)) Link(*tree, archive, info);
        return asset;
    }

    static const PackageAssetEntry* Find(const PackageInfo& info, const TreeReference& r) {
        return info.Find(r.asset, [&](AssetKind kind) { return !r.assetKind || *r.assetKind == kind; });
    }

    static void Link(ObjectTreeAsset& tree, const PackageArchive& archive, const PackageInfo& info) {
        tree.package(info.name);
        // Trees being linked right now: a tree that leads back to one of them is not loaded again.
        // A link runs on one thread from start to end.
        thread_local std::set<std::pair<std::string, std::string>> linking;
        auto self = std::make_pair(info.name, tree.name());
        linking.insert(self);
        for (const auto& r : TreeReference::AssetReferences(tree.data())) {
            std::string package = r.package.empty() ? info.name : r.package;
            if (tree.Referenced(package, r.asset, r.assetKind)) continue;
            if (linking.count({package, r.asset})) {
                Log::Error("Object tree " + tree.name() + " refers back to " + package + "/" + r.asset + ", which is being loaded");
                continue;
            }
            AssetPtr asset;
            if (package == info.name) {
                if (const auto* entry = Find(info, r)) asset = Read(archive, info, *entry);
            } else if (auto other = Package::FindOpen(package)) {
                auto otherArchive = other->Archive();
                const auto* entry = Find(*other->_info, r);
                if (otherArchive && entry) asset = Read(*otherArchive, *other->_info, *entry);
            }
            if (asset) tree.SetReferenced(package, r.asset, r.assetKind, std::move(asset));
            else Log::Error("Object tree " + tree.name() + " of " + info.name + " refers to " + package + "/" + r.asset +
                            ", which is not in an open package");
        }
        linking.erase(self);
    }
};

namespace {

// Guards the list of open packages and each package's archive pointer: loads that run ahead on
// worker threads look up the other packages their trees refer to.
std::mutex& OpenLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::weak_ptr<Package>>& OpenPackages() {
    static std::vector<std::weak_ptr<Package>> open;
    return open;
}

std::shared_ptr<Package> Register(std::shared_ptr<Package> package) {
    std::lock_guard lock(OpenLock());
    auto& open = OpenPackages();
    std::erase_if(open, [](const std::weak_ptr<Package>& p) { return p.expired(); });
    open.push_back(package);
    return package;
}

std::shared_ptr<Package> FindOpenWithScene(const std::string& sceneName) {
    std::lock_guard lock(OpenLock());
    auto& open = OpenPackages();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto p = it->lock(); p && !p->isUnloaded() && p->HasScene(sceneName)) return p;
    return nullptr;
}

// The scene source that offers the scenes of open packages; added again after an engine reset.
void EnsureSceneSource() {
    static int id = 0;
    if (id && SceneManager::HasSceneSource(id)) return;
    id = SceneManager::AddSceneSource(
        {[](const std::string& name) { return FindOpenWithScene(name) != nullptr; },
         [](const std::string& name, Scene) {
             auto package = FindOpenWithScene(name);
             auto scene = package ? package->LoadAsset<SceneAsset>(name) : nullptr;
             return scene && ObjectTree::BuildScene(*scene);
         }});
}

constexpr size_t kMaxManifestBytes = size_t{16} << 20;

std::shared_ptr<Package> OpenArchive(std::shared_ptr<PackageArchive> archive, const std::string& where,
                                     const std::string& error) {
    FN_FAIL_COND_V(!archive, nullptr, "Package " + where + " is not a zip archive: " + error);
    std::string why;
    auto text = archive->Read(PackageInfo::kManifestEntry, kMaxManifestBytes, why);
    FN_FAIL_COND_V(!text, nullptr, "Package " + where + " has no manifest: " + why);
    auto info = PackageInfo::FromPlainText(*text);
    if (!info) {
        nlohmann::json json;
        try {
            json = ParseJson(*text);
        } catch (const nlohmann::json::exception& e) {
            FN_FAIL_COND_V(true, nullptr, "Package " + where + " has a manifest that is not JSON: " + e.what());
        }
        info = PackageInfo::FromJson(json, why);
        FN_FAIL_COND_V(!info, nullptr, "Package " + where + " has a malformed manifest: " + why);
    }
    for (const auto& asset : info->assets) {
        FN_FAIL_COND_V(!archive->Has(asset.entry), nullptr, "Package " + where + " lacks the entry of asset " + asset.name);
    }
    auto package = Register(std::make_shared<Package>(std::move(*info), std::move(archive)));
    if (!package->info().scenes.empty()) EnsureSceneSource();
    return package;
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
    : _info(std::make_shared<const PackageInfo>(std::move(info))), _archive(std::move(archive)) {}

std::shared_ptr<Package> Package::FindOpen(const std::string& packageName) {
    std::lock_guard lock(OpenLock());
    auto& open = OpenPackages();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (auto p = it->lock(); p && !p->isUnloaded() &&
                                 (p->name() == packageName || (!p->info().variant.empty() && packageName + "." + p->info().variant == p->name())))
            return p;
    return nullptr;
}

bool Package::HasScene(const std::string& sceneName) const {
    return std::find(_info->scenes.begin(), _info->scenes.end(), sceneName) != _info->scenes.end();
}

std::shared_ptr<AsyncOperation> Package::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) {
    FN_FAIL_COND_V(!_archive, nullptr, "Package " + name() + " is unloaded; cannot load scene " + sceneName);
    FN_FAIL_COND_V(!HasScene(sceneName), nullptr, "Package " + name() + " has no scene " + sceneName);
    EnsureSceneSource();
    return SceneManager::LoadSceneAsync(sceneName, mode);
}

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
    for (const auto& asset : _info->assets) names.push_back(asset.name);
    return names;
}

const PackageAssetEntry* Package::Find(const std::string& assetName, KindFilter accepts) const {
    return _info->Find(assetName, accepts);
}

AssetPtr Package::LoadEntry(const PackageAssetEntry* entry) {
    if (!entry) return nullptr;
    FN_FAIL_COND_V(!_archive, nullptr, "Package " + name() + " is unloaded; cannot load " + entry->name);
    return PackageLinker::Read(*_archive, *_info, *entry);
}

std::shared_ptr<AssetRequest> Package::LoadEntryAsync(const PackageAssetEntry* entry) {
    auto request = std::make_shared<AssetRequest>();
    if (!entry || !_archive) {
        MainThread::Post([request] { request->Complete(nullptr); });
        return request;
    }
    // Read and decoded ahead on a worker; the request still completes when the main-thread queue
    // is next drained. The job keeps the archive open until it has read its entry, even past
    // Unload(); a drain that never comes (the queue cleared) drops a job not yet started.
    auto asset = std::make_shared<AssetPtr>();
    struct Pending {
        explicit Pending(std::shared_ptr<AheadJob> j) : job(std::move(j)) {}
        ~Pending() { job->Cancel(); }
        std::shared_ptr<AheadJob> job;
    };
    // Requests made while the package's last job has not started join that job. One archive is
    // read by one thread at a time anyway: while a worker reads it, the next requests are held for
    // the main thread's drain instead of queued behind the lock.
    std::function<void()> read = [asset, archive = _archive, info = _info, copy = *entry] {
        *asset = PackageLinker::Read(*archive, *info, copy);
    };
    auto job = _batch.lock();
    if (!job || !job->Append(read)) {
        job = job && !job->IsDone() ? AheadJob::Hold(std::move(read)) : AheadJob::Start(std::move(read));
        _batch = job;
    }
    auto pending = std::make_shared<Pending>(std::move(job));
    MainThread::Post([request, asset, pending] {
        pending->job->Finish();
        request->Complete(std::move(*asset));
    });
    return request;
}

std::shared_ptr<PackageArchive> Package::Archive() const {
    std::lock_guard lock(OpenLock());
    return _archive;
}

void Package::Unload() {
    std::shared_ptr<PackageArchive> closing;
    std::lock_guard lock(OpenLock());
    closing.swap(_archive);
}

}  // namespace engine
