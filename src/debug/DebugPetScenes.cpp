/*
 * Makes a scene of a content package loadable by name. Register only stores a build callback with
 * the scene manager; when the scene is loaded, the callback opens the package's dependencies,
 * loads the scene asset and builds its objects.
 */
#include "debug/DebugPetScenes.h"

#include <memory>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Package.h"

namespace Morvane::DebugPetScenes {
namespace {

// Opens, for the time of one build, the dependencies of `package` that are not open already.
std::vector<std::shared_ptr<engine::Package>> OpenDependencies(const std::string& package) {
    using AssetBundles::AssetBundleManager;
    std::vector<std::shared_ptr<engine::Package>> opened;
    const auto& manifest = AssetBundleManager::Manifest();
    // Without a manifest the list stays empty and the build goes on.
    if (!manifest) return opened;
    for (const std::string& dependency : manifest->GetAllDependencies(package)) {
        const std::string name = AssetBundleManager::RemapVariantName(dependency);
        if (engine::Package::FindOpen(name)) continue;
        std::string path = AssetBundleManager::FilePath(name);
        if (path.rfind("file://", 0) == 0) path = path.substr(7);
        // A dependency that does not open is passed over.
        if (auto open = engine::Package::OpenFromFile(path)) opened.push_back(std::move(open));
    }
    return opened;
}

}  // namespace

void Register(const std::string& scene, const std::string& package) {
    engine::SceneManager::RegisterScene(scene, [scene, package](engine::Scene) {
        // Kept in a named local so that the handles live until BuildScene has returned.
        const auto dependencies = OpenDependencies(package);
        auto asset = AssetBundleLoader::LoadAsset<engine::SceneAsset>(package, scene);
        if (!asset) {
            engine::Log::Error("DebugPetScenes: the package " + package + " has no scene " + scene);
            return false;
        }
        return engine::ObjectTree::BuildScene(*asset);
    });
}

}  // namespace Morvane::DebugPetScenes
