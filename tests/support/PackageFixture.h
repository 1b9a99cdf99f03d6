#pragma once
// Writes package files and a content manifest into test folders, so tests can lay out a
// built-in folder and a downloaded root of their own.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

namespace testsupport {

struct FixtureAsset {
    std::string name;
    engine::AssetKind kind;
    std::string bytes;
};

// Writes folder + "/" + package; true when written.
bool WriteTestPackage(const std::string& folder, const std::string& package, const std::vector<FixtureAsset>& assets);
// Writes the manifest package "Android" with these packages and their full dependency lists.
bool WriteTestManifest(const std::string& folder, const std::map<std::string, std::vector<std::string>>& packages);
// A text asset named `name` holding `text`.
FixtureAsset TextOf(const std::string& name, const std::string& text);
// The build's content-server packages on the device as a finished download leaves them: copied
// into the data folder's download root, the server's catalog registered; true when done.
bool PutServerPackagesOnTheDevice();

}  // namespace testsupport
