/*
 * Turns package files into open packages and open packages into assets, scenes or the manifest,
 * one small step per frame. An operation's Update returns true while it still needs the pump,
 * whereas IsDone tells a waiter that the result or an error is there. The opening operations leave
 * their outcome in assetBundle or error; the loading operations poll the manager for the open
 * package, then start a request on it. File reads run on worker threads, and the rest of the state
 * belongs to the main thread.
 */
#include "content/AssetBundleOperations.h"

#include <filesystem>
#include <fstream>

#include "content/AssetBundleManager.h"
#include "engine/DebugLogManager.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManifest.h"

namespace AssetBundles {

// Read slots in use. A slot is taken in ReqLoadFromFile and given back in Update after the join,
// so it can outlast the worker that _readsRunning counts.
int AssetBundleOpenFromFileOperation::_loadingCount = 0;

void LoadedAssetBundle::OnUnload() {
    if (m_AssetBundle) m_AssetBundle->Unload();
    // Iterates over a copy, so a handler may change `unload` without invalidating the loop.
    auto handlers = unload;
    for (const auto& handler : handlers) handler();
}

// FinishDownload runs once, because done latches in the same call; the result is the inverse of
// done.
bool AssetBundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

AssetBundleDownloadFromWebOperation::AssetBundleDownloadFromWebOperation(std::string bundleName, std::string url)
    : AssetBundleDownloadOperation(std::move(bundleName)), m_Url(std::move(url)) {
    std::string path = m_Url.rfind("file://", 0) == 0 ? m_Url.substr(7) : m_Url;
    m_WWW = engine::Package::OpenFromFileAsync(path);
}

void AssetBundleDownloadFromWebOperation::FinishDownload() {
    // Taking the request out of the member releases it on return; downloadIsDone treats the empty
    // member as finished.
    auto request = std::move(m_WWW);
    error = request->error();
    if (!error.empty()) return;
    if (!request->package()) {
        error = assetBundleName + " is not a valid asset bundle.";
        return;
    }
    assetBundle = std::make_shared<LoadedAssetBundle>(request->package());
}

void AssetBundleOpenFromFileOperation::FileLoad::Run() {
    // With an error code, a missing file is reported instead of throwing; an exception leaving the
    // worker thread would end the process.
    std::error_code ec;
    auto size = std::filesystem::file_size(_path, ec);
    std::ifstream in(_path, std::ios::binary);
    // A file that cannot be opened, is too large or cannot be read whole leaves no buffer.
    if (in && !ec && size <= engine::Package::kMaxBytes) {
        std::string buffer(static_cast<size_t>(size), '\0');
        size_t total = 0;
        while (total < buffer.size() && in) {
            in.read(buffer.data() + total, static_cast<std::streamsize>(buffer.size() - total));
            total += static_cast<size_t>(in.gcount());
        }
        // A file that shrank since it was measured ends the loop short and leaves _buf unset. An
        // empty file gives an empty buffer, which is not a read failure.
        if (total == buffer.size()) _buf = std::move(buffer);
    }
    // Must stay last: the main thread looks at _buf only after seeing this atomic flag.
    _ended = true;
}

AssetBundleOpenFromFileOperation::AssetBundleOpenFromFileOperation(std::string filePath, std::string bundleName)
    : AssetBundleDownloadOperation(std::move(bundleName)), _filePath(std::move(filePath)) {
    ReqLoadFromFile();
}

AssetBundleOpenFromFileOperation::~AssetBundleOpenFromFileOperation() {
    // Destroying a joinable std::thread terminates the process, and the worker still uses _loader.
    if (_loadThread.joinable()) _loadThread.join();
}

void AssetBundleOpenFromFileOperation::ReqLoadFromFile() {
    // With a limit of 5, a count of 4 starts the fifth read; a count of 5 returns with the state
    // still Wait, so Update tries again next frame.
    if (_loadingCount > LOADING_MAX - 1) return;
    ++_loadingCount;
    _loader = std::make_unique<FileLoad>(_filePath);
    ++_readsRunning;
    // The worker holds a raw pointer, so _loader must not be reset before the thread is joined.
    _loadThread = std::thread([loader = _loader.get()] {
        loader->Run();
        --_readsRunning;
    });
    _state = State::LoadFromFile;
}

bool AssetBundleOpenFromFileOperation::Update() {
    switch (_state) {
        case State::Wait:
            ReqLoadFromFile();
            break;
        case State::LoadFromFile:
            if (_loader->_ended) {
                // Hardly blocks, since setting _ended is the last thing Run does.
                _loadThread.join();
                if (_loader->_buf) {
                    _createReq = engine::Package::OpenFromBytesAsync(std::move(*_loader->_buf));
                    _state = State::LoadFromMemory;
                } else {
                    error = "Failed to load " + _filePath;
                    _state = State::Done;
                }
                _loader.reset();
                // The slot is freed before the package is opened from memory, so the limit covers
                // reads only.
                --_loadingCount;
            }
            break;
        case State::LoadFromMemory:
            if (_createReq->isDone()) {
                if (_createReq->package()) {
                    assetBundle = std::make_shared<LoadedAssetBundleFromMemory>(_createReq->package());
                } else {
                    error = assetBundleName + " is not a valid asset bundle.";
                }
                _createReq.reset();
                _state = State::Done;
            }
            break;
        case State::Done:
            break;
    }
    // Runs after the switch so that reaching Done also sets done in the same frame.
    return AssetBundleDownloadOperation::Update();
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     engine::Package::KindFilter type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

namespace {

// Readiness of an operation's package: the open package, or none while it opens; `error` is
// set when it (or a dependency) failed, or when no manifest exists so it will never open.
std::shared_ptr<LoadedAssetBundle> ReadyBundle(const std::string& bundleName, std::string& error) {
    auto bundle = AssetBundleManager::GetLoadedAssetBundle(bundleName, error);
    if (!bundle && error.empty() && !AssetBundleManager::IsLoadedManifest()) {
        error = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";
    }
    return bundle;
}

// Done once the request is; a failure is done at once and logs its text.
bool DoneOrFailed(bool hasRequest, bool requestDone, const std::string& error) {
    // Once a request exists it alone decides; the error text counts only without one.
    if (hasRequest) return requestDone;
    if (error.empty()) return false;
    engine::Log::Error(error);
    return true;
}

}  // namespace

// Leaves the pump as soon as the request has started, because IsDone polls the request directly.
bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    if (auto bundle = ReadyBundle(m_AssetBundleName, m_DownloadingError)) {
        m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
        return false;
    }
    // A failed load is answered by IsDone(); it need not stay in the pump.
    return m_DownloadingError.empty();
}

bool AssetBundleLoadAssetOperationFull::IsDone() {
    return DoneOrFailed(m_Request != nullptr, m_Request && m_Request->isDone(), m_DownloadingError);
}

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    if (auto bundle = ReadyBundle(m_AssetBundleName, m_DownloadingError)) {
        auto mode = m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
        m_Request = bundle->m_AssetBundle->LoadSceneAsync(m_LevelName, mode);
        // Without a request, the error text is what lets IsDone end the wait.
        if (!m_Request) m_DownloadingError = "There is no scene with name \"" + m_LevelName + "\" in " + m_AssetBundleName;
        else Morvane::DebugLogManager::startLoadSceneLog(m_LevelName);
        return false;
    }
    return m_DownloadingError.empty();
}

bool AssetBundleLoadLevelOperation::IsDone() {
    return DoneOrFailed(m_Request != nullptr, m_Request && m_Request->isDone(), m_DownloadingError);
}

engine::AssetPtr AssetBundleLoadAssetOperationFull::GetAssetObject() {
    return m_Request && m_Request->isDone() ? m_Request->asset() : nullptr;
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName)
    : AssetBundleLoadAssetOperationFull(std::move(bundleName), std::move(assetName), &engine::AssetBundleManifest::Accepts) {}

// Unlike the base class, stays in the pump until the request is done, because the asset still has
// to be handed to the manager.
bool AssetBundleLoadManifestOperation::Update() {
    if (m_Request && m_Request->isDone()) {
        // An asset of another class, or none, arrives as null; the operation still counts as
        // stored and ends.
        AssetBundleManager::SetManifest(std::dynamic_pointer_cast<engine::AssetBundleManifest>(m_Request->asset()));
        _stored = true;
        return false;
    }
    if (m_Request) return true;
    // Until the manifest package is open there is no manifest to wait for.
    std::string error;
    auto bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error);
    if (bundle) m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
    if (!error.empty()) {
        m_DownloadingError = error;
        return false;
    }
    return true;
}

}  // namespace AssetBundles

namespace AssetBundles {

bool AssetBundleLoadManifestOperation::IsDone() {
    // A finished request is not enough: a waiter resumed before SetManifest would find no
    // manifest. The base call is reached only on failure, where it logs the error.
    return _stored || (!m_DownloadingError.empty() && AssetBundleLoadAssetOperationFull::IsDone());
}

}  // namespace AssetBundles
