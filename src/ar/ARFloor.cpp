/*
 * Keeps the list of known floor planes, places the pet and its shadow on them, builds furniture
 * with a dressed pet model inside, and sets the ambient light. Plane objects report to the manager
 * through its static Instance as they start and are destroyed, and losing the last plane hides the
 * pet. Placement sets isAnimal, which the per-frame shadow routine and setAbleAnimal both read.
 * The furniture and light components work apart from the manager. Loading furniture spans several
 * frames and ends in a callback.
 */
#include "ar/ARFloor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "ar/ARAnimalController.h"
#include "content/MultiLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
#include "engine/MathUtil.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

// Accepts null and also searches inactive children, so a hidden pet's controller is still found.
AnimalController* ControllerOf(engine::GameObject* pet) {
    return pet ? pet->GetComponentInChildren<AnimalController>(true) : nullptr;
}

}  // namespace

// ---- floor manager

void ARFloorManager::Awake() {
    Instance = this;
    // The pet is picked once, here; with no pet in the room the handle stays empty and placement
    // does nothing.
    if (!AnimalUtils::_inRoomAnimals.empty()) animal = AnimalUtils::_inRoomAnimals[0];
    StartRoutine(ShadowFollow());
}

void ARFloorManager::OnDestroy() {
    // Only the current manager clears the pointer, so destroying an older one after a newer has
    // taken over leaves the newer in place.
    if (Instance == this) Instance = nullptr;
}

void ARFloorManager::addFloor(ARFloorScript* floor) {
    // Null and planes already listed are ignored, so a plane that reports twice still has one
    // entry and one removal is enough.
    if (!floor || std::find(floorList.begin(), floorList.end(), engine::Ref<ARFloorScript>(floor)) != floorList.end()) return;
    floorList.emplace_back(floor);
    floorCursor = std::min(floorCursor, static_cast<int>(floorList.size()) - 1);
}

void ARFloorManager::subFloor(ARFloorScript* floor) {
    auto it = std::find(floorList.begin(), floorList.end(), engine::Ref<ARFloorScript>(floor));
    if (!floor || it == floorList.end()) return;
    floorList.erase(it);
    if (!floorList.empty()) return;
    ShowAnimal(false);  // `isAnimal` stays: only a new placement shows the pet again
}

// The pet is hidden through its controller and its object stays active. isAnimal is left alone;
// callers decide whether it changes.
void ARFloorManager::ShowAnimal(bool shown) {
    if (AnimalController* c = ControllerOf(animal.get())) c->SetEnabled(shown);
    if (ARShadow) ARShadow->SetActive(shown);
}

// Expects unit vectors. With normal (0, 1, 0) and toCamera (0.6, 0.8, 0), along is 0.8, the scaled
// form gives (0.75, 1, 0) - (0, 1, 0) = (0.75, 0, 0), and the result is (1, 0, 0): level, towards
// the camera.
glm::vec3 ARFloorManager::FacingOnPlane(const glm::vec3& toCamera, const glm::vec3& normal, const glm::vec3& current) {
    const float along = glm::dot(normal, toCamera);
    // With the camera in the plane itself the scaled form divides by zero; the plain projection
    // gives the same direction there.
    glm::vec3 forward = std::abs(along) > 1e-5f ? toCamera / along - normal : toCamera - along * normal;
    if (glm::length(forward) < 1e-6f) return current;  // camera straight above: keep the facing
    return glm::normalize(forward);
}

// The order matters: the facing is worked out from the new position, and the shadow then copies
// the finished transform. Without a camera the pet is still placed and keeps its heading.
void ARFloorManager::toFloorAnimal(const glm::vec3& position, const glm::vec3& normal) {
    if (!animal) return;
    engine::Transform* pet = animal->transform();
    pet->position(position);
    if (ARCamera) {
        const glm::vec3 offset = ARCamera->position() - position;
        // A camera on the very point gives no direction, and normalizing a zero offset would give
        // NaN.
        if (glm::length(offset) > 1e-6f) pet->forward(FacingOnPlane(glm::normalize(offset), normal, pet->forward()));
    }
    // Set directly, not through setAbleAnimal, which would return early when the pet is already
    // marked as placed and would not show it again.
    isAnimal = true;
    if (AnimalController* c = ControllerOf(animal.get())) {
        c->SetEnabled(true);
        c->RemoveBasicCollar();
    }
    if (ARShadow) {
        ARShadow->transform()->position(pet->position());
        ARShadow->transform()->localScale(pet->localScale());
        ARShadow->transform()->rotation(pet->rotation());
        ARShadow->SetActive(true);
    }
}

// Without a pet, callers get the +Z axis, so they still receive a unit vector.
glm::vec3 ARFloorManager::getAnimalForward() const {
    return animal ? animal->transform()->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

void ARFloorManager::setAbleAnimal(bool able) {
    // Asking for the state already recorded does nothing, even if the pet was hidden by the loss
    // of the last plane.
    if (isAnimal == able) return;
    isAnimal = able;
    ShowAnimal(able);
}

// Runs as long as the manager does and checks its handles every frame, because pet and shadow may
// go away between frames. Scale is not followed; it is copied only on placement.
engine::Routine ARFloorManager::ShadowFollow() {
    while (true) {
        if (isAnimal && animal && ARShadow) {
            ARShadow->transform()->position(animal->transform()->position());
            ARShadow->transform()->rotation(animal->transform()->rotation());
        }
        co_await engine::NextFrame();
    }
}

void ARFloorScript::Start() {
    if (ARFloorManager::Instance) ARFloorManager::Instance->addFloor(this);
}

void ARFloorScript::OnDestroy() {
    // The manager may be destroyed before its planes, so Instance is tested here as well.
    if (ARFloorManager::Instance) ARFloorManager::Instance->subFloor(this);
}

// ---- furniture around the pet

void ARAnimalColorChanger::ChangeColor(int index) {
    // An index outside the list keeps the present material, so lists of different lengths can
    // share one colour index.
    if (index < 0 || index >= static_cast<int>(_colorMaterialList.size())) return;
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->sharedMaterial(_colorMaterialList[index]);
}

void ARAnimalInterior::setPosition(const glm::vec3& position, const glm::vec3& forward) {
    transform()->position(position);
    transform()->forward(forward);
}

void ARAnimalInterior::StartInterior(int interiorID, int pauseID, std::function<void()> callback) {
    StartRoutine(OnInterior(interiorID, pauseID, std::move(callback)));
}

// The callback runs before this returns, even when there was no furniture to remove.
void ARAnimalInterior::FinishInterior(std::function<void()> callback) {
    if (_interiorObject) engine::Object::Destroy(_interiorObject.get());
    _interiorObject = nullptr;
    _animalObject = nullptr;
    if (callback) callback();
}

// Every ending calls the callback, with or without furniture, so a caller waiting on it is not
// left hanging. The early endings leave _interiorObject as it was. The first wait keeps the
// callback from running inside StartInterior.
engine::Routine ARAnimalInterior::OnInterior(int interiorID, int pauseID, std::function<void()> callback) {
    co_await engine::NextFrame();
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    AnimalDataAccessorPtr record = ids.empty() ? nullptr : UserData::GetAnimalData(ids[0]);
    std::vector<HideAndSeekInteriorParam> rows;
    if (auto table = GameParam::HideAndSeekInteriorParam())
        for (const auto& row : table->Params())
            if (row.interiorId == interiorID) rows.push_back(row);
    if (rows.empty() || !record) {
        if (callback) callback();
        co_return;
    }
    // pauseID counts the rows of this piece of furniture in table order, not the whole table. With
    // three matching rows, 2 picks the last, while 3 or -1 falls back to the first.
    if (pauseID < 0 || pauseID >= static_cast<int>(rows.size())) pauseID = 0;
    const HideAndSeekInteriorParam row = rows[pauseID];
    const AnimalSaveData& pet = record->Data();
    const std::string asset = TextData::Fill(row.prefabName, {AnimalUtils::GetAnimalTypeName(pet.animal, pet.typeInAnimal)});
    std::string package = asset;
    // The package name is the asset name in lower case, so "Box_Cat" is looked for in "box_cat".
    // The unsigned char parameter matters: std::tolower is undefined for negative values.
    std::transform(package.begin(), package.end(), package.begin(), [](unsigned char c) { return std::tolower(c); });
    auto prefab = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    auto loaded = std::make_shared<bool>(false);
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(package, asset, [prefab](std::shared_ptr<engine::TemplateAsset> t) { *prefab = std::move(t); });
    loader.OnLoaded([loaded] { *loaded = true; });
    loader.Start();
    while (!*loaded) co_await engine::NextFrame();
    engine::GameObject* object = *prefab ? engine::Instantiate(*prefab, gameObject()) : nullptr;
    if (!object) {
        if (callback) callback();
        co_return;
    }
    _interiorObject = object;
    auto* dresser = object->AddComponent<ARAnimalController>();
    dresser->Init(record, row.colorIndex);
    // The furniture can be destroyed while it is being dressed, by FinishInterior for one, and
    // then the dresser's callback may not come. The handle turns empty in that case and ends the
    // wait below.
    engine::Ref<ARAnimalController> ref(dresser);
    auto dressed = std::make_shared<bool>(false);
    dresser->StartChangeColor([dressed] { *dressed = true; });
    while (!*dressed && ref) co_await engine::NextFrame();
    engine::GameObject* model = nullptr;
    if (ref) ref->GetAnimalObject(model);
    _animalObject = model;
    // Done after the dressing so that renderers present by then are covered, inactive ones too. A
    // negative layer means the name is not defined, and the objects keep their own layers.
    const int layer = engine::LayerMask::NameToLayer(kLayer);
    if (layer >= 0 && _interiorObject)
        for (auto* renderer : _interiorObject->GetComponentsInChildren<engine::Renderer>(true)) renderer->gameObject()->layer(layer);
    if (callback) callback();
}

// ---- ambient light

void LightAdjustment::setSlider(engine::Slider* slider) {
    volumeSlider = slider;
    if (!slider) return;
    // The listener holds a handle and not a bare this, so a slider that outlives this component
    // calls nothing.
    engine::Ref<LightAdjustment> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (self) self->setLightVolume(v);
    });
    slider->value(0.0f);
    // Called outright so that the light is set even if assigning the slider's value does not
    // notify the listener.
    setLightVolume(slider->value());
}

void LightAdjustment::setLightVolume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    // The volume from 0 to 1 maps onto _volumeMin to _volumeMin + _volumeRange. With the defaults
    // 1 and 2, a volume of 0.25 gives an intensity of 1.5.
    engine::RenderSettings::ambientIntensity(_volumeMin + _volume * _volumeRange);
}

float LightAdjustment::GetLightValue(const engine::Texture& texture) {
    glm::vec4 sum(0.0f);
    for (const glm::vec4& p : texture.GetPixels()) sum += p;
    const size_t count = texture.GetPixels().size();
    // An empty texture counts as black and is caught before the division.
    if (count == 0) return 0.0f;
    const glm::vec4 mean = sum / static_cast<float>(count);
    // The weights add up to 1, so a mean grey of 0.5 gives 0.5 and pure red gives 0.299.
    return 0.299f * mean.r + 0.587f * mean.g + 0.114f * mean.b;
}

void LightAdjustment::autoAdjustment() {
    engine::Texture crop("LightAdjustment", AdjustmentSize.x, AdjustmentSize.y, engine::TextureFormat::ARGB32);
    // Takes the middle of the image: with a width of 1080 and a crop of 240, reading starts at
    // (1080 - 240) / 2 = 420.
    if (cameraTexture)
        crop.ReadPixels(*cameraTexture, (cameraTexture->width() - AdjustmentSize.x) / 2,
                        (cameraTexture->height() - AdjustmentSize.y) / 2, AdjustmentSize.x, AdjustmentSize.y, 0, 0);
    crop.Apply();
    const float value = GetLightValue(crop);
    char line[48];
    std::snprintf(line, sizeof line, "Light : %.3f", value);
    DebugLogManager::addLog("LightAdjustment", line, 30.0f, DebugLogManager::logType::def);
    // The volume and the light are set before the slider is moved, so the adjustment also works
    // with no slider assigned.
    _volume = std::clamp(value, 0.0f, 1.0f);
    engine::RenderSettings::ambientIntensity(_volumeMin + _volume * _volumeRange);
    if (volumeSlider) volumeSlider->value(_volume);
}

void RegisterARFloorTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ARFloorManager>("ARFloorManager")
        .Field("ARCamera", &ARFloorManager::ARCamera)
        .Field("ARShadow", &ARFloorManager::ARShadow);
    ComponentRegistry::Register<ARFloorScript>("ARFloorScript");
    ComponentRegistry::Register<ARAnimalColorChanger>("ARAnimalColorChanger")
        .Field("_colorMaterialList", &ARAnimalColorChanger::_colorMaterialList);
    // No fields are listed for this type: its two object handles are filled while it runs, by
    // OnInterior.
    ComponentRegistry::Register<ARAnimalInterior>("ARAnimalInterior");
    ComponentRegistry::Register<LightAdjustment>("LightAdjustment").Field("volumeSlider", &LightAdjustment::volumeSlider);
}

}  // namespace Morvane
