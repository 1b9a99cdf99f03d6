/*
 * Turns requests for assets and scenes into AssetBundleManager operations and hands the results
 * back through callbacks. An asset request becomes a routine that waits for the manifest, then for
 * its operation, queues the callback for Update and gives its package reference back. Scene loads
 * call back straight from their routine, and blocking loads return at once. One static state holds
 * the queue, the registered catalog and the resident templates, and Init has to choose the source
 * folder before it loads the manifest. MultiLoader counts the reports of several loads to find the
 * last one.
 */
#include "content/AssetBundleLoader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <tuple>

#include "content/KeptBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/Paths.h"
#include "content/AnimalEffect.h"

namespace Morvane {
namespace {

using AssetBundles::AssetBundleManager;

// The static functions share this single state, so it outlives the loader behaviour and is cleared
// only by Reset.
struct LoaderState {
    bool isLoadedManifest = false;
    std::vector<std::function<void()>> _onLoadActionList;  // finished, waiting for the next pass
    bool holdDeliveries = false;
    std::optional<DownloadAssetBundleCatalog> _catalog;
    std::shared_ptr<std::set<std::string>> _downloadAssetList;  // the safe record paths of _catalog
    int overrideId = 0;
    engine::Ref<AssetBundleLoader> _loader;
    AssetBundleLoader::FixedTemplates fixed;
};

LoaderState& S() {
    static LoaderState state;
    return state;
}

// The bundle log of this build writes nothing.
void BundleLog(const std::string&) {}

// The character goes through unsigned char because tolower is undefined for negative values, which
// plain char can give for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool& AssetBundleLoader::_isLoadedManifest() { return S().isLoadedManifest; }

void AssetBundleLoader::Init() {
    // Comes first: the manifest's own path is built from this folder.
    AssetBundleManager::SetSourceAssetBundleDirectory(kSourceDirectory);
    AssetBundleManager::SyncInitialize();
    S().isLoadedManifest = true;
    Instance();
}

std::string AssetBundleLoader::MissingBuiltInContent() {
    const std::filesystem::path manifest =
        engine::Paths::StreamingAssetsPath() + kSourceDirectory + AssetBundleManager::kPlatformName;
    std::error_code ec;
    if (std::filesystem::is_regular_file(manifest, ec)) return {};
    // Climbs while the parent folder does not exist, so it stops at the topmost missing piece.
    // With only /a present and /a/b/c/d wanted, it goes from d to c to b and reports /a/b. The
    // error code overloads keep an unreadable path from throwing.
    std::filesystem::path missing = manifest;
    while (missing.has_relative_path() && !std::filesystem::exists(missing.parent_path(), ec)) missing = missing.parent_path();
    return "the game's built-in content is missing: there is no " + missing.string() + " (its manifest is looked for at " +
           manifest.string() + "; was the build folder moved, or its content not packed?)";
}

AssetBundleLoader* AssetBundleLoader::Instance() { return KeptBehaviour(S()._loader, kObjectName); }

void AssetBundleLoader::StartAsyncLoad(const std::string& bundle, const std::string& asset, engine::Package::KindFilter type,
                                       Delivery on_loaded, bool keep) {
    // The first step runs inside this call; the result still waits for a later delivery pass.
    Instance()->StartRoutine(LoadAssetRoutine(bundle, asset, type, std::move(on_loaded), keep));
}

// The strings and the callback are taken by value because the routine outlives the call that
// started it; references would dangle after the first wait.
engine::Routine AssetBundleLoader::LoadAssetRoutine(std::string bundle, std::string asset, engine::Package::KindFilter type,
                                                    Delivery on_loaded, bool keep) {
    while (!S().isLoadedManifest) co_await engine::NextFrame();
    auto operation = AssetBundleManager::LoadAssetAsync(bundle, asset, type);
    if (!operation) {
        on_loaded(nullptr);
        co_return;
    }
    // A named awaitable: GCC 12 destroys temporaries of a co_await expression twice.
    engine::WaitUntil done([operation] { return operation->IsDone(); });
    co_await done;
    // Fetched before the package is released below, and then held by the queued callback.
    auto loaded = operation->GetAssetObject();
    S()._onLoadActionList.push_back([bundle, on_loaded, loaded] {
        BundleLog("OnLoad Asset " + bundle);
        on_loaded(loaded);
    });
    // Released before the delivery; the loaded asset stays valid.
    if (!keep) {
        // Gives back the one reference LoadAssetAsync took. With keep set that reference stays,
        // and the caller has to release the package later.
        BundleLog("Call Unload Asset " + bundle);
        AssetBundleManager::UnloadAssetBundle(bundle);
    }
}

engine::AssetPtr AssetBundleLoader::LoadAssetBlocking(const std::string& bundle, const std::string& asset,
                                                      engine::Package::KindFilter type) {
    auto result = AssetBundleManager::LoadAsset(bundle, asset, type);
    // Pairs with the reference taken by LoadAsset. When the package could not be opened, or was
    // read from a private copy during a running open, it is not in the loaded table and this
    // lowers nothing for it.
    AssetBundleManager::UnloadAssetBundle(bundle);
    return result;
}

void AssetBundleLoader::LoadSceneAsync(const std::string& scene_name, std::function<void(const std::string&)> on_loaded,
                                       bool additive, const std::string& asset_bundle_name) {
    // The name is settled here so that the routine loads, and reports back, the same package name.
    std::string bundle = asset_bundle_name.empty() ? ScenePackageName(scene_name) : asset_bundle_name;
    Instance()->StartRoutine(LoadSceneRoutine(scene_name, bundle, additive, std::move(on_loaded)));
}

engine::Routine AssetBundleLoader::LoadSceneRoutine(std::string scene, std::string bundle, bool additive,
                                                    std::function<void(const std::string&)> on_loaded) {
    auto operation = AssetBundleManager::LoadLevelAsync(bundle, scene, additive);
    if (!operation) co_return;
    // A named awaitable: GCC 12 destroys temporaries of a co_await expression twice.
    engine::WaitUntil done([operation] { return operation->IsDone(); });
    co_await done;
    // Straight to the caller, not through the delivery queue.
    if (on_loaded) on_loaded(bundle);
}

bool AssetBundleLoader::HasScenePackage(const std::string& scene_name) {
    const auto& manifest = AssetBundleManager::Manifest();
    // Without a manifest the answer is false, even if the package file exists.
    return manifest && manifest->Contains(ScenePackageName(scene_name));
}

// For example "Room_A" becomes "scene_room_a".
std::string AssetBundleLoader::ScenePackageName(const std::string& scene_name) { return "scene_" + Lower(scene_name); }

void AssetBundleLoader::UnloadSceneBundle(const std::string& asset_bundle_name) {
    engine::Log::Info("Unload Scene AssetBundle. " + asset_bundle_name);
    AssetBundleManager::UnloadAssetBundle(asset_bundle_name);
}

// Answers only for names that match a listed record path exactly. An empty answer passes the
// question on to the next override and finally to the base folder.
std::optional<std::string> AssetBundleLoader::OverrideDownloadAssetBundleBaseURL(const std::string& bundleName) {
    const auto& list = S()._downloadAssetList;
    if (list && list->count(bundleName)) return engine::Paths::PersistentDataPath() + kDownloadFolder;
    return std::nullopt;
}

void AssetBundleLoader::RegisterDownloadAssetCatalog(const DownloadAssetBundleCatalog& catalog) {
    // Built aside and swapped in whole, so paths of an earlier catalog that the new one lacks go
    // back to the built-in folder.
    auto list = std::make_shared<std::set<std::string>>();
    for (const auto& path : catalog.CreateAssetList()) {
        // Record paths come from the server: a name that could leave the download root is not listed.
        if (!engine::Paths::IsSafeRelative(path)) {
            engine::Log::Error("Refused unsafe package path in the download catalog: " + path);
            continue;
        }
        list->insert(path);
    }
    S()._catalog = catalog;
    S()._downloadAssetList = std::move(list);
    // One override answers for every registration, so registering again adds no copy.
    if (S().overrideId == 0) S().overrideId = AssetBundleManager::AddOverrideBaseDownloadingURL(&OverrideDownloadAssetBundleBaseURL);
    // Has to follow the new list: the manifest's location is asked through the same override, so a
    // catalog that lists the manifest package moves it to the downloaded root too.
    AssetBundleManager::ReloadAssetBundleManifest();
}

const std::optional<DownloadAssetBundleCatalog>& AssetBundleLoader::RegisteredCatalog() { return S()._catalog; }

void AssetBundleLoader::Update() {
    // The queue is left untouched while held, so its order is kept for the first pass after the
    // hold ends.
    if (S().holdDeliveries) return;
    // Taken out before running, because a callback may start loads that add to the queue. Those
    // additions go to the member list and wait for the next pass instead of disturbing this loop.
    auto deliveries = std::move(S()._onLoadActionList);
    // A moved-from vector has no promised content, so it is emptied explicitly.
    S()._onLoadActionList.clear();
    for (const auto& deliver : deliveries) deliver();
}

void AssetBundleLoader::LoadFixedBundle(std::function<void()> on_loaded, bool async, std::function<void()>& instantiate) {
    using Template = engine::TemplateAsset;
    using Slot = std::shared_ptr<Template>*;
    auto& fixed = S().fixed;
    // The slots are addresses of static storage, so they stay valid for callbacks that run long
    // after this function has returned.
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
    // This local may go before its loads finish: each started load holds the shared join state
    // until it has reported.
    MultiLoader join(async);
    for (const auto& [bundle, asset, slot] : rows) {
        join.Load<Template>(bundle, asset, [slot = slot](std::shared_ptr<Template> loaded) { *slot = std::move(loaded); });
    }
    // Set before Start, since blocking loads all report inside Start and the last of them runs
    // this callback.
    join.OnLoaded(std::move(on_loaded));
    // Also assigned before Start, so that on_loaded can already use it in a blocking run. The
    // slots are read when the action runs, not now; calling it before the templates arrive creates
    // nothing for the empty ones.
    instantiate = [] {
        const auto& f = S().fixed;
        for (const auto* tree : {&f.uiCommon, &f.uiLoading, &f.pushNotification, &f.settingsPrefab, &f.voiceRecognition}) {
            if (!*tree) continue;  // a template that failed to load was logged by its load
            engine::GameObject* copy = engine::Instantiate(*tree);
            engine::Object::DontDestroyOnLoad(copy);
        }
    };
    join.Start();
}

const AssetBundleLoader::FixedTemplates& AssetBundleLoader::Fixed() { return S().fixed; }

size_t AssetBundleLoader::PendingDeliveryCount() { return S()._onLoadActionList.size(); }

void AssetBundleLoader::HoldDeliveries(bool held) { S().holdDeliveries = held; }

// Queued deliveries are dropped without being run.
void AssetBundleLoader::Reset() { S() = LoaderState(); }

AssetBundleLoader::MultiLoader::MultiLoader(bool async) : _state(std::make_shared<State>()) { _state->_async = async; }

// With nothing queued no load reports, so OnLoaded is not run from here.
void AssetBundleLoader::MultiLoader::Start() {
    // A copy: the list may grow while its loads run; only the queued ones start.
    auto actions = _state->_actionList ? *_state->_actionList : std::vector<std::function<void()>>{};
    for (const auto& action : actions) action();
}

// Runs the callback whatever the count is, and does not change the count.
void AssetBundleLoader::MultiLoader::Finish() {
    if (_state->OnLoaded) _state->OnLoaded();
}

// A load that failed reports too, with a null asset, so it cannot hold up the join. For the eight
// rows of LoadFixedBundle the first seven reports only count, and the eighth makes 8 == 8 and runs
// OnLoaded. The test is for equality, so a report beyond the queued number does not run it again.
void AssetBundleLoader::MultiLoader::NotifyLoaded(const std::shared_ptr<State>& state) {
    ++state->_lodedCnt;
    size_t queued = state->_actionList ? state->_actionList->size() : 0;
    if (static_cast<size_t>(state->_lodedCnt) == queued && state->OnLoaded) state->OnLoaded();
}

}  // namespace Morvane
