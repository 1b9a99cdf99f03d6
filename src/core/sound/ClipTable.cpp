#include "core/sound/ClipTable.h"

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

engine::AudioClipPtr ReadClip(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve) {
    if (!row.is_object() || !row.contains(key)) return nullptr;
    return Resolve(row[key], key, resolve);
}

ClipList ReadClipList(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve) {
    ClipList out;
    if (!row.is_object() || !row.contains(key) || !row[key].is_array()) return out;
    for (const auto& item : row[key]) out.push_back(Resolve(item, key, resolve));
    return out;
}

}  // namespace Morvane
