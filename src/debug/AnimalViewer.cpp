/*
 * Runs a pet viewer steered by a text menu: keys pick a line and step its value, and a step takes
 * effect at once except for a room, which waits for Enter. Choices are kept as indices, and a step
 * of 0 applies the current one again, which is how a new pet gets its clothes and a new room its
 * patterns. Pets and rooms finish loading in callbacks that first check that the viewer still
 * exists. The viewer and the pet are kept across scene loads, while the camera and pattern lists
 * are set up again for each room.
 */
#include "debug/AnimalViewer.h"

#include <cstdio>

#include "content/master/Master.h"
#include "debug/DebugPetNames.h"
#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/motion/AnimalMoves.h"
#include "room/RoomChangeUtil.h"

namespace Morvane {

// `_animalIndex` picks the row. Its last number limits the colour index: 44 allows 0 to 43, shown
// as 1/44 to 44/44.
const std::array<AnimalViewer::AnimalSet, 9> AnimalViewer::ANIMAL_SET = {{
    {Animal::Dog, static_cast<int>(DogType::Shiba), 44},
    {Animal::Dog, static_cast<int>(DogType::Chihuahua), 49},
    {Animal::Dog, static_cast<int>(DogType::ToyPoodle), 37},
    {Animal::Dog, static_cast<int>(DogType::LabradorRetriever), 16},
    {Animal::Dog, static_cast<int>(DogType::FrenchBulldog), 40},
    {Animal::Dog, static_cast<int>(DogType::GermanShepherd), 10},
    {Animal::Cat, static_cast<int>(CatType::Mike), 49},
    {Animal::Cat, static_cast<int>(CatType::ScottishFold), 37},
    {Animal::Cat, static_cast<int>(CatType::AmericanShorthair), 32},
}};

// Indexed by the Menu value, so the order must match the enum. A new menu line needs its name
// here, or its entry would be a null pointer.
const std::array<const char*, static_cast<size_t>(AnimalViewer::Menu::Count)> AnimalViewer::MENU_NAMES = {
    "Animal", "Color", "Dress", "Skirt", "Head", "Neck", "Glasses", "Body", "Room", "Carpet", "Wall", "Floor"};

// The order matters twice: ValueText finds a row by its distance from Menu::Dress, and SelectDress
// to SelectBody pass the row numbers 0 to 5. Each row ties a viewer index to a body position and
// the list of ids it runs through.
const std::array<AnimalViewer::Slot, 6> AnimalViewer::SLOTS = {{
    {&AnimalViewer::_dress, AccesoryPosition::Dress, &Master::Dress::GetIds},
    {&AnimalViewer::_skirt, AccesoryPosition::Skirt, &Master::Skirt::GetIds},
    {&AnimalViewer::_head, AccesoryPosition::Head, &Master::HeadAccesory::GetIds},
    {&AnimalViewer::_neck, AccesoryPosition::Neck, &Master::NeckAccesory::GetIds},
    {&AnimalViewer::_glasses, AccesoryPosition::Glass, &Master::GlassAccesory::GetIds},
    {&AnimalViewer::_body, AccesoryPosition::Back, &Master::BodyAccesory::GetIds},
}};

// ---- key repeat

bool AnimalViewer::Repeat::GetKeyRepeat(bool up, bool down, bool held) {
    // Release is tested first, so a key that goes up and down within one frame counts as released.
    if (up) {
        _isHold = false;
        return false;
    }
    // The press itself counts as a step and starts the longer-lived hold state; the wait before
    // the first repeat is set apart from the wait between later ones.
    if (down) {
        _isHold = true;
        _holdTime = REPEAT_FIRST_TIME;
        return true;
    }
    // Needs a press seen earlier by this entry, so a key already down when the viewer begins to
    // watch does not repeat.
    if (_isHold && held && _holdTime < 0.0f) {
        _holdTime = REPEAT_TIME;
        return true;
    }
    return false;
}

bool AnimalViewer::Repeat::GetKeyRepeat() {
    return GetKeyRepeat(engine::Input::GetKeyUp(Key), engine::Input::GetKeyDown(Key), engine::Input::GetKey(Key));
}

void AnimalViewer::Repeat::CountDown(float seconds) {
    // Stops counting once the time is used up, so a long hold does not run further below zero.
    if (_holdTime > 0.0f) _holdTime -= seconds;
}

bool AnimalViewer::Repeats::GetRepeat(engine::KeyCode key, int button) {
    // Finds the entry or adds a fresh one, so each key keeps its own hold state between frames
    // without being set up in advance.
    auto find = [](std::vector<Repeat>& list, auto matches, Repeat fresh) -> Repeat& {
        for (Repeat& r : list)
            if (matches(r)) return r;
        list.push_back(fresh);
        return list.back();
    };
    // The reference stays valid over the next search, which can grow only the other list.
    Repeat& k = find(keys, [key](const Repeat& r) { return r.Key == key; }, Repeat{key, 0});
    find(buttons, [button](const Repeat& r) { return r.Button == button; }, Repeat{engine::KeyCode::None, button});
    return k.GetKeyRepeat();
}

void AnimalViewer::Repeats::CountDown(float seconds) {
    for (Repeat& r : keys) r.CountDown(seconds);
    for (Repeat& r : buttons) r.CountDown(seconds);
}

// ---- life

void AnimalViewer::Start() {
    _repeats = Repeats{};
    // Room scenes are loaded while the viewer runs, and it must survive them to receive the loaded
    // callback.
    engine::Object::DontDestroyOnLoad(gameObject());
    // A step of 0 is always in range here and so loads the current animal.
    SelectAnimal(0);
    if (engine::Camera* camera = engine::Camera::main()) camera->fieldOfView = 45.0f;
}

void AnimalViewer::Update() {
    engine::Time::timeScale(_gameSpeed);
    // The neck is told only when the flag changes, not each frame. `_lookingCam` is updated only
    // when there is a neck, so a change made before that is applied as soon as one is set.
    if (AnimalAnimationNeck* neck = _animNeck.get(); neck && _lookCam != _lookingCam) {
        if (_lookCam) neck->StartNeckToMainCamera();
        else neck->StopNeck();
        _lookingCam = _lookCam;
    }
    // Waits are counted down here, once per frame, while the keys are read by AnimalViewerKeys.
    _repeats.CountDown(engine::Time::deltaTime());
    if (_menuText) _menuText->text(MenuText());
}

void AnimalViewer::OnDestroy() {
    // Drops a hook still waiting for a room; 0 means there is none.
    if (_sceneLoadedHook) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHook);
    if (_dressLoader) _dressLoader->Terminate();
}

// ---- the menu

std::string AnimalViewer::ValueText(Menu line) const {
    char text[128];
    const AnimalSet& set = ANIMAL_SET[static_cast<size_t>(_animalIndex)];
    // Before the first room is loaded the count shows as -1, which tells it apart from a room that
    // has no patterns (0).
    const auto count = [](const std::vector<int>& ids, bool loaded) { return loaded ? static_cast<int>(ids.size()) : -1; };
    switch (line) {
        case Menu::Animal: return DebugPetNames::BreedName(set.animal, set.typeInAnimal);
        case Menu::Color: std::snprintf(text, sizeof text, "%d/%d", _color + 1, set.colorCnt); return text;
        case Menu::Room:
            // The hint shows as long as the chosen room is not the loaded one.
            std::snprintf(text, sizeof text, "%d/%d%s", _room, ROOM_CNT, _room != _crntRoom ? " Press Enter Key or Press A Button" : "");
            return text;
        case Menu::Carpet: std::snprintf(text, sizeof text, "%d/%d", _carpet + 1, count(_carpetIds, _roomLoaded)); return text;
        case Menu::Wall: std::snprintf(text, sizeof text, "%d/%d", _wall + 1, count(_wallIds, _roomLoaded)); return text;
        case Menu::Floor: std::snprintf(text, sizeof text, "%d/%d", _floor + 1, count(_floorIds, _roomLoaded)); return text;
        case Menu::Count: return "";
        default: {
            // The clothing lines share this branch; it relies on their Menu values being
            // consecutive and in the order of SLOTS.
            const Slot& slot = SLOTS[static_cast<size_t>(line) - static_cast<size_t>(Menu::Dress)];
            const int index = this->*slot.index;
            const std::vector<int> ids = slot.ids();
            // Index -1 means nothing is worn: with 5 ids the line reads "[id:-1]  0/5", and index
            // 0 reads 1/5 with the first id.
            const int id = index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<size_t>(index)] : -1;
            std::snprintf(text, sizeof text, "[id:%d]  %d/%d", id, index + 1, static_cast<int>(ids.size()));
            return text;
        }
    }
}

std::string AnimalViewer::MenuText() const {
    std::string out;
    // Hiding the menu leaves the key hint below it in place.
    if (!_hideMenu)
        for (int i = 0; i < static_cast<int>(Menu::Count); ++i) {
            const auto line = static_cast<Menu>(i);
            out += line == _menuIndex ? "> " : "  ";
            out += MENU_NAMES[static_cast<size_t>(i)];
            out += ": " + ValueText(line) + "\n";
        }
    return out + "\nPrintLog Dog Parameter [Press Space Key or Press X Button]";
}

void AnimalViewer::MoveMenu(int move) {
    const int next = static_cast<int>(_menuIndex) + move;
    // The selection stops at both ends and does not wrap round.
    if (next >= 0 && next < static_cast<int>(Menu::Count)) _menuIndex = static_cast<Menu>(next);
}

void AnimalViewer::MoveMenuPart(int move) {
    switch (_menuIndex) {
        case Menu::Animal: return SelectAnimal(move);
        case Menu::Color: return SelectColor(move);
        case Menu::Dress: return SelectDress(move);
        case Menu::Skirt: return SelectSkirt(move);
        case Menu::Head: return SelectHead(move);
        case Menu::Neck: return SelectNeck(move);
        case Menu::Glasses: return SelectGlasses(move);
        case Menu::Body: return SelectBody(move);
        case Menu::Room: return SelectRoom(move);
        case Menu::Carpet: return SelectCarpet(move);
        case Menu::Wall: return SelectWall(move);
        case Menu::Floor: return SelectFloor(move);
        case Menu::Count: return;
    }
}

void AnimalViewer::EnterMenuPart() {
    // The other lines have already acted when their value was stepped.
    if (_menuIndex == Menu::Room) LoadRoom();
}

// ---- the pet

void AnimalViewer::SelectAnimal(int move) {
    const int next = _animalIndex + move;
    // A step past either end is ignored and loads nothing.
    if (next < 0 || next >= static_cast<int>(ANIMAL_SET.size())) return;
    _animalIndex = next;
    // The colour starts again at the first, since counts differ between animals. A negative count
    // gives -1, which SelectColor takes as no colour choice.
    _color = ANIMAL_SET[static_cast<size_t>(next)].colorCnt < 0 ? -1 : 0;
    LoadAnimal();
}

void AnimalViewer::SelectColor(int move) {
    if (_color == -1) return;
    const int next = _color + move;
    if (next < 0 || next >= ANIMAL_SET[static_cast<size_t>(_animalIndex)].colorCnt) return;
    _color = next;
    LoadAnimal();
}

void AnimalViewer::LoadAnimal() {
    const AnimalSet& set = ANIMAL_SET[static_cast<size_t>(_animalIndex)];
    auto loader = std::make_shared<AnimalUtils::Loader>();
    // Remembers the newest request. The callback holds its own loader and compares the two, so
    // when choices change quickly only the last one replaces the pet.
    _animalLoader = loader;
    engine::Ref<AnimalViewer> self(this);
    loader->LoadAnimalsAsync({{set.animal, set.typeInAnimal, _color, AnimalTail::Long}}, [self, loader] {
        if (!self || self->_animalLoader != loader) return;  // a later choice replaced this load
        glm::vec3 position(0.0f);
        // The old pet stays until its successor has loaded, then hands over its position, so the
        // new one appears in the same place.
        if (engine::GameObject* old = self->_animal.get()) {
            position = old->transform()->position();
            engine::Object::DestroyImmediate(old);
        }
        engine::GameObject* pet = loader->Instantiate(0);
        if (!pet) return;
        // Like the viewer, the pet has to outlast a change of room scene.
        engine::Object::DontDestroyOnLoad(pet);
        // Keeps the animations from moving the pet away from the position set below.
        if (auto* animator = pet->GetComponentInChildren<engine::Animator>(true)) animator->applyRootMotion(false);
        pet->transform()->position(position);
        self->_animal = pet;
        // Clothes go on one frame after the pet is created. The slot indices belong to the viewer,
        // so the new pet is dressed like the last one, with the items loaded for its own animal
        // and type.
        self->WaitForFrame(1, [self] {
            if (!self) return;
            for (size_t slot = 0; slot < SLOTS.size(); ++slot) self->SelectSlot(slot, 0);
        });
    });
}

void AnimalViewer::SelectSlot(size_t slot, int move) {
    const Slot& s = SLOTS[slot];
    const std::vector<int> ids = s.ids();
    // A reference to the viewer's own field, so the assignment below is what stores the choice.
    int& index = this->*s.index;
    const int next = index + move;
    // The range starts at -1, nothing worn: with 3 ids the index runs over -1, 0, 1 and 2.
    if (next < -1 || next >= static_cast<int>(ids.size())) return;
    // Stored before the pet is looked for, so a choice made while none is there is put on when one
    // has loaded.
    index = next;
    // Made on first use and shared by all slots; OnDestroy terminates it.
    if (!_dressLoader) _dressLoader = std::make_shared<DressChanger::Loader>(_cs, false);
    AnimalController* view = _animal ? _animal->GetComponent<AnimalController>() : nullptr;
    if (!view) return;
    const AnimalSet& set = ANIMAL_SET[static_cast<size_t>(_animalIndex)];
    // Taking an item off needs no load, so the slot is emptied directly.
    if (index == -1) {
        view->AttachAccesory(s.position, nullptr, false, true, _cs);
        return;
    }
    _dressLoader->LoadClothData(view, set.animal, set.typeInAnimal, s.position, ids[static_cast<size_t>(index)], true, nullptr);
}

void AnimalViewer::SelectDress(int move) { SelectSlot(0, move); }
void AnimalViewer::SelectSkirt(int move) { SelectSlot(1, move); }
void AnimalViewer::SelectHead(int move) { SelectSlot(2, move); }
void AnimalViewer::SelectNeck(int move) { SelectSlot(3, move); }
void AnimalViewer::SelectGlasses(int move) { SelectSlot(4, move); }
void AnimalViewer::SelectBody(int move) { SelectSlot(5, move); }

// ---- the rooms

void AnimalViewer::SelectRoom(int move) {
    const int next = _room + move;
    // Rooms are numbered from 1. This only changes the choice; LoadRoom opens it.
    if (next >= 1 && next <= ROOM_CNT) _room = next;
}

void AnimalViewer::LoadRoom() {
    // The room already open is not loaded again.
    if (_room == _crntRoom || _room < 1) return;
    // The new scene comes with its own main camera, so the view is saved here and put back by
    // OnRoomLoaded.
    if (engine::Camera* camera = engine::Camera::main()) {
        _camPos = camera->transform()->position();
        _camRot = camera->transform()->rotation();
    }
    engine::Ref<AnimalViewer> self(this);
    // Drops the hook of a load that has not reported yet, so that one hook at most is registered.
    if (_sceneLoadedHook) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHook);
    _sceneLoadedHook = engine::SceneManager::AddSceneLoaded([self](engine::Scene, engine::LoadSceneMode) {
        if (self) self->OnRoomLoaded();
    });
    char name[16];
    // Room 3 gives "room03D". The buffer and the fixed 0 suit one-digit room numbers.
    std::snprintf(name, sizeof name, "room0%dD", _room);
    engine::SceneManager::LoadScene(name);
    DebugLogManager::startLoadSceneLog(name);
    if (engine::Camera* camera = engine::Camera::main()) camera->nearClipPlane = 0.01f;
    // OnRoomLoaded selects patterns by this number, so it has to be set before that callback runs.
    _crntRoom = _room;
}

void AnimalViewer::OnRoomLoaded() {
    // The hook serves one load. Left in place, it would answer later scene loads as well.
    engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHook);
    _sceneLoadedHook = 0;
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->transform()->position(_camPos);
        camera->transform()->rotation(_camRot);
        camera->fieldOfView = 45.0f;
    }
    _carpetIds.clear();
    _wallIds.clear();
    _floorIds.clear();
    // Sorts the patterns of this room into one id list per kind; those of other rooms are passed
    // over.
    for (const auto& [id, row] : Master::RoomPattern::Map()) {
        if (row->_.roomId != _crntRoom) continue;
        switch (row->_.type) {
            case RoomPatternType::Carpet: _carpetIds.push_back(id); break;
            case RoomPatternType::Wallpaper: _wallIds.push_back(id); break;
            case RoomPatternType::Floor: _floorIds.push_back(id); break;
        }
    }
    // This flag and the util below must both be set before the three Select calls, which otherwise
    // return without doing anything.
    _roomLoaded = true;
    _roomChangeUtil = std::make_unique<RoomChangeUtil>();
    // Keeps an index that still fits and pulls back one that does not: 7 with 4 ids becomes 3. The
    // inner max keeps the upper bound at 0 for an empty list, as std::clamp needs a bound not
    // below the lower one.
    const auto clampTo = [](int& index, const std::vector<int>& ids) { index = std::clamp(index, 0, std::max(0, static_cast<int>(ids.size()) - 1)); };
    clampTo(_carpet, _carpetIds);
    clampTo(_wall, _wallIds);
    clampTo(_floor, _floorIds);
    // A step of 0 puts the kept choices on the newly loaded room.
    SelectCarpet(0);
    SelectWall(0);
    SelectFloor(0);
}

void AnimalViewer::SelectPattern(int& index, const std::vector<int>& ids, int target, int move) {
    if (!_roomLoaded || !_roomChangeUtil) return;
    const int next = index + move;
    // Unlike clothes, a pattern has no "none", so the range starts at 0. An empty list turns away
    // every step, 0 included.
    if (next < 0 || next >= static_cast<int>(ids.size())) return;
    index = next;
    _roomChangeUtil->ChangePattern(static_cast<RoomChangeUtil::Target>(target), _crntRoom, ids[static_cast<size_t>(next)]);
}

void AnimalViewer::SelectCarpet(int move) { SelectPattern(_carpet, _carpetIds, static_cast<int>(RoomChangeUtil::Target::Carpet), move); }
void AnimalViewer::SelectWall(int move) { SelectPattern(_wall, _wallIds, static_cast<int>(RoomChangeUtil::Target::WallPaper), move); }
void AnimalViewer::SelectFloor(int move) { SelectPattern(_floor, _floorIds, static_cast<int>(RoomChangeUtil::Target::Floor), move); }

// ---- the camera

void AnimalViewer::MoveCamera() {
    engine::Camera* camera = engine::Camera::main();
    const glm::vec2 mouse = engine::Input::mousePosition();
    const glm::vec2 delta = mouse - _lastMouse;
    // Updated even without a camera, so the view does not jump by the whole distance when one
    // appears.
    _lastMouse = mouse;
    if (!camera) return;
    glm::vec2 turn(0.0f), pan(0.0f);
    // Moving the mouse by (10, 4) turns by (-4, 10): up and down turns about x, sideways about y.
    // With both buttons held, turning wins over panning.
    if (engine::Input::GetMouseButton(0)) turn = {-delta.y, delta.x};
    else if (engine::Input::GetMouseButton(1)) pan = delta;
    float side = 0.0f, ahead = 0.0f;
    // Opposite keys do not cancel out: A wins over D, and S over W.
    if (engine::Input::GetKey(engine::KeyCode::A)) side = -1.0f;
    else if (engine::Input::GetKey(engine::KeyCode::D)) side = 1.0f;
    if (engine::Input::GetKey(engine::KeyCode::S)) ahead = -1.0f;
    else if (engine::Input::GetKey(engine::KeyCode::W)) ahead = 1.0f;
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = camera->transform();
    // Turned before the axes are read below, so the move already follows the new direction.
    t->eulerAngles(t->eulerAngles() + glm::vec3(turn.x, turn.y, 0.0f) * _turnVal * dt);
    glm::vec3 p = t->position();
    // Panning goes against the mouse, so the scene seems to be dragged along with it.
    p += t->up() * (-pan.y) * _mouseMoveVal * dt + t->right() * (-pan.x) * _mouseMoveVal * dt;
    p += t->right() * side * _moveVal * dt + t->forward() * ahead * _moveVal * dt;
    t->position(p);  // no scroll wheel on this platform: the wheel term is 0
}

// ---- the voice clips and the keys

std::shared_ptr<engine::AudioClip> AnimalVoiceTest::GetAudioClip(const std::string& name) const {
    // The first entry with the name wins; an unknown name gives an empty clip.
    for (const TestVoiceParam& p : _paramList)
        if (p._name == name) return p._clip;
    return nullptr;
}

void AnimalViewerKeys::Update() {
    AnimalViewer* viewer = _viewer.get();
    // Without a viewer, keys and camera are both left alone.
    if (!viewer) return;
    auto& repeats = viewer->repeats();
    // Each key is asked about every frame, pressed or not, because its entry has to see both the
    // press and the release. The second argument is a number of its own for each action.
    if (repeats.GetRepeat(engine::KeyCode::UpArrow, 0)) viewer->MoveMenu(-1);
    if (repeats.GetRepeat(engine::KeyCode::DownArrow, 1)) viewer->MoveMenu(1);
    if (repeats.GetRepeat(engine::KeyCode::LeftArrow, 2)) viewer->MoveMenuPart(-1);
    if (repeats.GetRepeat(engine::KeyCode::RightArrow, 3)) viewer->MoveMenuPart(1);
    if (repeats.GetRepeat(engine::KeyCode::Return, 4)) viewer->EnterMenuPart();
    // Called every frame, so the last mouse position stays up to date and a drag starts without a
    // jump.
    viewer->MoveCamera();
}

// ---- registration

void AnimalViewer::RegisterType() {
    using V = AnimalViewer;
    // Scene data sets these fields by name; the menu indices and loading state are left out
    // because they belong to the run.
    engine::ComponentRegistry::Register<V>("AnimalViewer")
        .Field("_gameSpeed", &V::_gameSpeed)
        .Field("_lookCam", &V::_lookCam)
        .Field("_hideMenu", &V::_hideMenu)
        .Field("_menuText", &V::_menuText)
        .Field("_cs", &V::_cs)
        .Field("_animNeck", &V::_animNeck)
        .Field("_turnVal", &V::_turnVal)
        .Field("_moveVal", &V::_moveVal)
        .Field("_mouseMoveVal", &V::_mouseMoveVal)
        .Field("_scrollMoveVal", &V::_scrollMoveVal);
}

void AnimalVoiceTest::RegisterType() {
    using T = AnimalVoiceTest;
    using Clip = engine::AudioClipAsset;
    // Each clip is listed under its asset's name.
    engine::ComponentRegistry::Register<T>("AnimalVoiceTest")
        .AssetListField<Clip>(
            "_paramList",
            [](T& t, std::vector<std::shared_ptr<Clip>> clips) {
                // Setting the field replaces the whole list, and empty assets are left out, so
                // positions may differ from the scene data. Lookups go by name.
                t._paramList.clear();
                for (const auto& c : clips)
                    if (c) t._paramList.push_back({c->name(), c->clip()});
            },
            [](const T&) { return std::vector<std::shared_ptr<Clip>>{}; });
}

void AnimalViewerKeys::RegisterType() {
    // The link to the viewer comes from scene data.
    engine::ComponentRegistry::Register<AnimalViewerKeys>("AnimalViewerKeys").Field("_viewer", &AnimalViewerKeys::_viewer);
}

}  // namespace Morvane
