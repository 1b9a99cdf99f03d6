/*
 * Load takes one of three ways: answer from the cached assets, join a load already running, or
 * start one. Delivered closes a running load by answering those who joined, then the request that
 * started it, and storing the asset. Everything mutable sits in a State behind a shared pointer
 * that the started loads also hold, so a load may finish after the cache object itself is gone.
 */
#pragma once
// A screen's cache of loaded assets (copies share one cache) keyed by package name alone: one load per package however
// many requests wait for it. Above 25 requested names the oldest cached ones (at most 10 per
// pass) are evicted and unreferenced assets are released. Once terminated it serves nothing.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "engine/assets/AssetMemory.h"

namespace Morvane {

template <class T>
class CacheLoader {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;
    static constexpr size_t kMaxRequested = 25;
    static constexpr int kMaxEvictions = 10;

    CacheLoader() : _state(std::make_shared<State>()) {}

    void Load(const std::string& bundle_name, const std::string& asset_name, Callback on_loaded) {
        auto& s = *_state;
        // The request is dropped without calling back, not even with null.
        if (s._terminated) return;
        // Moving a repeated name to the back keeps the list free of duplicates and its front the
        // least recently requested: a, b, c becomes b, c, a when a is asked for again.
        s._reqList.erase(std::remove(s._reqList.begin(), s._reqList.end(), bundle_name), s._reqList.end());
        s._reqList.push_back(bundle_name);
        // The new name is already counted, so the 26th distinct name is the first to trigger a
        // pass.
        if (s._reqList.size() > kMaxRequested) Evict();
        if (auto cached = s._loadedMap.find(bundle_name); cached != s._loadedMap.end()) {
            if (on_loaded) on_loaded(cached->second);
            return;
        }
        if (s._loadingSet.count(bundle_name)) {
            s._waitingMap[bundle_name].push_back(std::move(on_loaded));
            return;
        }
        // Marked before the load starts: if the loader reported inside the call, marking
        // afterwards would leave the name loading for good and later requests waiting.
        s._loadingSet.insert(bundle_name);
        AssetBundleLoader::LoadAssetAsync<T>(bundle_name, asset_name,
                                             [state = _state, bundle_name, on_loaded](std::shared_ptr<T> asset) {
                                                 Delivered(state, bundle_name, on_loaded, asset);
                                             });
    }

    // Like Load, but only the latest CountLoad of this cache delivers.
    void CountLoad(const std::string& bundle_name, const std::string& asset_name, Callback on_loaded) {
        // The counter spans all names and copies. After calls 1 and 2 it stands at 2, so the asset
        // of call 1 is still cached when it arrives but not handed to its callback.
        int number = ++_state->_counter;
        Load(bundle_name, asset_name, [state = _state, number, on_loaded](std::shared_ptr<T> asset) {
            if (number == state->_counter && on_loaded) on_loaded(asset);
        });
    }

    // Ends every copy too, since they share the state, and nothing sets the flag back. Clearing
    // drops the callbacks that joined a load; the one that started it is held by the load itself
    // and is stopped by the check in Delivered.
    void Terminate() {
        auto& s = *_state;
        s._terminated = true;
        s._loadingSet.clear();
        s._loadedMap.clear();
        s._waitingMap.clear();
        s._reqList.clear();
    }

    // The cached value at once (null when not cached).
    void Loaded(const std::string& bundle_name, Callback on_loaded) {
        auto cached = _state->_loadedMap.find(bundle_name);
        if (on_loaded) on_loaded(cached == _state->_loadedMap.end() ? nullptr : cached->second);
    }

    bool IsCached(const std::string& bundle_name) const { return _state->_loadedMap.count(bundle_name) > 0; }
    const std::vector<std::string>& RequestOrder() const { return _state->_reqList; }

private:
    struct State {
        std::set<std::string> _loadingSet;
        std::map<std::string, std::vector<Callback>> _waitingMap;
        std::map<std::string, std::shared_ptr<T>> _loadedMap;
        std::vector<std::string> _reqList;
        int _counter = 0;
        bool _terminated = false;
    };

    void Evict() {
        auto& s = *_state;
        std::vector<std::string> kept;
        int evicted = 0;
        // Walks from the oldest request. Names still loading are not in _loadedMap, so they are
        // kept and use up none of the 10. With 25 cached names and a new 26th, the 10 oldest go
        // and 16 stay.
        for (const auto& name : s._reqList) {
            if (evicted < kMaxEvictions && s._loadedMap.erase(name) > 0) {
                ++evicted;
                continue;
            }
            kept.push_back(name);
        }
        s._reqList = std::move(kept);
        // Must follow the erasures, because until then the cache's own pointers still refer to the
        // evicted assets.
        engine::AssetMemory::UnloadUnusedAssets();
        engine::AssetMemory::CollectGarbage();
    }

    static void Delivered(const std::shared_ptr<State>& state, const std::string& bundle_name, const Callback& starter,
                          std::shared_ptr<T> asset) {
        if (state->_terminated) return;
        state->_loadingSet.erase(bundle_name);
        // Moved to a local list so that a callback calling Load again cannot change the list being
        // walked. The lookup creates an empty entry when nobody waited, and the erase below
        // removes it either way.
        auto waiting = std::move(state->_waitingMap[bundle_name]);
        state->_waitingMap.erase(bundle_name);
        for (const auto& callback : waiting) {
            if (callback) callback(asset);
        }
        if (starter) starter(asset);
        state->_loadedMap[bundle_name] = asset;
    }

    std::shared_ptr<State> _state;
};

}  // namespace Morvane
