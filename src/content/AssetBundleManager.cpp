/*
 * Opens packages, counts their users and closes them when the last reference is released. A
 * request maps the name to its active variant, raises the count of an open package or queues an
 * operation to open it, and does the same for its dependencies. Update polls the operations, and
 * ProcessFinishedOperation moves a finished open into the loaded table or the error table.
 * Blocking loads bypass the operations but use the same tables. Apart from the manifest package,
 * requests through LoadAssetBundle need a manifest first, and each successful load has to be
 * matched by one UnloadAssetBundle.
 */
#include "content/AssetBundleManager.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "content/KeptBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/Package.h"

namespace AssetBundles {
namespace {

constexpr const char* kInitializeError = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

// A fingerprint of path, size and write time; two are equal only when all three match.
struct ManifestSource {
    std::string path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const ManifestSource&) const = default;
};

// The tables are keyed by package names after variant mapping. A name moves from the downloading
// list to either the loaded table or the error table.
struct ManagerState {
    AssetBundleManager::LogMode m_LogMode = AssetBundleManager::LogMode::JustErrors;
    std::string m_BaseDownloadingURL;
    std::vector<std::string> m_ActiveVariants;
    std::shared_ptr<engine::AssetBundleManifest> m_AssetBundleManifest;
    // The file the manifest was read from, as it was then; empty when it came another way.
    ManifestSource m_ManifestSource;
    std::map<std::string, std::shared_ptr<LoadedAssetBundle>> m_LoadedAssetBundles;
    std::map<std::string, std::string> m_DownloadingErrors;
    // Holds one entry per request, so a name may appear several times; the number of entries
    // becomes the reference count when the open finishes.
    std::vector<std::string> m_DownloadingBundles;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    // The mapped dependencies recorded when a package was requested, so that its release lowers
    // the same names.
    std::map<std::string, std::vector<std::string>> m_Dependencies;
    std::vector<std::pair<int, AssetBundleManager::LocationOverride>> overrideBaseDownloadingURL;
    // Starts at 1, which leaves 0 free for callers to mean that no override is registered.
    int nextOverrideId = 1;
    engine::Ref<AssetBundleManager> instance;
};

ManagerState& S() {
    static ManagerState state;
    return state;
}

// A name without a dot comes back whole, since substr accepts npos as a length.
std::string FirstPiece(const std::string& name) { return name.substr(0, name.find('.')); }

// The variant part of a name: "ui.hd" and "ui.hd.x" both give "hd", and "ui" gives an empty
// string.
std::string SecondPiece(const std::string& name) {
    auto dot = name.find('.');
    if (dot == std::string::npos) return {};
    auto next = name.find('.', dot + 1);
    return name.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // An empty prefix matches nothing here, so an unset folder is not taken as the start of every
    // path.
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// What identifies a manifest file's content without reading it.
ManifestSource SourceOf(const std::string& path) {
    // Either query failing returns an empty source, and an empty path makes the reload read the
    // manifest again instead of trusting the one in memory.
    std::error_code ec;
    ManifestSource source;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return source;
    const auto written = std::filesystem::last_write_time(path, ec);
    if (ec) return source;
    source.path = path;
    source.size = size;
    source.written = written;
    return source;
}

// Desktop builds may carry a "file://" scheme on the folder; files are opened without it.
std::string WithoutScheme(const std::string& path) { return StartsWith(path, "file://") ? path.substr(7) : path; }

}  // namespace

const std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().m_ActiveVariants; }
void AssetBundleManager::ActiveVariants(std::vector<std::string> variants) { S().m_ActiveVariants = std::move(variants); }
const std::string& AssetBundleManager::BaseDownloadingURL() { return S().m_BaseDownloadingURL; }
void AssetBundleManager::BaseDownloadingURL(const std::string& url) { S().m_BaseDownloadingURL = url; }
AssetBundleManager::LogMode AssetBundleManager::logMode() { return S().m_LogMode; }
void AssetBundleManager::logMode(LogMode mode) { S().m_LogMode = mode; }
bool AssetBundleManager::IsLoadedManifest() { return S().m_AssetBundleManifest != nullptr; }
const std::shared_ptr<engine::AssetBundleManifest>& AssetBundleManager::Manifest() { return S().m_AssetBundleManifest; }
void AssetBundleManager::SetManifest(std::shared_ptr<engine::AssetBundleManifest> manifest) {
    S().m_AssetBundleManifest = std::move(manifest);
    // Otherwise a later reload could mistake this manifest for the one read from the recorded
    // file.
    S().m_ManifestSource = {};
}
void AssetBundleManager::AddOperation(std::shared_ptr<AssetBundleLoadOperation> operation) {
    // Makes sure the behaviour exists, because its Update is what moves the operations forward.
    Instance();
    S().m_InProgressOperations.push_back(std::move(operation));
}

AssetBundleManager* AssetBundleManager::Instance() { return Morvane::KeptBehaviour(S().instance, kObjectName); }

// Errors are written in every log mode; warnings and information only when the mode is All.
void AssetBundleManager::Log(LogType type, const std::string& text) {
    if (type == LogType::Error) {
        engine::Log::Error("[AssetBundleManager] " + text);
    } else if (S().m_LogMode == LogMode::All) {
        if (type == LogType::Warning) engine::Log::Warning("[AssetBundleManager] " + text);
        else engine::Log::Info("[AssetBundleManager] " + text);
    }
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    S().m_BaseDownloadingURL = engine::Paths::StreamingAssetsPath() + relativePath;
}

int AssetBundleManager::AddOverrideBaseDownloadingURL(LocationOverride locate) {
    int id = S().nextOverrideId++;
    S().overrideBaseDownloadingURL.emplace_back(id, std::move(locate));
    return id;
}

void AssetBundleManager::RemoveOverrideBaseDownloadingURL(int id) {
    auto& list = S().overrideBaseDownloadingURL;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; }), list.end());
}

std::string AssetBundleManager::GetAssetBundleBaseDownloadingURL(const std::string& assetBundleName) {
    // A copy: an override may add or remove overrides while it is asked.
    auto overrides = S().overrideBaseDownloadingURL;
    // Asked in the order they were added, and the first one to name a folder wins.
    for (const auto& [id, locate] : overrides) {
        if (auto folder = locate(assetBundleName)) return *folder;
    }
    return S().m_BaseDownloadingURL;
}

std::string AssetBundleManager::FilePath(const std::string& assetBundleName) {
    std::string folder = GetAssetBundleBaseDownloadingURL(assetBundleName);
    // Folders may come with or without a closing slash: "/data/x" and "/data/x/" both give
    // "/data/x/ui_common".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + assetBundleName;
}

// Picks, among the manifest's variants with the same first piece, the one whose variant stands
// earliest in the active list. With "hd", "sd" active, "ui.sd" ranks 1 and "ui.hd" ranks 0, so
// "ui" becomes "ui.hd". Loading and releasing both map through here, so the active variants should
// not change between the two, or the release would look for another package.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    if (!S().m_AssetBundleManifest) return assetBundleName;
    const auto& bundlesWithVariant = S().m_AssetBundleManifest->GetAllAssetBundlesWithVariant();
    const auto& active = S().m_ActiveVariants;
    std::string base = FirstPiece(assetBundleName);
    int bestFit = INT_MAX;
    int bestFitIndex = -1;
    for (size_t i = 0; i < bundlesWithVariant.size(); ++i) {
        if (FirstPiece(bundlesWithVariant[i]) != base) continue;
        auto found = std::find(active.begin(), active.end(), SecondPiece(bundlesWithVariant[i]));
        // One below the starting value, so an inactive variant still beats having none, yet loses
        // to any active one. Among several inactive variants the first in the manifest stays,
        // because the comparison is strict.
        int rank = found == active.end() ? INT_MAX - 1 : static_cast<int>(found - active.begin());
        if (rank < bestFit) {
            bestFit = rank;
            bestFitIndex = static_cast<int>(i);
        }
    }
    if (bestFit == INT_MAX - 1) {
        Log(LogType::Warning, "Ambigious asset bundle variant chosen because there was no matching active variant: " +
                                  bundlesWithVariant[static_cast<size_t>(bestFitIndex)]);
    }
    return bestFitIndex >= 0 ? bundlesWithVariant[static_cast<size_t>(bestFitIndex)] : assetBundleName;
}

std::shared_ptr<engine::AssetBundleManifest> AssetBundleManager::LoadManifestBlocking() {
    // Taken before the read: if the file is replaced meanwhile, the recorded source no longer
    // matches and the next reload reads it again.
    const ManifestSource source = SourceOf(WithoutScheme(FilePath(kPlatformName)));
    // The package reference taken here is not given back at once. It keeps the manifest package in
    // the loaded table, which the reload checks, until a reload releases it.
    auto manifest = LoadAsset(kPlatformName, kManifestAssetName, &engine::AssetBundleManifest::Accepts);
    auto typed = std::dynamic_pointer_cast<engine::AssetBundleManifest>(manifest);
    if (!typed) Log(LogType::Error, std::string("Cannot load the manifest ") + kManifestAssetName + " from " + FilePath(kPlatformName));
    S().m_ManifestSource = typed ? source : ManifestSource{};
    return typed;
}

void AssetBundleManager::SyncInitialize() {
    Instance();
    S().m_AssetBundleManifest = LoadManifestBlocking();
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::Initialize() {
    Instance();
    // Queued ahead of the manifest operation, so Update polls the open of the package before the
    // operation that reads from it.
    LoadAssetBundle(kPlatformName, true);
    auto operation = std::make_shared<AssetBundleLoadManifestOperation>(kPlatformName, kManifestAssetName);
    AddOperation(operation);
    return operation;
}

void AssetBundleManager::ReloadAssetBundleManifest() {
    // Registering a catalog reloads the manifest; when it would come from the same, unchanged
    // file, the one in memory is that manifest already.
    auto& s = S();
    if (s.m_AssetBundleManifest && !s.m_ManifestSource.path.empty() &&
        s.m_LoadedAssetBundles.count(kPlatformName) &&
        SourceOf(WithoutScheme(FilePath(kPlatformName))) == s.m_ManifestSource)
        return;
    // Released first because LoadAsset prefers an open package of the same name to the file, and
    // would go on reading the old one after the location has changed.
    if (s.m_AssetBundleManifest) UnloadAssetBundle(kPlatformName);
    S().m_AssetBundleManifest = LoadManifestBlocking();
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    Log(LogType::Info, "Loading Asset Bundle " + std::string(isLoadingAssetBundleManifest ? "Manifest: " : ": ") + assetBundleName);
    // Variants and dependencies come from the manifest, so only the manifest package itself may be
    // requested before it is there.
    if (!isLoadingAssetBundleManifest && !S().m_AssetBundleManifest) {
        Log(LogType::Error, kInitializeError);
        return;
    }
    LoadAssetBundleInternal(assetBundleName, isLoadingAssetBundleManifest);
    if (!isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

// Each accepted request adds one reference, in one of three ways: an open package is counted up,
// one being opened gets another entry in the downloading list, and a new one gets an entry and an
// operation.
void AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    auto& s = S();
    // Names reach here from tables and catalogs: none may lead outside its folder.
    if (!engine::Paths::IsSafeRelative(assetBundleName)) {
        Log(LogType::Error, "Refused unsafe package name: " + assetBundleName);
        s.m_DownloadingErrors.emplace(assetBundleName, "Refused unsafe package name " + assetBundleName);
        return;
    }
    if (auto it = s.m_LoadedAssetBundles.find(assetBundleName); it != s.m_LoadedAssetBundles.end()) {
        ++it->second->m_ReferencedCount;
        return;
    }
    // Looked up before the push below, which would make the name appear pending on its first
    // request.
    bool pending = std::find(s.m_DownloadingBundles.begin(), s.m_DownloadingBundles.end(), assetBundleName) !=
                   s.m_DownloadingBundles.end();
    s.m_DownloadingBundles.push_back(assetBundleName);
    if (pending) return;

    std::string folder = GetAssetBundleBaseDownloadingURL(assetBundleName);
    std::string path = FilePath(assetBundleName);
    std::shared_ptr<AssetBundleLoadOperation> operation;
    // Packages under the persistent data folder are opened directly as files. The manifest package
    // takes the other operation wherever it lies.
    if (!isLoadingAssetBundleManifest && StartsWith(WithoutScheme(folder), engine::Paths::PersistentDataPath())) {
        operation = std::make_shared<AssetBundleOpenFromFileOperation>(WithoutScheme(path), assetBundleName);
    } else {
        operation = std::make_shared<AssetBundleDownloadFromWebOperation>(assetBundleName, path);
    }
    AddOperation(std::move(operation));
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    auto& s = S();
    if (!s.m_AssetBundleManifest) {
        Log(LogType::Error, kInitializeError);
        return;
    }
    auto dependencies = s.m_AssetBundleManifest->GetAllDependencies(assetBundleName);
    engine::Log::Info("----- bundleName is : " + assetBundleName);
    if (dependencies.empty()) return;
    // Mapped now, so the recorded names are the keys used in the loaded table.
    for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
    // An existing record is kept: emplace does nothing when the package was requested before and
    // not fully released.
    s.m_Dependencies.emplace(assetBundleName, dependencies);
    // Runs for every request, also when the package is already open, so each dependency gains one
    // reference per request and UnloadDependencies can lower it once per release.
    for (const auto& dependency : dependencies) {
        Log(LogType::Info, "Load Dependency Bundle " + dependency + " From " + assetBundleName);
        LoadAssetBundleInternal(dependency, false);
    }
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                 const std::string& assetName,
                                                                                 engine::Package::KindFilter type) {
    // Mapped once, so the open request and the operation that reads the asset use the same name.
    std::string name = RemapVariantName(assetBundleName);
    LoadAssetBundle(name, false);
    auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(name, assetName, type);
    AddOperation(operation);
    return operation;
}

// Reads one asset at once, from the open package if there is one and otherwise from its file.
// Dependencies are not opened here; only those recorded and ready are counted up. A null result
// can mean a recorded failure, a file that does not open or an asset that is not in the package.
engine::AssetPtr AssetBundleManager::LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                               engine::Package::KindFilter type) {
    auto& s = S();
    bool isManifest = assetBundleName == kPlatformName;
    // The manifest package keeps its plain name, since variants are looked up in the manifest it
    // delivers.
    std::string name = isManifest ? assetBundleName : RemapVariantName(assetBundleName);
    FN_FAIL_COND_V(!engine::Paths::IsSafeRelative(name), nullptr, "[AssetBundleManager] Refused unsafe package name: " + name);

    // The caller releases once at once, and that release lowers every dependency that is ready:
    // each gets one reference more here so that the release leaves them as they were.
    RaiseReadyDependencies(name);
    // Checked after the dependencies were raised, because the caller's release lowers them even
    // when this load returns null.
    if (std::string failure = RecordedFailure(name, isManifest); !failure.empty()) {
        // A failed package stays failed for the run, even when its file has appeared since.
        Log(LogType::Error, failure);
        return nullptr;
    }
    if (auto open = s.m_LoadedAssetBundles.find(name); open != s.m_LoadedAssetBundles.end()) {
        ++open->second->m_ReferencedCount;
        return open->second->m_AssetBundle->LoadAsset(assetName, type);
    }
    auto package = engine::Package::OpenFromFile(WithoutScheme(FilePath(name)));
    // This failure is not recorded, so a later call tries the file again.
    if (!package) return nullptr;
    auto asset = package->LoadAsset(assetName, type);
    bool pending = std::find(s.m_DownloadingBundles.begin(), s.m_DownloadingBundles.end(), name) != s.m_DownloadingBundles.end();
    if (pending) {
        // Its own open is still running: read from a private copy and leave its count alone.
        package->Unload();
        return asset;
    }
    // Entered even when the asset was not found, so the caller's release closes the package in
    // that case too.
    s.m_LoadedAssetBundles[name] = std::make_shared<LoadedAssetBundle>(std::move(package));
    return asset;
}

void AssetBundleManager::RaiseReadyDependencies(const std::string& assetBundleName) {
    auto& s = S();
    auto deps = s.m_Dependencies.find(assetBundleName);
    // Nothing is recorded for a package that was not requested through LoadDependencies, and then
    // its release lowers no dependency either.
    if (deps == s.m_Dependencies.end()) return;
    for (const auto& dependency : deps->second) {
        std::string error;
        // The same lookup the release makes, so exactly the dependencies it will lower.
        if (auto bundle = GetLoadedAssetBundle(dependency, error)) ++bundle->m_ReferencedCount;
    }
}

// Returns the stored message of the package itself, or else of its first failed dependency; empty
// means no known failure. Dependencies are taken from the manifest and not from the recorded
// lists, because a blocking load does not record any.
std::string AssetBundleManager::RecordedFailure(const std::string& assetBundleName, bool isManifest) {
    const auto& errors = S().m_DownloadingErrors;
    if (auto failed = errors.find(assetBundleName); failed != errors.end()) return failed->second;
    if (isManifest || !S().m_AssetBundleManifest) return {};
    for (const auto& dependency : S().m_AssetBundleManifest->GetAllDependencies(assetBundleName)) {
        if (auto failed = errors.find(RemapVariantName(dependency)); failed != errors.end()) return failed->second;
    }
    return {};
}

// Returns the package only when it and its recorded dependencies are all open. Null with a message
// means that it or a dependency failed; null with the message untouched means that something is
// not open yet. The message is never cleared here, so callers should pass in an empty one.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error) {
    auto& s = S();
    if (auto failed = s.m_DownloadingErrors.find(assetBundleName); failed != s.m_DownloadingErrors.end()) {
        error = failed->second;
        return nullptr;
    }
    auto open = s.m_LoadedAssetBundles.find(assetBundleName);
    if (open == s.m_LoadedAssetBundles.end()) return nullptr;
    auto deps = s.m_Dependencies.find(assetBundleName);
    if (deps == s.m_Dependencies.end()) return open->second;
    for (const auto& dependency : deps->second) {
        if (auto failed = s.m_DownloadingErrors.find(dependency); failed != s.m_DownloadingErrors.end()) {
            error = failed->second;
            return nullptr;
        }
        if (!s.m_LoadedAssetBundles.count(dependency)) return nullptr;
    }
    return open->second;
}

bool AssetBundleManager::IsAssetBundleDownloaded(const std::string& assetBundleName) {
    // Looks at this exact name only: no variant mapping, and dependencies may still be opening.
    return S().m_LoadedAssetBundles.count(assetBundleName) > 0;
}

std::vector<std::string> AssetBundleManager::PackageWithDependencies(const std::string& assetBundleName) {
    // The mapped package itself stays at index 0, with its dependencies after it; without a
    // manifest it is the only entry.
    std::vector<std::string> packages{RemapVariantName(assetBundleName)};
    if (!S().m_AssetBundleManifest) return packages;
    for (const auto& dependency : S().m_AssetBundleManifest->GetAllDependencies(packages[0]))
        packages.push_back(RemapVariantName(dependency));
    return packages;
}

bool AssetBundleManager::HasFailed(const std::string& assetBundleName) {
    return S().m_DownloadingErrors.count(assetBundleName) > 0;
}

void AssetBundleManager::ForgetFailure(const std::string& assetBundleName) {
    // Once the entry is gone, a new request may open the package again and its result is kept.
    S().m_DownloadingErrors.erase(assetBundleName);
}

// Gives back one request. A package requested twice with one dependency has both at 2: the first
// release leaves both at 1, the second closes the package and then the dependency.
void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    std::string name = RemapVariantName(assetBundleName);
    bool removed = UnloadAssetBundleInternal(name);
    UnloadDependencies(name, removed);
}

bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName) {
    std::string error;
    auto bundle = GetLoadedAssetBundle(assetBundleName, error);
    if (!bundle) return false;
    if (--bundle->m_ReferencedCount > 0) return false;
    // Taken out of the table before it is closed, so lookups no longer find it; the local pointer
    // keeps it alive for the call below.
    S().m_LoadedAssetBundles.erase(assetBundleName);
    bundle->OnUnload();
    Log(LogType::Info, assetBundleName + " has been unloaded successfully");
    return true;
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName, bool removed) {
    auto& s = S();
    auto deps = s.m_Dependencies.find(assetBundleName);
    if (deps == s.m_Dependencies.end()) return;
    auto list = deps->second;
    for (const auto& dependency : list) UnloadAssetBundleInternal(dependency);
    // The record has to last until the final release, since each earlier one needs it to find the
    // dependencies. A later request then records the list afresh from the current manifest.
    if (removed) s.m_Dependencies.erase(assetBundleName);
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& assetBundleName,
                                                                            const std::string& levelName, bool isAdditive) {
    Log(LogType::Info, "Loading " + levelName + " from " + assetBundleName + " bundle");
    std::string name = RemapVariantName(assetBundleName);
    // This reference stays with the scene and is given back by UnloadSceneBundle.
    LoadAssetBundle(name, false);
    auto operation = std::make_shared<AssetBundleLoadLevelOperation>(name, levelName, isAdditive);
    AddOperation(operation);
    return operation;
}

void AssetBundleManager::Update() {
    auto& ops = S().m_InProgressOperations;
    for (size_t i = 0; i < ops.size();) {
        // A copy of the pointer, because an operation's Update may add further operations and
        // reallocate the list. Additions go to the end, so index i still names this operation and
        // new ones are polled in the same pass.
        auto operation = ops[i];
        if (operation->Update()) {
            ++i;
            continue;
        }
        // The next operation slides into this index, so i is not advanced. Removing before
        // processing means a finished operation is not polled again.
        ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessFinishedOperation(operation);
    }
}

void AssetBundleManager::ProcessFinishedOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation) {
    auto download = std::dynamic_pointer_cast<AssetBundleDownloadOperation>(operation);
    // Asset, manifest and scene operations need no bookkeeping here; only finished opens change
    // the tables.
    if (!download) return;
    auto& s = S();
    const std::string& name = download->assetBundleName;
    auto& pending = s.m_DownloadingBundles;
    // Counted before the entries are removed, as this number becomes the reference count.
    int count = static_cast<int>(std::count(pending.begin(), pending.end(), name));
    pending.erase(std::remove(pending.begin(), pending.end(), name), pending.end());
    if (download->error.empty() && download->assetBundle && s.m_DownloadingErrors.count(name)) {
        // A fresh open of a failed package: its loads finish with no result and no release
        // would ever lower it, so it is closed again at once.
        download->assetBundle->OnUnload();
    } else if (download->error.empty() && download->assetBundle) {
        // One reference per request made during the open. Three loads from "on_memory" queued
        // together give 3, and their three releases bring it back to 0.
        download->assetBundle->m_ReferencedCount = count;
        s.m_LoadedAssetBundles[name] = download->assetBundle;
    } else {
        // The first recorded message is kept if the name had already failed.
        s.m_DownloadingErrors.emplace(name, "Failed downloading bundle " + name + " from " + download->GetSourceURL() + ": " +
                                                download->error);
    }
}

size_t AssetBundleManager::InProgressOperationCount() { return S().m_InProgressOperations.size(); }

// The number of references the package will start with if its open succeeds now; 0 when no open is
// running.
int AssetBundleManager::PendingRequestCount(const std::string& assetBundleName) {
    const auto& pending = S().m_DownloadingBundles;
    return static_cast<int>(std::count(pending.begin(), pending.end(), assetBundleName));
}

void AssetBundleManager::Reset() {
    // Operations join their worker threads when they go.
    S() = ManagerState();
    // Comes after the state was replaced, so the count is cleared once the old operations are
    // gone.
    AssetBundleOpenFromFileOperation::ResetLoadingCount();
}

}  // namespace AssetBundles
