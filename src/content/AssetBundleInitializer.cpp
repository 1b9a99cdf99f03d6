/*
 * Runs the asynchronous manifest load as one routine: it starts the load, waits across frames
 * until the operation is done, copies the outcome to the loader and removes its object.
 */
#include "content/AssetBundleInitializer.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Morvane {

void AssetBundleInitializer::RegisterType() {
    engine::ComponentRegistry::Register<AssetBundleInitializer>("AssetBundleInitializer");
}

void AssetBundleInitializer::Start() { StartRoutine(Run()); }

engine::Routine AssetBundleInitializer::Run() {
    auto operation = AssetBundles::AssetBundleManager::Initialize();
    // A named awaitable: GCC 12 destroys temporaries of a co_await expression twice.
    engine::WaitUntil done([operation] { return operation->IsDone(); });
    co_await done;
    // Loads waiting in the loader go on only when this is true.
    AssetBundleLoader::IsLoadedManifest(AssetBundles::AssetBundleManager::IsLoadedManifest());
    // Last, because the routine runs on this very object.
    engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
