/*
 * Offers the scene manager developer scenes that live in packages of their own. The scene source
 * is a pair of functions: Offers answers whether the manifest lists a package for the name, and
 * Build opens that package with its dependencies, builds the scene and unloads them. Both get the
 * package name from PackageOf, so they must keep sharing it to agree.
 */
#include "debug/DeveloperScenes.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AssetBundleManager.h"
#include "debug/DiscTests.h"
#include "debug/FurnitureTests.h"
#include "debug/WalkTests.h"
#include "engine/Scene.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Package.h"

namespace Morvane {
namespace {

using AssetBundles::AssetBundleManager;

std::string PackageOf(const std::string& scene) {
    std::string lower = scene;
    // The unsigned char matters: tolower is undefined for negative char values. "WalkTest" ends up
    // as "scene_walktest".
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "scene_" + lower;
}

bool Offers(const std::string& scene) {
    const auto& manifest = AssetBundleManager::Manifest();
    // Build uses the manifest without a test of its own and relies on this check.
    return !scene.empty() && manifest && manifest->Contains(PackageOf(scene));
}

std::string FileOf(const std::string& package) {
    std::string path = AssetBundleManager::FilePath(AssetBundleManager::RemapVariantName(package));
    constexpr std::string_view scheme = "file://";
    return path.starts_with(scheme) ? path.substr(scheme.size()) : path;
}

// The scene's package and every package it depends on are open while the scene is built (its
// references resolve against open packages); the built objects keep what they reference.
bool Build(const std::string& scene, engine::Scene) {
    const std::string package = PackageOf(scene);
    std::vector<std::shared_ptr<engine::Package>> open;
    for (const std::string& name : AssetBundleManager::Manifest()->GetAllDependencies(package)) {
        auto dependency = engine::Package::OpenFromFile(FileOf(name));
        if (!dependency) return false;  // logged by the package reader
        open.push_back(std::move(dependency));
    }
    auto own = engine::Package::OpenFromFile(FileOf(package));
    auto asset = own ? own->LoadAsset<engine::SceneAsset>(scene) : nullptr;
    // A missing package or asset gives false here, and the unloading below still runs.
    const bool built = asset && engine::ObjectTree::BuildScene(*asset);
    // Unloading waits until the build is over, because references resolve against open packages.
    if (own) own->Unload();
    for (const auto& dependency : open) dependency->Unload();
    return built;
}

}  // namespace

void RegisterDeveloperScenes() {
    static int source = 0;
    // Repeated calls add no second source; only when the manager no longer knows the stored number
    // is the pair added anew.
    if (!source || !engine::SceneManager::HasSceneSource(source)) source = engine::SceneManager::AddSceneSource({&Offers, &Build});
    RegisterFurnitureTestTypes();
    RegisterWalkTestTypes();
    RegisterDiscTestTypes();
}

}  // namespace Morvane
