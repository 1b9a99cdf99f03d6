#pragma once
// The one entry point of the game to content packages. Asynchronous loads run as step routines
// on the kept object "AssetBundleLoader", and their results are always delivered by the
// loader's own per-frame pass (Update), never inside the call that asked for them: a finished
// load is queued and the next pass delivers it. Every asset load releases its package unless
// the caller keeps it; scene packages stay open until UnloadSceneBundle.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/AssetBundleManager.h"
#include "content/DownloadAssetBundleCatalog.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class AssetBundleLoader : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AssetBundleLoader";
    static constexpr const char* kSourceDirectory = "/AssetBundles/Android/";
    static constexpr const char* kDownloadFolder = "/AssetBundle";

    // Sets the built-in folder, loads the manifest at once and creates the loader object.
    static void Init();
    // Empty while the built-in packages' manifest is in the streaming assets; otherwise one
    // sentence naming the highest folder (or the file) missing on its way, for the terminal: a
    // build folder moved after the build, or content never packed, leaves the game nothing to show.
    static std::string MissingBuiltInContent();
    // The loader behaviour on its kept object (made on first use when Init has not run).
    static AssetBundleLoader* Instance();

    template <class T>
    static void LoadAssetAsync(const std::string& asset_bundle_name, const std::string& asset_name,
                               std::function<void(std::shared_ptr<T>)> on_loaded, bool keep_bundle_data = false) {
        StartAsyncLoad(asset_bundle_name, asset_name, &T::Accepts,
                       [on_loaded](engine::AssetPtr asset) {
                           if (on_loaded) on_loaded(std::dynamic_pointer_cast<T>(asset));
                       },
                       keep_bundle_data);
    }

    // Blocking: the package is opened, read and released before the call returns.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& asset_bundle_name, const std::string& asset_name) {
        return std::dynamic_pointer_cast<T>(LoadAssetBlocking(asset_bundle_name, asset_name, &T::Accepts));
    }

    // async: LoadAssetAsync with the package released (keep_bundle_data is not applied);
    // otherwise on_loaded gets the blocking result before the call returns.
    template <class T>
    static void LoadAsset(const std::string& asset_bundle_name, const std::string& asset_name,
                          std::function<void(std::shared_ptr<T>)> on_loaded, bool async, bool keep_bundle_data) {
        (void)keep_bundle_data;
        if (async) {
            LoadAssetAsync<T>(asset_bundle_name, asset_name, std::move(on_loaded), false);
        } else if (on_loaded) {
            on_loaded(LoadAsset<T>(asset_bundle_name, asset_name));
        }
    }

    // Loads a scene from its package (empty name: "scene_" + the scene name in lower case);
    // on_loaded gets the package name once the scene is loaded, or once its load has failed.
    // The package stays open until UnloadSceneBundle.
    static void LoadSceneAsync(const std::string& scene_name, std::function<void(const std::string&)> on_loaded,
                               bool additive, const std::string& asset_bundle_name = "");
    static void UnloadSceneBundle(const std::string& asset_bundle_name);
    // Whether the content has the scene's package ("scene_" + the name in lower case).
    static bool HasScenePackage(const std::string& scene_name);
    static std::string ScenePackageName(const std::string& scene_name);

    // The resident start-up templates, in load order; null until loaded (or when missing).
    struct FixedTemplates {
        std::shared_ptr<engine::TemplateAsset> uiCommon, uiLoading, pushNotification, settingsPrefab, voiceRecognition;
    };
    // Loads the resident start-up templates and the pet effects of "on_memory" (all
    // asynchronously or all blocking); on_loaded runs once all have arrived. `instantiate` is
    // set to the action that later creates one kept copy of each of the five templates.
    static void LoadFixedBundle(std::function<void()> on_loaded, bool async, std::function<void()>& instantiate);
    static const FixedTemplates& Fixed();

    // Keeps the catalog, switches its packages (the record paths) to the downloaded root and
    // reloads the manifest from its current location.
    static void RegisterDownloadAssetCatalog(const DownloadAssetBundleCatalog& catalog);
    // The catalog last registered; none before the first registration.
    static const std::optional<DownloadAssetBundleCatalog>& RegisteredCatalog();
    static std::optional<std::string> OverrideDownloadAssetBundleBaseURL(const std::string& bundleName);

    static bool IsLoadedManifest() { return _isLoadedManifest(); }
    static void IsLoadedManifest(bool value) { _isLoadedManifest() = value; }
    static size_t PendingDeliveryCount();
    // While held, the passes deliver nothing: finished loads wait in the queue (a slow machine, for tests).
    static void HoldDeliveries(bool held);
    static void Reset();

    // Joins of several loads (batched loads of one kind: all asynchronous or all blocking).
    class MultiLoader;

protected:
    // The delivery pass, once per frame: runs the queued deliveries in queue order.
    void Update() override;

private:
    using Delivery = std::function<void(engine::AssetPtr)>;
    static void StartAsyncLoad(const std::string& bundle, const std::string& asset, engine::Package::KindFilter type,
                               Delivery on_loaded, bool keep);
    static engine::Routine LoadAssetRoutine(std::string bundle, std::string asset, engine::Package::KindFilter type,
                                            Delivery on_loaded, bool keep);
    static engine::Routine LoadSceneRoutine(std::string scene, std::string bundle, bool additive,
                                            std::function<void(const std::string&)> on_loaded);
    static engine::AssetPtr LoadAssetBlocking(const std::string& bundle, const std::string& asset,
                                              engine::Package::KindFilter type);
    static bool& _isLoadedManifest();
};

// The loader's join: queued loads run all asynchronously or all blocking; OnLoaded runs once
// when every queued load has reported. Copies share one join.
class AssetBundleLoader::MultiLoader {
public:
    explicit MultiLoader(bool async);

    template <class T>
    void Load(const std::string& bundle_name, const std::string& asset_name, std::function<void(std::shared_ptr<T>)> on_loaded,
              bool keep_bundle_data = false) {
        auto state = _state;
        if (!state->_actionList) state->_actionList = std::make_shared<std::vector<std::function<void()>>>();
        state->_actionList->push_back([weak = std::weak_ptr<State>(state), bundle_name, asset_name, on_loaded, keep_bundle_data] {
            auto live = weak.lock();
            if (!live) return;
            AssetBundleLoader::LoadAsset<T>(
                bundle_name, asset_name,
                [live, on_loaded](std::shared_ptr<T> asset) {
                    if (on_loaded) on_loaded(asset);
                    NotifyLoaded(live);
                },
                live->_async, keep_bundle_data);
        });
    }

    std::function<void()> OnLoaded() const { return _state->OnLoaded; }
    void OnLoaded(std::function<void()> on_loaded) { _state->OnLoaded = std::move(on_loaded); }
    void Start();
    void NotifyLoaded() { NotifyLoaded(_state); }
    void Finish();

private:
    struct State {
        bool _async = true;
        int _lodedCnt = 0;
        std::shared_ptr<std::vector<std::function<void()>>> _actionList;
        std::function<void()> OnLoaded;
    };
    static void NotifyLoaded(const std::shared_ptr<State>& state);
    std::shared_ptr<State> _state;
};

}  // namespace Morvane
