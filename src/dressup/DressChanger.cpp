#include "dressup/DressChanger.h"

#include <memory>

#include "content/AssetBundleLoader.h"
#include "engine/ComponentRegistry.h"
#include "pet/body/AnimalUtils.h"

namespace Morvane {

void DressChanger::LoadBlendShader(std::function<void(engine::ComputeShaderPtr)> on_loaded) {
    AssetBundleLoader::LoadAssetAsync<engine::ComputeShader>(BLEND_SHADER_PACKAGE, BLEND_SHADER, std::move(on_loaded));
}

void DressChanger::RegisterServices() {
    AnimalDressServices::loadBlendShader = &DressChanger::LoadBlendShader;
    AnimalDressServices::makeClothLoader = [](engine::ComputeShaderPtr cs) -> AnimalDressServices::ClothLoader {
        auto loader = std::make_shared<Loader>(std::move(cs), false);
        return [loader](AnimalController* controller, Animal animal, int type, std::array<int, 6> ids, std::function<void()> done) {
            loader->LoadClothData(controller, animal, type, ids, std::move(done));
        };
    };
}

}  // namespace Morvane
