#pragma once
// DressChanger (so far): the dress-up screen's component (the room adds it to "AnimalConf") and
// what the pet loaders use of dress-up. LoadBlendShader loads the fur-mask blend shader; Loader
// puts a pet's accessories (ids by slot, -1 = none) on its worn set and calls back when all are
// on. RegisterServices hands both to the pet loaders. The dressing itself and the item loads
// come with dress-up; until then a loader puts nothing on and calls back at once, and the screen
// reports its resources loaded when it starts and is a panel that the player closes (OnFinished
// once).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/render/ComputeShader.h"
#include "content/AnimalEnums.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class AnimalController;

class DressChanger : public FeatureScreen<DressChanger> {
public:
    static constexpr const char* kName = "DressChanger";

    // The pets' worn accessories by slot (the records' own arrays, edited in place).
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
    std::vector<AnimalDataAccessorPtr> _animalDataList;
    std::vector<engine::GameObject*> _animals;
    int _startIndex = 0;

    static constexpr const char* BLEND_SHADER_PACKAGE = "blend_texture_compute_shader";
    static constexpr const char* BLEND_SHADER = "BlendTextureComputeShader";

    // Calls back with the shader (null when it cannot be loaded) on a later frame.
    static void LoadBlendShader(std::function<void(engine::ComputeShaderPtr)> on_loaded);

    class Loader {
    public:
        Loader(engine::ComputeShaderPtr compute_shader, bool valid_counter)
            : _computeShader(std::move(compute_shader)), _validCounter(valid_counter) {}
        void LoadClothData(AnimalController* controller, Animal animal, int type_in_animal, std::array<int, 6> accesory_ids,
                           std::function<void()> on_loaded);

    private:
        engine::ComputeShaderPtr _computeShader;
        bool _validCounter;
    };

    static void RegisterServices();
};

}  // namespace Morvane
