/*
 * Runs a development scene for looking at the in-room pets: one component drives camera, room, cat
 * look and accessories from buttons, the other plays single actions on the first pet. Both work on
 * the shared list AnimalUtils::_inRoomAnimals and on one set of scratch records, which takes the
 * try-ons in place of the live records. Start wires the plain controls at once, but the accessory
 * controls follow when the blend shader has arrived. Room changes and cat changes share
 * lockButton, and after a new cat or accessory the first component calls the second through
 * changeAnimalLayer to set the layers again.
 */
#include "debug/FilterDebugScript.h"

#include <charconv>
#include <cmath>

#include "content/master/Master.h"
#include "debug/DebugPetNames.h"
#include "engine/AsyncOperation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "shop/OverrideDisplay.h"

namespace Morvane {

namespace {

// These helpers skip a null target, so a control left unassigned in the scene data has no effect
// instead of crashing the wiring.
void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
void Show(engine::GameObject* part, bool on) {
    if (part) part->SetActive(on);
}
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}
template <class B>
void OnClick(const engine::Ref<B>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
}
void OnHold(const engine::Ref<LongTapButton>& button, std::function<void()> action) {
    if (button) button->LongTapEvent.AddListener(std::move(action));
}

// The room index a disc competition's argument names, when one is waiting (it stays waiting).
int WaitingDiscGameIndex() {
    std::any arg = SceneManagement::GetSceneArg();
    int index = 0;
    // The pointer form of any_cast gives null for an empty argument or another type, which leaves
    // index 0. The index is copied out here because the argument is moved away in the next step.
    if (const auto* disc = std::any_cast<SceneManagement::DiscGameScenArg>(&arg)) index = disc->targetAnimalRoomIndex;
    // Put back because the question is asked more than once: Start needs the index for roomIndex,
    // and changeAnimal asks again for each new cat.
    if (arg.has_value()) SceneManagement::SetSceneArg(std::move(arg));
    return index;
}

// The function-local static makes one list for both components. It outlives them, so it has to be
// emptied explicitly through DropScratchRecords.
std::vector<AnimalDataAccessorPtr>& ScratchRecords() {
    static std::vector<AnimalDataAccessorPtr> records;
    return records;
}

// A row named "abc" with colour 2 gives "abc_2"; an id without a row gives an empty text, which
// blanks the label.
template <class Kind>
std::string RowText(int id) {
    auto row = Kind::GetParam(id);
    return row ? row->_.name + "_" + std::to_string(row->_.color) : std::string();
}

}  // namespace

// The number of colours per breed, indexed by breed: breed 4 has 4 colours, so its valid colours
// are 0 to 3. StepBreed and StepColor keep the cursors inside these counts.
const std::array<int, FilterDebugScript::animalTypeMax> FilterDebugScript::animalColorList = {49, 37, 32, 12, 4, 4, 51, 42};
// Indexed by roomCursor and nowRoom. Entry 0 is no scene to load: loadRoom shows the arBack object
// for it, while the other entries are passed to the scene manager by name.
const std::array<const char*, FilterDebugScript::ROOM_COUNT> FilterDebugScript::roomList = {
    "", "Room01A", "Room01B", "Room01C", "Room02A", "Room02B", "Room02C", "Room03A", "Room03B", "Room03C",
    "Room04A", "Room04B", "Room04C"};

// ---- rules

static int Wrap(int value, int count) { return count > 0 ? ((value % count) + count) % count : 0; }

// The colour is kept if the new breed has it and is otherwise cut to that breed's last one. From
// breed 2 with colour 20, a step of 1 leads to breed 3 with 12 colours, so the result is {3, 11}.
std::pair<int, int> FilterDebugScript::StepBreed(int breed, int color, int step) {
    const int next = Wrap(breed + step, animalTypeMax);
    const int colors = animalColorList[static_cast<size_t>(next)];
    return {next, color >= colors ? colors - 1 : color};
}

int FilterDebugScript::StepColor(int breed, int color, int step) {
    // Wraps in both directions: with 4 colours, 3 + 1 gives 0, and 0 - 1 gives 3. The breed is
    // wrapped as well, so that an out-of-range breed cannot index past the table.
    return Wrap(color + step, animalColorList[static_cast<size_t>(Wrap(breed, animalTypeMax))]);
}

int FilterDebugScript::StepRoom(int cursor, int step) { return Wrap(cursor + step, ROOM_COUNT); }

// Clamped, not wrapped. The lower bound of 1 matters to ChangeDress, which multiplies its step by
// this value: 0 would stop the cursor and a negative value would turn the buttons round.
int FilterDebugScript::StepAddValue(int value, int step) { return std::clamp(value + step, 1, ADD_VALUE_MAX); }

// Treats the ids of a slot as running from 0 to count - 1. With 6 ids, id 3 and a step of 5 give
// 8, which wraps to 2; a slot with no ids stays at 0.
int FilterDebugScript::StepDressId(int id, int step, int count) { return Wrap(id + step, count); }

FilterDebugScript::cameraMode FilterDebugScript::NextCameraMode(cameraMode mode) {
    // Goes to the next enumerator by its number, so the modes between free and animal must have
    // consecutive values. The mode animal closes the cycle.
    return mode == cameraMode::animal ? cameraMode::free : static_cast<cameraMode>(static_cast<int>(mode) + 1);
}

std::string FilterDebugScript::NumberText(float value) {
    char text[32];
    // to_chars writes the shortest decimal that reads back as the same float, so 0.5 gives "0.5"
    // and 1.0 gives "1". It adds no terminating zero, which is why the string is built from the
    // end pointer.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

// The slot Back takes its rows from the BodyAccesory table. A value outside the enumerators gives
// an empty list, which StepDressId turns into id 0.
std::vector<int> FilterDebugScript::DressIds(AccesoryPosition slot) {
    switch (slot) {
        case AccesoryPosition::Back: return Master::BodyAccesory::GetIds();
        case AccesoryPosition::Neck: return Master::NeckAccesory::GetIds();
        case AccesoryPosition::Glass: return Master::GlassAccesory::GetIds();
        case AccesoryPosition::Head: return Master::HeadAccesory::GetIds();
        case AccesoryPosition::Skirt: return Master::Skirt::GetIds();
        case AccesoryPosition::Dress: return Master::Dress::GetIds();
    }
    return {};
}

// Must pair each slot with the same table as DressIds, or the labels would name rows of another
// slot than the one the cursor steps through.
std::string FilterDebugScript::DressText(AccesoryPosition slot, int id) {
    switch (slot) {
        case AccesoryPosition::Back: return RowText<Master::BodyAccesory>(id);
        case AccesoryPosition::Neck: return RowText<Master::NeckAccesory>(id);
        case AccesoryPosition::Glass: return RowText<Master::GlassAccesory>(id);
        case AccesoryPosition::Head: return RowText<Master::HeadAccesory>(id);
        case AccesoryPosition::Skirt: return RowText<Master::Skirt>(id);
        case AccesoryPosition::Dress: return RowText<Master::Dress>(id);
    }
    return {};
}

AnimalDataAccessorPtr FilterDebugScript::ScratchRecord(int index) {
    auto& records = ScratchRecords();
    // Filled on first use and then kept, so changes made to a scratch record last until
    // DropScratchRecords. If no pet was in the room, the list is still empty and the next call
    // tries again.
    if (records.empty())
        for (int id : UserData::GetInRoomAnimalIds()) {
            AnimalDataAccessorPtr live = UserData::GetAnimalData(id);
            // A missing record still takes a place as null, so that index n here keeps matching
            // the n-th in-room id. Callers must therefore test the result even for an index in
            // range.
            records.push_back(live ? std::make_shared<AnimalDataAccessor>(live->Data()) : nullptr);
        }
    return index >= 0 && index < static_cast<int>(records.size()) ? records[static_cast<size_t>(index)] : nullptr;
}

void FilterDebugScript::DropScratchRecords() { ScratchRecords().clear(); }

// ---- start and end

void FilterDebugScript::Start() {
    // The first room is entry 0, the arBack background. A nowRoom of -1 means that nothing has
    // been shown yet, and loadRoom then has nothing to take down.
    StartRoutine(loadRoom(0));
    WireControls();
    SetText(animalChangeUI.tailText.get(), DebugPetNames::TailName(animalTailType));
    isPause = false;
    SetText(pauseText.get(), "〓");

    _animalIds = UserData::GetInRoomAnimalIds();
    _animalCnt = static_cast<int>(_animalIds.size());
    // Selects the pet that the orbit camera, the pause and the accessory controls act on. Without
    // a waiting competition argument this is the first pet.
    roomIndex = WaitingDiscGameIndex();
    _animals = AnimalUtils::_inRoomAnimals;
    for (const auto& pet : _animals) ShowPet(pet.get());

    // Holds back the accessory methods until the shader and the loader built from it exist.
    lockDress = true;
    // The shader may arrive after this component is gone. The reference lets the callback notice
    // that and return, where a captured this would dangle.
    engine::Ref<FilterDebugScript> self(this);
    DressChanger::LoadBlendShader([self](engine::ComputeShaderPtr cs) {
        if (!self) return;
        self->_cs = cs;
        self->_dressLoader = std::make_shared<DressChanger::Loader>(cs, true);
        self->lockDress = false;
        for (int slot = 0; slot < DRESS_SLOTS; ++slot) self->RefreshDressRow(slot);
        // Wired here and not in WireControls, after the lock is released and the rows have their
        // first texts.
        self->WireDressControls();
    });

    RefreshCameraUI();
    RefreshAnimalUI();
    StartRoutine(OrbitCamera());
}

void FilterDebugScript::OnDestroy() {
    // The loader is ended before the pet is cleared and the records are dropped, because
    // ApplyDress hands it both the pet's view and a scratch record.
    if (_dressLoader) _dressLoader->Terminate();
    // A cat made by changeAnimal is kept across scene loads, so what was tried on has to be taken
    // off here and does not go away with the scene.
    if (engine::GameObject* pet = Pet(roomIndex))
        if (auto* view = pet->GetComponent<AnimalController>()) view->ClearTmpObject(_cs);
    DropScratchRecords();
}

// Reads the shared list on each call and not the copy in _animals, so a pet put in by changeAnimal
// is found without further notice. An index outside the list gives null, and callers test for it.
engine::GameObject* FilterDebugScript::Pet(int index) const {
    const auto& pets = AnimalUtils::_inRoomAnimals;
    return index >= 0 && index < static_cast<int>(pets.size()) ? pets[static_cast<size_t>(index)].get() : nullptr;
}

// Used for the pets found at the start and for each newly made cat, so a replacement stands where
// its predecessor was put. Without a spawn point the pet stays where it is.
void FilterDebugScript::ShowPet(engine::GameObject* pet) const {
    if (!pet) return;
    if (auto* view = pet->GetComponent<AnimalController>()) {
        view->SetEnabled(true);
        view->RemoveBasicCollar();
    }
    if (spawn) {
        pet->transform()->position(spawn->transform()->position());
        pet->transform()->rotation(spawn->transform()->rotation());
    }
}

// ---- controls

void FilterDebugScript::WireControls() {
    OnClick(hideAllButton, [this] { Show(allUI.get(), allUI && !allUI->activeSelf()); });
    CameraUI& c = cameraUI;
    OnClick(c.modeButton, [this] { ChangeCameraMode(); });
    // Axis 0, 1 and 2 mean right, up and forward for moving, and x, y and z of the Euler angles
    // for rotating. The scene's button lists must follow this order; an axis beyond the end of a
    // list gets no button.
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = [axis](const std::vector<engine::Ref<LongTapButton>>& list) {
            return axis < static_cast<int>(list.size()) ? list[static_cast<size_t>(axis)] : engine::Ref<LongTapButton>();
        };
        OnHold(at(c.movePlus), [this, axis] { MoveCamera(axis, 1.0f); });
        OnHold(at(c.moveMinus), [this, axis] { MoveCamera(axis, -1.0f); });
        OnHold(at(c.rotatePlus), [this, axis] { RotateCamera(axis, 1.0f); });
        OnHold(at(c.rotateMinus), [this, axis] { RotateCamera(axis, -1.0f); });
    }
    // Makes a handler that changes one orbit value and redraws the labels. The value is captured
    // by reference to the member, but the step by value: changing addValueAnimal after the wiring
    // has no effect on these buttons, whereas MoveCamera reads addValueFree at each event.
    const auto orbit = [this](float& value, float step) {
        return [this, &value, step] {
            value += step;
            RefreshCameraUI();
        };
    };
    OnClick(c.highPlus, orbit(CameraHigh, addValueAnimal));
    OnClick(c.highMinus, orbit(CameraHigh, -addValueAnimal));
    OnClick(c.rangePlus, orbit(CameraRange, addValueAnimal));
    OnClick(c.rangeMinus, orbit(CameraRange, -addValueAnimal));
    // The two angles step five times as far as height and range, and repeat with the long tap: an
    // addValueAnimal of 0.1 gives 0.5 degrees per event.
    OnHold(c.anglePlus, orbit(CameraAngle, 5.0f * addValueAnimal));
    OnHold(c.angleMinus, orbit(CameraAngle, -5.0f * addValueAnimal));
    OnHold(c.rawPlus, orbit(CameraRaw, 5.0f * addValueAnimal));
    OnHold(c.rawMinus, orbit(CameraRaw, -5.0f * addValueAnimal));

    RoomChangeUI& r = roomChangeUI;
    OnClick(r.previousButton, [this] { ChangeRoomCursor(-1); });
    OnClick(r.nextButton, [this] { ChangeRoomCursor(1); });
    OnClick(r.enterButton, [this] { onSceneChangeButton(); });
    OnClick(r.backgroundButton, [this] {
        if (arBackScript) arBackScript->changeBackGround();
    });
    SetText(r.cursorText.get(), roomList[static_cast<size_t>(roomCursor)]);

    AnimalChangeUI& a = animalChangeUI;
    OnClick(a.typePrevious, [this] { ChangeAnimalType(-1); });
    OnClick(a.typeNext, [this] { ChangeAnimalType(1); });
    OnClick(a.colorPrevious, [this] { ChangeAnimalColor(-1); });
    OnClick(a.colorNext, [this] { ChangeAnimalColor(1); });
    OnClick(a.tailButton, [this] { ChangeTail(); });
    OnClick(a.changeButton, [this] { changeAnimal(); });

    OnClick(clearButton, [this] { ResetCloth(); });
    OnClick(pauseButton, [this] { changePause(); });
    OnClick(backButton, [this] { endDebugScene(); });
}

// Wired once the accessory loader exists: before that the accessory controls do nothing.
void FilterDebugScript::WireDressControls() {
    OnClick(addValuePlus, [this] { ChangeAddValue(1); });
    OnClick(addValueMinus, [this] { ChangeAddValue(-1); });
    SetText(addValueText.get(), std::to_string(addValue));
    for (int slot = 0; slot < DRESS_SLOTS; ++slot) {
        // The button lists run parallel to the slots: entry n of each list serves the
        // AccesoryPosition with value n. A shorter list leaves the remaining slots without that
        // button.
        const auto at = [slot](const std::vector<engine::Ref<engine::Button>>& list) {
            return slot < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot)] : engine::Ref<engine::Button>();
        };
        OnClick(at(dressAddButtons), [this, slot] { ChangeDress(slot, 1); });
        OnClick(at(dressSubButtons), [this, slot] { ChangeDress(slot, -1); });
        OnClick(at(dressApplyButtons), [this, slot] { ApplyDress(slot); });
    }
}

void FilterDebugScript::ChangeCameraMode() {
    nowCameraMode = NextCameraMode(nowCameraMode);
    RefreshCameraUI();
}

void FilterDebugScript::changeCameraButtonDisable() {
    // Hides or shows the button panels without touching the mode, so the same panel comes back on
    // the next call.
    isCameraUIAble = !isCameraUIAble;
    RefreshCameraUI();
}

void FilterDebugScript::RefreshCameraUI() {
    CameraUI& c = cameraUI;
    // At most one of the two panels is visible. In a mode that is neither free nor animal both are
    // hidden and the mode text reads "max".
    Show(c.freeButtons.get(), nowCameraMode == cameraMode::free && isCameraUIAble);
    Show(c.animalButtons.get(), nowCameraMode == cameraMode::animal && isCameraUIAble);
    SetText(c.modeText.get(), nowCameraMode == cameraMode::free ? "free" : nowCameraMode == cameraMode::animal ? "animal" : "max");
    SetText(c.highText.get(), NumberText(CameraHigh));
    SetText(c.angleText.get(), NumberText(CameraAngle));
    SetText(c.rawText.get(), NumberText(CameraRaw));
    SetText(c.rangeText.get(), NumberText(CameraRange));
}

void FilterDebugScript::MoveCamera(int axis, float sign) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform* t = camera->transform();
    // Moves along the camera's own axes, so the direction follows the view. While the orbit is
    // running, OrbitCamera sets the position again each frame and the move does not last.
    const glm::vec3 direction = axis == 0 ? t->right() : axis == 1 ? t->up() : t->forward();
    t->position(t->position() + direction * (sign * addValueFree));
}

void FilterDebugScript::RotateCamera(int axis, float sign) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    glm::vec3 euler = camera->transform()->localEulerAngles();
    // One event turns by ten times addValueFree in degrees, so 0.1 gives 1 degree. The axis
    // indexes the vector directly and must be 0, 1 or 2.
    euler[axis] += sign * 10.0f * addValueFree;
    camera->transform()->localEulerAngles(euler);
}

engine::Routine FilterDebugScript::OrbitCamera() {
    for (;;) {
        engine::Camera* camera = engine::Camera::main();
        // Camera and pet are looked up again each frame, since changeAnimal destroys the pet and
        // room scenes come and go while this loop runs.
        engine::GameObject* pet = Pet(roomIndex);
        if (isUpdateCamera && nowCameraMode == cameraMode::animal && camera && pet) {
            engine::Transform* t = camera->transform();
            const glm::vec3 target = pet->transform()->position();
            // Starts from the pet's forward direction, so with both angles at 0 the camera stands
            // in front of the pet and looks back at it. A range of 2 then puts it 2 units ahead.
            const glm::vec3 offset = engine::Euler(glm::vec3(-CameraAngle, CameraRaw, 0.0f)) * pet->transform()->forward();
            t->position(target + offset * CameraRange);
            t->LookAt(target);
            // The height is added after LookAt on purpose: it shifts the finished view straight up
            // without tilting it. Added before, it would make the camera look down at the pet.
            t->position(t->position() + glm::vec3(0.0f, CameraHigh, 0.0f));
        }
        co_await engine::NextFrame();
    }
}

// Moves the cursor and its label; the room itself changes when the enter button calls
// onSceneChangeButton.
void FilterDebugScript::ChangeRoomCursor(int step) {
    roomCursor = StepRoom(roomCursor, step);
    SetText(roomChangeUI.cursorText.get(), roomList[static_cast<size_t>(roomCursor)]);
}

void FilterDebugScript::onSceneChangeButton() {
    // Ignores the room already shown as well as presses during a room load or a cat change. The
    // lock taken here is released at the end of loadRoom.
    if (roomCursor == nowRoom || lockButton) return;
    lockButton = true;
    StartRoutine(loadRoom(roomCursor));
}

// Takes the old room down completely before the new one is brought in, so the two are not shown
// together. The orbit camera rests from the start of the unloading until the new room is there.
engine::Routine FilterDebugScript::loadRoom(int entry) {
    if (nowRoom != -1) {
        isUpdateCamera = false;
        if (nowRoom == 0) {
            Show(arBack.get(), false);
            Show(roomChangeUI.backgroundButton.get(), false);
            // Gives the switch without a scene one frame as well, in place of the waiting for
            // progress that a real unload needs.
            co_await engine::NextFrame();
        } else if (auto unload = engine::SceneManager::UnloadSceneAsync(roomList[static_cast<size_t>(nowRoom)])) {
            while (unload->progress() < 1.0f) co_await engine::NextFrame();
        }
    }
    // Set before the load has finished, so during the load nowRoom already names the room being
    // brought in.
    nowRoom = entry;
    if (entry == 0) {
        Show(arBack.get(), true);
        Show(roomChangeUI.backgroundButton.get(), true);
        co_await engine::NextFrame();
    } else if (auto load = engine::SceneManager::LoadSceneAsync(roomList[static_cast<size_t>(entry)], engine::LoadSceneMode::Additive)) {
        while (load->progress() < 1.0f) co_await engine::NextFrame();
    }
    SetText(roomChangeUI.loadedText.get(), roomList[static_cast<size_t>(entry)]);
    lockButton = false;
    isUpdateCamera = true;
}

void FilterDebugScript::ChangeAnimalType(int step) {
    engine::Log::Info("00_" + std::to_string(step));
    // Both cursors are assigned together, because a breed with fewer colours can lower the colour
    // too.
    std::tie(animalTypeCursor, animalColorCursor) = StepBreed(animalTypeCursor, animalColorCursor, step);
    RefreshAnimalUI();
}

void FilterDebugScript::ChangeAnimalColor(int step) {
    engine::Log::Info("01_" + std::to_string(step));
    animalColorCursor = StepColor(animalTypeCursor, animalColorCursor, step);
    RefreshAnimalUI();
}

void FilterDebugScript::ChangeTail() {
    // Changes the choice and its label; the tail is used when changeAnimal builds the next cat.
    animalTailType = animalTailType == AnimalTail::Long ? AnimalTail::Short : AnimalTail::Long;
    SetText(animalChangeUI.tailText.get(), DebugPetNames::TailName(animalTailType));
}

void FilterDebugScript::RefreshAnimalUI() {
    // The names come from the cat list, matching changeAnimal, which loads nothing but cats. The
    // labels show the cursors and can differ from the cat in the room until it is changed.
    SetText(animalChangeUI.typeText.get(), DebugPetNames::BreedName(Animal::Cat, animalTypeCursor));
    SetText(animalChangeUI.colorText.get(), std::to_string(animalColorCursor));
}

// Destroys the pet first and loads its replacement afterwards, so its place stands empty for a
// while. lockButton and isUpdateCamera cover that time: room changes and further cat changes are
// refused and the camera stays still until the callback ends.
void FilterDebugScript::changeAnimal() {
    if (lockButton) return;
    lockButton = true;
    isUpdateCamera = false;
    const int index = WaitingDiscGameIndex();
    if (engine::GameObject* old = Pet(index)) engine::Object::DestroyImmediate(old);
    // Held in a member so that the loader lives on after this method returns.
    _animalLoader = std::make_shared<AnimalUtils::Loader>();
    engine::Ref<FilterDebugScript> self(this);
    // The callback gets a weak pointer, because a shared one kept inside the loader's own callback
    // would hold the loader alive through itself.
    std::weak_ptr<AnimalUtils::Loader> loader = _animalLoader;
    // A copy of the cursors as they are now. The type and colour buttons still work during the
    // load, and the callback must write the look that was loaded, not the one chosen since.
    const AnimalUtils::Loader::Param param{Animal::Cat, animalTypeCursor, animalColorCursor, animalTailType};
    _animalLoader->LoadAnimalsAsync({param}, [self, loader, index, param] {
        auto l = loader.lock();
        if (!self || !l) return;
        if (engine::GameObject* pet = l->Instantiate(0)) {
            // Lets the new cat survive scene changes, as it now stands in the shared list that
            // other scenes read.
            engine::Object::DontDestroyOnLoad(pet);
            auto& pets = AnimalUtils::_inRoomAnimals;
            // Grows the list when the index lies beyond its end and never shortens it, so the
            // other pets keep their places.
            if (static_cast<int>(pets.size()) <= index) pets.resize(static_cast<size_t>(index) + 1);
            pets[static_cast<size_t>(index)] = pet;
            if (static_cast<int>(self->_animals.size()) <= index) self->_animals.resize(static_cast<size_t>(index) + 1);
            self->_animals[static_cast<size_t>(index)] = pet;
            self->ShowPet(pet);
        }
        // The pet's record takes the new look (the next save keeps it), the tail stays as the
        // record has it. The scene loads only cats: a breed and colour of the cat lists written
        // into another animal's record would be kept broken, so such a record stays as it is. The
        // scene's copy, which its try-ons and the AR mind use, is the shown cat in any case.
        const std::vector<int> ids = UserData::GetInRoomAnimalIds();
        AnimalDataAccessorPtr live =
            index >= 0 && index < static_cast<int>(ids.size()) ? UserData::GetAnimalData(ids[static_cast<size_t>(index)]) : nullptr;
        if (live && live->Data().animal != Animal::Cat) {
            engine::Log::Warning("FilterDebug: pet " + std::to_string(live->Data().id) +
                                 " is no cat; its record keeps its breed and colour");
            live = nullptr;
        }
        if (AnimalDataAccessorPtr scratch = ScratchRecord(index)) scratch->Data().animal = Animal::Cat;
        // Either entry can be null: the live one after the check above or with no such id, the
        // scratch one if the record was missing.
        for (const AnimalDataAccessorPtr& record : {live, ScratchRecord(index)}) {
            if (!record) continue;
            record->Data().typeInAnimal = param.animalType;
            record->Data().color = param.color;
        }
        self->lockButton = false;
        self->isUpdateCamera = true;
        // The new cat's renderers still have the layers they were made with. The hook lets the
        // action panel record these and move them to its own layer.
        if (self->changeAnimalLayer) self->changeAnimalLayer();
        // The new cat's animator was not touched by an earlier pause, so flag and label are
        // brought back in line with it.
        self->isPause = false;
        self->ApplyPause();
    });
}

void FilterDebugScript::changePause() {
    isPause = !isPause;
    ApplyPause();
}

void FilterDebugScript::ApplyPause() {
    // Pausing switches the animator off, which freezes the current pose. The label is set even
    // without a pet and shows the present state.
    if (engine::GameObject* pet = Pet(roomIndex))
        if (auto* animator = pet->GetComponentInChildren<engine::Animator>(true)) animator->enabled(!isPause);
    SetText(pauseText.get(), isPause ? "▼" : "〓");
}

void FilterDebugScript::ChangeAddValue(int step) {
    if (lockDress) return;
    addValue = StepAddValue(addValue, step);
    SetText(addValueText.get(), std::to_string(addValue));
}

void FilterDebugScript::ChangeDress(int slot, int step) {
    if (lockDress || slot < 0 || slot >= DRESS_SLOTS) return;
    const auto count = static_cast<int>(DressIds(static_cast<AccesoryPosition>(slot)).size());
    // The stride is the direction times addValue, and StepDressId wraps it at the slot's number of
    // ids. This chooses an id and shows its name; ApplyDress puts it on.
    dressID[static_cast<size_t>(slot)] = StepDressId(dressID[static_cast<size_t>(slot)], step * addValue, count);
    RefreshDressRow(slot);
}

void FilterDebugScript::RefreshDressRow(int slot) {
    if (slot < static_cast<int>(dressTexts.size()))
        SetText(dressTexts[static_cast<size_t>(slot)].get(),
                DressText(static_cast<AccesoryPosition>(slot), dressID[static_cast<size_t>(slot)]));
}

void FilterDebugScript::ApplyDress(int slot) {
    if (lockDress || !_dressLoader || slot < 0 || slot >= DRESS_SLOTS) return;
    engine::GameObject* pet = Pet(roomIndex);
    AnimalController* view = pet ? pet->GetComponent<AnimalController>() : nullptr;
    // The try-on is loaded with the scratch record, so the live record is not the one handed to
    // the loader.
    AnimalDataAccessorPtr record = ScratchRecord(roomIndex);
    if (!view || !record) return;
    engine::Ref<FilterDebugScript> self(this);
    // The cat may be replaced while the accessory loads, so the callback holds a reference to this
    // very pet and gives up if it is gone.
    engine::Ref<engine::GameObject> target(pet);
    _dressLoader->LoadClothData(view, *record, static_cast<AccesoryPosition>(slot), dressID[static_cast<size_t>(slot)], true,
                                [self, target] {
                                    if (!self || !target) return;
                                    // Goes before the hook, which notes the layers it finds as the
                                    // ones to restore later. Without the reset it would find its
                                    // own layer on a pet it has already handled and restore that
                                    // at the end.
                                    OverrideDisplay::ChangeLayer(target.get(), 0, false);
                                    if (self->changeAnimalLayer) self->changeAnimalLayer();
                                });
}

void FilterDebugScript::ResetCloth() {
    // The ids in dressID and their labels stay as they are, so the same accessory can be applied
    // again at once.
    if (engine::GameObject* pet = Pet(roomIndex))
        if (auto* view = pet->GetComponent<AnimalController>()) view->ClearTmpObject(_cs);
}

void FilterDebugScript::endDebugScene() { SceneManagement::LoadRoomScene(std::any{}); }

// ---- the action panel

const std::array<const char*, FilterDebugActionScript::ACTION_COUNT> FilterDebugActionScript::nameList = {
    "待機", "震わせ", "激おこ 吠える", "地面を嗅ぐ", "くしゃみ", "左回転", "右回転", "足踏み", "伸び", "首傾げる",
    "座り 待機", "座り ちんちん", "座り お手", "座り おかわり", "座り 体を舐める", "座り 手を舐める", "座り 体を掻く",
    "座り 吠える", "座り あくび", "横座り 待機", "横座り 体を舐める", "横座り 体を掻く", "伏せ 待機", "横伏せ 待機",
    "横伏せ 待機", "横伏せ 体を舐める", "横伏せ 顔を洗う", "寝そべる", "寝そべる 吠える", "横寝", "仰向け寝",
    "足元を触る", "待機", "待機", "激おこ 威嚇"};

namespace {
// The action panel works on the first in-room pet, whatever roomIndex the other component uses.
engine::GameObject* FirstPet() {
    const auto& pets = AnimalUtils::_inRoomAnimals;
    return pets.empty() ? nullptr : pets[0].get();
}
}  // namespace

int FilterDebugActionScript::StepAction(int cursor, int step) { return Wrap(cursor + step, ACTION_COUNT); }

// With isHideInspector set, the layers and the mind are left alone here, but the hook and the
// buttons are still set up.
void FilterDebugActionScript::Start() {
    engine::GameObject* pet = FirstPet();
    if (!isHideInspector) {
        engine::Log::Info(std::string(48, '-'));
        ChangeLayer();
        // A pet that already has the AR mind keeps it and does not get a second one. The mind is
        // given the scratch record, the same one the try-ons of pet 0 use.
        if (pet && !pet->GetComponent<AnimalThinkAR>())
            animalThinkBase = AnimalThinkBase::AttachThink(pet, FilterDebugScript::ScratchRecord(0), true);
    }
    if (filterDebugScript) {
        // The hook may be called after this panel is destroyed, since the other component owns it.
        // The reference turns such a call into nothing.
        engine::Ref<FilterDebugActionScript> self(this);
        filterDebugScript->changeAnimalLayer = [self] {
            if (self) self->ChangeLayer();
        };
    }
    OnClick(actionButton, [this] { DoAction(); });
    OnClick(nextButton, [this] { ChangeAction(1); });
    OnClick(previousButton, [this] { ChangeAction(-1); });
    OnClick(callButton, [this] { CallAnimal(); });
    OnClick(resetButton, [this] { ResetThink(); });
    SetText(actionText.get(), nameList[static_cast<size_t>(actionCursor)]);
}

// Rebuilds both lists from the present pet, because a new cat or accessory brings other renderers.
// Entry n of oldLayers belongs to entry n of renderers, and OnDestroy relies on that pairing.
void FilterDebugActionScript::ChangeLayer() {
    renderers.clear();
    oldLayers.clear();
    engine::GameObject* pet = FirstPet();
    if (!pet) return;
    const int layer = engine::LayerMask::NameToLayer("ARAnimal");
    for (engine::Renderer* renderer : pet->GetComponentsInChildren<engine::Renderer>(true)) {
        renderers.emplace_back(renderer);
        // The layer must be noted before it is overwritten, or there would be nothing to go back
        // to.
        oldLayers.push_back(renderer->gameObject()->layer());
        renderer->gameObject()->layer(layer);
    }
}

void FilterDebugActionScript::ChangeAction(int step) {
    actionCursor = StepAction(actionCursor, step);
    SetText(actionText.get(), nameList[static_cast<size_t>(actionCursor)]);
}

void FilterDebugActionScript::DoAction() {
    engine::GameObject* pet = FirstPet();
    // The cursor is cast straight to EActions, so nameList has to follow the order of that
    // enumeration. Some names occur more than once, and there the position alone tells the actions
    // apart. A pet without the AR mind does nothing.
    if (auto* mind = pet ? pet->GetComponent<AnimalThinkAR>() : nullptr) mind->MakeAnimalTo(static_cast<EActions>(actionCursor));
}

void FilterDebugActionScript::CallAnimal() {
    engine::GameObject* pet = FirstPet();
    if (!pet) return;
    // The pet is sent away now and called a frame later, so that the two requests do not fall into
    // the same frame.
    AnimalThinkBase::AnimalAway(pet);
    StartRoutine(CallLater());
}

engine::Routine FilterDebugActionScript::CallLater() {
    co_await engine::NextFrame();
    // Looked up again after the wait, because the pet may have been replaced or removed in
    // between.
    if (engine::GameObject* pet = FirstPet()) AnimalThinkBase::AnimalCall(pet);
}

void FilterDebugActionScript::ReplaceMind(AnimalDataAccessorPtr record) {
    engine::GameObject* pet = FirstPet();
    if (!pet) return;
    // The old mind goes before the new one comes, so the two do not drive the pet together.
    AnimalThinkBase::DetachThink(pet);
    AnimalThinkBase::AttachThink(pet, std::move(record), false);
}

void FilterDebugActionScript::ResetThink() {
    // Passes through a normal mind for one frame before ReattachLater gives the pet an AR mind
    // again. Both work on the same scratch record.
    ReplaceMind(FilterDebugScript::ScratchRecord(0));
    StartRoutine(ReattachLater());
}

engine::Routine FilterDebugActionScript::ReattachLater() {
    co_await engine::NextFrame();
    if (engine::GameObject* pet = FirstPet())
        animalThinkBase = AnimalThinkBase::AttachThink(pet, FilterDebugScript::ScratchRecord(0), true);
}

// The pet leaves with its own layers and a normal mind over its live record (the room's).
void FilterDebugActionScript::OnDestroy() {
    if (!FirstPet()) return;
    // Accessories taken off and cats replaced since the last ChangeLayer leave dead references in
    // the list, so each renderer is tested before its layer is restored.
    for (size_t i = 0; i < renderers.size() && i < oldLayers.size(); ++i)
        if (renderers[i]) renderers[i]->gameObject()->layer(oldLayers[i]);
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    // Here the live record is used and not the scratch one, because the other component drops the
    // scratch records when it ends, while the pet goes on with this mind.
    ReplaceMind(ids.empty() ? nullptr : UserData::GetAnimalData(ids[0]));
}

// ---- registration

void FilterDebugScript::RegisterType() {
    using F = FilterDebugScript;
    // The strings are the keys by which scene data finds the fields, so renaming a member must
    // leave its string alone. Members of the nested UI structs go through FieldAt, whose accessors
    // return auto& so that the field itself is reached and not a copy.
    engine::ComponentRegistry::Register<F>("FilterDebugScript")
        .Field("CameraHigh", &F::CameraHigh)
        .Field("CameraAngle", &F::CameraAngle)
        .Field("CameraRaw", &F::CameraRaw)
        .Field("CameraRange", &F::CameraRange)
        .Field("addValueFree", &F::addValueFree)
        .Field("addValueAnimal", &F::addValueAnimal)
        .Field("spawn", &F::spawn)
        .FieldAt("CameraUI.modeButton", [](F& f) -> auto& { return f.cameraUI.modeButton; })
        .FieldAt("CameraUI.modeText", [](F& f) -> auto& { return f.cameraUI.modeText; })
        .FieldAt("CameraUI.freeButtons", [](F& f) -> auto& { return f.cameraUI.freeButtons; })
        .FieldAt("CameraUI.animalButtons", [](F& f) -> auto& { return f.cameraUI.animalButtons; })
        .FieldAt("CameraUI.movePlus", [](F& f) -> auto& { return f.cameraUI.movePlus; })
        .FieldAt("CameraUI.moveMinus", [](F& f) -> auto& { return f.cameraUI.moveMinus; })
        .FieldAt("CameraUI.rotatePlus", [](F& f) -> auto& { return f.cameraUI.rotatePlus; })
        .FieldAt("CameraUI.rotateMinus", [](F& f) -> auto& { return f.cameraUI.rotateMinus; })
        .FieldAt("CameraUI.highPlus", [](F& f) -> auto& { return f.cameraUI.highPlus; })
        .FieldAt("CameraUI.highMinus", [](F& f) -> auto& { return f.cameraUI.highMinus; })
        .FieldAt("CameraUI.rangePlus", [](F& f) -> auto& { return f.cameraUI.rangePlus; })
        .FieldAt("CameraUI.rangeMinus", [](F& f) -> auto& { return f.cameraUI.rangeMinus; })
        .FieldAt("CameraUI.anglePlus", [](F& f) -> auto& { return f.cameraUI.anglePlus; })
        .FieldAt("CameraUI.angleMinus", [](F& f) -> auto& { return f.cameraUI.angleMinus; })
        .FieldAt("CameraUI.rawPlus", [](F& f) -> auto& { return f.cameraUI.rawPlus; })
        .FieldAt("CameraUI.rawMinus", [](F& f) -> auto& { return f.cameraUI.rawMinus; })
        .FieldAt("CameraUI.highText", [](F& f) -> auto& { return f.cameraUI.highText; })
        .FieldAt("CameraUI.angleText", [](F& f) -> auto& { return f.cameraUI.angleText; })
        .FieldAt("CameraUI.rawText", [](F& f) -> auto& { return f.cameraUI.rawText; })
        .FieldAt("CameraUI.rangeText", [](F& f) -> auto& { return f.cameraUI.rangeText; })
        .FieldAt("RoomChangeUI.previousButton", [](F& f) -> auto& { return f.roomChangeUI.previousButton; })
        .FieldAt("RoomChangeUI.nextButton", [](F& f) -> auto& { return f.roomChangeUI.nextButton; })
        .FieldAt("RoomChangeUI.enterButton", [](F& f) -> auto& { return f.roomChangeUI.enterButton; })
        .FieldAt("RoomChangeUI.backgroundButton", [](F& f) -> auto& { return f.roomChangeUI.backgroundButton; })
        .FieldAt("RoomChangeUI.cursorText", [](F& f) -> auto& { return f.roomChangeUI.cursorText; })
        .FieldAt("RoomChangeUI.loadedText", [](F& f) -> auto& { return f.roomChangeUI.loadedText; })
        .FieldAt("AnimalChangeUI.typePrevious", [](F& f) -> auto& { return f.animalChangeUI.typePrevious; })
        .FieldAt("AnimalChangeUI.typeNext", [](F& f) -> auto& { return f.animalChangeUI.typeNext; })
        .FieldAt("AnimalChangeUI.colorPrevious", [](F& f) -> auto& { return f.animalChangeUI.colorPrevious; })
        .FieldAt("AnimalChangeUI.colorNext", [](F& f) -> auto& { return f.animalChangeUI.colorNext; })
        .FieldAt("AnimalChangeUI.tailButton", [](F& f) -> auto& { return f.animalChangeUI.tailButton; })
        .FieldAt("AnimalChangeUI.changeButton", [](F& f) -> auto& { return f.animalChangeUI.changeButton; })
        .FieldAt("AnimalChangeUI.typeText", [](F& f) -> auto& { return f.animalChangeUI.typeText; })
        .FieldAt("AnimalChangeUI.colorText", [](F& f) -> auto& { return f.animalChangeUI.colorText; })
        .FieldAt("AnimalChangeUI.tailText", [](F& f) -> auto& { return f.animalChangeUI.tailText; })
        .Field("hideAllButton", &F::hideAllButton)
        .Field("allUI", &F::allUI)
        .Field("dressAddButtons", &F::dressAddButtons)
        .Field("dressSubButtons", &F::dressSubButtons)
        .Field("dressApplyButtons", &F::dressApplyButtons)
        .Field("dressTexts", &F::dressTexts)
        .Field("addValuePlus", &F::addValuePlus)
        .Field("addValueMinus", &F::addValueMinus)
        .Field("addValueText", &F::addValueText)
        .Field("clearButton", &F::clearButton)
        .Field("pauseButton", &F::pauseButton)
        .Field("pauseText", &F::pauseText)
        .Field("backButton", &F::backButton)
        .Field("screenShotButton", &F::screenShotButton)
        .Field("arBack", &F::arBack)
        .Field("arBackScript", &F::arBackScript)
        .Field("screenShot", &F::screenShot);
}

void FilterDebugActionScript::RegisterType() {
    using A = FilterDebugActionScript;
    // The reference to the other component is itself scene data. If it is left unset, Start
    // installs no hook, and new cats and accessories keep their own layers.
    engine::ComponentRegistry::Register<A>("FilterDebugActionScript")
        .Field("filterDebugScript", &A::filterDebugScript)
        .Field("actionButton", &A::actionButton)
        .Field("nextButton", &A::nextButton)
        .Field("previousButton", &A::previousButton)
        .Field("callButton", &A::callButton)
        .Field("resetButton", &A::resetButton)
        .Field("actionText", &A::actionText)
        .Field("isHideInspector", &A::isHideInspector);
}

}  // namespace Morvane
