#pragma once
// An open content package: a zip archive with a "manifest.json" and one entry per asset.
// Assets are loaded by name and kind, at once or as a request that completes on a later frame
// (when the main-thread queue is next drained; worker threads read and decode it meanwhile, so
// a tree requested so takes the assets it refers to from the packages open at about the time of
// the request, which a package's dependencies are). Unload() closes the package; assets already
// loaded stay valid because they own their data, and requests already made still complete.
// While a package is open its scenes can be loaded by name through SceneManager, and object
// trees loaded from it take the assets they refer to from it and from the other open packages.
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PackageInfo.h"

namespace engine {

class AsyncOperation;

class PackageArchive;
class AssetRequest;
class AheadJob;
class PackageOpenRequest;

class Package {
public:
    // Largest package file or entry accepted; bigger ones are refused before any allocation.
    static constexpr size_t kMaxBytes = size_t{256} << 20;

    // Null (and a logged error) when the file or bytes are not a valid package.
    static std::shared_ptr<Package> OpenFromFile(const std::string& path);
    static std::shared_ptr<Package> OpenFromBytes(std::string bytes);
    // Complete on a later frame; the request's package() is null when the open failed.
    static std::shared_ptr<PackageOpenRequest> OpenFromFileAsync(const std::string& path);
    static std::shared_ptr<PackageOpenRequest> OpenFromBytesAsync(std::string bytes);

    const PackageInfo& info() const { return *_info; }
    const std::string& name() const { return _info->name; }
    bool isUnloaded() const { return _archive == nullptr; }

    // The entry of that name whose kind the asset class T accepts.
    template <class T = Asset>
    bool Contains(const std::string& assetName) const {
        return Find(assetName, &T::Accepts) != nullptr;
    }
    std::vector<std::string> GetAllAssetNames() const;
    std::vector<std::string> GetAllScenePaths() const { return _info->scenes; }
    bool HasScene(const std::string& sceneName) const;

    // Null when the package has no such asset of a kind T accepts, or it cannot be decoded.
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadEntry(Find(assetName, &T::Accepts)));
    }
    template <class T = Asset>
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetName) {
        return LoadEntryAsync(Find(assetName, &T::Accepts));
    }

    // The same with the asset class given as its kind filter (`T::Accepts`).
    using KindFilter = bool (*)(AssetKind);
    AssetPtr LoadAsset(const std::string& assetName, KindFilter accepts) { return LoadEntry(Find(assetName, accepts)); }
    std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& assetName, KindFilter accepts) {
        return LoadEntryAsync(Find(assetName, accepts));
    }

    // Loads one of the package's scenes (completes on the next frame, see SceneManager); null
    // (logged) when the package is unloaded or has no scene of that name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode);

    void Unload();

    // The newest open package of that name (a variant package also answers to its base name,
    // "base.jp" to "base"); null when none is open.
    static std::shared_ptr<Package> FindOpen(const std::string& packageName);

    Package(PackageInfo info, std::shared_ptr<PackageArchive> archive);

private:
    friend struct PackageLinker;
    const PackageAssetEntry* Find(const std::string& assetName, KindFilter accepts) const;
    AssetPtr LoadEntry(const PackageAssetEntry* entry);
    std::shared_ptr<PackageArchive> Archive() const;  // any thread; null once unloaded
    std::shared_ptr<AssetRequest> LoadEntryAsync(const PackageAssetEntry* entry);

    std::shared_ptr<const PackageInfo> _info;
    std::shared_ptr<PackageArchive> _archive;
    std::weak_ptr<AheadJob> _batch;  // the last load job, which later loads may join
};

// An asset load that completes on a later frame. asset() is null until done, and null after
// it when the asset was missing or could not be decoded.
class AssetRequest {
public:
    bool isDone() const { return _done; }
    const AssetPtr& asset() const { return _asset; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(_asset);
    }
    void Complete(AssetPtr asset) {
        _asset = std::move(asset);
        _done = true;
    }

private:
    bool _done = false;
    AssetPtr _asset;
};

// A package open that completes on a later frame. error() is set when the file could not be
// read at all; a readable file that is not a package gives no package and no error.
class PackageOpenRequest {
public:
    bool isDone() const { return _done; }
    const std::shared_ptr<Package>& package() const { return _package; }
    const std::string& error() const { return _error; }
    void Complete(std::shared_ptr<Package> package, std::string error) {
        _package = std::move(package);
        _error = std::move(error);
        _done = true;
    }

private:
    bool _done = false;
    std::shared_ptr<Package> _package;
    std::string _error;
};

}  // namespace engine
