/*
 * Runs the meal mode for a group of pets and manages the bowls they eat from. Each added pet gets
 * its own routine that finds it a bowl and swaps its move for the eating one, while
 * OnStartContainer waits for the first bowl, plays the wipe and opens the menu. Starting from the
 * menu serves the bowls through SetReadyContainers; IsEmptyAnimals waits for the finished count or
 * the cancel flag and then handles results, clean-up and the final callback. These routines run
 * side by side and meet in shared fields such as _initialized, _shortLoading and _isCancel. The
 * location class hands out places, and each bowl object keeps its reserved approach points, its
 * dishes and its contents, from 1 down to 0, or -1 for no food.
 */
#include "care/meal/EatFoodContainer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "care/meal/EatFoodAnimal.h"
#include "care/meal/EatFoodHUD.h"
#include "care/meal/FoodDishes.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "ui/Loading.h"

namespace Morvane {

namespace {

// Indexed by typeInAnimal and used for log lines, so the order has to match the list in
// FoodContainerDistance_cat::At.
constexpr const char* kCatNames[] = {"Mike", "ScottishFold", "AmericanShorthair", "Bengal", "Abyssinian",
                                     "RussianBlue", "BritishShorthair", "ExoticShorthair"};
// Same order as the list in FoodContainerDistance_dog::At.
constexpr const char* kDogNames[] = {"Shiba", "Chihuahua", "ToyPoodle", "LabradorRetriever", "FrenchBulldog",
                                     "GermanShepherd"};

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

glm::vec3 FoodContainerDistance_dog::At(int type) const {
    // The position in this list is the breed number, so reordering it would give breeds each
    // other's offsets. A number outside the list gets no offset.
    const glm::vec3* all[] = {&Shiba, &Chihuahua, &ToyPoodle, &LabradorRetriever, &FrenchBulldog, &GermanShepherd};
    return type >= 0 && type < 6 ? *all[type] : glm::vec3(0.0f);
}

glm::vec3 FoodContainerDistance_cat::At(int type) const {
    const glm::vec3* all[] = {&Mike, &ScottishFold, &AmericanShorthair, &Bengal, &Abyssinian, &RussianBlue, &BritishShorthair, &ExoticShorthair};
    return type >= 0 && type < 8 ? *all[type] : glm::vec3(0.0f);
}

// ---- the mode

void EatFoodContainer::Start() {
    // Any of these may be null, and the code below tests them before use. _initialized is set last
    // because the other routines wait for it before they read the pointers.
    _eatfoodCamera = GetComponent<EatFoodCamera>();
    _eatfoodHUD = gameObject()->GetComponentInChildren<EatFoodHUD>(true);
    _eatfoodLocation = gameObject()->GetComponentInChildren<EatFoodContainerLocation>(true);
    _initialized = true;
}

void EatFoodContainer::AddContainerAnimal(engine::GameObject* pet, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify) {
    StartRoutine(OnAddContainerAnimal(EatFoodAnimalData(pet, std::move(accessor), std::move(finishNotify))));
}

void EatFoodContainer::AddContainerAnimal(const std::vector<EatFoodAnimalData>& animals) {
    // The routine takes its data by value, so it doesn't depend on the caller's vector once it is
    // suspended.
    for (const auto& a : animals) StartRoutine(OnAddContainerAnimal(a));
}

void EatFoodContainer::StartContainer(std::function<void()> finishNotify) {
    _finishNotify = std::move(finishNotify);
    StartRoutine(OnStartContainer());
}

void EatFoodContainer::PetFinished(const std::function<void()>& notify) {
    // Counted before the callback runs, so a callback that looks at the mode finds this pet
    // already finished.
    ++_finishEatFoodCount;
    if (notify) notify();
}

void EatFoodContainer::Finish(const std::function<void()>& finishNotify) {
    // The flag is raised before the call, so the callback runs once even if it leads back here.
    if (_finished) return;
    _finished = true;
    if (finishNotify) finishNotify();
}

// Returns true when the pet still needs a bowl. A missing pet is reported but neither listed nor
// counted. A satisfied one is listed and counted as finished right away, so the mode doesn't wait
// for it, and is moved aside by its index in the list.
bool EatFoodContainer::Enlist(const EatFoodAnimalData& data, bool satisfied) {
    if (!data._gameObject) {
        if (data._finishNotify) data._finishNotify();
        return false;
    }
    _eatAnimals.push_back(data._gameObject);
    if (!satisfied) return true;
    StartRoutine(OnFullAnimalPut(data._gameObject, static_cast<int>(_eatAnimals.size()) - 1));
    PetFinished(data._finishNotify);
    return false;
}

engine::Routine EatFoodContainer::OnAddContainerAnimal(EatFoodAnimalData data) {
    // Refers into data, which lives in this coroutine's own frame and so stays valid across the
    // waits.
    const AnimalDataAccessorPtr& record = data._animalData;
    if (!Enlist(data, record && record->FullLv() > FULL_LEVEL)) co_return;
    // The pet can disappear during the waits below, so it is tested again after them.
    engine::Ref<engine::GameObject> pet = data._gameObject;
    while (!_initialized) co_await engine::NextFrame();
    // Picks the large dishes, which are meant for this one breed.
    const bool large = record && record->Data().animal == Animal::Dog &&
                       record->Data().typeInAnimal == static_cast<int>(DogType::GermanShepherd);
    // Null when the location or the pet is gone, or when every place is taken and full. The place
    // may also be one that another pet already uses, in which case the same bowl is listed twice
    // in _containerObjects.
    engine::GameObject* place =
        _eatfoodLocation && pet ? _eatfoodLocation->PutFoodContainer(pet->transform()->lossyScale().x, large, record.get()) : nullptr;
    EatFoodContainerObject* bowl = place ? _eatfoodLocation->GetContainerObject(place) : nullptr;
    if (!bowl) {
        // Without a bowl the pet still counts as finished; otherwise the mode would wait for it
        // forever.
        PetFinished(data._finishNotify);
        co_return;
    }
    // The menu lists the pet only now that it has its bowl: menu pet i eats from bowl i.
    _containerObjects.emplace_back(bowl);
    if (_eatfoodHUD) _eatfoodHUD->AddAnimal(record);
    // The first bowl to arrive gets the camera; later ones leave the focus alone.
    if (_containerObjects.size() == 1 && _eatfoodCamera) {
        _eatfoodCamera->StartFocusCamera(place);
        _focusTargetIndex = 0;
    }
    // The mind is taken off before the wait for the wipe, so the pet doesn't wander off meanwhile.
    // From here on it must be either handed to EatFoodAnimal or given its mind back, as the
    // failure branch does.
    AnimalThinkBase::DetachThink(pet.get());
    while (!_shortLoading) co_await engine::NextFrame();
    // The routine has no return value, so TakeOver reports success through this flag.
    auto ok = std::make_shared<bool>(false);
    co_await TakeOver(pet, ok);
    auto* eat = *ok && pet ? pet->GetComponent<EatFoodAnimal>() : nullptr;
    // The mode may have been cancelled during the waits, after IsEmptyAnimals had gone through the
    // pets, so this routine has to restore the mind itself.
    if (!eat || _isCancel) {
        if (pet) AnimalThinkBase::AttachThink(pet.get(), record, false);
        PetFinished(data._finishNotify);
        co_return;
    }
    // The callback is stored in the pet and may run after the mode is gone, hence the reference
    // that is tested and not a bare this.
    engine::Ref<EatFoodContainer> self(this);
    eat->SetContainerAnimal(bowl, record, [self, notify = data._finishNotify] {
        if (self) self->PetFinished(notify);
    });
}

void EatFoodContainer::InstallEatMove(engine::GameObject& pet, std::function<void()> started) {
    // Both callbacks lead to started, so the wait in TakeOver ends either way; the caller then
    // checks whether the eating move is really there.
    AnimalMoveManager::GetMoveManager(&pet)->ChangeAnimalMoveForce<EatFoodAnimal>([started](EatFoodAnimal*) { started(); }, started);
}

// Changes the move in two stages, first to the forced idle and then to the eating move; step goes
// from 0 to 1 to 2 as the callbacks arrive. If the pet vanishes in between, ok stays false. Both
// parameters refer to locals of OnAddContainerAnimal, which stays suspended while it awaits this.
engine::Routine EatFoodContainer::TakeOver(const engine::Ref<engine::GameObject>& pet, const std::shared_ptr<bool>& ok) {
    auto step = std::make_shared<int>(0);
    if (!pet) co_return;
    AnimalMoveManager::GetMoveManager(pet.get())
        ->ChangeAnimalMoveForce<AnimalMoveForceIdle>([step](AnimalMoveForceIdle*) { *step = 1; }, [step] { *step = 1; });
    // A callback that ran at once has already set step, and the loop is skipped without losing a
    // frame.
    while (*step == 0) {
        co_await engine::NextFrame();
        if (!pet) co_return;
    }
    InstallEatMove(*pet, [step] { *step = 2; });
    while (*step == 1) {
        co_await engine::NextFrame();
        if (!pet) co_return;
    }
    *ok = true;
}

engine::Routine EatFoodContainer::WaitWipe() {
    // Cleared before the wipe starts, so a callback that comes at once isn't overwritten. The same
    // flag holds back the routines in OnAddContainerAnimal and PutAside, so they go on when the
    // wipe reports.
    _shortLoading = false;
    engine::Ref<EatFoodContainer> self(this);
    ShortLoading::StartWipe([self] {
        if (self) self->_shortLoading = true;
    });
    while (!_shortLoading) co_await engine::NextFrame();
}

engine::Routine EatFoodContainer::WaitDialog(const std::string& text) {
    if (!_eatfoodHUD) co_return;
    // Shared with the dialog's callback, which can outlive this routine.
    auto closed = std::make_shared<bool>(false);
    _eatfoodHUD->OpenCommonDialog(text, [closed] { *closed = true; });
    while (!*closed) co_await engine::NextFrame();
}

engine::Routine EatFoodContainer::OnStartContainer() {
    while (!_initialized) co_await engine::NextFrame();
    while (_containerObjects.empty() && !AllFinished()) co_await engine::NextFrame();
    // All pets finished and none got a bowl. Setting _isCancel lets IsEmptyAnimals pass its waits
    // even with an empty list, so the mode closes by the usual route.
    if (_containerObjects.empty()) {
        // Held in a local because WaitDialog takes it by reference and stays suspended while the
        // dialog is open.
        const std::string text = TextData::GetText(EMPTY_TEXT_ID);
        co_await WaitDialog(text);
        _isCancel = true;
        StartRoutine(IsEmptyAnimals(_finishNotify));
        co_return;
    }
    co_await WaitWipe();
    _isCancel = false;
    // Started before the menu is opened, so the end of the mode is watched even when there is no
    // HUD.
    StartRoutine(IsEmptyAnimals(_finishNotify));
    if (_eatfoodCamera && !_containerObjects.empty() && _containerObjects[0]) {
        _eatfoodCamera->StartFocusCamera(_containerObjects[0]->gameObject());
        _focusTargetIndex = 0;
    }
    if (!_eatfoodHUD) co_return;
    engine::Ref<EatFoodContainer> self(this);
    // The HUD keeps these callbacks, so each tests self first. A cancel merely raises the flag;
    // IsEmptyAnimals notices it in a later frame and does the clean-up.
    _eatfoodHUD->OpenUI(
        [self](int pet, int food) {
            if (self) self->ChangeFood(pet, food);
        },
        [self](int pet) {
            if (self) self->ChangeFocus(pet);
        },
        [self](bool start) {
            if (!self) return;
            if (start) self->SetReadyContainers();
            else self->_isCancel = true;
        });
}

void EatFoodContainer::ChangeFood(int petIndex, int foodId) {
    // The pet's index in the menu is also the index of its bowl, and one outside the list is
    // ignored. A negative foodId empties the bowl.
    if (petIndex < 0 || petIndex >= static_cast<int>(_containerObjects.size())) return;
    if (auto* bowl = _containerObjects[static_cast<size_t>(petIndex)].get()) bowl->SetFoodItemId(foodId);
}

void EatFoodContainer::ChangeFocus(int petIndex) {
    const int count = static_cast<int>(_containerObjects.size());
    // An unknown index falls back to the first bowl: with two bowls, 5 becomes 0. If that bowl
    // already has the focus, the camera is not started again.
    if (petIndex < 0 || petIndex >= count) petIndex = 0;
    if (petIndex == _focusTargetIndex) return;
    _focusTargetIndex = petIndex;
    // The upper bound is tested again because with no bowls even index 0 is out of range.
    if (_eatfoodCamera && petIndex < count && _containerObjects[static_cast<size_t>(petIndex)])
        _eatfoodCamera->StartFocusCamera(_containerObjects[static_cast<size_t>(petIndex)]->gameObject());
}

// One action time for every bowl; one item of stock per bowl with food. A food with no item
// left is not served: the bowl is emptied, so its pet eats nothing and gets no reward.
void EatFoodContainer::SetReadyContainers() {
    const float actionTime = engine::Random::Range(ACTION_TIME_MIN, ACTION_TIME_MAX);
    // A working copy of one stock record, lowered bowl by bowl and written back once at the end.
    // With one item of a food left and two bowls filled with it, the first bowl brings count to 0
    // and the second is emptied.
    struct Taken {
        FoodSaveData record;
        bool billing = false;
    };
    std::vector<Taken> taken;
    // Pets that share a bowl list it more than once; it is served and charged a single time.
    std::set<const EatFoodContainerObject*> seen;
    for (const auto& ref : _containerObjects) {
        EatFoodContainerObject* bowl = ref.get();
        if (!bowl || !seen.insert(bowl).second) continue;
        // Done before the stock check, so the pet at a bowl that goes unserved also leaves its
        // wait and finishes. No frame passes until the bowl is emptied below, so the pet can't
        // start on food that isn't paid for.
        bowl->SetReady(actionTime);
        const int id = bowl->FoodID();
        if (id < 0 || !bowl->IsSetFoodItem()) continue;
        auto it = std::find_if(taken.begin(), taken.end(), [id](const Taken& t) { return t.record.id == id; });
        if (it == taken.end()) {
            auto find = [id](std::span<const FoodSaveData> list) -> const FoodSaveData* {
                for (const auto& f : list)
                    if (f.id == id) return &f;
                return nullptr;
            };
            // The billing list is searched only when the ordinary list has no record for this
            // food, and the flag remembers which list to write back to.
            if (const FoodSaveData* own = find(UserData::GetFoodDataList())) taken.push_back({*own, false});
            else if (const FoodSaveData* billing = find(UserData::GetBillingFoodDataList())) taken.push_back({*billing, true});
            // Searched again because push_back may have moved the elements. It is still end() when
            // neither list knows the food.
            it = std::find_if(taken.begin(), taken.end(), [id](const Taken& t) { return t.record.id == id; });
        }
        if (it != taken.end() && it->record.count > 0) {
            --it->record.count;
            continue;
        }
        bowl->SetFoodItemId(-1);
    }
    for (const Taken& t : taken) {
        if (t.billing) UserData::SetBillingFoodData(t.record);
        else UserData::SetFoodData(t.record);
    }
    if (_eatfoodCamera && !_containerObjects.empty() && _containerObjects[0])
        _eatfoodCamera->StartViewCamera(_containerObjects[0]->gameObject(), static_cast<int>(_containerObjects.size()));
}

// Moves a satisfied pet to a spot worked out from the camera, spread by its index. With 45 degrees
// a step, index 0 lands at -45, index 1 straight ahead of the fixed view and index 2 at +45.
engine::Routine EatFoodContainer::PutAside(const engine::Ref<engine::GameObject>& pet, int index, float stepDegrees,
                                           bool waterDistance) {
    while (!_shortLoading) co_await engine::NextFrame();
    // Tested after the wait, since all of this can change during the wipe. If anything is missing,
    // or the pet is busy with an interior action, it stays where it is.
    if (_isCancel || !pet || AnimalThinkBase::IsInteriorAction(pet.get()) || !_eatfoodCamera || _containerObjects.empty() ||
        !_containerObjects[0])
        co_return;
    glm::vec3 p;
    glm::quat r;
    // Fills in p and r and returns the distance, which places the pet along the camera's line.
    float d = _eatfoodCamera->GetCameraFixedPosition(*_containerObjects[0]->transform(), p, r);
    // With this option the pet at index 1 stands close, at 0.5, and the others at 2.5.
    if (waterDistance) d = index == 1 ? 0.5f : 2.5f;
    const glm::quat yaw = glm::angleAxis(glm::radians(static_cast<float>(index - 1) * stepDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec3 position = p + (r * yaw) * glm::vec3(0.0f, 0.0f, -1.0f) * d;
    position.y = 0.0f;
    pet->transform()->position(position);
    AnimalThinkBase::AnimalCall(pet.get());
}

// Takes the pet by value, because PutAside holds a reference to it for as long as it is suspended.
engine::Routine EatFoodContainer::OnFullAnimalPut(engine::Ref<engine::GameObject> pet, int index) {
    co_await PutAside(pet, index, 45.0f, false);
}

engine::Routine EatFoodContainer::IsEmptyAnimals(std::function<void()> finishNotify) {
    co_await engine::NextFrame();  // the start that began this routine finishes its step first
    while (_eatAnimals.empty() && !_isCancel) co_await engine::NextFrame();
    while (!AllFinished() && !_isCancel) co_await engine::NextFrame();
    if (_eatfoodCamera) _eatfoodCamera->StopViewCamera();
    // Works on a copy: the result dialogs let frames pass, and a pet enlisted in that time would
    // grow _eatAnimals under the loop.
    const std::vector<engine::Ref<engine::GameObject>> pets = _eatAnimals;
    // Null for a pet that is gone or has no eating move, such as one that was already satisfied,
    // so the loops below pass over it.
    auto eaterOf = [](const engine::Ref<engine::GameObject>& pet) { return pet ? pet->GetComponent<EatFoodAnimal>() : nullptr; };
    if (_isCancel) {
        for (const auto& pet : pets)
            if (auto* eat = eaterOf(pet)) eat->CancelEatFood();
    } else {
        for (const auto& pet : pets) {
            auto* eat = eaterOf(pet);
            if (!eat || !eat->IsEatResult()) continue;
            // The reward reads what is left in the bowl, so it has to be given before
            // ClearAndCloseHUD removes the bowls. Results are shown one at a time, each waiting
            // for its dialog to close.
            eat->GiveReward();
            if (_eatfoodCamera) _eatfoodCamera->StartFocusCamera(eat->GetResultFocus());
            const std::string text = eat->GetResultText();
            if (_eatfoodHUD) {
                auto closed = std::make_shared<bool>(false);
                _eatfoodHUD->OpenResult(text, [closed] { *closed = true; });
                while (!*closed) co_await engine::NextFrame();
            }
        }
    }
    // Reached after a cancel as well as after the results, since in both cases the pets need their
    // minds back.
    for (const auto& pet : pets)
        if (auto* eat = eaterOf(pet)) eat->FinishEatFood();
    co_await ClearAndCloseHUD();
    Finish(finishNotify);
}

// The bowls go first and the HUD closes after them; without a HUD there is nothing to wait for.
engine::Routine EatFoodContainer::ClearAndCloseHUD() {
    _eatAnimals.clear();
    if (_eatfoodLocation) _eatfoodLocation->RemoveAllFoodContainer();
    if (!_eatfoodHUD) co_return;
    auto closed = std::make_shared<bool>(false);
    _eatfoodHUD->CloseUI([closed] { *closed = true; });
    while (!*closed) co_await engine::NextFrame();
}

// ---- the bowl places

glm::vec3 EatFoodContainerLocation::BreedOffset(const AnimalDataAccessor* pet) const {
    // A pet without a record, or one that is neither cat nor dog, gets no offset. The range tests
    // here protect the name tables; At does its own.
    if (!pet) return glm::vec3(0.0f);
    const int type = pet->Data().typeInAnimal;
    if (pet->Data().animal == Animal::Cat) {
        if (type >= 0 && type < 8) engine::Log::Info(std::string("set Pos : Cat / ") + kCatNames[type]);
        return catPos.At(type);
    }
    if (pet->Data().animal == Animal::Dog) {
        if (type >= 0 && type < 6) engine::Log::Info(std::string("set Pos : Dog / ") + kDogNames[type]);
        return dogPos.At(type);
    }
    return glm::vec3(0.0f);
}

// Goes through the places in child order and takes the first one without a bowl, even if an
// earlier bowl still has room. Only when every place has a bowl is one shared: with three places,
// the fourth pet joins the first bowl that has space. Returns null when there is neither.
engine::GameObject* EatFoodContainerLocation::PlaceBowl(float scale, bool large, const AnimalDataAccessor* owner, bool& isNew) {
    isNew = false;
    engine::GameObject* shared = nullptr;
    engine::GameObject* taken = nullptr;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* place = gameObject()->GetChild(i);
        EatFoodContainerObject* bowl = GetContainerObject(place);
        if (!bowl) {
            taken = place;
            break;
        }
        if (!shared && bowl->IsHaveSpace()) shared = place;
    }
    // A shared bowl is returned as it is, so it keeps the dish size, the offset and the food of
    // the pet it was made for.
    if (!taken) return shared;
    EatFoodContainerObject* bowl = AddContainerObject(taken);
    bowl->SetAppproachPos(ApproachPos);
    // Comes before the dishes are made, because CreateContainer works out their size and position
    // from the radius.
    bowl->SetRadius(Radius);
    bowl->CreateDryContainer(large ? DryFoodLargeContainer : DryFoodContainer, taken, scale);
    bowl->CreateWetContainer(large ? WetFoodLargeContainer : WetFoodContainer, taken, scale);
    bowl->SetFoodItemId(-1);
    bowl->ContainerPosOffset(BreedOffset(owner));
    isNew = true;
    return taken;
}

engine::GameObject* EatFoodContainerLocation::PutFoodContainer(float scale, bool large, const AnimalDataAccessor* owner) {
    bool isNew = false;
    return PlaceBowl(scale, large, owner, isNew);
}

EatFoodContainerObject* EatFoodContainerLocation::AddContainerObject(engine::GameObject* place) {
    return place->AddComponent<EatFoodContainerObject>();
}

EatFoodContainerObject* EatFoodContainerLocation::GetContainerObject(engine::GameObject* place) {
    return place ? place->GetComponent<EatFoodContainerObject>() : nullptr;
}

void EatFoodContainerLocation::RemoveAllFoodContainer() {
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* place = gameObject()->GetChild(i);
        // Destroys the dishes and the bowl object but leaves the place itself, so PlaceBowl can
        // use it again.
        for (int c = 0; c < place->childCount(); ++c) engine::Object::Destroy(place->GetChild(c));
        if (auto* bowl = GetContainerObject(place)) engine::Object::Destroy(bowl);
    }
}

// ---- one bowl

int EatFoodContainerObject::ReserveApproachPosition(glm::vec3 petPosition, glm::vec3& bowlPosition, glm::vec3& approachPoint) {
    // Picks the free approach point nearest to the pet and reserves it. The returned index is what
    // ReleaseApproach needs later; -1 means nothing was reserved and both outputs are left as they
    // were.
    if (!IsHaveSpace()) return -1;
    const glm::vec3 position = transform()->position();
    const glm::quat rotation = transform()->rotation();
    int best = -1;
    float bestDistance = 0.0f;
    glm::vec3 bestPoint{0.0f};
    for (int i = 0; i < static_cast<int>(ApproachPos.size()); ++i) {
        if (std::find(_reservedIDs.begin(), _reservedIDs.end(), i) != _reservedIDs.end()) continue;
        // The points are stored relative to the bowl, so they turn and move with it.
        const glm::vec3 point = position + rotation * ApproachPos[static_cast<size_t>(i)];
        const float d = glm::length(Flat(point - petPosition));
        // The strict comparison lets the lower index win when two points are equally far away.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            bestPoint = point;
        }
    }
    if (best < 0) return -1;
    bowlPosition = position;
    approachPoint = bestPoint;
    _reservedIDs.push_back(best);
    return best;
}

// Removing an index that isn't reserved changes nothing.
void EatFoodContainerObject::ReleaseApproach(int index) { std::erase(_reservedIDs, index); }

void EatFoodContainerObject::SetApproachParam(float tolerance, glm::vec3 petPosition) {
    const glm::vec3 toBowl = Flat(transform()->position() - petPosition);
    // Stores the distance less the tolerance, and the direction from pet to bowl, for use in
    // OnLateUpdate.
    _approachRange = glm::length(toBowl) - tolerance;
    _approachRot = engine::LookRotation(toBowl);
}

// A single-place bowl keeps its distance from the pet walking up to it.
void EatFoodContainerObject::OnLateUpdate() {
    // Bowls with several approach points stay put, since moving one would also shift the places of
    // the other pets.
    if (ApproachPos.size() != 1) return;
    // With a distance of 0.45 and a tolerance of 0.2 the range is 0.25; for a radius of 0.3 the
    // bowl slides 0.05 straight away from the pet. A range of 0 or less causes no move.
    if (_approachRange > 0.0f && _approachRange < _radius)
        transform()->position(transform()->position() + (_approachRot * glm::vec3(0.0f, 0.0f, 1.0f)) * (_radius - _approachRange));
    // A report counts for one frame. Without this the bowl would keep sliding after the pet
    // stopped sending its position.
    _approachRange = 0.0f;
}

// Makes one dish, hidden and empty, under the place. Returns null when the template or place is
// missing or the copy has no EatFoodImpl, and in that last case the copy is destroyed so no stray
// object remains.
EatFoodImpl* EatFoodContainerObject::CreateContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale) {
    if (!tree || !place) return nullptr;
    engine::GameObject* copy = engine::ObjectTree::Instantiate(*tree, place);
    if (!copy) return nullptr;
    auto* dish = copy->GetComponent<EatFoodImpl>();
    if (!dish) {
        engine::Object::Destroy(copy);
        return nullptr;
    }
    // A small pet gets a smaller dish, but a large scale never enlarges it beyond the template.
    _scale = std::min(scale, 1.0f);
    dish->SetDishRemains(0.0f);
    dish->SetDishSize(_radius * _scale);
    engine::Transform* t = copy->transform();
    engine::Transform* at = place->transform();
    // Moves a smaller dish forward so that its front edge stays where that of a full-size one
    // would be: with scale 0.8 and radius 0.3 it shifts by 0.06, and 0.06 + 0.24 is 0.3 again.
    t->position(at->position() + at->forward() * ((1.0f - _scale) * _radius) + glm::vec3(0.0f, 0.001f, 0.0f));
    t->rotation(at->rotation());
    const glm::vec3 s = t->localScale();
    // Width and depth shrink, while the height stays as it is.
    t->localScale({s.x * _scale, s.y, s.z * _scale});
    copy->SetActive(false);
    return dish;
}

void EatFoodContainerObject::CreateDryContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale) {
    // The old dish is destroyed before its replacement is made, so repeated calls don't pile up
    // copies. Without a template the instance becomes null, which the methods below allow for.
    if (_dryFoodInstance) engine::Object::Destroy(_dryFoodInstance->gameObject());
    _dryFoodInstance = CreateContainer(tree, place, scale);
}

void EatFoodContainerObject::CreateWetContainer(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* place, float scale) {
    if (_wetFoodInstance) engine::Object::Destroy(_wetFoodInstance->gameObject());
    _wetFoodInstance = CreateContainer(tree, place, scale);
}

void EatFoodContainerObject::SetDeactiveContainer() {
    if (_dryFoodInstance) _dryFoodInstance->SetActive(false);
    if (_wetFoodInstance) _wetFoodInstance->SetActive(false);
    // -1 stands for no food, as distinct from 0, a bowl that has been eaten empty.
    // DecreaseContents relies on the difference.
    _remainContents = -1.0f;
}

void EatFoodContainerObject::SetDryContainer(float remain) {
    // The amount is stored even when there is no dish to show it, so the contents still count down
    // without a model.
    _remainContents = std::clamp(remain, 0.0f, 1.0f);
    if (_wetFoodInstance) _wetFoodInstance->SetActive(false);
    if (_dryFoodInstance) {
        _dryFoodInstance->SetActive(true);
        _dryFoodInstance->SetDishRemains(_remainContents);
    }
}

void EatFoodContainerObject::SetWetContainer(float remain) {
    _remainContents = std::clamp(remain, 0.0f, 1.0f);
    if (_dryFoodInstance) _dryFoodInstance->SetActive(false);
    if (_wetFoodInstance) {
        _wetFoodInstance->SetActive(true);
        _wetFoodInstance->SetDishRemains(_remainContents);
    }
}

// Updates the amount without changing the kind of food on show. With just one dish that one is
// used; with both, the active one, and the dry dish when neither is active.
void EatFoodContainerObject::SetFoodContainer(float remain) {
    EatFoodImpl* dry = _dryFoodInstance.get();
    EatFoodImpl* wet = _wetFoodInstance.get();
    if (dry && !wet) return SetDryContainer(remain);
    if (wet && !dry) return SetWetContainer(remain);
    // Past the two tests above there are either both dishes or none, so a missing dry dish means
    // there is nothing to update.
    if (!dry) return;
    if (dry->gameObject()->activeSelf()) return SetDryContainer(remain);
    if (wet->gameObject()->activeSelf()) return SetWetContainer(remain);
    SetDryContainer(remain);
}

void EatFoodContainerObject::ApplyOffsetOnce() {
    // SetFoodItemId comes here at every change of food, and adding the offset each time would push
    // the dishes further away. While no offset is set, the call leaves the mark alone, so a later
    // one can still apply it.
    if (!_hasOffset || _offsetApplied) return;
    _offsetApplied = true;
    for (EatFoodImpl* dish : {_dryFoodInstance.get(), _wetFoodInstance.get()})
        if (dish) dish->transform()->localPosition(dish->transform()->localPosition() + _containerPosOffset);
}

// Any valid food fills the bowl to 1, including one chosen again. A negative id or one without a
// master row hides both dishes and sets the contents to -1.
void EatFoodContainerObject::SetFoodItemId(int foodId) {
    _foodID = foodId;
    ApplyOffsetOnce();
    auto row = foodId >= 0 ? Master::Food::GetParam(foodId) : nullptr;
    if (!row) return SetDeactiveContainer();
    if (row->_.dryWet == FoodDryWet::Wet) SetWetContainer(1.0f);
    else SetDryContainer(1.0f);
}

int EatFoodContainerObject::GetFoodLevel() const {
    auto row = _foodID >= 0 ? Master::Food::GetParam(_foodID) : nullptr;
    // Turns categories 1 to 5 into levels 0 to 4: category 3 gives 2, and 9 is held at 4. No food
    // counts as level 0.
    return row ? std::clamp(row->_.categoryId - 1, 0, 4) : 0;
}

float EatFoodContainerObject::DecreaseContents(float amount, int) {
    // A bowl without food stays that way and reports 0; subtracting would otherwise turn its -1
    // into 0, an eaten bowl.
    if (_remainContents < 0.0f) {
        SetDeactiveContainer();
        return 0.0f;
    }
    // Never falls below 0: taking 0.5 from 0.3 leaves 0.
    _remainContents = std::max(_remainContents - amount, 0.0f);
    SetFoodContainer(_remainContents);
    return _remainContents;
}

// ---- registration

namespace {

// Fills a struct of breed offsets from JSON through pairs of key and member pointer. A breed
// missing from the data keeps the struct's default value.
template <class D>
D DistanceFrom(const nlohmann::json& j, std::initializer_list<std::pair<const char*, glm::vec3 D::*>> fields) {
    D d;
    for (const auto& [name, member] : fields)
        if (j.contains(name)) j.at(name).get_to(d.*member);
    return d;
}

}  // namespace

void EatFoodContainer::RegisterType() {
    using engine::ComponentRegistry;
    using L = EatFoodContainerLocation;
    ComponentRegistry::Register<EatFoodContainer>(kName);
    // The strings are the keys under which the values are read, so renaming one cuts it off from
    // existing data. dogPos and catPos need their own readers because each is an object with one
    // entry per breed.
    ComponentRegistry::Register<L>("EatFoodContainerLocation")
        .Field("Radius", &L::Radius)
        .Field("DryFoodContainer", &L::DryFoodContainer)
        .Field("WetFoodContainer", &L::WetFoodContainer)
        .Field("DryFoodLargeContainer", &L::DryFoodLargeContainer)
        .Field("WetFoodLargeContainer", &L::WetFoodLargeContainer)
        .Field("ApproachPos", &L::ApproachPos)
        .Field("dogPos",
               [](L& l, const nlohmann::json& j) {
                   using D = FoodContainerDistance_dog;
                   l.dogPos = DistanceFrom<D>(j, {{"Shiba", &D::Shiba},
                                                  {"Chihuahua", &D::Chihuahua},
                                                  {"ToyPoodle", &D::ToyPoodle},
                                                  {"LabradorRetriever", &D::LabradorRetriever},
                                                  {"FrenchBulldog", &D::FrenchBulldog},
                                                  {"GermanShepherd", &D::GermanShepherd}});
               })
        .Field("catPos", [](L& l, const nlohmann::json& j) {
            using D = FoodContainerDistance_cat;
            l.catPos = DistanceFrom<D>(j, {{"Mike", &D::Mike},
                                           {"ScottishFold", &D::ScottishFold},
                                           {"AmericanShorthair", &D::AmericanShorthair},
                                           {"Bengal", &D::Bengal},
                                           {"Abyssinian", &D::Abyssinian},
                                           {"RussianBlue", &D::RussianBlue},
                                           {"BritishShorthair", &D::BritishShorthair},
                                           {"ExoticShorthair", &D::ExoticShorthair}});
        });
    // Registered without fields, because PlaceBowl sets up each bowl in code.
    ComponentRegistry::Register<EatFoodContainerObject>("EatFoodContainerObject");
}

}  // namespace Morvane
