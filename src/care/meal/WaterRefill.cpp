/*
 * Runs the drinking from enlisting the pets to closing the mode. The first pet to enlist has the
 * shared bowl put down, and later ones find it in _containerObjects. Once the HUD has opened, the
 * bowl is marked ready with an action time, which frees the waiting pets; their routine then
 * lowers thirst and water level together and keeps the ripples going. A finished pet reports
 * through a callback, takes its reward and switches to the leaving move. Meanwhile IsEmptyAnimals
 * waits for the last pet, or for _isCancel, and then ends the mode.
 */
#include "care/meal/WaterRefill.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "care/meal/EatFoodHUD.h"
#include "care/meal/FoodDishes.h"
#include "content/text/TextData.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

// ---- the mode

engine::Routine WaterRefillContainer::OnAddContainerAnimal(EatFoodAnimalData data) {
    const AnimalDataAccessorPtr record = data._animalData;
    // A pet without a record counts as not thirsty enough: the condition is false before the level
    // is read. With THIRST_LEVEL at 3, level 3 still drinks and level 4 does not.
    if (!Enlist(data, record && record->InvertThirstyLv() > THIRST_LEVEL)) co_return;
    engine::Ref<engine::GameObject> pet = data._gameObject;
    if (_eatfoodHUD) _eatfoodHUD->AddAnimal(record);
    if (auto* hud = dynamic_cast<WaterRefillHUD*>(_eatfoodHUD.get())) hud->SetAccessor(record);
    while (!_initialized) co_await engine::NextFrame();
    // The routine does not suspend between this check and the emplace_back below, so two pets
    // enlisting together cannot both put down a bowl.
    if (_containerObjects.empty()) {
        auto* location = dynamic_cast<WaterRefillContainerLocation*>(_eatfoodLocation.get());
        // Must be set before PutFoodContainer, which picks the scale multiplier by it. The shared
        // bowl is therefore sized for the first pet, whoever joins later.
        if (location) location->AnimalType = record ? record->Data().typeInAnimal : 0;
        engine::GameObject* place =
            _eatfoodLocation ? _eatfoodLocation->PutFoodContainer(pet->transform()->localScale().x, false, record.get()) : nullptr;
        EatFoodContainerObject* bowl = place ? _eatfoodLocation->GetContainerObject(place) : nullptr;
        // Without a bowl nobody can drink, so the whole mode is finished here, not just this pet.
        if (!bowl) {
            Finish(_finishNotify);
            co_return;
        }
        _containerObjects.emplace_back(bowl);
        bowl->SetFoodItemId(0);
    }
    engine::Ref<EatFoodContainerObject> bowl = _containerObjects.front();
    // From here on the pet has no mind of its own; each way out must give it back, as the failed
    // takeover below does with AttachThink and a finished pet does by leaving.
    AnimalThinkBase::DetachThink(pet.get());
    while (!_shortLoading) co_await engine::NextFrame();
    // The bowl has been inactive since its Awake.
    if (bowl) bowl->gameObject()->SetActive(true);
    auto ok = std::make_shared<bool>(false);
    co_await TakeOver(pet, ok);
    // The pet may have vanished during the waits above, so both the flag and the reference are
    // checked before the component is looked up.
    auto* water = *ok && pet ? pet->GetComponent<WaterRefillAnimal>() : nullptr;
    if (!water || !bowl) {
        if (pet) AnimalThinkBase::AttachThink(pet.get(), record, false);
        PetFinished(data._finishNotify);
        co_return;
    }
    engine::Ref<WaterRefillContainer> self(this);
    engine::Ref<WaterRefillAnimal> drinker(water);
    // The order matters: the reward needs the drinker's record and bowl, and FinishEatFood
    // replaces the drinking move, so it comes last. The container and the drinker are held as Refs
    // and tested, as either may be gone by then.
    water->SetContainerAnimal(bowl.get(), record, [self, drinker, notify = data._finishNotify] {
        if (self) self->PetFinished(notify);
        if (!drinker) return;
        drinker->GiveReward();
        drinker->FinishEatFood();
    });
}

void WaterRefillContainer::InstallEatMove(engine::GameObject& pet, std::function<void()> started) {
    AnimalMoveManager::GetMoveManager(&pet)->ChangeAnimalMoveForce<WaterRefillAnimal>([started](WaterRefillAnimal*) { started(); }, started);
}

engine::Routine WaterRefillContainer::OnStartContainer() {
    while (!_initialized) co_await engine::NextFrame();
    if (!AllFinished()) co_await WaitWipe();
    // Cleared before IsEmptyAnimals starts, because that routine would take a leftover true as a
    // cancel and show the empty dialog.
    _isCancel = false;
    StartRoutine(IsEmptyAnimals(_finishNotify));
    if (!_eatfoodHUD) co_return;
    engine::Ref<WaterRefillContainer> self(this);
    _eatfoodHUD->OpenUI(nullptr, nullptr, [self](bool) {
        if (self) self->SetReadyContainers();
    });
}

engine::Routine WaterRefillContainer::OnFullAnimalPut(engine::Ref<engine::GameObject> pet, int index) {
    co_await PutAside(pet, index, 90.0f, true);
}

// Runs when the HUD has opened. If no pet is left to drink, it just raises _isCancel, and
// IsEmptyAnimals does the talking and closing.
void WaterRefillContainer::SetReadyContainers() {
    if (AllFinished()) {
        _isCancel = true;
        return;
    }
    // Drawn once, outside the loop, so that all who drink share the same time limit.
    const float actionTime = engine::Random::Range(ACTION_TIME_MIN, ACTION_TIME_MAX);
    for (const auto& bowl : _containerObjects)
        if (bowl) bowl->SetReady(actionTime);
    if (_eatfoodCamera && !_containerObjects.empty() && _containerObjects[0])
        _eatfoodCamera->StartViewCamera(_containerObjects[0]->gameObject(), static_cast<int>(_containerObjects.size()));
}

engine::Routine WaterRefillContainer::IsEmptyAnimals(std::function<void()> finishNotify) {
    co_await engine::NextFrame();  // the start that began this routine finishes its step first
    while (_eatAnimals.empty() && !_isCancel) co_await engine::NextFrame();
    while (!AllFinished() && !_isCancel) co_await engine::NextFrame();
    // Reached when the enlisted pets have finished or a cancel broke off either wait. The first
    // wait keeps the second from judging the pets before one has enlisted.
    if (_eatfoodCamera) _eatfoodCamera->StopViewCamera();
    if (_isCancel) {
        const std::string text = TextData::GetText(EMPTY_TEXT_ID);
        co_await WaitDialog(text);
    }
    co_await ClearAndCloseHUD();
    Finish(finishNotify);
}

// ---- the bowl place

engine::GameObject* WaterRefillContainerLocation::PutFoodContainer(float scale, bool large, const AnimalDataAccessor* owner) {
    // An AnimalType outside the list gives 0 instead of reading past its end. For example, a pet
    // scale of 1.2 with a multiplier of 0.5 asks PlaceBowl for 0.6.
    const float multiplier = AnimalType >= 0 && AnimalType < static_cast<int>(ScaleMultiplier.size())
                                 ? ScaleMultiplier[static_cast<size_t>(AnimalType)]
                                 : 0.0f;
    bool isNew = false;
    engine::GameObject* place = PlaceBowl(scale * multiplier, large, owner, isNew);
    // The effect is handed over whether or not the bowl is new. A null place is fine:
    // GetContainerObject returns null for it and the cast fails quietly.
    if (auto* bowl = dynamic_cast<WaterRefillContainerObject*>(GetContainerObject(place))) bowl->SetRippleEffect(RippleEffect);
    return place;
}

EatFoodContainerObject* WaterRefillContainerLocation::AddContainerObject(engine::GameObject* place) {
    return place->AddComponent<WaterRefillContainerObject>();
}

EatFoodContainerObject* WaterRefillContainerLocation::GetContainerObject(engine::GameObject* place) {
    return place ? place->GetComponent<WaterRefillContainerObject>() : nullptr;
}

// ---- the water bowl

// Hidden until the pets are taken over.
void WaterRefillContainerObject::Awake() { gameObject()->SetActive(false); }

void WaterRefillContainerObject::Update() {
    UpdateTempPosition();
    // A time of 0 or less means idle. With 0.02 s left and a frame of 0.03 s the timer falls to
    // -0.01, the particles are stopped once, and the next frame skips the entry. PlayRipple sets
    // the timer back to RIPPLE_SECONDS at each sip, so a ripple outlasts the last sip by about a
    // second.
    for (size_t i = 0; i < _rippleTime.size(); ++i) {
        if (_rippleTime[i] <= 0.0f) continue;
        _rippleTime[i] -= engine::Time::deltaTime();
        if (_rippleTime[i] > 0.0f || !_rippleObject[i]) continue;
        for (auto* particles : _rippleObject[i]->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Stop();
    }
}

void WaterRefillContainerObject::SetFoodItemId(int foodId) {
    _foodID = foodId;
    SetWetContainer(1.0f);
    InitTempPosition();
    ApplyOffsetOnce();
}

float WaterRefillContainerObject::DecreaseContents(float amount, int approachIndex) {
    CreateRipples();
    PlayRipple(approachIndex);
    return EatFoodContainerObject::DecreaseContents(amount, approachIndex);
}

// Makes one ripple per approach position, on the first sip. _rippleObject and _rippleTime grow
// together and must stay the same length, as one index serves both. If an instance cannot be made,
// the loop leaves and the next sip tries again.
void WaterRefillContainerObject::CreateRipples() {
    while (_rippleObject.size() < ApproachPos.size() && _rippleEffect) {
        engine::GameObject* ripple = engine::ObjectTree::Instantiate(*_rippleEffect, gameObject());
        if (!ripple) return;
        for (auto* particles : ripple->GetComponentsInChildren<engine::ParticleSystem>(true)) particles->Stop();
        _rippleObject.emplace_back(ripple);
        _rippleTime.push_back(0.0f);
    }
}

void WaterRefillContainerObject::PlayRipple(int index) {
    if (_rippleObject.empty()) return;
    // With four ripples, index 6 uses the last one and -1 the first.
    const size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(_rippleObject.size()) - 1));
    engine::GameObject* ripple = _rippleObject[i].get();
    if (!ripple) return;
    bool started = false;
    for (auto* particles : ripple->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (particles->isPlaying()) continue;
        particles->Play();
        started = true;
    }
    glm::vec3 position = ripple->transform()->position();
    // A new spot is drawn just when the particles start; while they still play, the ripple stays
    // put instead of jumping at each sip.
    if (started && i < ApproachPos.size()) {
        glm::vec3 d = transform()->rotation() * ApproachPos[i];
        // Normalizing a zero vector would give invalid numbers, so an approach position at the
        // centre keeps the ripple there. Otherwise it lies at 0.5 to 0.7 of the radius towards the
        // pet: with a radius of 0.2 and a draw of 0.6, 0.12 from the centre.
        d = glm::length(d) > 0.0f ? glm::normalize(d) : glm::vec3(0.0f);
        position = transform()->position() + d * _radius * engine::Random::Range(0.5f, 0.7f);
    }
    auto* water = dynamic_cast<EatFoodImpl_Water*>(_wetFoodInstance.get());
    // Set on each sip, also for a ripple already playing, so that it sinks with the water.
    position.y = water ? water->GetPlaneHeight() : 0.0f;
    ripple->transform()->position(position);
    _rippleTime[i] = RIPPLE_SECONDS;
}

// ---- the drinking pet

engine::Routine WaterRefillAnimal::WaitReadyFoodContainer() {
    while (_foodContainer && !_foodContainer->IsReady()) co_await engine::NextFrame();
    if (!_foodContainer) co_return;
    // The action time is the one SetReadyContainers gave the bowl.
    co_await WaterRefill(_foodContainer->GetActionTime());
}

bool WaterRefillAnimal::IncreaseAnimalStomach(float amount) {
    if (!_animalDataAccessor) return true;
    // Filling the stomach means lowering thirst here, hence the minus sign.
    _animalDataAccessor->AddThrirsty(-amount);
    return _animalDataAccessor->Data().thrirsty <= 0.0f;
}

// A fully thirsty pet drinks for at most 5 to 6 s and leaves two thirds of the water.
engine::Routine WaterRefillAnimal::WaterRefill(float actionTime) {
    engine::Ref<EatFoodContainerObject> bowl = _foodContainer;
    float start = engine::Time::time();
    // Shared with the driver's callback, so the flag stays valid even if this routine has gone
    // when the callback comes.
    auto drinking = std::make_shared<bool>(false);
    if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->OnDrink([drinking] { *drinking = true; });
    else *drinking = true;
    while (!*drinking && AnimalAnimation()) {
        if (bowl && engine::Time::time() - start > DRINK_START_DELAY)
            bowl->DecreaseContents(engine::Time::deltaTime() * 0.001f, _reserveContainerID);
        co_await engine::NextFrame();
    }
    // The time spent bending down counts against the limit. With 6 s given and 1.5 s used, at most
    // 4.5 s of drinking remain.
    actionTime -= engine::Time::time() - start;
    const float drinkTime = std::min(engine::Random::Range(5.0f, 6.0f), actionTime);
    _hasEaten = true;
    for (;;) {
        // The amounts add up to 1 over drinkTime: at 5 s and 0.02 s per frame it is 0.004, so a
        // thirst of 1 is gone after 250 frames. With no time left, the full 1 is taken in one
        // step.
        const float amount = drinkTime > 0.0f ? engine::Time::deltaTime() / drinkTime : 1.0f;
        if (bowl) bowl->DecreaseContents(amount / 3.0f, _reserveContainerID);
        if (IncreaseAnimalStomach(amount)) break;
        PetInfo::DispStateEffectAll(PetInfo::StateFullType::Moisure);
        co_await engine::NextFrame();
    }
    co_await Play([](AnimalAnimationCommon& a, AnimalAnimationCommon::Action f) { a.OnIdle(std::move(f)); });
    // Cleared before the notice, so that _actionCoroutine no longer names this routine, which
    // still has steps to run.
    _actionCoroutine = {};
    NotifyFinish();
    PetInfo::DispStateFullEffectAll(PetInfo::StateFullType::Moisure);
    UserData::DoAutoSave();
}

// Given as the pet finishes; a pet that did not drink gets nothing.
void WaterRefillAnimal::GiveReward() {
    if (!_animalDataAccessor || !_foodContainer || !_hasEaten) return;
    UserData::AddPoints(_animalDataAccessor->Id(), PointActionType::Water, 0, 0, 0, 1.0f, nullptr);
    _animalDataAccessor->AddMoodByAction(PointActionType::Water, 0, 0, 1.0f);
    // Points and mood are given for any drinking; the achievement and the statistics count just
    // the pets whose thirst is fully gone.
    if (_animalDataAccessor->Data().thrirsty > 0.0f) return;
    UserData::AddAchievementCount(AchievementType::Water, 1);
    AnalyticsUtility::EventGameplayInfoWaterCount();
    UserData::AnalyticsUserData().AddWater(1);
}

void WaterRefillAnimal::FinishEatFood() {
    // The callback captures this copy of the record rather than the drinking move, which is being
    // replaced.
    AnimalDataAccessorPtr record = _animalDataAccessor;
    AnimalMoveManager::GetMoveManager(gameObject())->ChangeAnimalMove<EatFoodAnimalLeave>([record](EatFoodAnimalLeave* leave) {
        leave->StartLeave(record);
    });
}

// ---- registration

void WaterRefillContainer::RegisterType() {
    using engine::ComponentRegistry;
    using L = WaterRefillContainerLocation;
    ComponentRegistry::Register<WaterRefillContainer>(kName);
    // AnimalType is left out of the fields because OnAddContainerAnimal sets it at run time.
    ComponentRegistry::Register<L>("WaterRefillContainerLocation")
        .Extends<EatFoodContainerLocation>()
        .Field("RippleEffect", &L::RippleEffect)
        .Field("ScaleMultiplier", &L::ScaleMultiplier);
    ComponentRegistry::Register<WaterRefillContainerObject>("WaterRefillContainerObject");
}

}  // namespace Morvane
