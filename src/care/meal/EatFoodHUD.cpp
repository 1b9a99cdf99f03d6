/*
 * Drives the cameras and UI of the meal mode and of its water variant, mostly through engine
 * routines that run once per frame. Opening a HUD lets its update create the UI copy. The meal
 * routine waits for that copy, then polls it for the focused pet and the chosen foods and reports
 * both through callbacks until a start or cancel event arrives. Closing and dialogs work by event:
 * a listener is registered, the request goes out, and the routine waits for the answer. The
 * cameras blend from their present pose to a framing computed from a target, and a view gives way
 * to a focus.
 */
#include "care/meal/EatFoodHUD.h"

#include <algorithm>
#include <cmath>

#include "care/meal/MealController.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "ui/menu/PetInfo.h"

namespace Morvane {

using Ev = EventNotifier::Type;

namespace {

// A one-shot flag raised by an event while the returned delegate is registered.
struct EventFlag {
    // The flag lives on the heap so that its address stays valid for the raw pointer in the
    // listener. Bind gets a weak pointer to it, so the listener does not keep the flag alive.
    std::shared_ptr<bool> raised = std::make_shared<bool>(false);
    EventNotifier::WeakDelegate listener;
    Ev ev;
    explicit EventFlag(Ev e) : ev(e) {
        bool* flag = raised.get();
        listener = EventNotifier::WeakDelegate::Bind(std::weak_ptr<bool>(raised), [flag](const std::any&) { *flag = true; });
        EventNotifier::AddListener(ev, listener);
    }
    // The listener goes with the scope, so a routine ends its listening by leaving the block that
    // holds the flag.
    ~EventFlag() { EventNotifier::RemoveListener(ev, listener); }
    bool Raised() const { return *raised; }
};

// Null without a main camera. The camera routines ask again each frame, because the camera may
// change or go while they wait.
engine::Transform* MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform() : nullptr;
}

}  // namespace

// ---- camera

float EatFoodCamera::GetCameraFixedPosition(const engine::Transform& target, glm::vec3& position, glm::quat& rotation) const {
    rotation = target.rotation() * engine::Euler(EatFoodSelectFood.FocusRotation);
    // The offset is turned by the final view rotation, not by the target's own, so its z runs
    // along the view axis. An offset of (0, 1, -3) therefore gives a returned distance of 3.
    position = target.position() + rotation * EatFoodSelectFood.FocusOffset;
    return std::fabs(EatFoodSelectFood.FocusOffset.z);
}

// Stops both routines first, so that two of them do not move the camera in the same frame. A null
// target thus ends focus and view and leaves the camera where it is.
void EatFoodCamera::StartFocusCamera(engine::GameObject* target) {
    StopRoutine(_viewCoroutine);
    StopRoutine(_focusCoroutine);
    if (target) _focusCoroutine = StartRoutine(OnFocusCamera(engine::Ref<engine::Transform>(target->transform())));
}

void EatFoodCamera::StopViewCamera() { StopRoutine(_viewCoroutine); }

void EatFoodCamera::StartViewCamera(engine::GameObject* target, int count) {
    StopRoutine(_viewCoroutine);
    if (target) _viewCoroutine = StartRoutine(OnViewCamera(engine::Ref<engine::Transform>(target->transform()), count));
}

// Blends the main camera onto the target's framing in 1 / BLEND_RATE seconds, then follows it.
engine::Routine EatFoodCamera::OnFocusCamera(engine::Ref<engine::Transform> target) { co_await FollowFraming(target); }

// The start pose is fixed while the framing is computed anew each frame, so the blend also lands
// on a target that moves. At a rate of 2 and frames of 0.1 s, blend grows by 0.2 and is full after
// five frames. The target is a reference into the caller's coroutine frame, which must outlive
// this routine.
engine::Routine EatFoodCamera::FollowFraming(const engine::Ref<engine::Transform>& target) {
    engine::Transform* camera = MainCamera();
    if (!camera) co_return;
    const glm::vec3 startPos = camera->position();
    const glm::quat startRot = camera->rotation();
    float blend = 0.0f;
    for (;;) {
        camera = MainCamera();
        if (!target || !camera) co_return;
        glm::vec3 p;
        glm::quat r;
        GetCameraFixedPosition(*target, p, r);
        if (blend < 1.0f) {
            blend = std::min(blend + engine::Time::deltaTime() * BLEND_RATE, 1.0f);
            camera->position(glm::mix(startPos, p, blend));
            camera->rotation(glm::slerp(startRot, r, blend));
        } else {
            camera->position(p);
            camera->rotation(r);
        }
        co_await engine::NextFrame();
    }
}

const std::vector<EatFoodCamera::EatFoodCameraSetting>& EatFoodCamera::ViewList(int count) const {
    // Counts outside the lists use the nearest one: 0 takes the first list, 5 the third.
    switch (std::clamp(count, 1, 3)) {
        case 1: return EatFoodCameras_01;
        case 2: return EatFoodCameras_02;
        default: return EatFoodCameras_03;
    }
}

int EatFoodCamera::GetViewCameraSettings(int count, glm::vec3& offset, glm::vec3& rotation) const {
    const int size = static_cast<int>(ViewList(count).size());
    return GetViewCameraSettings(count, engine::Random::Range(0, size), offset, rotation);
}

int EatFoodCamera::GetViewCameraSettings(int count, int lottery, glm::vec3& offset, glm::vec3& rotation) const {
    const auto& list = ViewList(count);
    // An empty list leaves offset and rotation as the caller set them, and avoids a modulo by zero
    // below.
    if (list.empty()) return lottery;
    // The second modulo brings negative numbers into range, as % keeps the sign in C++. With three
    // entries, 7 gives 1, and -1 gives -1 + 3 = 2.
    const int index = ((lottery % static_cast<int>(list.size())) + static_cast<int>(list.size())) % static_cast<int>(list.size());
    offset = list[static_cast<size_t>(index)].FocusOffset;
    rotation = list[static_cast<size_t>(index)].FocusRotation;
    return index;
}

// The meal's view of the eating bowls: it gives way to a focus routine (and ends when one starts).
engine::Routine EatFoodCamera::OnViewCamera(engine::Ref<engine::Transform> target, int count) {
    while (_focusCoroutine) co_await engine::NextFrame();
    engine::Transform* camera = MainCamera();
    if (!camera) co_return;
    const glm::vec3 startPos = camera->position();
    const glm::quat startRot = camera->rotation();
    glm::vec3 offset{0.0f}, euler{0.0f};
    // Drawn once before the loop; a draw per frame would make the view jump between settings.
    GetViewCameraSettings(count, offset, euler);
    float blend = 0.0f;
    for (;;) {
        camera = MainCamera();
        if (!target || !camera || _focusCoroutine) co_return;
        blend = std::min(blend + engine::Time::deltaTime() * BLEND_RATE, 1.0f);
        const glm::quat r = target->rotation() * engine::Euler(euler);
        // Rotation comes before position because the next line reads it back: the offset is turned
        // by the blended rotation, which equals r once blend is 1.
        camera->rotation(glm::slerp(startRot, r, blend));
        camera->position(glm::mix(startPos, target->position() + camera->rotation() * offset, blend));
        co_await engine::NextFrame();
    }
}

engine::Routine WaterRefillCamera::OnViewCamera(engine::Ref<engine::Transform> target, int) {
    while (_focusCoroutine) co_await engine::NextFrame();
    // The water view uses the focus framing and ignores the count, so nothing is drawn from the
    // view lists.
    co_await FollowFraming(target);
}

// ---- meal HUD

void EatFoodHUD::Update() {
    // Dropping the prefab after the copy is what makes this run once; later frames stop at this
    // test.
    if (!_opened || !UIPrefab) return;
    engine::GameObject* copy = engine::ObjectTree::Instantiate(*UIPrefab, gameObject());
    UIPrefab.reset();
    if (copy) GetInstanceController(copy);
}

void EatFoodHUD::GetInstanceController(engine::GameObject* copy) {
    _mealController = copy->GetComponentInChildren<MealController>(true);
    if (!_mealController) return;
    _mealController->PetMax(AnimalCount());
    // Catches up on pets added before the menu existed. A pet without a record is skipped but
    // still counted, so the menu's indices keep matching the list.
    for (int i = 0; i < AnimalCount(); ++i)
        if (const auto& record = _animalData[static_cast<size_t>(i)]._accessor) _mealController->PetStatusFillIn(i, record);
}

void EatFoodHUD::AddAnimal(AnimalDataAccessorPtr accessor) {
    // A selection of -1 stands until the menu reports another value for this pet. Its place in the
    // list is the pet index used in the callbacks.
    _animalData.push_back({accessor, -1});
    if (!_mealController) return;
    _mealController->PetMax(AnimalCount());
    if (accessor) _mealController->PetStatusFillIn(AnimalCount() - 1, accessor);
}

void EatFoodHUD::OpenUI(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction) {
    _opened = true;
    StopRoutine(_updateUI);
    _updateUI = StartRoutine(UpdateSelectFood(std::move(changeFood), std::move(changeFocus), std::move(startAction)));
}

engine::Routine EatFoodHUD::UpdateSelectFood(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction) {
    while (!_mealController) co_await engine::NextFrame();
    _mealController->PetMax(AnimalCount());
    for (int i = 0; i < AnimalCount(); ++i)
        if (const auto& record = _animalData[static_cast<size_t>(i)]._accessor) _mealController->PetStatusFillIn(i, record);
    if (changeFocus) changeFocus(_mealController->GetPetIndex());
    // Registered after the menu is there, so earlier events do not count. Both flags stay
    // registered across frames, and an event sent between two polls is still seen.
    EventFlag cancel(Ev::UI_OnOutMealUI), start(Ev::UI_OnSelectStartMealButton);
    for (;;) {
        if (start.Raised() || cancel.Raised()) {
            // Start wins if both events came before this poll.
            const bool started = start.Raised();
            // The handle is cleared before the callback, so that a close begun from inside it
            // finds no handle of this still running routine to stop.
            _updateUI = {};
            if (startAction) startAction(started);
            co_return;
        }
        if (!_mealController) co_return;
        if (changeFocus) changeFocus(_mealController->GetPetIndex());
        const auto& chosen = _mealController->IdMemory();
        for (int i = 0; i < AnimalCount() && i < static_cast<int>(chosen.size()); ++i) {
            auto& pet = _animalData[static_cast<size_t>(i)];
            // Changes alone are reported. With selections {-1, -1} and a menu holding {5, -1},
            // changeFood(0, 5) runs once, and the next frame reports nothing.
            if (chosen[static_cast<size_t>(i)] == pet._selected) continue;
            pet._selected = chosen[static_cast<size_t>(i)];
            if (changeFood) changeFood(i, pet._selected);
        }
        co_await engine::NextFrame();
    }
}

void EatFoodHUD::CloseUI(std::function<void()> done) { StartRoutine(OnCloseUI(std::move(done))); }

engine::Routine EatFoodHUD::WaitClosing(int ev, const std::function<void()>& raise) {
    // Listening begins before the request, so an answer sent from inside raise() is not missed.
    EventFlag closed(static_cast<Ev>(ev));
    if (raise) raise();
    // The deadline lets closing go on even if the event does not come.
    const float deadline = engine::Time::time() + CLOSE_WAIT;
    while (!closed.Raised() && engine::Time::time() < deadline) co_await engine::NextFrame();
}

engine::Routine EatFoodHUD::OnCloseUI(std::function<void()> done) {
    // The menu routine must stop first: it takes UI_OnOutMealUI as a cancel, and the same event is
    // awaited below as the sign that the menu has closed.
    StopRoutine(_updateUI);
    if (MealController* menu = _mealController.get()) {
        engine::Ref<MealController> ref(menu);
        // A named local keeps the function alive in this frame while WaitClosing, which takes it
        // by reference, is suspended. The Ref inside covers a menu that goes away first.
        const std::function<void()> hide = [ref] {
            if (ref) ref->HideAllWindow();
        };
        co_await WaitClosing(static_cast<int>(Ev::UI_OnOutMealUI), hide);
    }
    _animalData.clear();
    if (done) done();
}

void EatFoodHUD::OpenCommonDialog(const std::string& text, std::function<void()> done) { StartRoutine(DialogStep(text, std::move(done))); }

void EatFoodHUD::OpenResult(const std::string& text, std::function<void()> done) { StartRoutine(DialogStep(text, std::move(done))); }

// Text and callback are taken by value because the routine outlives the call that started it. A
// closing event carries no mark of its dialog, so two steps waiting at once would both end at the
// first one; open them one after the other.
engine::Routine EatFoodHUD::DialogStep(std::string text, std::function<void()> done) {
    {
        // The inner block removes the listener before done runs, so a dialog opened from done
        // starts with a flag of its own.
        EventFlag closed(Ev::UI_OnOutDialog);
        EventNotifier::Notify(Ev::UI_DispPopUpDialog, text);
        while (!closed.Raised()) co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (done) done();
}

// ---- water UI and HUD

void WaterUIController::PetStatusFillIn(const AnimalDataAccessor* record) {
    if (!_petinfoPrefab) return;
    // Without a hang point the card goes under this object.
    engine::GameObject* hang = _petinfoHang ? _petinfoHang.get() : gameObject();
    engine::GameObject* card = engine::ObjectTree::Instantiate(*_petinfoPrefab, hang);
    if (!card) return;
    _petinfo = card->GetComponentInChildren<PetInfo>(true);
    // Init comes before FadeIn so that the fade starts from its initial state.
    AnimationUtil::ChangeFadeAnim(card, AnimationUtil::FadeAnimStates::Init);
    AnimationUtil::ChangeFadeAnim(card, AnimationUtil::FadeAnimStates::FadeIn);
    if (_petinfo) _petinfo->SetAnimalStatus(record);
}

void WaterUIController::FinishMode() { StartRoutine(FinishStep()); }

engine::Routine WaterUIController::FinishStep() {
    if (PetInfo* card = _petinfo.get()) {
        // The Ref ends the wait below if the card goes away or has no animator. That wait lasts
        // until the animator leaves its idle state, which is not yet the end of the fade.
        engine::Ref<engine::Animator> anim(card->gameObject()->GetComponent<engine::Animator>());
        AnimationUtil::ChangeFadeAnim(card->gameObject(), AnimationUtil::FadeAnimStates::FadeOut);
        while (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    // This is the event WaterRefillHUD::OnCloseUI waits for, so it has to come after the card's
    // wait.
    EventNotifier::Notify(Ev::UI_OnOutWaterUI);
    engine::Log::Info("ModeFinish");
}

void WaterRefillHUD::GetInstanceController(engine::GameObject* copy) {
    _waterController = copy->GetComponentInChildren<WaterUIController>(true);
    if (_waterController && _accessor) _waterController->PetStatusFillIn(_accessor.get());
}

void WaterRefillHUD::OpenUI(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction) {
    _opened = true;
    StopRoutine(_updateUI);
    _updateUI = StartRoutine(UpdateSelectFood(std::move(changeFood), std::move(changeFocus), nullptr));
    // There is no food to choose, so the action runs at once, with the value a cancelled meal menu
    // gives and without waiting for the UI copy. The routine gets nullptr in its place, which
    // keeps the action from running twice.
    if (startAction) startAction(false);
}

engine::Routine WaterRefillHUD::UpdateSelectFood(ChangeFood, ChangeFocus, StartAction) {
    while (!_waterController) co_await engine::NextFrame();
    _updateUI = {};
}

engine::Routine WaterRefillHUD::OnCloseUI(std::function<void()> done) {
    if (WaterUIController* water = _waterController.get()) {
        engine::Ref<WaterUIController> ref(water);
        const std::function<void()> finish = [ref] {
            if (ref) ref->FinishMode();
        };
        // The same exchange as in the meal HUD, with its deadline; without a controller, done runs
        // straight away.
        co_await WaitClosing(static_cast<int>(Ev::UI_OnOutWaterUI), finish);
    }
    if (done) done();
}

// ---- registration

namespace {

EatFoodCamera::EatFoodCameraSetting SettingFrom(const nlohmann::json& j) {
    EatFoodCamera::EatFoodCameraSetting s;
    // A missing key keeps the setting's default.
    if (j.contains("FocusOffset")) j.at("FocusOffset").get_to(s.FocusOffset);
    if (j.contains("FocusRotation")) j.at("FocusRotation").get_to(s.FocusRotation);
    return s;
}

std::vector<EatFoodCamera::EatFoodCameraSetting> SettingsFrom(const nlohmann::json& j) {
    std::vector<EatFoodCamera::EatFoodCameraSetting> out;
    for (const auto& item : j) out.push_back(SettingFrom(item));
    return out;
}

void RegisterCameraFields() {
    using Camera = EatFoodCamera;
    // Each view list is replaced as a whole, in the order of the data, and the index returned by
    // GetViewCameraSettings follows that order.
    engine::ComponentRegistry::Register<Camera>("EatFoodCamera")
        .Field("EatFoodSelectFood", [](Camera& c, const nlohmann::json& j) { c.EatFoodSelectFood = SettingFrom(j); })
        .Field("EatFoodCameras_01", [](Camera& c, const nlohmann::json& j) { c.EatFoodCameras_01 = SettingsFrom(j); })
        .Field("EatFoodCameras_02", [](Camera& c, const nlohmann::json& j) { c.EatFoodCameras_02 = SettingsFrom(j); })
        .Field("EatFoodCameras_03", [](Camera& c, const nlohmann::json& j) { c.EatFoodCameras_03 = SettingsFrom(j); });
}

}  // namespace

void EatFoodCamera::RegisterType() {
    RegisterCameraFields();
    engine::ComponentRegistry::Register<WaterRefillCamera>("WaterRefillCamera").Extends<EatFoodCamera>();
}

void EatFoodHUD::RegisterType() {
    engine::ComponentRegistry::Register<EatFoodHUD>("EatFoodHUD").Field("UIPrefab", &EatFoodHUD::UIPrefab);
    engine::ComponentRegistry::Register<WaterRefillHUD>("WaterRefillHUD").Extends<EatFoodHUD>();
}

void WaterUIController::RegisterType() {
    engine::ComponentRegistry::Register<WaterUIController>("WaterUIController")
        .Field("_petinfoPrefab", &WaterUIController::_petinfoPrefab)
        .Field("_petinfoHang", &WaterUIController::_petinfoHang);
}

}  // namespace Morvane
