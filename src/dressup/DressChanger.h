#pragma once
// Dress-up: the room's sub-mode in which the player puts clothes and accessories on a pet.
//  - DressChanger: the mode's component (the room adds it to "AnimalConf" and fills in the pets,
//    their records and their accessory id arrays, the records' own). It runs DressChangeFSM,
//    which loads the clothes menu (ClothesController) and the fur-mask blend shader, poses the
//    current pet before the orbit camera, shows the item under the menu cursor as a try-on,
//    puts an item on or takes it off when the player decides, and reports the end (OnFinished)
//    when the menu has closed.
//  - DressChanger::Loader: turns accessory ids into items a pet wears (every place that shows a
//    dressed pet makes its own); LoadBlendShader loads the blend shader. RegisterServices hands
//    both to the pet loaders.
//  - DressChangeUtil: the two writes of an accessory id (the clothes shop uses them too).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/FSM.h"
#include "engine/Component.h"
#include "engine/render/Camera.h"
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

namespace Morvane {

class AnimalController;

class DressChangeFSM;
class ClothesController;
class OffsetRotationCamera;

class DressChanger : public engine::Behaviour {
public:
    static constexpr const char* kName = "DressChanger";
    static constexpr const char* BLEND_SHADER_PACKAGE = "blend_texture_compute_shader";
    static constexpr const char* BLEND_SHADER = "BlendTextureComputeShader";

    DressChanger();
    ~DressChanger() override;

    // Filled in by the room before the component starts. The id arrays are the records' own
    // (indexed by AccesoryPosition, -1 = none), so every write is a change of the saved record.
    int _startIndex = 0;
    std::vector<AnimalDataAccessorPtr> _animalDataList;
    std::vector<engine::GameObject*> _animals;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
    std::function<void()> OnLoadedResources;  // once the menu exists
    std::function<void()> OnFinished;         // once the menu has closed

    // Calls back with the shader (null when it cannot be loaded) on a later frame.
    static void LoadBlendShader(std::function<void(engine::ComputeShaderPtr)> on_loaded);

    class Loader;

    // Set while the menu's remove button holds the cursor: every loader then hides an arriving
    // try-on, so the pet keeps showing the slot empty.
    static bool IsRemoveSelect() { return s_isRemoveSelect; }
    static void IsRemoveSelect(bool value) { s_isRemoveSelect = value; }

    DressChangeFSM* fsm() const { return _fsm.get(); }

    // Puts a pet the player dresses under control: its thinking restarted, not called, standing
    // idle at the origin.
    static void HoldPetStill(engine::GameObject* pet);

    static void RegisterServices();
    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<DressChangeFSM> _fsm;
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

// The two writes of a pet's accessory id.
class DressChangeUtil {
public:
    // Sets the id of that pet and slot, plays `dress` (skirt, dress) or `accessory` (the other
    // slots) and counts the change for its achievement (which reserves an auto-save).
    static void ChangeAccesory(const std::vector<std::array<int32_t, 6>*>& accessory_ids_list, int animal_index,
                               AccesoryPosition pos, int accesory_id);
    // Sets that pet's slot to none: no sound, no count.
    static void ClearAccesory(const std::vector<std::array<int32_t, 6>*>& accessory_ids_list, int animal_index,
                              AccesoryPosition pos);
};

enum class DressChangeFSMState { Loading = 0, Select = 1 };
template <>
struct FSMStates<DressChangeFSMState> {
    static constexpr std::array Members{FSM_STATE(DressChangeFSMState, Loading), FSM_STATE(DressChangeFSMState, Select)};
};

class DressChangeFSM : public FSM<DressChangeFSMState> {
public:
    using States = DressChangeFSMState;
    static constexpr const char* UI_PACKAGE = "ui_clothes";
    static constexpr const char* UI_TEMPLATE = "UIClothes";
    static constexpr float CAMERA_DISTANCE = 0.5f;

    // Menu part (ClothesController::Part order) to slot.
    static AccesoryPosition SlotOfPart(int part);

    explicit DressChangeFSM(DressChanger* parent);
    ~DressChangeFSM();

    void Init(int start_index);
    void Terminate();

    void InitLoading();
    void InitSelect();
    void ExecSelect();
    static std::array<FSMHandler<DressChangeFSM>, 3> FSMHandlers() {
        return {FSM_HANDLER(DressChangeFSM, InitLoading), FSM_HANDLER(DressChangeFSM, InitSelect),
                FSM_HANDLER(DressChangeFSM, ExecSelect)};
    }

    // The menu's callbacks.
    void OnPressedSwitchButton();
    void OnChangedParent(int part);
    void OnChangedGroupId();
    void OnChangedTargetId(int prev_id, int next_id, bool is_new);
    void OnChangeSelectTarget(int id, bool selected);
    void OnSelectRemove();

    // For the tests and the room: what the mode holds.
    ClothesController* controller() const { return _controller.get(); }
    DressChanger::Loader* loader() const { return _dressLoader.get(); }
    OffsetRotationCamera* rotationCamera() const { return _rotationCamera.get(); }
    int animalIndex() const { return _animalIndex; }
    AccesoryPosition accessoryPos() const { return _accessoryPos; }

private:
    AnimalController* CurrentController() const;
    AnimalDataAccessorPtr CurrentRecord() const;
    engine::GameObject* CurrentAnimal() const;
    void OnLoaded(const std::shared_ptr<engine::TemplateAsset>& ui);

    engine::ComputeShaderPtr _cs;
    std::unique_ptr<DressChanger::Loader> _dressLoader;
    engine::Ref<DressChanger> _parent;
    std::vector<AnimalDataAccessorPtr> _animalDataList;
    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
    std::function<void()> OnLoadedResources;
    std::function<void()> OnFinished;
    std::vector<engine::Ref<AnimalController>> _animalControllers;
    engine::Ref<ClothesController> _controller;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<OffsetRotationCamera> _rotationCamera;
    int _animalIndex = 0;
    AccesoryPosition _accessoryPos = AccesoryPosition::Dress;
    std::shared_ptr<DressChangeFSM*> _self = std::make_shared<DressChangeFSM*>(this);
};

// The dress-up types (the mode, the clothes menu and its icon) and the pet loaders' services.
void RegisterDressUpTypes();

}  // namespace Morvane
