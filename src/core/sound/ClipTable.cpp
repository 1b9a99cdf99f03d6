/*
 * Turns the clip names of a settings row into clips. Both readers check the shape of the row
 * first, then pass each value to one shared resolving step, which warns only when a non-empty name
 * was looked up and not found.
 */
#include "core/sound/ClipTable.h"

#include <unordered_map>

#include "engine/Log.h"

namespace Morvane {
namespace {

engine::AudioClipPtr Resolve(const nlohmann::json& value, const std::string& key, const ClipResolver& resolve) {
    if (!value.is_string()) return nullptr;
    std::string name = value.get<std::string>();
    if (name.empty() || !resolve) return nullptr;
    engine::AudioClipPtr clip = resolve(name);
    if (!clip) engine::Log::Warning("Sound setting " + key + ": no clip named " + name);
    return clip;
}

}  // namespace

ClipResolver ClipsByName(const std::vector<std::shared_ptr<engine::AudioClipAsset>>& clips) {
    // The returned closure shares ownership of the map, so copies of the resolver stay cheap and
    // outlive this call.
    auto byName = std::make_shared<std::unordered_map<std::string, engine::AudioClipPtr>>();
    for (const auto& asset : clips)
        if (asset) byName->emplace(asset->name(), asset->clip());
    return [byName](const std::string& name) -> engine::AudioClipPtr {
        auto found = byName->find(name);
        return found == byName->end() ? nullptr : found->second;
    };
}

engine::AudioClipPtr ReadClip(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve) {
    if (!row.is_object() || !row.contains(key)) return nullptr;
    return Resolve(row[key], key, resolve);
}

ClipList ReadClipList(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve) {
    ClipList out;
    if (!row.is_object() || !row.contains(key) || !row[key].is_array()) return out;
    // Unresolved items are kept as empty entries, because readers address clips by position.
    for (const auto& item : row[key]) out.push_back(Resolve(item, key, resolve));
    return out;
}

}  // namespace Morvane
