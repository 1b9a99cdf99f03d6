/*
 * Hides a pet at a hide point and brings it back afterwards. HideAnimal and FinishHideAndSeek
 * start routines that the two kinds of point override: HidePoint_Animal poses the pet itself,
 * while HidePoint_Interior switches it off and shows a model built by HideAndSeekInterior. Each
 * step waits frame by frame on a CallbackLatch and finally calls finishNotify. Objects can vanish
 * during such a wait, so references are tested again after it. Both ways back put the pet at the
 * origin, force it idle and only then attach its mind again.
 */
#include "furniture/HidePoint.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "ar/ARAnimalController.h"
#include "content/MultiLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AppUtils.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

// A null pet, or one without a controller, is passed over.
void ShowAnimal(engine::GameObject* pet, bool shown) {
    if (auto* controller = pet ? pet->GetComponent<AnimalController>() : nullptr) controller->SetEnabled(shown);
}

}  // namespace

// Grades 0, 1 and 2 read the A, B and C flags; any other grade is refused.
bool HideAndSeekAnimalLocator::IsValidGrade(int grade) const {
    switch (grade) {
        case 0: return _isValidA;
        case 1: return _isValidB;
        case 2: return _isValidC;
        default: return false;
    }
}

// ---- HidePointBase

void HidePointBase::HideAnimal(engine::GameObject* animal, AnimalDataAccessorPtr record,
                               const HideAndSeekInteriorData& interiorData, Action finishNotify) {
    StartRoutine(OnHideAction(animal, std::move(record), interiorData, std::move(finishNotify)));
}

void HidePointBase::FinishHideAndSeek(Action finishNotify) { StartRoutine(OnFinishAction(std::move(finishNotify))); }

// The base versions report completion at once. The data comes by value because a routine lives on
// after the call that started it, when a reference could dangle.
engine::Routine HidePointBase::OnHideAction(engine::GameObject*, AnimalDataAccessorPtr, HideAndSeekInteriorData,
                                            Action finishNotify) {
    if (finishNotify) finishNotify();
    co_return;
}

engine::Routine HidePointBase::OnFinishAction(Action finishNotify) {
    if (finishNotify) finishNotify();
    co_return;
}

// Needs a pet that exists. The returned latch trips once the forced idle is in place, and callers
// wait for it before they attach the mind.
CallbackLatch HidePointBase::PlaceAtOrigin(engine::GameObject* pet) {
    pet->transform()->SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return ForceMove<AnimalMoveForceIdle>(pet);
}

void HidePointBase::DestroyIfNeeded() {
    // Callers do this last, after finishNotify, since it destroys the object their routine runs
    // on.
    if (_isNeedDestroy) engine::Object::Destroy(gameObject());
}

// ---- the pet hide point

engine::Routine HidePoint_Animal::OnHideAction(engine::GameObject* animal, AnimalDataAccessorPtr record,
                                               HideAndSeekInteriorData, Action finishNotify) {
    _targetAnimal = animal;
    _animalDataAccessor = record;
    ShowAnimal(animal, true);  // the room hid the pets before it asked
    // The mind goes first, so that it can't choose a move of its own against the forced ones.
    AnimalThinkBase::DetachThink(animal);
    const CallbackLatch idle = ForceMove<AnimalMoveForceIdle>(animal);
    while (!idle) co_await engine::NextFrame();
    if (_targetAnimal) {
        // The callback hands over the new move, which the steps below need for Init and StartHide.
        const CallbackLatch created = ForceMove<HideAndSeekAnimal>(
            animal, std::function<void(HideAndSeekAnimal*)>([this](HideAndSeekAnimal* move) { _hideAnimal = move; }));
        while (!created) co_await engine::NextFrame();
    }
    if (_hideAnimal) {
        _hideAnimal->Init(record);
        // The wait also ends if the move disappears, since its latch would then never trip.
        const CallbackLatch hidden;
        _hideAnimal->StartHide(transform()->position(), hidden.Done());
        while (!hidden && _hideAnimal) co_await engine::NextFrame();
    }
    // Reached on every path, even when the pet could not be hidden, so the caller isn't left
    // waiting.
    if (finishNotify) finishNotify();
}

engine::Routine HidePoint_Animal::OnFinishAction(Action finishNotify) {
    if (_hideAnimal && _targetAnimal) {
        _hideAnimal->FinishHideAndSeek(nullptr);
        const CallbackLatch idle = PlaceAtOrigin(_targetAnimal.get());
        while (!idle) co_await engine::NextFrame();
        // Tested again because the pet may have gone while the idle was awaited.
        if (_targetAnimal) AnimalThinkBase::AttachThink(_targetAnimal.get(), _animalDataAccessor, false);
    }
    if (finishNotify) finishNotify();
    DestroyIfNeeded();
}

// ---- the hiding move

void HideAndSeekAnimal::StartHide(glm::vec3 position, Action finishNotify) {
    _moveRoutine = StartRoutine(OnHide(position, std::move(finishNotify)));
}

// Draws from the poses open at the player's level: at level 2, rows of level 1 and 2 take part and
// one of level 3 does not. A type with two such rows is entered twice. With no table or no fitting
// row the pose is Sit, so the draw never sees an empty list.
HideAnimalPoseType HideAndSeekAnimal::LotteryPose() {
    std::vector<HideAnimalPoseType> poses;
    if (auto table = GameParam::HideAndSeekAnimalPoseParam()) {
        const int level = UserData::GetHideAndSeekLevel();
        for (const auto& row : table->Params())
            if (row.level <= level) poses.push_back(row.type);
    }
    if (poses.empty()) return HideAnimalPoseType::Sit;
    return AppUtils::RandomValue(poses);
}

engine::Routine HideAndSeekAnimal::OnHide(glm::vec3 position, Action finishNotify) {
    while (!_initialized) co_await engine::NextFrame();
    transform()->position(position);
    const HideAnimalPoseType pose = LotteryPose();
    // Sit and Sleep trip the latch when the animation reports back; with no animation or another
    // pose it is tripped right here, so the wait still ends.
    const CallbackLatch posed;
    if (_animalAnimation && pose == HideAnimalPoseType::Sit) _animalAnimation->OnSit(posed.Done());
    else if (_animalAnimation && pose == HideAnimalPoseType::Sleep) _animalAnimation->OnSleep(posed.Done());
    else posed.Done()();
    while (!posed) co_await engine::NextFrame();
    if (finishNotify) finishNotify();
}

// ---- the hiding model

void HideAndSeekInterior::Init(const HideAndSeekInteriorData& interiorData, AnimalDataAccessorPtr record) {
    // Must run before StartHide: OnHide looks up its rows by this id and gives up without a
    // record.
    _interiorData = interiorData;
    _animalDataAccessor = std::move(record);
}

void HideAndSeekInterior::StartHide(Action finishNotify) { StartRoutine(OnHide(std::move(finishNotify))); }

void HideAndSeekInterior::FinishHideAndSeek(Action finishNotify) {
    // Removes the built model and drops both references, then reports in the same call; with
    // nothing built only the report remains.
    if (_interiorObject) engine::Object::Destroy(_interiorObject.get());
    _interiorObject.reset();
    _animalObject.reset();
    if (finishNotify) finishNotify();
}

// Picks a table row for this interior, loads the prefab made for the pet's type, creates it and
// has an ARAnimalController dress it in the row's colour. Whatever fails on the way, finishNotify
// is still called and the animal object simply stays empty.
engine::Routine HideAndSeekInterior::OnHide(Action finishNotify) {
    std::vector<HideAndSeekInteriorParam> rows;
    if (auto table = GameParam::HideAndSeekInteriorParam())
        for (const auto& row : table->Params())
            if (row.interiorId == _interiorData.id) rows.push_back(row);
    if (rows.empty() || !_animalDataAccessor) {
        if (finishNotify) finishNotify();
        co_return;
    }
    const HideAndSeekInteriorParam row = AppUtils::RandomValue(rows);
    const AnimalSaveData& pet = _animalDataAccessor->Data();
    const std::string asset = TextData::Fill(row.prefabName, {AnimalUtils::GetAnimalTypeName(pet.animal, pet.typeInAnimal)});
    // The package has the asset's name in lower case: an asset Box_Cat would come from package
    // box_cat.
    std::string package = asset;
    // The unsigned char matters, because tolower is undefined for negative char values.
    std::transform(package.begin(), package.end(), package.begin(), [](unsigned char c) { return std::tolower(c); });
    const CallbackLatch loaded;
    // The load callback shares ownership of this slot, so it can still write to it if the routine
    // has ended by then.
    auto prefab = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    MultiLoader loader;
    loader.Load<engine::TemplateAsset>(package, asset, [prefab](std::shared_ptr<engine::TemplateAsset> t) { *prefab = std::move(t); });
    // Both callbacks are set before Start, so even a load that ends at once is noticed.
    loader.OnLoaded(loaded.Done());
    loader.Start();
    while (!loaded) co_await engine::NextFrame();
    _interiorPrefab = *prefab;
    if (_interiorPrefab) _interiorObject = engine::Instantiate(_interiorPrefab, gameObject());
    if (_interiorObject) {
        auto* dresser = _interiorObject->AddComponent<ARAnimalController>();
        dresser->Init(_animalDataAccessor, row.colorIndex);
        // The reference turns false if the dresser is destroyed, which ends the wait and leaves
        // the model null.
        engine::Ref<ARAnimalController> ref(dresser);
        const CallbackLatch dressed;
        dresser->StartChangeColor(dressed.Done());
        while (!dressed && ref) co_await engine::NextFrame();
        engine::GameObject* model = nullptr;
        if (ref) ref->GetAnimalObject(model);
        _animalObject = model;
    }
    if (finishNotify) finishNotify();
}

// ---- the interior hide point

engine::Routine HidePoint_Interior::OnHideAction(engine::GameObject* animal, AnimalDataAccessorPtr record,
                                                 HideAndSeekInteriorData interiorData, Action finishNotify) {
    _animal = animal;
    _animalDataAccessor = record;
    _interiorData = interiorData;
    ShowAnimal(animal, false);  // its mind keeps running, unseen
    // OnFinishAction switches the locator on again; the two must stay paired.
    if (_interiorData.locator) _interiorData.locator->SetActive(false);
    engine::GameObject* holder = engine::GameObject::Create("HideAndSeekInterior", gameObject());
    _interior = holder->AddComponent<HideAndSeekInterior>();
    _interior->Init(_interiorData, record);
    const CallbackLatch modelled;
    _interior->StartHide(modelled.Done());
    while (!modelled && _interior) co_await engine::NextFrame();
    // The target here is the animal in the model, not the real pet, and is empty if no model could
    // be built.
    if (_interior) _targetAnimal = _interior->AnimalObject();
    if (finishNotify) finishNotify();
}

engine::Routine HidePoint_Interior::OnFinishAction(Action finishNotify) {
    if (_interior) {
        const CallbackLatch removed;
        _interior->FinishHideAndSeek(removed.Done());
        while (!removed && _interior) co_await engine::NextFrame();
        // The holder goes only after the model has reported its removal.
        if (_interior) engine::Object::Destroy(_interior->gameObject());
    }
    _targetAnimal.reset();
    if (_interiorData.locator) _interiorData.locator->SetActive(true);
    if (_animal) {
        ShowAnimal(_animal.get(), true);
        // Unlike in HidePoint_Animal, the mind was never detached for hiding. It has to stop here,
        // before the pet is moved and forced idle, and starts afresh below.
        AnimalThinkBase::DetachThink(_animal.get());
        const CallbackLatch idle = PlaceAtOrigin(_animal.get());
        while (!idle) co_await engine::NextFrame();
        if (_animal) AnimalThinkBase::AttachThink(_animal.get(), _animalDataAccessor, false);
    }
    if (finishNotify) finishNotify();
    DestroyIfNeeded();
}

void RegisterHidePointTypes() {
    using engine::ComponentRegistry;
    // The strings are separate from the C++ names, so renaming a member does not change the name
    // it is registered under.
    ComponentRegistry::Register<HideAndSeekAnimalLocator>("HideAndSeekAnimalLocator")
        .Field("_level", &HideAndSeekAnimalLocator::_level)
        .Field("_isValidA", &HideAndSeekAnimalLocator::_isValidA)
        .Field("_isValidB", &HideAndSeekAnimalLocator::_isValidB)
        .Field("_isValidC", &HideAndSeekAnimalLocator::_isValidC);
    ComponentRegistry::Register<HideAndSeekInteriorLocator>("HideAndSeekInteriorLocator");
    ComponentRegistry::Register<HideAndSeekLocationController>("HideAndSeekLocationController");
}

}  // namespace Morvane
