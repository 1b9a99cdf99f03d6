#pragma once
// Turns the bytes of one package entry into an asset of its kind. Malformed data is an
// expected failure: it is logged and gives null.
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

AssetPtr DecodeAsset(const std::string& name, AssetKind kind, const std::string& bytes);

}  // namespace engine
