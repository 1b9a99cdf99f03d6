/*
 * Turns the source folders under packages into encoded package files, a manifest and, where
 * configured, a content server folder. Run drives it: Scan reads each package.json into _packages,
 * ResolveDependencies fills _allDependencies, then the encoders use both. CheckTree needs the full
 * dependency lists to judge references, and the manifest stores them, so this order is fixed. Most
 * steps go on after an error so that one run reports as many problems as it can, and the result is
 * held in memory until everything has succeeded.
 */
#include "ContentPacker.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/PackageWriter.h"

namespace packer {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// The manifest is written beside the built-in packages under this name, so ReadPackage refuses a
// source package called the same.
constexpr const char* kManifestPackage = "Android";
constexpr const char* kManifestAsset = "AssetBundleManifest";

// A file that cannot be opened reads as empty text; for a package.json that then ends in the "not
// JSON" error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool IsLowerCase(const std::string& name) {
    // isupper is defined only for unsigned char values and EOF, so the lambda takes unsigned char
    // to keep bytes above 127 in range.
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isupper(c); });
}

// "base.jp" -> base "base", variant "jp"; names without a dot have no variant.
std::pair<std::string, std::string> SplitVariant(const std::string& name) {
    // A dot counts only after the last slash: "ui/base.jp" splits into "ui/base" and "jp", while
    // "v1.2/base" has no variant. With several dots the last one decides, so "a.b.c" gives "a.b"
    // and "c".
    auto slash = name.rfind('/');
    auto dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

ContentPacker::ContentPacker(fs::path contentRoot, fs::path builtInOut, fs::path serverOut, std::string project,
                             fs::path versionOut)
    : _root(std::move(contentRoot)),
      _builtIn(std::move(builtInOut)),
      _server(std::move(serverOut)),
      _versionOut(std::move(versionOut)),
      _project(std::move(project)) {}

// Returns false after the first phase that fails; the reasons are in the log.
bool ContentPacker::Run() {
    if (!Scan() || !ResolveDependencies()) return false;
    // Everything is encoded before the old output is touched, so a failed pack leaves it alone.
    std::map<fs::path, std::string> files;
    // Downloadable packages are collected here with their terms for the server layout; the others
    // go straight into files under the built-in folder.
    std::map<std::string, ServerPackage> server;
    bool ok = true;
    // Goes through the remaining packages after a failure, so the broken files of each are logged
    // in one run.
    for (const auto& [name, package] : _packages) {
        auto bytes = EncodePackage(package);
        if (bytes && package.downloadable) server[name] = {std::move(*bytes), package.terms};
        else if (bytes) files[_builtIn / name] = std::move(*bytes);
        // Moving the string out leaves the optional engaged, so has_value() still tells whether
        // encoding worked.
        ok = ok && bytes.has_value();
    }
    // Lists downloadable packages as well as built-in ones, though the manifest file itself goes
    // to the built-in folder.
    auto manifest = EncodeManifest();
    if (!ok || !manifest) return false;
    files[_builtIn / kManifestPackage] = std::move(*manifest);
    // The content server's folder: built whenever a version configuration exists (it must
    // when anything is downloadable).
    std::error_code exists;
    if (!server.empty() || fs::exists(_root / "server" / "asset_version.save", exists)) {
        auto version = ContentServer::ReadVersion(_root);
        if (!version) return false;
        // Layout gives paths relative to the server folder; the reference is non-const so that the
        // bytes can be moved rather than copied.
        for (auto& [path, bytes] : ContentServer::Layout(_root, version->first, version->second, _project, server))
            files[_server / path] = std::move(bytes);
        if (!_versionOut.empty()) files[_versionOut] = version->first + "\n" + version->second + "\n";
    }

    std::error_code ec;
    // Both folders are emptied first, so packages removed from the source do not linger. Removing
    // a folder that does not exist is no error.
    fs::remove_all(_builtIn, ec);
    fs::remove_all(_server, ec);
    // Created even when no server files follow, so the folder exists after a pack without
    // downloadable content.
    fs::create_directories(_server, ec);
    for (const auto& [path, bytes] : files) {
        fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a write that fails late, on a full disk for example,
        // shows in the check below.
        out.close();
        if (!out) {
            Log::Error("packer: cannot write " + path.string());
            return false;
        }
    }
    return true;
}

// Finds package folders at any depth by their package.json; the path below packages becomes the
// package name.
bool ContentPacker::Scan() {
    fs::path packagesRoot = _root / "packages";
    if (!fs::is_directory(packagesRoot)) {
        Log::Error("packer: no folder " + packagesRoot.string());
        return false;
    }
    bool ok = true;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(packagesRoot)) {
        if (entry.is_regular_file() && entry.path().filename() == "package.json") folders.push_back(entry.path().parent_path());
    }
    // Directory iteration has no defined order; sorting makes the order of log messages
    // repeatable.
    std::sort(folders.begin(), folders.end());
    // ReadPackage stands left of && so that it still runs for the remaining folders after one has
    // failed.
    for (const auto& folder : folders) ok = ReadPackage(folder) && ok;
    return ok;
}

// Errors in the name or package.json end the read at once, while bad asset files are all reported
// before it returns false.
bool ContentPacker::ReadPackage(const fs::path& folder) {
    SourcePackage package;
    package.folder = folder;
    package.name = fs::relative(folder, _root / "packages").generic_string();
    if (!engine::Paths::IsSafeRelative(package.name) || !IsLowerCase(package.name) || package.name == kManifestPackage) {
        Log::Error("packer: package folder name '" + package.name + "' is not a lower-case relative name");
        return false;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(ReadAll(folder / "package.json"));
    } catch (const nlohmann::json::exception& e) {
        Log::Error("packer: " + package.name + "/package.json is not JSON: " + e.what());
        return false;
    }
    if (!json.is_object()) {
        Log::Error("packer: " + package.name + "/package.json is not an object");
        return false;
    }
    // The key may be absent, and then the list stays empty.
    if (auto deps = json.find("dependencies"); deps != json.end()) {
        if (!deps->is_array()) {
            Log::Error("packer: dependencies of " + package.name + " are not a list");
            return false;
        }
        for (const auto& dep : *deps) {
            // Only the form of the name is checked here. Whether the package exists is decided in
            // ResolveDependencies, once the whole set has been read.
            if (!dep.is_string() || !engine::Paths::IsSafeRelative(dep.get<std::string>())) {
                Log::Error("packer: " + package.name + " has an invalid dependency name");
                return false;
            }
            package.dependencies.push_back(dep.get<std::string>());
        }
    }
    if (auto downloadable = json.find("downloadable"); downloadable != json.end()) {
        if (!downloadable->is_boolean()) {
            Log::Error("packer: downloadable of " + package.name + " is not true or false");
            return false;
        }
        package.downloadable = downloadable->get<bool>();
    }
    if (auto terms = json.find("terms"); terms != json.end()) {
        // Relies on downloadable having been read just above: terms on a built-in package are
        // refused.
        if (!terms->is_array() || !package.downloadable) {
            Log::Error("packer: terms of " + package.name + " must be a list, on a downloadable package");
            return false;
        }
        if (!ContentServer::ParseTerms(package.name, terms->dump(), package.terms)) return false;
    }
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        // Subfolders are skipped because one with its own package.json is a package of its own;
        // names with a leading dot are ignored.
        if (!entry.is_regular_file() || file == "package.json" || file.front() == '.') continue;
        auto kind = engine::KindFromFileName(file);
        if (!kind || !engine::Paths::IsSafeRelative(kind->assetName)) {
            Log::Error("packer: " + package.name + "/" + file + " is not a known asset kind");
            ok = false;
            continue;
        }
        package.files.push_back(entry.path());
    }
    // Hash feeds the files in this order, so without the sort the same content could give
    // different hashes on different file systems.
    std::sort(package.files.begin(), package.files.end());
    // Stored even when a file was refused, but Scan then returns false and Run goes no further.
    _packages[package.name] = std::move(package);
    return ok;
}

// Accepts an exact package name or the base of a variant: "base" is known when "base.jp" exists,
// even without a package named "base".
bool ContentPacker::Known(const std::string& dependency) const {
    if (_packages.count(dependency)) return true;
    for (const auto& [name, package] : _packages) {
        if (SplitVariant(name).first == dependency && !SplitVariant(name).second.empty()) return true;
    }
    return false;
}

// Unknown names are checked over the whole set first, so each one is logged before the cycle
// search starts.
bool ContentPacker::ResolveDependencies() {
    bool ok = true;
    for (const auto& [name, package] : _packages) {
        for (const auto& dep : package.dependencies) {
            if (!Known(dep)) {
                Log::Error("packer: " + name + " depends on unknown package " + dep);
                ok = false;
            }
        }
    }
    if (!ok) return false;
    // Full dependency lists: the direct ones first, then theirs, each once; a cycle is an error.
    std::function<bool(const std::string&, std::vector<std::string>&, std::set<std::string>&)> collect =
        [&](const std::string& name, std::vector<std::string>& out, std::set<std::string>& path) -> bool {
        auto it = _packages.find(name);
        if (it == _packages.end()) return true;  // a variant base: its variants carry their own lists
        // path holds the chain from the starting package to this one. Meeting a name already on
        // the chain means it depends on itself through others.
        if (!path.insert(name).second) {
            Log::Error("packer: dependency cycle through " + name);
            return false;
        }
        // Direct dependencies are listed before going deeper. If A needs B and C, and both need D,
        // the list for A becomes B, C, D, with D added once.
        for (const auto& dep : it->second.dependencies) {
            if (std::find(out.begin(), out.end(), dep) == out.end()) out.push_back(dep);
        }
        for (const auto& dep : it->second.dependencies) {
            if (!collect(dep, out, path)) return false;
        }
        // Leaving a package takes it off the chain, so D reached through B and again through C is
        // not mistaken for a cycle.
        path.erase(name);
        return true;
    };
    for (const auto& [name, package] : _packages) {
        // A fresh list and chain for each starting package.
        std::vector<std::string> all;
        std::set<std::string> path;
        if (!collect(name, all, path)) return false;
        all.erase(std::remove(all.begin(), all.end(), name), all.end());
        _allDependencies[name] = std::move(all);
    }
    return true;
}

// The package file gets the direct dependencies only; the full lists go into the manifest. Any
// asset that fails makes the result empty, after the remaining files have been tried.
std::optional<std::string> ContentPacker::EncodePackage(const SourcePackage& package) const {
    engine::PackageWriter writer(package.name, SplitVariant(package.name).second);
    for (const auto& dep : package.dependencies) writer.AddDependency(dep);
    bool ok = true;
    for (const auto& file : package.files) {
        // Has a value here, because ReadPackage kept only files whose name gives a kind.
        auto kind = engine::KindFromFileName(file.filename().string());
        std::string bytes = ReadAll(file);
        // Decoding here turns a broken source file into a build error instead of a failed load.
        if (!engine::DecodeAsset(kind->assetName, kind->kind, bytes)) {
            Log::Error("packer: " + package.name + "/" + file.filename().string() + " cannot be decoded");
            ok = false;
            continue;
        }
        // These two kinds hold object trees that can refer to other assets, which decoding the
        // file alone does not verify.
        if (kind->kind == engine::AssetKind::Template || kind->kind == engine::AssetKind::Scene) {
            bool isScene = kind->kind == engine::AssetKind::Scene;
            if (!CheckTree(package, file.filename().string(), isScene, bytes)) {
                ok = false;
                continue;
            }
        }
        // The bytes are moved away last, after decoding and the tree check have read them.
        // AddAsset stands left of && so that it runs even after an earlier failure.
        ok = writer.AddAsset(kind->assetName, kind->kind, std::move(bytes)) && ok;
    }
    if (!ok) return std::nullopt;
    return writer.ToBytes();
}

// Gathers the structural errors and the bad references of one tree, then logs them together with
// the package and file name.
bool ContentPacker::CheckTree(const SourcePackage& package, const std::string& file, bool isScene,
                              const std::string& bytes) const {
    auto data = nlohmann::json::parse(bytes);  // decoded already, so it parses
    std::vector<std::string> errors;
    engine::ObjectTree::Validate(data, isScene, errors);
    // The full list, so a reference may point to an indirect dependency too. The target must be
    // named as the list names it: with "base" listed, a reference to "base.jp" is refused.
    const auto& deps = _allDependencies.at(package.name);
    for (const auto& ref : engine::TreeReference::AssetReferences(data)) {
        // A reference without a package means the package that holds the tree.
        std::string target = ref.package.empty() ? package.name : ref.package;
        bool reachable = target == package.name || std::find(deps.begin(), deps.end(), target) != deps.end();
        // Without a kind the text stays empty, and HasAsset then accepts an asset of any kind with
        // that name.
        std::string kind = ref.assetKind ? std::string(engine::KindName(*ref.assetKind)) : "";
        if (!reachable) {
            errors.push_back("refers to package " + target + ", which is not a dependency");
        } else if (!HasAsset(target, ref.asset, kind)) {
            errors.push_back("refers to " + target + "/" + ref.asset + ", which does not exist");
        }
    }
    for (const auto& error : errors) Log::Error("packer: " + package.name + "/" + file + ": " + error);
    return errors.empty();
}

// A variant base name ("base") stands for every variant package: each must have the asset.
bool ContentPacker::HasAsset(const std::string& package, const std::string& asset, const std::string& kindName) const {
    int candidates = 0;
    for (const auto& [name, source] : _packages) {
        // For "base" this keeps "base" itself, "base.jp" and "base.en"; for "base.jp" just that
        // variant.
        if (name != package && SplitVariant(name).first != package) continue;
        ++candidates;
        bool found = false;
        for (const auto& f : source.files) {
            auto kind = engine::KindFromFileName(f.filename().string());
            found = found || (kind && kind->assetName == asset && (kindName.empty() || engine::KindName(kind->kind) == kindName));
        }
        // One variant without the asset is enough to fail, since the reference has to work
        // whichever variant is used.
        if (!found) return false;
    }
    // With no matching package the loop finds nothing missing, so the count is what makes the
    // answer false.
    return candidates > 0;
}

// SHA-256 over the source: the direct dependency names, then each file's name and bytes in sorted
// order, returned as lower-case hex.
std::string ContentPacker::Hash(const SourcePackage& package) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
    // The zero byte after each text keeps neighbours apart: file "a" holding "bc" and file "ab"
    // holding "c" would otherwise both feed "abc".
    auto feed = [&](const std::string& text) {
        EVP_DigestUpdate(ctx, text.data(), text.size());
        EVP_DigestUpdate(ctx, "\0", 1);
    };
    for (const auto& dep : package.dependencies) feed("dep:" + dep);
    for (const auto& file : package.files) {
        feed(file.filename().string());
        feed(ReadAll(file));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    EVP_MD_CTX_free(ctx);
    static const char* hex = "0123456789abcdef";
    std::string text;
    // Two digits per byte, high half first: 0x3a becomes "3a", and the 32 digest bytes become 64
    // characters.
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

// Needs ResolveDependencies to have run, as at() throws for a package without a list. Packages are
// added in name order, the order of the map.
std::optional<std::string> ContentPacker::EncodeManifest() const {
    engine::AssetBundleManifest manifest;
    for (const auto& [name, package] : _packages) manifest.Add(name, {_allDependencies.at(name), Hash(package)});
    engine::PackageWriter writer(kManifestPackage);
    if (!writer.AddAsset(kManifestAsset, engine::AssetKind::Manifest, manifest.ToJson().dump(1))) return std::nullopt;
    return writer.ToBytes();
}

}  // namespace packer
