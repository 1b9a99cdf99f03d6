#pragma once
// Reading clip references out of a settings row. A row names clips by asset name; the loader
// passes a resolver that turns a name into the loaded clip. Empty names are empty clips.
// The rule: a field missing from the row stays empty; a name the resolver does not know is an
// empty clip with a warning, never an error that stops the row.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioClip.h"

namespace Morvane {

using ClipResolver = std::function<engine::AudioClipPtr(const std::string& name)>;
using ClipList = std::vector<engine::AudioClipPtr>;

// A resolver over clips already loaded (a settings object's clip list): by asset name.
ClipResolver ClipsByName(const std::vector<std::shared_ptr<engine::AudioClipAsset>>& clips);

engine::AudioClipPtr ReadClip(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve);
ClipList ReadClipList(const nlohmann::json& row, const std::string& key, const ClipResolver& resolve);

// A record's clip fields by name: single clips and clip lists.
template <typename T>
struct ClipFields {
    std::vector<std::pair<const char*, engine::AudioClipPtr T::*>> single;
    std::vector<std::pair<const char*, ClipList T::*>> lists;

    size_t Count() const { return single.size() + lists.size(); }
    void Read(T& record, const nlohmann::json& row, const ClipResolver& resolve) const {
        for (const auto& [name, member] : single) record.*member = ReadClip(row, name, resolve);
        for (const auto& [name, member] : lists) record.*member = ReadClipList(row, name, resolve);
    }
};

}  // namespace Morvane
