#pragma once
// The asynchronous start-up of the package manager for scenes that carry it (no code creates
// one): when its object starts it loads the manifest through AssetBundleManager::Initialize,
// tells the loader whether a manifest is now held, and destroys its own object.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Morvane {

class AssetBundleInitializer : public engine::Behaviour {
public:
    // Registers the type under "AssetBundleInitializer" so scene data can carry it.
    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace Morvane
