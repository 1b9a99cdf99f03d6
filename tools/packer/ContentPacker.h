#pragma once
// Packs the content source tree into package files. Every folder below content/packages that
// holds a package.json is one package named by its folder path; every other file in it is one
// asset, its kind taken from the file suffix. Built-in packages and the manifest package go to
// one folder, downloadable packages to another. Any error in the sources fails the whole pack:
// a build never ships half-packed content.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ContentServer.h"

namespace packer {

struct SourcePackage {
    std::string name;  // "cat/color_setting", "base.jp"
    std::filesystem::path folder;
    std::vector<std::string> dependencies;  // as written in package.json
    bool downloadable = false;
    std::vector<SourceTerm> terms;  // download terms of a downloadable package
    std::vector<std::filesystem::path> files;  // sorted
};

class ContentPacker {
public:
    // serverOut: the bucket folder of the content server; versionOut (optional): where the app's
    // version configuration goes (the streaming-assets folder's "asset_version.save").
    ContentPacker(std::filesystem::path contentRoot, std::filesystem::path builtInOut, std::filesystem::path serverOut,
                  std::string project = "MorvaneSPClientCat", std::filesystem::path versionOut = {});

    // Scans, checks and writes everything; false when any error was logged.
    bool Run();

    const std::map<std::string, SourcePackage>& packages() const { return _packages; }

private:
    bool Scan();
    bool ReadPackage(const std::filesystem::path& folder);
    bool ResolveDependencies();
    std::optional<std::string> EncodePackage(const SourcePackage& package) const;
    std::optional<std::string> EncodeManifest() const;
    std::string Hash(const SourcePackage& package) const;
    // Object trees: their structure, and that every asset they refer to is in their own package
    // or in one they depend on (those are the packages open when the tree is loaded).
    bool CheckTree(const SourcePackage& package, const std::string& file, bool isScene, const std::string& bytes) const;
    bool HasAsset(const std::string& package, const std::string& asset, const std::string& kindName) const;
    bool Known(const std::string& dependency) const;

    std::filesystem::path _root, _builtIn, _server, _versionOut;
    std::string _project;
    std::map<std::string, SourcePackage> _packages;
    std::map<std::string, std::vector<std::string>> _allDependencies;
};

}  // namespace packer
