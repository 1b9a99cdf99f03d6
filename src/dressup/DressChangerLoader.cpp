/*
 * Every way of dressing a pet ends in LoadItem and Apply: the batch overload splits a list into
 * single loads, and the single overload looks up the slot's master row and settles the package,
 * masks and extra steps for that slot. LoadItem numbers the request and gathers its assets through
 * the three shared caches; Apply then builds the item and hands it to the controller. All of this
 * works on one State held by shared pointer, while the asset callbacks hold it weakly, so a result
 * arriving after the loader is gone or terminated is ignored.
 */
#include <algorithm>
#include <cctype>

#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "core/SceneBehaviours.h"
#include "dressup/DressChanger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetMemory.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"

namespace Morvane {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Replaces the first "{0}" only, and returns a pattern without one unchanged. With cloth "cat",
// "acc_{0}_accmask_neck" becomes "acc_cat_accmask_neck".
std::string WithCloth(std::string pattern, const std::string& cloth) {
    const auto at = pattern.find("{0}");
    if (at != std::string::npos) pattern.replace(at, 3, cloth);
    return pattern;
}

// Used for the log line in Apply. The names are indexed by slot value, so their order must follow
// AccesoryPosition.
const char* SlotName(AccesoryPosition pos) {
    static constexpr const char* names[] = {"Back", "Neck", "Glass", "Head", "Skirt", "Dress"};
    const int slot = static_cast<int>(pos);
    return slot >= 0 && slot < 6 ? names[slot] : "?";
}

}  // namespace

// One item load from its issue to its apply step.
struct DressChanger::Loader::Request {
    // The value of State::_count when this request was issued; Apply compares it with the count at
    // arrival.
    int number = 0;
    // Copied from the loader's counter setting at issue, so switching UseCounter later does not
    // change requests already under way.
    bool checked = false;
    engine::Ref<AnimalController> controller;
    ItemLoad item;
    std::shared_ptr<engine::TemplateAsset> model;
    engine::MaterialPtr material;
    engine::TexturePtr furMask, bodyMask;
};

DressChanger::Loader::Loader(engine::ComputeShaderPtr tex_blend_shader, bool valid_counter) {
    _state->_textureBlendShader = std::move(tex_blend_shader);
    _state->_validCounter = valid_counter;
}

void DressChanger::Loader::LoadClothData(AnimalController* controller, const AnimalDataAccessor& data,
                                         std::function<void()> on_loaded) {
    const AnimalSaveData& d = data.Data();
    LoadClothData(controller, d.animal, d.typeInAnimal, d.accesories, std::move(on_loaded));
}

// For ids {-1, 12, -1, 3, -1, 7} the count is 3 and the loads go to slots 1, 3 and 5 (Neck, Head,
// Dress). The ids are read only during this call, so the span need not outlive it.
void DressChanger::Loader::LoadClothData(AnimalController* controller, Animal animal, int type_in_animal,
                                         std::span<const int32_t> accessories, std::function<void()> on_loaded) {
    // The count is taken first, so items already cached cannot end the batch early.
    auto outstanding = std::make_shared<int>(static_cast<int>(std::count_if(accessories.begin(), accessories.end(),
                                                                            [](int32_t id) { return id >= 0; })));
    // With nothing to wear, no load would ever reach the countdown, so completion is reported
    // here, before the call returns.
    if (*outstanding == 0) {
        if (on_loaded) on_loaded();
        return;
    }
    // Each load gets a copy of this callback, but the copies share one counter, so on_loaded runs
    // once, from whichever item finishes last.
    auto countdown = [outstanding, on_loaded] {
        if (--*outstanding == 0 && on_loaded) on_loaded();
    };
    // Worn items of a batch are never overtaken: a dropped one would keep the batch from ending.
    const bool check = _state->_validCounter;
    _state->_validCounter = false;
    for (size_t i = 0; i < accessories.size(); ++i)
        if (accessories[i] >= 0)
            LoadClothData(controller, animal, type_in_animal, static_cast<AccesoryPosition>(i), accessories[i], false, countdown);
    _state->_validCounter = check;
}

void DressChanger::Loader::LoadClothData(AnimalController* controller, const AnimalDataAccessor& data, AccesoryPosition pos,
                                         int id, bool is_tmp, std::function<void()> on_loaded) {
    LoadClothData(controller, data.Data().animal, data.Data().typeInAnimal, pos, id, is_tmp, std::move(on_loaded));
}

void DressChanger::Loader::LoadClothData(AnimalController* controller, Animal animal, int type_in_animal, AccesoryPosition pos,
                                         int id, bool is_tmp, std::function<void()> on_loaded) {
    // Two separate names for the same pet: the cloth name builds model names and the neck and head
    // masks, the dress name builds only the two masks of a dress.
    const std::string cloth = AnimalUtils::GetClothName(animal, type_in_animal);
    const std::string dress = AnimalUtils::GetDressName(animal, type_in_animal);
    switch (pos) {
        case AccesoryPosition::Back: {
            // The row's skin flag decides whether the model comes from the species' package or
            // from one named after the model. An unknown id gives a null row, hence the test
            // before reading it.
            auto data = Master::BodyAccesory::GetParam(id);
            return LoadClothData(controller, animal, data && data->_.skin, cloth, pos, data, is_tmp, std::move(on_loaded));
        }
        case AccesoryPosition::Neck:
            // The neck mask name comes from the cloth name alone and not from the row, so all neck
            // items on the same kind of pet use the same mask.
            return LoadClothData(controller, animal, false, cloth, pos, Master::NeckAccesory::GetParam(id), is_tmp,
                                 std::move(on_loaded), WithCloth(NECK_FUR_MASK, cloth));
        case AccesoryPosition::Glass:
            return LoadGlasses(controller, animal, cloth, Master::GlassAccesory::GetParam(id), is_tmp, std::move(on_loaded));
        case AccesoryPosition::Head: {
            auto data = Master::HeadAccesory::GetParam(id);
            engine::Ref<AnimalController> target(controller);
            // After the item is on: the ears under it hide as the row says (two dog breeds have their own flag).
            auto hide_ear = [target, data, animal, type_in_animal, is_tmp, on_loaded] {
                // Runs as the item's completion, so a load dropped as overtaken leaves the ears as
                // they were. A breed flag replaces the general one: a Labrador with hideEar false
                // and hideEarLabrador true has its ears hidden.
                if (target && data) {
                    const HeadAccesoryParam& row = data->_;
                    bool hide = row.hideEar;
                    if (animal == Animal::Dog && type_in_animal == static_cast<int>(DogType::LabradorRetriever))
                        hide = row.hideEarLabrador;
                    else if (animal == Animal::Dog && type_in_animal == static_cast<int>(DogType::ToyPoodle))
                        hide = row.hideEarToyPoodle;
                    target->HideEar(hide, is_tmp);
                }
                if (on_loaded) on_loaded();
            };
            return LoadClothData(controller, animal, false, cloth, pos, data, is_tmp, hide_ear,
                                 data ? data->_.GetFurMaskName(cloth) : std::string());
        }
        case AccesoryPosition::Skirt:
            return LoadClothData(controller, animal, true, cloth, pos, Master::Skirt::GetParam(id), is_tmp, std::move(on_loaded));
        case AccesoryPosition::Dress: {
            auto data = Master::Dress::GetParam(id);
            return LoadClothData(controller, animal, true, cloth, pos, data, is_tmp, std::move(on_loaded),
                                 data ? data->_.GetFurMaskName(dress) : std::string(), {},
                                 data ? data->_.GetBodyMaskName(dress) : std::string());
        }
    }
    // Any other slot value loads nothing.
}

void DressChanger::Loader::LoadGlasses(AnimalController* controller, Animal animal, const std::string& animal_str,
                                       std::shared_ptr<const Master::InclusionData<GlassAccesoryParam>> data, bool is_tmp,
                                       std::function<void()> on_loaded) {
    // A missing row counts as Nose and so takes the ordinary path, where LoadItem completes it.
    // This also guarantees that the lens callback below has a row to read.
    const GlassAccesoryType type = data ? data->_.type : GlassAccesoryType::Nose;
    if (type == GlassAccesoryType::Nose)
        return LoadClothData(controller, animal, false, animal_str, AccesoryPosition::Glass, data, is_tmp, std::move(on_loaded));
    // The lens is requested from the cache directly, ahead of LoadItem's own check, so termination
    // has to be tested here as well.
    if (_state->_terminated) return;
    const std::string lens = type == GlassAccesoryType::Glasses ? GLASSES_LENS : SUNGLASSES_LENS;
    engine::Ref<AnimalController> target(controller);
    std::weak_ptr<State> weak = _state;
    // The request number is taken only once the lens has arrived.
    _state->_matLoader.Load(lens, lens, [weak, target, animal, animal_str, data, is_tmp, on_loaded](engine::MaterialPtr mat) {
        auto state = weak.lock();
        if (!state || state->_terminated) return;
        // These glasses have two material entries. The lens goes into entry 1 for the heart design
        // and into entry 0 otherwise; the entry left empty is filled with the item's own material
        // in Apply.
        std::vector<engine::MaterialPtr> mats(2);
        mats[data->_.design == HEART_DESIGN ? 1 : 0] = mat;
        // A short-lived Loader over the same State, so the request uses the same counter, setting
        // and caches as the loader that started it.
        Loader owner(state);
        owner.LoadClothData(target.get(), animal, false, animal_str, AccesoryPosition::Glass, data, is_tmp, on_loaded,
                            std::string(), std::move(mats));
    });
}

void DressChanger::Loader::LoadItem(AnimalController* controller, Animal animal, ItemLoad item) {
    if (_state->_terminated) return;
    auto request = std::make_shared<Request>();
    // Unchecked loads advance the count too, so they also outdate earlier checked ones. If one
    // load takes 5 and the next takes 6, the first finds 5 against 6 on arrival and is dropped
    // when checked.
    request->number = ++_state->_count;
    request->checked = _state->_validCounter;
    request->controller = engine::Ref<AnimalController>(controller);
    request->item = std::move(item);
    // Refers to the item inside the request, because the parameter has just been moved from.
    const ItemLoad& it = request->item;
    // The number was taken a moment ago and is still the latest, so Apply passes its counter check
    // and goes straight to the completion.
    if (!it.row) {
        // No such row: nothing to put on, but the caller's batch goes on.
        return Apply(_state, request);
    }
    const std::string model = it.row->GetPrefabName(it.animal_str);
    const std::string material = it.row->GetMaterialName();
    // Parts made per species come from a package chosen by animal and model name; other items have
    // a package named like the model in lower case, so "Acc_Hat" is looked up in "acc_hat".
    const std::string modelPackage = it.isAnimalParts ? AnimalUtils::GetPackageName(animal, model) : LowerCase(model);
    MultiLoader join;
    join.CacheLoad<engine::TemplateAsset>(_state->_loader, modelPackage, model, [request](auto asset) { request->model = asset; });
    join.CacheLoad<engine::Material>(_state->_matLoader, material, material, [request](auto asset) { request->material = asset; });
    // Masks join the load only when named. The callbacks share the request, which keeps it alive
    // while assets are outstanding.
    if (!it.fur_mask.empty())
        join.CacheLoad<engine::Texture>(_state->_maskLoader, AnimalUtils::GetPackageName(animal, it.fur_mask), it.fur_mask,
                                        [request](auto asset) { request->furMask = asset; });
    if (!it.body_mask.empty())
        join.CacheLoad<engine::Texture>(_state->_maskLoader, AnimalUtils::GetPackageName(animal, it.body_mask), it.body_mask,
                                        [request](auto asset) { request->bodyMask = asset; });
    std::weak_ptr<State> weak = _state;
    join.OnLoaded([weak, request] {
        if (auto state = weak.lock(); state && !state->_terminated) Apply(state, request);
    });
    // Started last, when every asset and the final step have been registered.
    join.Start();
}

void DressChanger::Loader::Apply(const std::shared_ptr<State>& state, const std::shared_ptr<Request>& request) {
    if (request->checked && request->number != state->_count) return;  // overtaken by a later load
    const ItemLoad& it = request->item;
    AnimalController* controller = request->controller.get();
    // A mask that failed to load is not tested here: the item still goes on, with a null mask.
    if (!it.row || !request->model || !request->material || !controller) {
        if (it.row && controller) engine::Log::Warning("DressChanger.Loader: item assets missing for slot " +
                                                       std::to_string(static_cast<int>(it.pos)));
        if (it.on_loaded) it.on_loaded();
        return;
    }
    // The cached material is shared by every load of that name, so the item gets its own copy,
    // which the MaterialDestroyer on the instance holds.
    engine::MaterialPtr copy = request->material->Clone();
    engine::GameObject* instance = engine::Instantiate(request->model);
    if (!instance) {
        if (it.on_loaded) it.on_loaded();
        return;
    }
    instance->AddComponent<MaterialDestroyer>()->_mat = copy;
    if (auto* renderer = instance->GetComponentInChildren<engine::Renderer>(true)) {
        if (!it.other_mats.empty()) {
            std::vector<engine::MaterialPtr> list = it.other_mats;
            for (auto& entry : list)
                if (!entry) entry = copy;
            renderer->materials(std::move(list));
        } else {
            renderer->material(copy);
        }
        // The flag exists only on skinned renderers, hence the cast; a skirt or dress with another
        // kind of renderer is left as it is.
        if (it.pos == AccesoryPosition::Skirt || it.pos == AccesoryPosition::Dress)
            if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) skinned->updateWhenOffscreen = true;
    }
    const engine::ComputeShaderPtr& cs = state->_textureBlendShader;
    // Order matters: the item and its masks must be on the controller before CreateFurMaskTexture
    // combines them. SetFurMask is called even without a mask, while SetBodyMask is called only
    // for an item that names one.
    controller->AttachAccesory(it.pos, instance, it.row->IsSkin(), it.is_tmp, cs);
    controller->SetFurMask(it.pos, request->furMask, it.is_tmp);
    if (!it.body_mask.empty()) controller->SetBodyMask(request->bodyMask, it.is_tmp);
    controller->CreateFurMaskTexture(cs, -1);
    // Tested on arrival and not at issue, so a try-on requested before the cursor reached the
    // remove button is hidden too.
    if (DressChanger::IsRemoveSelect()) controller->HideTmpObject(it.pos, cs);
    engine::Log::Info("dress: " + request->model->name() + " on " + SlotName(it.pos) + (it.is_tmp ? " (try-on)" : " (worn)"));
    if (it.on_loaded) it.on_loaded();
}

// The flag is set before the caches are emptied, so a result delivered from then on is ignored,
// and its completion is not called. Unused assets are released last, once the caches no longer
// hold them.
void DressChanger::Loader::Terminate() {
    _state->_terminated = true;
    _state->_loader.Terminate();
    _state->_matLoader.Terminate();
    _state->_maskLoader.Terminate();
    engine::AssetMemory::UnloadUnusedAssets();
}

}  // namespace Morvane
