#pragma once
// The package manager's operations, advanced once per frame by AssetBundleManager::Update():
// opening a package (built-in through a request of the file, downloaded by reading the whole file
// on a worker thread, at most five reads at a time), loading an asset or a scene from an open
// package, and loading the manifest. A step routine waits on any of them until IsDone().
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Package.h"

namespace AssetBundles {

// One open package with its reference count.
class LoadedAssetBundle {
public:
    explicit LoadedAssetBundle(std::shared_ptr<engine::Package> package) : m_AssetBundle(std::move(package)) {}
    virtual ~LoadedAssetBundle() = default;
    // Closes the package (assets already loaded stay valid) and raises `unload`.
    void OnUnload();

    std::shared_ptr<engine::Package> m_AssetBundle;
    int m_ReferencedCount = 1;
    std::vector<std::function<void()>> unload;
};

// A package opened from bytes read whole from a downloaded file; the bytes are not kept.
class LoadedAssetBundleFromMemory : public LoadedAssetBundle {
public:
    using LoadedAssetBundle::LoadedAssetBundle;
    std::vector<unsigned char> _cache;
};

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // Step-routine form: more to come while not done.
    bool MoveNext() { return !IsDone(); }
    // One frame of work; true = keep running.
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
};

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    explicit AssetBundleDownloadOperation(std::string bundleName) : assetBundleName(std::move(bundleName)) {}
    bool Update() override;
    bool IsDone() override { return done; }

    virtual bool downloadIsDone() = 0;
    virtual void FinishDownload() = 0;
    virtual std::string GetSourceURL() = 0;

    bool done = false;
    std::string assetBundleName;
    std::shared_ptr<LoadedAssetBundle> assetBundle;
    std::string error;
};

// A built-in package (or the manifest), opened through a request of its file.
class AssetBundleDownloadFromWebOperation : public AssetBundleDownloadOperation {
public:
    AssetBundleDownloadFromWebOperation(std::string bundleName, std::string url);
    bool downloadIsDone() override { return !m_WWW || m_WWW->isDone(); }
    void FinishDownload() override;
    std::string GetSourceURL() override { return m_Url; }

private:
    std::shared_ptr<engine::PackageOpenRequest> m_WWW;
    std::string m_Url;
};

// A downloaded package: the file is read whole on a worker thread, then opened from the bytes.
// At most LOADING_MAX reads run at once; a waiting operation retries each frame.
class AssetBundleOpenFromFileOperation : public AssetBundleDownloadOperation {
public:
    enum class State { Wait = 0, LoadFromFile = 1, LoadFromMemory = 2, Done = 3 };
    static constexpr int LOADING_MAX = 5;

    // Reads one file; runs on the worker thread and touches nothing but its own fields.
    class FileLoad {
    public:
        explicit FileLoad(std::string path) : _path(std::move(path)) {}
        void Run();
        std::string _path;
        std::optional<std::string> _buf;  // none when the file could not be read whole
        std::atomic<bool> _ended{false};
    };

    AssetBundleOpenFromFileOperation(std::string filePath, std::string bundleName);
    ~AssetBundleOpenFromFileOperation() override;

    bool Update() override;
    bool downloadIsDone() override { return _state == State::Done; }
    void FinishDownload() override {}
    std::string GetSourceURL() override { return "file://" + assetBundleName; }

    State state() const { return _state; }
    static int LoadingCount() { return _loadingCount; }
    static void ResetLoadingCount() { _loadingCount = 0; }
    // Reads whose worker thread is still running (any thread may ask).
    static int ReadsRunning() { return _readsRunning.load(); }

private:
    void ReqLoadFromFile();

    std::shared_ptr<engine::PackageOpenRequest> _createReq;
    State _state = State::Wait;
    std::string _filePath;
    std::unique_ptr<FileLoad> _loader;
    std::thread _loadThread;
    static int _loadingCount;  // main thread only
    static inline std::atomic<int> _readsRunning{0};
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    virtual engine::AssetPtr GetAssetObject() = 0;
    // The loaded asset when done and of class T, else null.
    template <class T>
    std::shared_ptr<T> GetAsset() {
        return std::dynamic_pointer_cast<T>(GetAssetObject());
    }
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::Package::KindFilter type);
    bool Update() override;
    bool IsDone() override;
    engine::AssetPtr GetAssetObject() override;

protected:
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    engine::Package::KindFilter m_Type;
    std::shared_ptr<engine::AssetRequest> m_Request;
};

// Loads a scene of a package once the package and its dependencies are open.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);
    bool Update() override;
    // Done when the scene is loaded, or at once (logged) when the package failed.
    bool IsDone() override;

protected:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
};

// Loads "AssetBundleManifest" and makes it the manager's manifest once loaded.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName);
    bool Update() override;
    // Done once the manifest is stored (or its package failed).
    bool IsDone() override;

private:
    bool _stored = false;
};

}  // namespace AssetBundles
