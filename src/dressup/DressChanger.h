#pragma once
// DressChanger (so far): the dress-up screen's component (the room adds it to "AnimalConf"), a
// panel that the player closes until the dress-up mode comes (OnFinished once), and what every
// place that shows a dressed pet uses: DressChanger::Loader turns accessory ids into items a pet
// wears, LoadBlendShader loads the fur-mask blend shader; RegisterServices hands both to the pet
// loaders.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/ComputeShader.h"
#include "content/AnimalEnums.h"
#include "content/CacheLoader.h"
#include "content/master/AccesoryParams.h"
#include "content/master/MasterBase.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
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

    class Loader;

    // Set while the dress-up menu's remove button holds the cursor: every loader then hides an
    // arriving try-on, so the pet keeps showing the slot empty.
    static bool IsRemoveSelect() { return s_isRemoveSelect; }
    static void IsRemoveSelect(bool value) { s_isRemoveSelect = value; }

    static void RegisterServices();

private:
    static inline bool s_isRemoveSelect = false;
};

// Turns saved accessory ids into items a pet wears: the slot's master row names the model, the
// material, the fur mask and (for dresses) the body mask; the item is put on the pet's
// controller, which rebuilds its combined fur mask. Every load takes the next request number;
// with the counter check on, a load whose number is no longer the latest when its assets arrive
// is dropped (nothing attached, no completion). An id the slot's table does not hold, or a model
// or material that cannot be loaded, attaches nothing but still completes, so a batch always
// ends. Loads that arrive after the pet or the loader is gone do nothing.
class DressChanger::Loader {
public:
    static constexpr const char* GLASSES_LENS = "mt_acc_glasses_alpha";
    static constexpr const char* SUNGLASSES_LENS = "mt_acc_glasses_sunglass_alpha";
    static constexpr const char* NECK_FUR_MASK = "acc_{0}_accmask_neck";
    static constexpr const char* HEART_DESIGN = "heart";

    Loader(engine::ComputeShaderPtr tex_blend_shader, bool valid_counter);

    bool UseCounter() const { return _state->_validCounter; }
    void UseCounter(bool value) { _state->_validCounter = value; }
    // Every load issued so far and not yet applied is dropped (when its counter check applies).
    void DropPending() { ++_state->_count; }
    int Count() const { return _state->_count; }

    // Batch: every id of 0 or more goes worn into the slot of its index; on_loaded once all are on.
    void LoadClothData(AnimalController* controller, const AnimalDataAccessor& data, std::function<void()> on_loaded);
    void LoadClothData(AnimalController* controller, Animal animal, int type_in_animal, std::span<const int32_t> accessories,
                       std::function<void()> on_loaded);
    // Single: one item into one slot, as a try-on (is_tmp) or worn.
    void LoadClothData(AnimalController* controller, const AnimalDataAccessor& data, AccesoryPosition pos, int id, bool is_tmp,
                       std::function<void()> on_loaded);
    void LoadClothData(AnimalController* controller, Animal animal, int type_in_animal, AccesoryPosition pos, int id,
                       bool is_tmp, std::function<void()> on_loaded);

    // The common item load: model package per species when isAnimalParts; animal_str is the
    // cloth name; other_mats, when given, are the renderer's materials (empty entries take the
    // item's own material).
    struct ItemLoad {
        bool isAnimalParts = false;
        std::string animal_str;
        AccesoryPosition pos = AccesoryPosition::Back;
        const Master::IMasterAccesoryParam* row = nullptr;
        std::shared_ptr<const void> rowHolder;  // keeps the row alive until the load ends
        bool is_tmp = false;
        std::function<void()> on_loaded;
        std::string fur_mask;
        std::vector<engine::MaterialPtr> other_mats;
        std::string body_mask;
    };
    template <class T>
    void LoadClothData(AnimalController* controller, Animal animal, bool isAnimalParts, const std::string& animal_str,
                       AccesoryPosition pos, std::shared_ptr<const Master::InclusionData<T>> data, bool is_tmp,
                       std::function<void()> on_loaded, const std::string& fur_mask = {},
                       std::vector<engine::MaterialPtr> other_mats = {}, const std::string& body_mask = {}) {
        ItemLoad item{isAnimalParts, animal_str, pos, data ? &data->_ : nullptr, data, is_tmp, std::move(on_loaded),
                      fur_mask, std::move(other_mats), body_mask};
        LoadItem(controller, animal, std::move(item));
    }

    // Ends the loader: pending results are discarded, the caches forgotten, and what nothing
    // references any more is released. No load is issued afterwards.
    void Terminate();

private:
    struct Request;
    struct State {
        engine::ComputeShaderPtr _textureBlendShader;
        bool _validCounter = false;
        CacheLoader<engine::TemplateAsset> _loader;
        CacheLoader<engine::Material> _matLoader;
        CacheLoader<engine::Texture> _maskLoader;
        int _count = 0;
        bool _terminated = false;
    };

    explicit Loader(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void LoadItem(AnimalController* controller, Animal animal, ItemLoad item);
    void LoadGlasses(AnimalController* controller, Animal animal, const std::string& animal_str,
                     std::shared_ptr<const Master::InclusionData<GlassAccesoryParam>> data, bool is_tmp,
                     std::function<void()> on_loaded);
    static void Apply(const std::shared_ptr<State>& state, const std::shared_ptr<Request>& request);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Morvane
