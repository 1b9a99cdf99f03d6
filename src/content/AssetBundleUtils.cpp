/*
 * Every item loader funnels into one template, LoadModel, which turns a master id into a template
 * name and then a load. The public pairs differ in the master kind they pass and in whether a
 * cache pointer goes along. Walk data skips the master tables because its id already is the asset
 * name.
 */
#include "content/AssetBundleUtils.h"

#include "content/master/Master.h"

namespace Morvane {
namespace {

// The model of row `id` of master kind `Kind`, through the cache when one is given.
template <class Kind>
void LoadModel(int id, AssetBundleUtils::TemplateCache* cache, AssetBundleUtils::TemplateLoaded on_loaded) {
    auto row = Kind::GetParam(id);
    if (!row) {
        // Answers inside the call, so a caller must be ready for its callback to run before the
        // loader returns.
        if (on_loaded) on_loaded(nullptr);
        return;
    }
    // A row naming "Ball_A" loads asset "Ball_A" from package "ball_a"; the asset name keeps its
    // case.
    std::string name = row->_.GetPrefabName();
    if (cache) cache->Load(ToLower(name), name, std::move(on_loaded));
    else AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(ToLower(name), name, std::move(on_loaded));
}

}  // namespace

void AssetBundleUtils::LoadThrowToy(int id, TemplateLoaded on_loaded) {
    LoadModel<Master::ThrowToy>(id, nullptr, std::move(on_loaded));
}

void AssetBundleUtils::LoadThrowToyCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded) {
    // The cache is used by pointer only during this call; a load it starts holds the cache's
    // shared state, not this reference.
    LoadModel<Master::ThrowToy>(id, &cacheLoader, std::move(on_loaded));
}

void AssetBundleUtils::LoadThrowFlyingDisc(int id, TemplateLoaded on_loaded) {
    LoadModel<Master::Disc>(id, nullptr, std::move(on_loaded));
}

void AssetBundleUtils::LoadThrowFlyingDiscCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded) {
    LoadModel<Master::Disc>(id, &cacheLoader, std::move(on_loaded));
}

void AssetBundleUtils::LoadCatToyFeather(int id, TemplateLoaded on_loaded) {
    LoadModel<Master::Feather>(id, nullptr, std::move(on_loaded));
}

void AssetBundleUtils::LoadCatToyFeatherCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded) {
    LoadModel<Master::Feather>(id, &cacheLoader, std::move(on_loaded));
}

void AssetBundleUtils::LoadWalkwayData(const std::string& id, std::function<void(std::shared_ptr<engine::TableAsset>)> on_loaded) {
    AssetBundleLoader::LoadAssetAsync<engine::TableAsset>(ToLower(id), id, std::move(on_loaded));
}

}  // namespace Morvane
