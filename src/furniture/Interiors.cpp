/*
 * Supplies what differs between the furniture kinds once a pet uses one: which pet move takes
 * over, where the steps lie, when a window or furniture point may be used, and how the
 * jack-in-the-box opens and shuts. Control enters through StartAnimalMove, which has the move
 * manager create the move and then gives that move the piece. RegisterFurnitureTypes binds type
 * names to these classes and hands Interior_Base the maker of the run-time interiors. That maker
 * keeps the theme and locator parent it last served in static state, and ResetFurniture drops the
 * parent and the maker.
 */
#include "furniture/Interiors.h"

#include <glm/gtc/quaternion.hpp>

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "furniture/AnimalCatScratcher.h"
#include "furniture/AnimalEnterCardboard.h"
#include "furniture/AnimalJackintheBox.h"
#include "furniture/AnimalJumpFurniture.h"
#include "furniture/AnimalJumpHurdle.h"
#include "furniture/AnimalJumpWindow.h"
#include "furniture/AnimalMountCatTower.h"
#include "furniture/AnimalMountRest.h"
#include "furniture/AnimalRubAgainst.h"
#include "furniture/AnimalSlideSlider.h"
#include "furniture/AnimalSmellPlant.h"
#include "furniture/AnimalTreadmill.h"
#include "furniture/HidePoint.h"

namespace Morvane {

// ---- the hand-over of each kind to its behaviour

#define FURNITURE_HANDOVER(Kind, Move)                                                                       \
    void Kind::StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) { \
        HandOver<Move>(this, animalMove, std::move(startNotify));                                            \
    }
// Each line pairs a kind with the move its pets get, so a new kind needs a line here as well as
// its class and its registration below.
FURNITURE_HANDOVER(Interior_Cage, AnimalRubAgainst)
FURNITURE_HANDOVER(Interior_Cardboard, AnimalEnterCardboard)
FURNITURE_HANDOVER(Interior_CatScratcher, AnimalCatScratcher)
FURNITURE_HANDOVER(Interior_CatTower, AnimalMountCatTower)
FURNITURE_HANDOVER(Interior_Hurdle, AnimalJumpHurdle)
FURNITURE_HANDOVER(Interior_JackintheBox, AnimalJackintheBox)
FURNITURE_HANDOVER(Interior_MountBed, AnimalMountBed)
FURNITURE_HANDOVER(Interior_MountCushion, AnimalMountCushion)
FURNITURE_HANDOVER(Interior_Slider, AnimalSlideSlider)
FURNITURE_HANDOVER(Interior_SmellPlant, AnimalSmellPlant)
FURNITURE_HANDOVER(Interior_Treadmill, AnimalTreadmill)
FURNITURE_HANDOVER(Interior_Window, AnimalJumpWindow)
FURNITURE_HANDOVER(Interior_Furniture, AnimalJumpFurniture)
#undef FURNITURE_HANDOVER

// ---- hurdle: steps 5 to 7 stand in for steps 2 to 4 for small pets

glm::vec3 Interior_Hurdle::GetStepPosition(int step, float scale) const {
    // At scale 0.5, step 2 reads step 5 and step 4 reads step 7, while a scale of exactly 0.8
    // keeps the normal steps. The upper bound of 4 also means that a step already shifted to 5, 6
    // or 7 is not shifted again when it is passed in.
    if (step > 1 && step <= 4 && scale < SMALL_SCALE) return Interior_Base::GetStepPosition(step + SMALL_STEP_SHIFT, scale);
    return Interior_Base::GetStepPosition(step, scale);
}

glm::vec3 Interior_Hurdle::GetStepUpPosition(int step, float scale) const {
    // Past step 1 the base does the work, on the shifted step for a small pet: step 3 at scale 0.5
    // becomes step 6.
    if (step > 1) return Interior_Base::GetStepUpPosition(scale < SMALL_SCALE ? step + SMALL_STEP_SHIFT : step, scale);
    // The approach steps are worked out here. The step is clamped before it is used as an index,
    // and a piece without StepSettings gets a zero offset instead of a read from an empty list.
    const int s = ClampStep(step);
    glm::vec3 offset = StepSettings.empty() ? glm::vec3(0.0f) : StepSettings[static_cast<size_t>(s)].UpOffset;
    // The scaling has to come before Rotate, while z is still the piece's own forward axis. An
    // UpOffset of (0, 0.4, 1.0) at scale 0.5 becomes (0, 0.4, 0.5), so the height stays as set.
    offset.z *= scale;  // only the forward part grows with the pet
    return GetStepPosition(s, scale) + Rotate(offset);
}

// ---- jack-in-the-box

void Interior_JackintheBox::Start() {
    _myAnimator = GetComponent<engine::Animator>();
    _audioSource = GetComponent<engine::AudioSource>();
    if (_audioSource) _audioSource->outputAudioMixerGroup = Audio::Mixer().se;
}

void Interior_JackintheBox::OnEnable() {
    // Goes on with a countdown that was parked, which would otherwise reach neither the Close
    // trigger nor closeNotify. The time left is a local of the routine, so it continues from there
    // and not from the full five seconds.
    if (_autoCloseCoroutine.IsParked()) StartRoutine(_autoCloseCoroutine);
}

// Draws a new value on each call and starts no timer; the caller has to keep the value and do the
// waiting.
float Interior_JackintheBox::GetOpenTime() const { return engine::Random::Range(OpenTime.x, OpenTime.y); }

void Interior_JackintheBox::StartOpen() {
    if (_audioSource) _audioSource->PlayOneShot(Audio::GameSE().musicBox);
}

void Interior_JackintheBox::Open(std::function<void()> closeNotify) {
    if (_audioSource) {
        // Ends the music box sound from StartOpen first, so that it does not play on under the
        // opening sound.
        _audioSource->Stop();
        _audioSource->PlayOneShot(Audio::GameSE().openBox);
    }
    if (_myAnimator) _myAnimator->SetTrigger("Open");
    // Opening again during a countdown starts the full time afresh. The earlier routine is stopped
    // before it ends, so its closeNotify is not called; the one passed last takes its place.
    StopRoutine(_autoCloseCoroutine);
    _autoCloseCoroutine = StartRoutine(AutoClose(std::move(closeNotify)));
}

// Counts AUTO_CLOSE_TIME down by the frame time, so the length does not depend on the frame rate:
// at 0.02 seconds a frame, 5.0 lasts about 250 frames. The Close trigger is set before closeNotify
// runs, and a box without an animator still reports.
engine::Routine Interior_JackintheBox::AutoClose(std::function<void()> closeNotify) {
    float time = AUTO_CLOSE_TIME;
    while (true) {
        time -= engine::Time::deltaTime();
        if (time <= 0.0f) break;
        co_await engine::NextFrame();
    }
    if (_myAnimator) _myAnimator->SetTrigger("Close");
    if (closeNotify) closeNotify();
    _autoCloseCoroutine.reset();
}

// ---- bed

glm::vec3 Interior_MountBed::GetBedHorizontal() const {
    // The side is in the bed's own frame and is turned by its rotation below, so the point is one
    // unit from the bed whatever its scale. An unrotated bed at (2, 0, 3) gives (3, 0, 3) for a
    // draw of 50 or more, else (1, 0, 3).
    const glm::vec3 side = engine::Random::Range(0, 100) >= 50 ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
    return transform()->position() + transform()->rotation() * side;
}

// ---- slider

void Interior_Slider::Start() {
    // Emptied first so that a second run does not double the entries. Entries of one step keep
    // their order from SliderScales, which matters because the lookup takes the first that fits.
    _scaleDictionary.clear();
    for (const SliderScale& entry : SliderScales) _scaleDictionary[entry.step].push_back(entry);
}

glm::vec3 Interior_Slider::GetStepUpPosition(int step, float scale) const {
    const int s = ClampStep(step);
    auto found = _scaleDictionary.find(s);
    if (found != _scaleDictionary.end() && !StepSettings.empty()) {
        for (const SliderScale& entry : found->second) {
            // Scales are floats, so they are matched within 0.01 and not for equality: an entry
            // for 0.8 serves pets from about 0.79 to 0.81, and a pet of 0.85 passes it by.
            if (entry.animalScale - 0.01f <= scale && scale <= entry.animalScale + 0.01f) {
                glm::vec3 offset = StepSettings[static_cast<size_t>(s)].UpOffset;
                offset.z *= entry.rangeScale;
                // The step's position is taken at scale 1, so the pet's size enters only through
                // rangeScale: a forward offset of 2.0 with rangeScale 0.5 reaches 1.0.
                return Interior_Base::GetStepPosition(s, 1.0f) + Rotate(offset);
            }
        }
    }
    // Reached when the step has no entries, when none fits the pet's scale, or before Start has
    // filled the dictionary.
    return Interior_Base::GetStepUpPosition(s, scale);
}

// ---- window

bool Interior_Window::IsUsable(Animal animalType) const {
    if (animalType != Animal::Cat || _isMonopolize) return false;
    auto theme = ActiveTheme();
    // Without an active theme there is no room to judge, so the window counts as unusable.
    return theme && theme->roomId != NO_WINDOW_ROOM;
}

// ---- furniture point

bool Interior_Furniture::IsUsable(Animal) const {
    if (_isMonopolize) return false;
    auto* locator = GetComponent<SmallInteriorLocator>();
    // The point serves a jump onto the bare furniture, so a small interior standing on the locator
    // rules it out. This is asked on each call, and the point is usable again once the interior is
    // gone.
    if (!locator || locator->HasSmallInterior()) return false;
    return _route && _route->IsUsed();
}

glm::vec3 Interior_Furniture::GetStepPosition(int, float) const { return transform()->position(); }

// The route supplies the point for the step and the pet's scale plays no part. Without a route the
// point is half a unit ahead of the locator, turned with it.
glm::vec3 Interior_Furniture::GetStepUpPosition(int step, float) const {
    if (_route) return _route->GetRoutePoint(step);
    return transform()->position() + Rotate(glm::vec3(0.0f, 0.0f, 0.5f));
}

// The way down uses the same points as the way up.
glm::vec3 Interior_Furniture::GetStepDownPosition(int step, float scale) const { return GetStepUpPosition(step, scale); }

// Agrees with GetMaxStep: with a route count of 3, step 2 is not the top and step 3 is; without a
// route, step 1 is the top.
bool Interior_Furniture::IsTopStep(int step) const { return _route ? step >= _route->RouteCount() : step > 0; }

int Interior_Furniture::GetMaxStep() const { return _route ? _route->RouteCount() : 1; }

// ---- run-time interiors

void NoLayoutInteriors::Create(SmallInteriorLocatorParent* smallInterior, SmallInteriorRouteGroup* routeGroup) {
    if (!Interior_Base::_noLayoutInteriors) Interior_Base::_noLayoutInteriors = engine::GameObject::Create(HOLDER_NAME);
    engine::GameObject* holder = Interior_Base::_noLayoutInteriors.get();
    // The holder outlives a single call, so its windows are counted before any is added. The aim
    // is one left and one right; a lone window is given its opposite.
    std::vector<Interior_Window*> windows = holder->GetComponents<Interior_Window>();
    if (windows.empty()) {
        holder->AddComponent<Interior_Window>()->SetRight(false);
        holder->AddComponent<Interior_Window>()->SetRight(true);
    } else if (windows.size() == 1) {
        holder->AddComponent<Interior_Window>()->SetRight(!windows[0]->IsRight());
    }
    // The windows need neither argument, so they are made before this check; only the furniture
    // points depend on the locators and routes.
    if (!smallInterior || !routeGroup) return;

    auto theme = Interior_Base::ActiveTheme();
    if (!theme) return;
    // Both must match to skip the work. The same theme with a new locator parent goes on, and so
    // does another theme on the same parent.
    if (theme->id == Interior_Base::_furnitureRoomID && _furnitureParent.get() == smallInterior) return;
    for (const auto& locator : smallInterior->Locators()) {
        if (!locator || !locator->IsValidGrade(theme->grade)) continue;
        if (locator->GetComponent<Interior_Furniture>()) continue;  // one point per locator
        // A locator for which the group gives no route still gets its point, but IsUsable refuses
        // a point without a route.
        locator->gameObject()->AddComponent<Interior_Furniture>()->LinkRoute(routeGroup->GetInteriorRoute(locator.get()));
    }
    // Noted after the loop, so the early return above applies only once a pass over the locators
    // has finished.
    Interior_Base::_furnitureRoomID = theme->id;
    _furnitureParent = smallInterior;
}

// Also takes the maker away, so RegisterFurnitureTypes or SetNoLayoutMaker has to run again before
// run-time interiors can be made.
void ResetFurniture() {
    Interior_Base::Reset();
    Interior_Base::SetNoLayoutMaker(nullptr);
    NoLayoutInteriors::_furnitureParent = nullptr;
    AnimalInteriorMoveBase::hasMind = nullptr;
}

// A step's values in templates: {"Location": point, "UpOffset": [x, y, z], "DownOffset": [x, y, z]}
// (the point is the record's reference; an offset left out is zero).
void from_json(const nlohmann::json& j, Interior_Base::LocationSetting& setting) {
    // An unknown key throws, so a misspelt offset is reported and not silently left at zero.
    // Location has no branch here because it is bound through RecordListField in
    // RegisterFurnitureTypes.
    for (const auto& [key, value] : j.items()) {
        if (key == "UpOffset") value.get_to(setting.UpOffset);
        else if (key == "DownOffset") value.get_to(setting.DownOffset);
        else throw nlohmann::json::other_error::create(501, "a step has no value '" + key + "'", &j);
    }
}

// Location is an object reference and is not written, so a step written out and read back has its
// offsets only.
void to_json(nlohmann::json& j, const Interior_Base::LocationSetting& setting) {
    j = {{"UpOffset", setting.UpOffset}, {"DownOffset", setting.DownOffset}};
}

// A key left out takes the struct's default: an entry with only step 2 and rangeScale 0.5 applies
// to pets of scale 1. Unlike the step reader above, this one ignores unknown keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Interior_Slider::SliderScale, step, animalScale, rangeScale)

namespace {

template <class Kind>
engine::ComponentTypeBuilder<Kind> RegisterKind(const std::string& name) {
    // Extends links the kind to Interior_Base, where StepSettings is registered, so the kinds
    // below list only fields of their own.
    return engine::ComponentRegistry::Register<Kind>(name).template Extends<Interior_Base>();
}

}  // namespace

// The strings are the names data refers to, for types and fields alike. Renaming a C++ member
// leaves them valid, but changing a string breaks the data that uses it.
void RegisterFurnitureTypes() {
    using engine::ComponentRegistry;
    RegisterHidePointTypes();
    Interior_Base::SetNoLayoutMaker(&NoLayoutInteriors::Create);
    ComponentRegistry::Register<Interior_Base>("Interior_Base")
        .RecordListField("StepSettings", &Interior_Base::StepSettings, "Location", &Interior_Base::LocationSetting::Location);
    RegisterKind<Interior_Cage>("Interior_Cage");
    RegisterKind<Interior_Cardboard>("Interior_Cardboard");
    RegisterKind<Interior_CatScratcher>("Interior_CatScratcher");
    RegisterKind<Interior_CatTower>("Interior_CatTower");
    RegisterKind<Interior_Hurdle>("Interior_Hurdle");
    RegisterKind<Interior_JackintheBox>("Interior_JackintheBox").Field("OpenTime", &Interior_JackintheBox::OpenTime);
    RegisterKind<Interior_MountBed>("Interior_MountBed");
    RegisterKind<Interior_MountCushion>("Interior_MountCushion");
    RegisterKind<Interior_Slider>("Interior_Slider").Field("SliderScales", &Interior_Slider::SliderScales);
    RegisterKind<Interior_SmellPlant>("Interior_SmellPlant");
    RegisterKind<Interior_Treadmill>("Interior_Treadmill")
        .Field("MaxSpeed", &Interior_Treadmill::MaxSpeed)
        .Field("PitchStep", &Interior_Treadmill::PitchStep)
        .Field("RollerStep", &Interior_Treadmill::RollerStep)
        .Field("PitchMin", &Interior_Treadmill::PitchMin)
        .Field("FadeType", &Interior_Treadmill::FadeType);
    RegisterKind<Interior_Window>("Interior_Window");
    RegisterKind<Interior_Furniture>("Interior_Furniture");
    // From here on come the pet moves, then the locators and routes. They do not derive from
    // Interior_Base and so are registered directly, not through RegisterKind.
    ComponentRegistry::Register<AnimalJackintheBox>("AnimalJackintheBox")
        .Field("SurprisedFix", &AnimalJackintheBox::SurprisedFix)
        .Field("Surprised", &AnimalJackintheBox::Surprised);
    ComponentRegistry::Register<AnimalJumpHurdle>("AnimalJumpHurdle");
    ComponentRegistry::Register<AnimalTreadmill>("AnimalTreadmill")
        .Field("RunTypeFix", &AnimalTreadmill::RunTypeFix)
        .Field("Running", &AnimalTreadmill::Running);
    ComponentRegistry::Register<AnimalSlideSlider>("AnimalSlideSlider")
        .Field("DirectionFix", &AnimalSlideSlider::DirectionFix)
        .Field("DirectionNegative", &AnimalSlideSlider::DirectionNegative);
    ComponentRegistry::Register<AnimalSmellPlant>("AnimalSmellPlant")
        .Field("ActionFix", &AnimalSmellPlant::ActionFix)
        .Field("ActionSmell", &AnimalSmellPlant::ActionSmell);
    ComponentRegistry::Register<AnimalCatScratcher>("AnimalCatScratcher")
        .Field("ActionFix", &AnimalCatScratcher::ActionFix)
        .Field("AroundScratcher", &AnimalCatScratcher::AroundScratcher);
    ComponentRegistry::Register<AnimalEnterCardboard>("AnimalEnterCardboard")
        .Field("ApproachFix", &AnimalEnterCardboard::ApproachFix)
        .Field("AroundFix", &AnimalEnterCardboard::AroundFix)
        .Field("StayFix", &AnimalEnterCardboard::StayFix)
        .Field("StayPattern", &AnimalEnterCardboard::StayPattern)
        .Field("ExitFix", &AnimalEnterCardboard::ExitFix)
        .Field("StretchFix", &AnimalEnterCardboard::StretchFix);
    ComponentRegistry::Register<AnimalRubAgainst>("AnimalRubAgainst")
        .Field("LocationFix", &AnimalRubAgainst::LocationFix)
        .Field("DirectionRight", &AnimalRubAgainst::DirectionRight);
    ComponentRegistry::Register<AnimalJumpFurniture>("AnimalJumpFurniture");
    ComponentRegistry::Register<AnimalJumpWindow>("AnimalJumpWindow")
        .Field("JumpFix", &AnimalJumpWindow::JumpFix)
        .Field("JumpRight", &AnimalJumpWindow::JumpRight)
        .Field("ActionFix", &AnimalJumpWindow::ActionFix)
        .Field("ActionSit", &AnimalJumpWindow::ActionSit)
        .Field("AroundInRoom", &AnimalJumpWindow::AroundInRoom);
    ComponentRegistry::Register<AnimalMountCatTower>("AnimalMountCatTower");
    ComponentRegistry::Register<AnimalMountBed>("AnimalMountBed");
    ComponentRegistry::Register<AnimalMountCushion>("AnimalMountCushion");
    ComponentRegistry::Register<SmallInteriorLocator>("SmallInteriorLocator")
        .Field("_inA", &SmallInteriorLocator::_inA)
        .Field("_inB", &SmallInteriorLocator::_inB)
        .Field("_inC", &SmallInteriorLocator::_inC)
        .Field("_vcam", &SmallInteriorLocator::_vcam)
        .Field("_camActive", &SmallInteriorLocator::_camActive);
    ComponentRegistry::Register<SmallInteriorLocatorParent>("SmallInteriorLocatorParent")
        .Field("_locators", &SmallInteriorLocatorParent::_locators);
    ComponentRegistry::Register<SmallInteriorRoute>("SmallInteriorRoute")
        .Field("_isUsed", &SmallInteriorRoute::_isUsed)
        .Field("_jumpHeight", &SmallInteriorRoute::_jumpHeight)
        .Field("_jumpDir", &SmallInteriorRoute::_jumpDir)
        .Field("_adjustFrontRate", &SmallInteriorRoute::_adjustFrontRate);
    ComponentRegistry::Register<SmallInteriorRouteGroup>("SmallInteriorRouteGroup");
}

}  // namespace Morvane
