#pragma once
// Loaders of item models by master id (thrown toys, discs, feather toys) and of walk data by
// name. Each looks the row up in its master table, takes the template name from the row and
// loads (lower case of the name, name), directly or through a screen's cache. The rule: an id
// without a row delivers none once, at once, and starts no load.
#include <functional>
#include <memory>
#include <string>

#include "content/CacheLoader.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class AssetBundleUtils {
public:
    using TemplateLoaded = std::function<void(std::shared_ptr<engine::TemplateAsset>)>;
    using TemplateCache = CacheLoader<engine::TemplateAsset>;

    static void LoadThrowToy(int id, TemplateLoaded on_loaded);
    static void LoadThrowToyCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded);
    static void LoadThrowFlyingDisc(int id, TemplateLoaded on_loaded);
    static void LoadThrowFlyingDiscCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded);
    static void LoadCatToyFeather(int id, TemplateLoaded on_loaded);
    static void LoadCatToyFeatherCacheLoader(TemplateCache& cacheLoader, int id, TemplateLoaded on_loaded);
    // Walk data: package = lower case of `id`, asset = `id`.
    static void LoadWalkwayData(const std::string& id, std::function<void(std::shared_ptr<engine::TableAsset>)> on_loaded);
};

}  // namespace Morvane
