/*
 * Holds the lookups of the data assets that are too long for the header. Missing data gives an
 * empty or null result instead of an error.
 */
#include "engine/assets/DataAssets.h"

namespace engine {

std::vector<nlohmann::json> TableAsset::Rows() const {
    if (data().is_object()) return {data()};
    if (!data().is_array()) return {};
    return {data().begin(), data().end()};
}

const nlohmann::json& SceneAsset::Objects() const {
    // Static because the method returns a reference, which must outlive the call when the scene
    // has no object list.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = data().find("objects");
    return it != data().end() && it->is_array() ? *it : empty;
}

}  // namespace engine

namespace engine {

AssetPtr ObjectTreeAsset::Referenced(const std::string& package, const std::string& asset,
                                     std::optional<AssetKind> kind) const {
    auto it = _referenced.find({package, asset, kind});
    return it == _referenced.end() ? nullptr : it->second;
}

void ObjectTreeAsset::SetReferenced(const std::string& package, const std::string& asset, std::optional<AssetKind> kind,
                                    AssetPtr value) {
    _referenced[{package, asset, kind}] = std::move(value);
}

}  // namespace engine

namespace engine {

std::shared_ptr<const Font> Font::Builtin(const std::string& fileName) {
    // Without a dot, rfind gives npos and substr keeps the whole name; "Title.ttf" gives the
    // family "Title".
    const auto dot = fileName.rfind('.');
    return std::make_shared<const Font>(fileName, fileName.substr(0, dot), 14);
}

}  // namespace engine
