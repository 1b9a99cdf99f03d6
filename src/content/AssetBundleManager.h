#pragma once
// The package manager: reads the content manifest, resolves language variants and
// dependencies, keeps one reference count per open package and runs the open and load
// operations once per frame. Every open request (asynchronous asset load, scene load, blocking
// load) is matched by exactly one UnloadAssetBundle of the same name; a package whose open
// failed stays failed for the run, unless a new copy of its file is written. All state is static and main-thread only; the behaviour on the
// kept object "AssetBundleManager" runs the operations in its per-frame Update.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetBundleOperations.h"
#include "engine/Component.h"
#include "engine/assets/AssetBundleManifest.h"

namespace AssetBundles {

class AssetBundleManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AssetBundleManager";

    enum class LogMode { All = 0, JustErrors = 1 };
    enum class LogType { Info = 0, Warning = 1, Error = 2 };
    using LocationOverride = std::function<std::optional<std::string>(const std::string& bundleName)>;

    static constexpr const char* kPlatformName = "Android";
    static constexpr const char* kManifestAssetName = "AssetBundleManifest";

    static const std::vector<std::string>& ActiveVariants();
    static void ActiveVariants(std::vector<std::string> variants);
    static const std::string& BaseDownloadingURL();
    static void BaseDownloadingURL(const std::string& url);
    static LogMode logMode();
    static void logMode(LogMode mode);
    static bool IsLoadedManifest();
    static const std::shared_ptr<engine::AssetBundleManifest>& Manifest();

    // Built-in folder = streaming-assets folder + relativePath.
    static void SetSourceAssetBundleDirectory(const std::string& relativePath);
    // Loads the manifest at once (blocking path).
    static void SyncInitialize();
    // Starts loading the manifest; the operation finishes on a later frame.
    static std::shared_ptr<AssetBundleLoadManifestOperation> Initialize();
    static void ReloadAssetBundleManifest();

    // Location overrides, asked in the order added; the first folder answered wins.
    static int AddOverrideBaseDownloadingURL(LocationOverride locate);
    static void RemoveOverrideBaseDownloadingURL(int id);

    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         engine::Package::KindFilter type);
    template <class T>
    static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName) {
        return LoadAssetAsync(assetBundleName, assetName, &T::Accepts);
    }
    // Blocking: opens the package, registers it with count 1 and returns the asset (or null).
    // A package (or a dependency) whose open failed gives null and registers nothing.
    static engine::AssetPtr LoadAsset(const std::string& assetBundleName, const std::string& assetName,
                                      engine::Package::KindFilter type);
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& assetBundleName, const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetBundleName, assetName, &T::Accepts));
    }
    // Loads a scene of the package (single, or additive beside the current ones) once the package
    // and its dependencies are open; the package stays open until its release.
    static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                                    const std::string& levelName, bool isAdditive);
    static void UnloadAssetBundle(const std::string& assetBundleName);
    // The open package when it and its dependencies are open; null with `error` set when one failed.
    static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error);
    static bool IsAssetBundleDownloaded(const std::string& assetBundleName);
    // The package (its variant chosen) followed by every package it depends on.
    static std::vector<std::string> PackageWithDependencies(const std::string& assetBundleName);
    // Whether the package's open failed in this run.
    static bool HasFailed(const std::string& assetBundleName);
    // A failed package whose file has been replaced since may be opened again.
    static void ForgetFailure(const std::string& assetBundleName);

    // The variant of `name` chosen by the active variants ("base" -> "base.fr").
    static std::string RemapVariantName(const std::string& assetBundleName);
    static std::string FilePath(const std::string& assetBundleName);

    // Inspection for the loader and tests.
    static size_t InProgressOperationCount();
    static int PendingRequestCount(const std::string& assetBundleName);

    // Back to the initial state: waits for running file reads, forgets every package.
    static void Reset();

    // Internal steps shared with the operations.
    static void Log(LogType type, const std::string& text);
    static void SetManifest(std::shared_ptr<engine::AssetBundleManifest> manifest);
    static void AddOperation(std::shared_ptr<AssetBundleLoadOperation> operation);
    // The kept object carrying the pump; made by the initialisation (or the first operation).
    static AssetBundleManager* Instance();

protected:
    // The operation pump: each operation's Update in start order; finished ones are processed.
    void Update() override;

private:
    static void LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest);
    static void LoadAssetBundleInternal(const std::string& assetBundleName, bool isLoadingAssetBundleManifest);
    static void LoadDependencies(const std::string& assetBundleName);
    static bool UnloadAssetBundleInternal(const std::string& assetBundleName);
    static void UnloadDependencies(const std::string& assetBundleName, bool removed);
    static void ProcessFinishedOperation(const std::shared_ptr<AssetBundleLoadOperation>& operation);
    static std::string GetAssetBundleBaseDownloadingURL(const std::string& assetBundleName);
    static std::shared_ptr<engine::AssetBundleManifest> LoadManifestBlocking();
    static void RaiseReadyDependencies(const std::string& assetBundleName);
    // The recorded failure text of the package or of one of its dependencies; empty when none.
    static std::string RecordedFailure(const std::string& assetBundleName, bool isManifest);
};

}  // namespace AssetBundles
