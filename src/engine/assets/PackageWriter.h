#pragma once
// Builds one package file: the assets' bytes as archive entries plus the package manifest.
// Used by the content packer and by tests that need packages of their own. The output is
// deterministic: entries in the order added, fixed time stamps.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PackageInfo.h"

namespace engine {

class PackageWriter {
public:
    explicit PackageWriter(std::string packageName, std::string variant = "");

    void AddDependency(const std::string& package);
    // False (and a logged error) for an unsafe or empty name, or a name already given to
    // an asset of the same kind.
    bool AddAsset(const std::string& assetName, AssetKind kind, std::string bytes);

    const PackageInfo& info() const { return _info; }
    std::optional<std::string> ToBytes() const;
    bool WriteFile(const std::string& path) const;

private:
    PackageInfo _info;
    std::vector<std::string> _contents;  // parallel to _info.assets
};

}  // namespace engine
