/*
 * Drives one pet through its meal as a chain of coroutines and, in a second class, walks a pet a
 * short way off. SetContainerAnimal starts a routine that waits for the body to be ready and then
 * puts ApproachContainer under _actionCoroutine; the approach awaits the wait for food, and that
 * wait awaits EatFood. Pet and bowl meet through the bowl's methods: the pet reserves a place,
 * reports its position while it walks, polls IsReady and then lowers the contents. EatFood leaves
 * _hasEaten and _favorite behind for the result and reward calls, so those have to come after it
 * and before the bowl is removed.
 */
#include "care/meal/EatFoodAnimal.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "care/meal/EatFoodContainer.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/fpsViewer.h"
#include "engine/DebugLogManager.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

namespace {

using Action = AnimalAnimationCommon::Action;

// Drops the height, so directions and distances are measured on the ground plane.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
const glm::vec3 kBack{0.0f, 0.0f, -1.0f};
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr float kLogSeconds = 15.0f;

// The caller builds the text before this test, so passing false saves the log entry but not the
// string work.
void DevLog(const std::string& id, const std::string& text, bool on) {
    if (on) DebugLogManager::addLog(id, text, 0.0f, DebugLogManager::logType::def);
}

std::string Num(float v) { return std::to_string(v); }

}  // namespace

// Level 3 with a Favorite food gives {0.75, true, false}, with a Normal one {0.5, false, false}.
// Level 4 gives a share of 0, which EatFood takes as not eating at all. A level outside 0 to 4
// falls to the default: the whole portion, calm whatever the taste.
EatFoodAnimal::Share EatFoodAnimal::ShareFor(int fullLv, FoodFavorite favorite) {
    const bool veryFavorite = favorite == FoodFavorite::VeryFavorite;
    const bool liked = favorite != FoodFavorite::Normal;
    switch (fullLv) {
        case 0:
        case 1:
        case 2: return {1.0f, liked, veryFavorite};
        case 3: return {liked ? 0.75f : 0.5f, liked, veryFavorite};
        case 4: return {0.0f, false, false};
        default: return {1.0f, false, false};
    }
}

void EatFoodAnimal::AnimationAttachment() { OnAnimationAttachment<AnimalAnimationNeckAttachment>(); }

// The running action is stopped before the fields change, because it reads the bowl and the record
// between frames. A callback still held from an earlier call is replaced without being run.
void EatFoodAnimal::SetContainerAnimal(EatFoodContainerObject* bowl, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify) {
    StopRoutine(_actionCoroutine);
    _foodContainer = bowl;
    _animalDataAccessor = std::move(accessor);
    _finishNotify = std::move(finishNotify);
    StopRoutine(_setRoutine);
    _setRoutine = StartRoutine(OnSetContainerAnimal());
}

engine::Routine EatFoodAnimal::OnSetContainerAnimal() {
    while (!Initialized()) co_await engine::NextFrame();
    // The approach gets its own handle here, so this routine can end while the pet goes on, and
    // stopping _actionCoroutine reaches the behaviour and not the setup.
    RunBehaviour(ApproachContainer());
}

void EatFoodAnimal::RunBehaviour(engine::Routine routine) {
    StopRoutine(_actionCoroutine);
    _actionCoroutine = StartRoutine(std::move(routine));
}

void EatFoodAnimal::NotifyFinish() {
    // The member is emptied before the call, so a second NotifyFinish, even one made from inside
    // the callback, finds nothing to run.
    if (auto notify = std::exchange(_finishNotify, nullptr)) notify();
}

void EatFoodAnimal::ReleaseApproach() {
    // A negative id means that no place is held. Setting it back to -1 makes a repeated call
    // harmless.
    if (_foodContainer && _reserveContainerID >= 0) _foodContainer->ReleaseApproach(_reserveContainerID);
    _reserveContainerID = -1;
}

// Distance from the bowl's centre at which the pet should stand: the bowl's radius plus a margin
// scaled by the pet's size. The margin widens at low frame rates, where the pet covers more ground
// per frame: at 30 fps it is 0.6 / 30 + 0.02 + 0.18 = 0.22, at 60 fps or more, or with no meter,
// 0.18.
float EatFoodAnimal::NearRadius() const {
    fpsViewer* meter = fpsViewer::Instance();
    const float fps = meter ? meter->getFPS() : 0.0f;
    const float f = fps > 0.0f && fps < 60.0f ? 0.6f / fps + 0.02f + NEAR_FACTOR : NEAR_FACTOR;
    return (_foodContainer ? _foodContainer->GetRadius() : 0.0f) + f * transform()->lossyScale().x;
}

bool EatFoodAnimal::IsDog() const { return _animalDataAccessor && _animalDataAccessor->Data().animal == Animal::Dog; }

void EatFoodAnimal::LookAtCamera(bool on) {
    // With no attachment, or one of another type, the cast gives null and the call does nothing.
    auto* neck = dynamic_cast<AnimalAnimationNeckAttachment*>(AnimalAnimationAttachment());
    if (!neck) return;
    if (on) neck->StartNeckToMainCamera();
    else neck->StopNeck();
}

// PlayCall is a plain function pointer, so the lambdas passed here can't capture anything.
engine::Routine EatFoodAnimal::Play(PlayCall call) {
    AnimalAnimationCommon* driver = AnimalAnimation();
    if (!driver) co_return;
    // The flag is shared with the callback, which may still be held by the animation after this
    // routine has been stopped; a local bool would be gone by then. The loop also ends when the
    // animation itself disappears, since the callback might then never come.
    auto done = std::make_shared<bool>(false);
    call(*driver, [done] { *done = true; });
    while (!*done && AnimalAnimation()) co_await engine::NextFrame();
}

// ---- the walk up to the bowl

engine::Routine EatFoodAnimal::ApproachContainer() {
    while (!_foodContainer) co_await engine::NextFrame();
    // The walk holds on to the bowl it reserved and tests this reference again in later steps,
    // because frames pass in between.
    engine::Ref<EatFoodContainerObject> bowl = _foodContainer;
    glm::vec3 bowlPosition{0.0f}, point{0.0f};
    _reserveContainerID = bowl->ReserveApproachPosition(transform()->position(), bowlPosition, point);
    // No free place: the pet reports at once and never gets to EatFood, so _hasEaten stays false.
    // The two positions are filled in only when the id is not negative.
    if (_reserveContainerID < 0) {
        NotifyFinish();
        co_return;
    }
    // Points from the bowl to the reserved place, so the negated vector makes the pet face the
    // bowl. With the place on the +x side and a nearRadius of 0.4, the pet is put at x = +1.4 from
    // the bowl, looking towards -x.
    const glm::vec3 around = Flat(point - bowlPosition);
    const float nearRadius = NearRadius();
    const glm::quat facing = engine::LookRotation(-around);
    transform()->rotation(facing);
    glm::vec3 start = bowlPosition + (facing * kBack) * (nearRadius + 1.0f);
    start.y = 0.0f;
    transform()->position(start);
    SetSpeedAtMps(0.0f);
    SuddenBreak();
    co_await engine::NextFrame();

    const float logUntil = engine::Time::time() + kLogSeconds;
    float range = 0.0f, angle = 0.0f;
    glm::vec3 cross{0.0f};
    // Refreshes range, angle and cross for this frame and turns the pet accordingly; false means
    // the bowl is gone and ends the loop that called it. The bowl's position is read anew each
    // time because OnLateUpdate of the bowl may have moved it. The sign of cross.y picks the side
    // to turn to.
    auto steer = [&]() -> bool {
        if (!bowl) return false;
        const glm::vec3 target = bowl->transform()->position();
        ToTargetParameter(target, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        const bool log = engine::Time::time() < logUntil;
        DevLog("EatFoodAnimalPos_00", Num(target.x) + "," + Num(target.z) + " range " + Num(range) + " angle " + Num(angle) +
                                          " cross " + Num(cross.y), log);
        DevLog("EatFoodAnimalPos_01", Num(transform()->position().x) + "," + Num(transform()->position().z), log);
        DevLog("EatFoodAnimalPos_02", Num(range) + " / " + Num(EstimateStopRange(0.0f) + nearRadius), log);
        return true;
    };
    // Hands the bowl the margin without its own radius, together with the pet's position. The bowl
    // forgets this at the end of its late update, so it has to be sent again in every frame of the
    // walk.
    auto request = [&] {
        if (bowl) bowl->SetApproachParam(nearRadius - bowl->GetRadius(), transform()->position());
    };
    // steer() has to stand first: range starts at 0 and gets its value there. The stopping
    // distance is added so that braking begins early; with a stopping distance of 0.1 and a
    // nearRadius of 0.4 the walk ends at a range of 0.5.
    while (steer() && range > EstimateStopRange(0.0f) + nearRadius) {
        SetSpeedAtMps(APPROACH_MPS);
        request();
        co_await engine::NextFrame();
    }
    SetSpeedAtMps(0.0f);
    // The wanted speed is zero now, but steering goes on until the pet faces the bowl to within
    // FACING_DEGREES.
    while (steer() && angle >= FACING_DEGREES) {
        request();
        co_await engine::NextFrame();
    }
    if (!bowl) co_return;
    DevLog("EatFoodAnimalPos_03", "break", engine::Time::time() < logUntil);
    SetCompensationStopPosition(bowl->transform()->position() + (facing * kForward) * nearRadius);
    SetTargetDirection(0.0f, false, 1.0f);
    SetSpeedAtMps(0.0f);
    // Keeps reporting the position until the walk motion has ended, so the bowl can still give way
    // to a pet that is slowing down.
    while (IsWalkMove()) {
        request();
        co_await engine::NextFrame();
    }
    // Virtual, so a derived move can follow the same approach with another kind of wait.
    co_await WaitReadyFoodContainer();
}

// ---- waiting for the food

engine::Routine EatFoodAnimal::TiredControl() {
    // A first draw at or below zero switches in the first frame, others up to 1.5 seconds later,
    // so dogs started together don't change in step.
    float timer = engine::Random::Range(-0.2f, 1.5f);
    // Has no end of its own. WaitReadyFoodContainer stops it before eating, so the tired state
    // can't switch during the meal.
    for (;;) {
        timer -= engine::Time::deltaTime();
        if (timer <= 0.0f) {
            // For other pets the timer runs on without effect and _isTired stays false.
            if (IsDog()) {
                _isTired = !_isTired;
                if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->AddTired(_isTired);
            }
            timer = _isTired ? engine::Random::Range(4.0f, 6.0f) : engine::Random::Range(3.0f, 5.0f);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine EatFoodAnimal::WaitReadyFoodContainer() {
    // Runs beside the stays and not within them, so a dog can turn tired in the middle of one.
    engine::RoutineHandle tired = StartRoutine(TiredControl());
    for (;;) {
        if (!_foodContainer) co_return;
        if (_foodContainer->IsReady()) {
            StopRoutine(tired);
            co_await EatFood(_foodContainer->GetActionTime());
            co_return;
        }
        // The remainder picks one of the stays with nearly equal chances.
        switch (engine::Random::Range(0, 100) % 3) {
            case 0: co_await IdleStay(); break;
            case 1: co_await SitStay(); break;
            default: co_await StampStay(); break;
        }
        // A stay may end without waiting, as StampStay does for a cat. This frame keeps the loop
        // from spinning on the spot.
        co_await engine::NextFrame();
    }
}

engine::Routine EatFoodAnimal::WaitOrReady(float seconds) {
    // Ends early when the food is ready or the bowl is gone, so a stay of 10 to 12 seconds doesn't
    // hold up the meal.
    const float until = engine::Time::time() + seconds;
    while (engine::Time::time() < until && _foodContainer && !_foodContainer->IsReady()) co_await engine::NextFrame();
}

engine::Routine EatFoodAnimal::IdleStay() {
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnIdle(std::move(f)); });
    LookAtCamera(true);
    co_await WaitOrReady(engine::Random::Range(10.0f, 12.0f));
    LookAtCamera(false);
}

engine::Routine EatFoodAnimal::SitStay() {
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnSit(std::move(f)); });
    LookAtCamera(true);
    co_await WaitOrReady(engine::Random::Range(10.0f, 12.0f));
    // A sitting pet has to get up before EatFood plays the eating motion. If the time merely ran
    // out, it stays down and the next stay takes over from there.
    if (_foodContainer && _foodContainer->IsReady())
        co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnIdle(std::move(f)); });
    LookAtCamera(false);
}

// Dogs only: a cat (or a pet without a record) ends it at once.
engine::Routine EatFoodAnimal::StampStay() {
    if (!IsDog()) co_return;
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnIdle(std::move(f)); });
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnStamp(std::move(f)); });
    LookAtCamera(true);
    co_await WaitOrReady(engine::Random::Range(5.0f, 7.0f));
    LookAtCamera(false);
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnIdle(std::move(f)); });
}

// ---- eating

namespace {

// The status card of this pet under the meal menu (none when the menu shows no card for it).
PetInfo* CardOf(const AnimalDataAccessor* record) {
    // The search for the menu is skipped when there is no record, since a card can be matched only
    // by the pet's id.
    auto* menu = record ? engine::Object::FindObjectOfType<MealController>() : nullptr;
    if (!menu) return nullptr;
    for (PetInfo* card : menu->gameObject()->GetComponentsInChildren<PetInfo>(true))
        if (card->PetId() == record->Id()) return card;
    return nullptr;
}

}  // namespace

// actionTime is a budget that all bowls share, so that pets finish at about the same time. With 12
// seconds, 1 second to begin eating leaves 11; 6 seconds of eating and 0.5 to return to idle leave
// 4.5, which are waited out before the pet reports.
engine::Routine EatFoodAnimal::EatFood(float actionTime) {
    float start = engine::Time::time();
    if (_isTired)
        if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->AddTired(false);
    engine::Ref<EatFoodContainerObject> bowl = _foodContainer;
    if (!bowl || !bowl->IsSetFoodItem()) {
        // Without a bowl or food there is no time to fill, so the pet reports straight after its
        // idle action.
        actionTime = 0.0f;
    } else {
        // Read once before any waiting, so the taste, the share and the entry in the record all
        // refer to the same food.
        const int foodId = bowl->FoodID();
        if (auto row = Master::Food::GetParam(foodId))
            if (auto* view = GetComponent<AnimalController>()) view->FoodDryWet(row->_.dryWet);
        Share share;
        if (_animalDataAccessor) {
            // The record gives an int; it is clamped to 0 to 2 so the cast yields a known value.
            // GetResultText uses the stored taste later.
            _favorite = static_cast<FoodFavorite>(std::clamp(_animalDataAccessor->FoodFavorite(foodId), 0, 2));
            share = ShareFor(_animalDataAccessor->FullLv(), _favorite);
        }
        // A full pet skips the eating but keeps the whole actionTime, so it idles beside the
        // others until they are done.
        if (share.share > 0.0f) {
            // Registered before the eating motion begins and removed under the same key when the
            // share is eaten.
            if (share.fast)
                if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->RegisterAnimationSpeed(EXCITE_STATE, EXCITE_SPEED);
            if (share.excited) co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnEat(true, std::move(f)); });
            else co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnEat(false, std::move(f)); });
            // The time spent getting into the eating motion counts against the budget, and the
            // clock starts again for the rest.
            actionTime -= engine::Time::time() - start;
            start = engine::Time::time();
            // May be zero or less when the budget is used up; the loop then takes the whole share
            // in a single step.
            const float eatTime = std::min(engine::Random::Range(5.0f, 7.0f), actionTime);
            // What the pet leaves behind: a share of 0.75 stops at 0.25 of a full bowl.
            const float keep = 1.0f - share.share;
            PetInfo* card = CardOf(_animalDataAccessor.get());
            engine::Ref<PetInfo> cardRef(card);
            while (bowl && bowl->GetRemainContents() > keep) {
                // A share of 0.5 over 5 seconds at 0.02 seconds a frame takes 0.002 per frame.
                const float step = eatTime > 0.0f ? share.share / eatTime * engine::Time::deltaTime() : share.share;
                // The last step is cut to what is left above keep. With a share of 1 the contents
                // thus land on exactly 0, which GiveReward needs to see for a finished bowl.
                bowl->DecreaseContents(std::min(step, bowl->GetRemainContents() - keep), 0);
                if (bowl->GetRemainContents() > keep) co_await engine::NextFrame();
            }
            if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->UnregisterAnimationSpeed(EXCITE_STATE);
            // Set only after the loop, so a pet stopped halfway by CancelEatFood has neither this
            // mark nor the meal in its record.
            _hasEaten = true;
            if (_animalDataAccessor) _animalDataAccessor->EatFood(foodId);
            if (cardRef) cardRef->DispStateFullEffect(PetInfo::StateFullType::Food);
        }
    }
    co_await Play([](AnimalAnimationCommon& a, Action f) { a.OnIdle(std::move(f)); });
    actionTime -= engine::Time::time() - start;
    if (actionTime > 0.0f) co_await engine::WaitSeconds(actionTime);
    // The place is given back before the callback runs, so whoever is told can already reserve it
    // again.
    ReleaseApproach();
    // The handle still names this very routine. It is cleared first so that a callback which sets
    // a new bowl or cancels doesn't stop the routine it is running in.
    _actionCoroutine = {};
    NotifyFinish();
    UserData::DoAutoSave();
}

// ---- the end of the mode

bool EatFoodAnimal::IsEatResult() const { return _foodContainer && _foodContainer->IsSetFoodItem() && _hasEaten; }

std::string EatFoodAnimal::GetResultText() const {
    // The wording follows the taste stored by EatFood, not the amount eaten.
    const char* key = _favorite == FoodFavorite::VeryFavorite ? "Meal_DialogResult02"
                      : _favorite == FoodFavorite::Favorite   ? "Meal_DialogResult01"
                                                              : "Meal_DialogResult00";
    return TextData::Fill(TextData::GetText(key), {_animalDataAccessor ? _animalDataAccessor->Data().name : ""});
}

engine::GameObject* EatFoodAnimal::GetResultFocus() const { return _foodContainer ? _foodContainer->gameObject() : gameObject(); }

// Judged by what is left in the bowl; a pet that did not eat gets nothing.
void EatFoodAnimal::GiveReward() {
    EatFoodContainerObject* bowl = _foodContainer.get();
    if (!_animalDataAccessor || !bowl || !_hasEaten) return;
    const int level = bowl->GetFoodLevel();
    const float remain = bowl->GetRemainContents();
    // DecreaseContents stops at 0, so the comparison with 0 is exact. A remainder of 0.25 counts
    // as Part.
    const AnimalMealResult result = remain <= 0.0f ? AnimalMealResult::All : remain >= 1.0f ? AnimalMealResult::None : AnimalMealResult::Part;
    const float correct = UserData::GetMealResultCorrect(result);
    const int likes = _animalDataAccessor->FoodFavorite(bowl->FoodID());
    UserData::AddPoints(_animalDataAccessor->Id(), PointActionType::Food, level, 0, likes, correct, nullptr);
    _animalDataAccessor->AddMoodByAction(PointActionType::Food, 0, likes, correct);
    // The achievement and the meal counts are for emptied bowls; points and mood above are given
    // for a partly eaten one too.
    if (remain > 0.0f) return;
    UserData::AddAchievementCount(AchievementType::Meal, 1);
    AnalyticsUtility::EventGameplayInfoFoodCount();
    UserData::AnalyticsUserData().AddMeal(1);
}

// Both routines are stopped, since a setup still waiting would otherwise start the approach later.
// The finish callback is not run: the mode ends by its own cancel flag and doesn't wait for this
// pet.
void EatFoodAnimal::CancelEatFood() {
    StopRoutine(_setRoutine);
    StopRoutine(_actionCoroutine);
    if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->OnIdle(nullptr);
}

void EatFoodAnimal::FinishEatFood() {
    if (_isTired) {
        _isTired = false;
        if (AnimalAnimationCommon* driver = AnimalAnimation()) driver->AddTired(false);
    }
    AnimalThinkBase::AttachThink(gameObject(), _animalDataAccessor, false);
}

// ---- walking away

void EatFoodAnimalLeave::StartLeave(AnimalDataAccessorPtr accessor) {
    _animalDataAccessor = std::move(accessor);
    StopRoutine(_leave);
    _leave = StartRoutine(Leave());
}

engine::Routine EatFoodAnimalLeave::Leave() {
    // Up to 40 degrees to either side of straight back. A pet at the origin facing +z, with 0
    // degrees and 1.2 metres, heads for z = -1.2.
    const float degrees = engine::Random::Range(-40.0f, 40.0f);
    const float distance = engine::Random::Range(1.0f, 1.5f);
    const glm::quat yaw = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
    _target = transform()->position() + (yaw * transform()->rotation()) * kBack * distance;
    // Keeps the target inside a rectangle around the origin, so the walk can be shorter than
    // drawn: from z = -2.5, going 1.2 back would be -3.7 and becomes -2.8.
    _target.x = std::clamp(_target.x, -1.8f, 1.8f);
    _target.z = std::clamp(_target.z, -2.8f, 2.8f);
    // Started on its own (its arguments must not live in a co_await expression), then awaited.
    engine::RoutineHandle walk = StartRoutine(OnMoveTarget(_target, engine::Random::Range(0.5f, 1.2f), 0.0f, nullptr));
    co_await walk;
    SetSpeedAtMps(0.0f);
    // The mind is attached after the pet has come to rest, so it doesn't take over in mid-step.
    co_await OnWaitStopped(true);
    AnimalThinkBase::AttachThink(gameObject(), _animalDataAccessor, false);
}

}  // namespace Morvane
