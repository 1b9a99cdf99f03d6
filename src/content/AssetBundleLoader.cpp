#include "content/AssetBundleLoader.h"

#include <tuple>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "pet/body/AnimalEffect.h"

namespace Morvane {
namespace {

using AssetBundles::AssetBundleManager;

struct AsyncLoad {
    std::string bundle;
    std::string asset;
    engine::Package::KindFilter type;
    std::function<void(engine::AssetPtr)> onLoaded;
    bool keep;
    std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> operation;
};

struct LoaderState {
    bool isLoadedManifest = false;
    std::vector<AsyncLoad> loads;                         // running loads, oldest first
    std::vector<std::function<void()>> _onLoadActionList;  // finished, waiting for the next pass
    std::shared_ptr<std::set<std::string>> _downloadAssetList;
    int overrideId = 0;
    AssetBundleLoader::FixedTemplates fixed;
};

LoaderState& S() {
    static LoaderState state;
    return state;
}

// The bundle log of this build writes nothing.
void BundleLog(const std::string&) {}

// One step of a running load; true when it has finished and handed its result on.
bool Advance(AsyncLoad& load) {
    if (!S().isLoadedManifest) return false;
    if (!load.operation) {
        load.operation = AssetBundleManager::LoadAssetAsync(load.bundle, load.asset, load.type);
        if (!load.operation) {
            load.onLoaded(nullptr);
            return true;
        }
    }
    if (!load.operation->IsDone()) return false;
    auto asset = load.operation->GetAssetObject();
    S()._onLoadActionList.push_back([bundle = load.bundle, onLoaded = std::move(load.onLoaded), asset] {
        BundleLog("OnLoad Asset " + bundle);
        onLoaded(asset);
    });
    if (!load.keep) {
        BundleLog("Call Unload Asset " + load.bundle);
        AssetBundleManager::UnloadAssetBundle(load.bundle);
    }
    return true;
}

}  // namespace

bool& AssetBundleLoader::_isLoadedManifest() { return S().isLoadedManifest; }

void AssetBundleLoader::Init() {
    AssetBundleManager::SetSourceAssetBundleDirectory(kSourceDirectory);
    AssetBundleManager::SyncInitialize();
    S().isLoadedManifest = true;
}

void AssetBundleLoader::StartAsyncLoad(const std::string& bundle, const std::string& asset, engine::Package::KindFilter type,
                                       Delivery on_loaded, bool keep) {
    AsyncLoad load{bundle, asset, type, std::move(on_loaded), keep, nullptr};
    // The first step runs inside the call, like any step routine; the result still waits for
    // a later pass of the delivery queue.
    if (!Advance(load)) S().loads.push_back(std::move(load));
}

engine::AssetPtr AssetBundleLoader::LoadAssetBlocking(const std::string& bundle, const std::string& asset,
                                                      engine::Package::KindFilter type) {
    auto result = AssetBundleManager::LoadAsset(bundle, asset, type);
    AssetBundleManager::UnloadAssetBundle(bundle);
    return result;
}

void AssetBundleLoader::UnloadSceneBundle(const std::string& asset_bundle_name) {
    engine::Log::Info("Unload Scene AssetBundle. " + asset_bundle_name);
    AssetBundleManager::UnloadAssetBundle(asset_bundle_name);
}

std::optional<std::string> AssetBundleLoader::OverrideDownloadAssetBundleBaseURL(const std::string& bundleName) {
    const auto& list = S()._downloadAssetList;
    if (list && list->count(bundleName)) return engine::Paths::PersistentDataPath() + kDownloadFolder;
    return std::nullopt;
}

void AssetBundleLoader::RegisterDownloadAssetCatalog(const std::vector<std::string>& downloadAssetList) {
    auto list = std::make_shared<std::set<std::string>>();
    for (const auto& path : downloadAssetList) {
        // Record paths come from the server: a name that could leave the download root is not listed.
        if (!engine::Paths::IsSafeRelative(path)) {
            engine::Log::Error("Refused unsafe package path in the download catalog: " + path);
            continue;
        }
        list->insert(path);
    }
    S()._downloadAssetList = std::move(list);
    // One override answers for every registration, so registering again adds no copy.
    if (S().overrideId == 0) S().overrideId = AssetBundleManager::AddOverrideBaseDownloadingURL(&OverrideDownloadAssetBundleBaseURL);
    AssetBundleManager::ReloadAssetBundleManifest();
}

void AssetBundleLoader::Update() {
    auto deliveries = std::move(S()._onLoadActionList);
    S()._onLoadActionList.clear();
    for (const auto& deliver : deliveries) deliver();

    auto loads = std::move(S().loads);
    S().loads.clear();
    std::vector<AsyncLoad> running;
    for (auto& load : loads) {
        if (!Advance(load)) running.push_back(std::move(load));
    }
    // Loads started during this pass were appended meanwhile; they keep their place after these.
    for (auto& load : S().loads) running.push_back(std::move(load));
    S().loads = std::move(running);
}

void AssetBundleLoader::LoadFixedBundle(std::function<void()> on_loaded, bool async) {
    using Template = engine::TemplateAsset;
    using Slot = std::shared_ptr<Template>*;
    auto& fixed = S().fixed;
    const std::tuple<const char*, const char*, Slot> rows[] = {
        {"ui_common", "UICommon", &fixed.uiCommon},
        {"uiloading", "UILoading", &fixed.uiLoading},
        {"push_notification", "PushNotification", &fixed.pushNotification},
        {"settings_prefab", "SettingsPrefab", &fixed.settingsPrefab},
        {"voice_recognition", "VoiceRecognitionStatic", &fixed.voiceRecognition},
        {"on_memory", "ef_expHeart_S", &AnimalEffect::ExpS},
        {"on_memory", "ef_expHeart_L", &AnimalEffect::ExpL},
        {"on_memory", "ef_levelUp", &AnimalEffect::LvUp},
    };
    MultiLoader join(async);
    for (const auto& [bundle, asset, slot] : rows) {
        join.Load<Template>(bundle, asset, [slot = slot](std::shared_ptr<Template> loaded) { *slot = std::move(loaded); });
    }
    join.OnLoaded(std::move(on_loaded));
    join.Start();
}

const AssetBundleLoader::FixedTemplates& AssetBundleLoader::Fixed() { return S().fixed; }

size_t AssetBundleLoader::PendingDeliveryCount() { return S()._onLoadActionList.size(); }

void AssetBundleLoader::Reset() { S() = LoaderState(); }

AssetBundleLoader::MultiLoader::MultiLoader(bool async) : _state(std::make_shared<State>()) { _state->_async = async; }

void AssetBundleLoader::MultiLoader::Start() {
    // A copy: the list may grow while its loads run; only the queued ones start.
    auto actions = _state->_actionList ? *_state->_actionList : std::vector<std::function<void()>>{};
    for (const auto& action : actions) action();
}

void AssetBundleLoader::MultiLoader::Finish() {
    if (_state->OnLoaded) _state->OnLoaded();
}

void AssetBundleLoader::MultiLoader::NotifyLoaded(const std::shared_ptr<State>& state) {
    ++state->_lodedCnt;
    size_t queued = state->_actionList ? state->_actionList->size() : 0;
    if (static_cast<size_t>(state->_lodedCnt) == queued && state->OnLoaded) state->OnLoaded();
}

}  // namespace Morvane
