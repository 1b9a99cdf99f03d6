#pragma once
// A join of several steps (asset loads, cached loads, arbitrary work) that fires one
// completion once every step has reported. Started with no step it completes inside Start.
// Copies share one join, and the running steps keep it alive until they have reported.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/CacheLoader.h"

namespace Morvane {

class MultiLoader {
public:
    MultiLoader();

    template <class T>
    void Load(const std::string& bundle, const std::string& asset_name, std::function<void(std::shared_ptr<T>)> on_loaded) {
        Queue([bundle, asset_name, on_loaded](std::function<void()> done) {
            AssetBundleLoader::LoadAssetAsync<T>(bundle, asset_name, [on_loaded, done](std::shared_ptr<T> asset) {
                if (on_loaded) on_loaded(asset);
                done();
            });
        });
    }

    // The cache is shared with the step (copies of a CacheLoader share one cache).
    template <class T>
    void CacheLoad(CacheLoader<T>& cache_loader, const std::string& bundle, const std::string& asset_name,
                   std::function<void(std::shared_ptr<T>)> on_loaded) {
        Queue([cache = cache_loader, bundle, asset_name, on_loaded](std::function<void()> done) mutable {
            cache.Load(bundle, asset_name, [on_loaded, done](std::shared_ptr<T> asset) {
                if (on_loaded) on_loaded(asset);
                done();
            });
        });
    }

    // call_func gets a completion action it must call once; on_loaded (optional) runs first.
    void LoadAnywhere(std::function<void(std::function<void()>)> call_func, std::function<void()> on_loaded);

    void OnLoaded(std::function<void()> on_loaded) { _state->_onLoaded = std::move(on_loaded); }
    void Start();
    void NotifyLoaded() { NotifyLoaded(_state); }

private:
    using Step = std::function<void(std::function<void()> done)>;
    struct State {
        int _loadedCount = 0;
        int _stepCount = 0;
        std::vector<Step> _loadActionList;
        std::function<void()> _onLoaded;
    };
    void Queue(Step step) { _state->_loadActionList.push_back(std::move(step)); }
    static void NotifyLoaded(const std::shared_ptr<State>& state);

    std::shared_ptr<State> _state;
};

}  // namespace Morvane
