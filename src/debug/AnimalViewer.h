#pragma once
// The pet viewer: a development scene component for looking at pet models. It loads one breed in
// one coat colour (any entry of ANIMAL_SET, dogs included), tries accessories of the six kinds on
// it, loads one of the four development rooms ("room0{n}D") around it and repaints that room's
// carpet, wall and floor with the room's patterns, and shows its choices as a text menu. The menu
// operations are bound to the scene's controls; the viewer reads no input by itself.
// AnimalVoiceTest holds named voice clips for trying pet voices.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "core/WaitingBehaviour.h"
#include "dressup/DressChanger.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ComputeShader.h"
#include "engine/ui/Graphic.h"
#include "pet/body/AnimalUtils.h"
#include "room/RoomChangeUtil.h"

namespace Morvane {

class AnimalAnimationNeck;

class AnimalViewer : public WaitingBehaviour {
public:
    struct AnimalSet {
        Animal animal = Animal::Cat;
        int typeInAnimal = 0;
        int colorCnt = 0;
    };
    enum class Menu { Animal = 0, Color, Dress, Skirt, Head, Neck, Glasses, Body, Room, Carpet, Wall, Floor, Count };

    // The key repeat of one key (the pad button is only registered).
    struct Repeat {
        static constexpr float REPEAT_FIRST_TIME = 0.3f;
        static constexpr float REPEAT_TIME = 0.1f;
        engine::KeyCode Key = engine::KeyCode::None;
        int Button = 0;
        bool _isHold = false;
        float _holdTime = 0.0f;

        // One frame of the key: up ends the hold; the first frame down repeats at once and after
        // REPEAT_FIRST_TIME, then every REPEAT_TIME while held.
        bool GetKeyRepeat(bool up, bool down, bool held);
        bool GetKeyRepeat();
        void CountDown(float seconds);
    };
    struct Repeats {
        std::vector<Repeat> keys, buttons;
        bool GetRepeat(engine::KeyCode key, int button);
        void CountDown(float seconds);
    };

    static constexpr int ROOM_CNT = 4;
    static const std::array<AnimalSet, 9> ANIMAL_SET;
    static const std::array<const char*, static_cast<size_t>(Menu::Count)> MENU_NAMES;

    float _gameSpeed = 1.0f;
    bool _lookCam = false;
    bool _hideMenu = false;
    engine::Ref<engine::Text> _menuText;
    engine::ComputeShaderPtr _cs;
    engine::Ref<AnimalAnimationNeck> _animNeck;
    float _turnVal = 0.0f, _moveVal = 0.0f, _mouseMoveVal = 0.0f, _scrollMoveVal = 0.0f;

    int _animalIndex = 0;
    int _color = 0;
    int _dress = -1, _skirt = -1, _head = -1, _neck = -1, _glasses = -1, _body = -1;
    int _room = 0, _crntRoom = 0;
    int _carpet = 0, _wall = 0, _floor = 0;
    Menu _menuIndex = Menu::Animal;

    void MoveMenu(int move);
    void MoveMenuPart(int move);
    void EnterMenuPart();
    void MoveCamera();
    void SelectAnimal(int move);
    void SelectColor(int move);
    void SelectDress(int move);
    void SelectSkirt(int move);
    void SelectHead(int move);
    void SelectNeck(int move);
    void SelectGlasses(int move);
    void SelectBody(int move);
    void SelectRoom(int move);
    void SelectCarpet(int move);
    void SelectWall(int move);
    void SelectFloor(int move);
    void LoadRoom();

    // The menu as the viewer shows it (empty lines when hidden, plus the closing line).
    std::string MenuText() const;
    Repeats& repeats() { return _repeats; }
    engine::GameObject* animal() const { return _animal.get(); }

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Slot {
        int AnimalViewer::*index;
        AccesoryPosition position;
        std::vector<int> (*ids)();
    };
    static const std::array<Slot, 6> SLOTS;
    void SelectSlot(size_t slot, int move);
    void LoadAnimal();
    void OnRoomLoaded();
    void SelectPattern(int& index, const std::vector<int>& ids, int target, int move);
    std::string ValueText(Menu line) const;

    engine::Ref<engine::GameObject> _animal;
    std::shared_ptr<AnimalUtils::Loader> _animalLoader;
    std::shared_ptr<DressChanger::Loader> _dressLoader;
    bool _lookingCam = false;
    glm::vec3 _camPos{0.0f};
    glm::quat _camRot{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> _carpetIds, _wallIds, _floorIds;
    bool _roomLoaded = false;
    std::unique_ptr<RoomChangeUtil> _roomChangeUtil;
    Repeats _repeats;
    int _sceneLoadedHook = 0;
    glm::vec2 _lastMouse{0.0f};
};

class AnimalVoiceTest : public engine::Behaviour {
public:
    struct TestVoiceParam {
        std::string _name;
        std::shared_ptr<engine::AudioClip> _clip;
    };
    std::vector<TestVoiceParam> _paramList;

    // The clip of the first entry with that name; none when absent.
    std::shared_ptr<engine::AudioClip> GetAudioClip(const std::string& name) const;

    static void RegisterType();
};

// The keys of the pet viewer's scene: up and down move the menu, left and right change the line,
// Return enters it (each through the viewer's key repeat); the camera moves every frame.
class AnimalViewerKeys : public engine::Behaviour {
public:
    engine::Ref<AnimalViewer> _viewer;
    static void RegisterType();

protected:
    void Update() override;
};

}  // namespace Morvane
