#pragma once
// The filter debug scene ("FilterDebug"): the room's first pet alone against a room of the room
// list or the test background, with an orbit or a free camera. FilterDebugScript drives the
// camera, the rooms, the pet (any cat breed, coat colour and tail), accessory try-ons and the
// pause; FilterDebugActionScript is the action panel: it gives the pet the AR mind, moves it to
// the render layer "ARAnimal" and orders any of the 35 actions.
// The rule that matters: the scene changes the player's saved state in one way only. A replaced
// pet's breed and colour go into the pet's record, which the next save keeps; the try-ons and the
// AR mind work on the scene's own copies of the pet records (ScratchRecord), so nothing else of
// theirs reaches a save.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/AnimalEnums.h"
#include "content/EActions.h"
#include "debug/CaptureTools.h"
#include "dressup/DressChanger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "pet/body/AnimalUtils.h"
#include "save/AnimalDataAccessor.h"
#include "ui/LongTapButton.h"

namespace Morvane {

class AnimalThinkBase;

class FilterDebugScript : public engine::Behaviour {
public:
    enum class cameraMode { free = 0, animal = 1, max = 2 };

    struct CameraUI {
        engine::Ref<engine::Button> modeButton;
        engine::Ref<engine::Text> modeText;
        engine::Ref<engine::GameObject> freeButtons, animalButtons;
        // X, Y, Z each (held).
        std::vector<engine::Ref<LongTapButton>> movePlus, moveMinus, rotatePlus, rotateMinus;
        engine::Ref<engine::Button> highPlus, highMinus, rangePlus, rangeMinus;
        engine::Ref<LongTapButton> anglePlus, angleMinus, rawPlus, rawMinus;
        engine::Ref<engine::Text> highText, angleText, rawText, rangeText;
    };
    struct RoomChangeUI {
        engine::Ref<engine::Button> previousButton, nextButton, enterButton, backgroundButton;
        engine::Ref<engine::Text> cursorText, loadedText;
    };
    struct AnimalChangeUI {
        engine::Ref<engine::Button> typePrevious, typeNext, colorPrevious, colorNext, tailButton, changeButton;
        engine::Ref<engine::Text> typeText, colorText, tailText;
    };

    static constexpr int animalTypeMax = 8;
    static constexpr int ROOM_COUNT = 13;
    static constexpr int DRESS_SLOTS = 6;  // by AccesoryPosition, Back .. Dress
    static constexpr int ADD_VALUE_MAX = 99;
    static const std::array<int, animalTypeMax> animalColorList;
    static const std::array<const char*, ROOM_COUNT> roomList;

    cameraMode nowCameraMode = cameraMode::animal;
    float CameraHigh = 0.0f, CameraAngle = 0.0f, CameraRaw = 0.0f, CameraRange = 0.0f;
    float addValueFree = 0.02f;
    float addValueAnimal = 0.1f;
    engine::Ref<engine::GameObject> spawn;

    CameraUI cameraUI;
    RoomChangeUI roomChangeUI;
    AnimalChangeUI animalChangeUI;
    engine::Ref<engine::Button> hideAllButton;
    engine::Ref<engine::GameObject> allUI;
    std::vector<engine::Ref<engine::Button>> dressAddButtons, dressSubButtons, dressApplyButtons;
    std::vector<engine::Ref<engine::Text>> dressTexts;
    engine::Ref<engine::Button> addValuePlus, addValueMinus;
    engine::Ref<engine::Text> addValueText;
    engine::Ref<engine::Button> clearButton, pauseButton, backButton, screenShotButton;
    engine::Ref<engine::Text> pauseText;
    engine::Ref<engine::GameObject> arBack;  // the test background (room entry 0)
    engine::Ref<ARBackScript> arBackScript;  // its pictures, cycled by the background button
    engine::Ref<CameraScreenShot> screenShot;

    // Installed by the action panel: called after the pet was replaced or an accessory applied.
    std::function<void()> changeAnimalLayer;

    bool lockButton = false, isUpdateCamera = false, isCameraUIAble = true, lockDress = true, isPause = false;
    int roomIndex = 0;
    std::vector<int> _animalIds;
    int _animalCnt = 0;
    int animalTypeCursor = 0, animalColorCursor = 0;
    AnimalTail animalTailType = AnimalTail::Long;
    int roomCursor = 0, nowRoom = -1;
    std::array<int, DRESS_SLOTS> dressID{};
    int addValue = 1;

    // ---- the rules of the controls ----
    // The breed cursor wraps in 0..7; the colour cursor drops to the new breed's last colour when
    // it is beyond it. Returns {breed, colour}.
    static std::pair<int, int> StepBreed(int breed, int color, int step);
    static int StepColor(int breed, int color, int step);
    static int StepRoom(int cursor, int step);
    static int StepAddValue(int value, int step);
    // An accessory id moved by step, modulo the slot table's size (0 for an empty table).
    static int StepDressId(int id, int step, int count);
    static cameraMode NextCameraMode(cameraMode mode);
    // The default number format of the orbit texts.
    static std::string NumberText(float value);
    // "{item name}_{colour}" of the slot's row with that id; "" when the table has no such row.
    static std::string DressText(AccesoryPosition slot, int id);
    static std::vector<int> DressIds(AccesoryPosition slot);

    // ---- the scene's own copies of the in-room pet records ----
    static AnimalDataAccessorPtr ScratchRecord(int index);
    static void DropScratchRecords();

    void ChangeCameraMode();
    void changeCameraButtonDisable();
    void onSceneChangeButton();
    void changeAnimal();
    void changePause();
    void ResetCloth();
    void endDebugScene();
    void ChangeRoomCursor(int step);
    void ChangeAnimalType(int step);
    void ChangeAnimalColor(int step);
    void ChangeTail();
    void ChangeAddValue(int step);
    void ChangeDress(int slot, int step);
    void ApplyDress(int slot);
    engine::GameObject* Pet(int index) const;

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine loadRoom(int entry);
    engine::Routine OrbitCamera();
    void WireControls();
    void WireDressControls();
    void RefreshCameraUI();
    void RefreshAnimalUI();
    void RefreshDressRow(int slot);
    void ShowPet(engine::GameObject* pet) const;
    void ApplyPause();
    void MoveCamera(int axis, float sign);
    void RotateCamera(int axis, float sign);

    std::vector<engine::Ref<engine::GameObject>> _animals;
    std::shared_ptr<AnimalUtils::Loader> _animalLoader;
    std::shared_ptr<DressChanger::Loader> _dressLoader;
    engine::ComputeShaderPtr _cs;
};

class FilterDebugActionScript : public engine::Behaviour {
public:
    static constexpr int ACTION_COUNT = 35;
    static const std::array<const char*, ACTION_COUNT> nameList;

    engine::Ref<FilterDebugScript> filterDebugScript;
    engine::Ref<engine::Button> actionButton, nextButton, previousButton, callButton, resetButton;
    engine::Ref<engine::Text> actionText;
    bool isHideInspector = false;
    int actionCursor = 0;

    static int StepAction(int cursor, int step);
    void ChangeAction(int step);
    void DoAction();
    void CallAnimal();
    void ResetThink();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeLayer();
    engine::Routine CallLater();
    engine::Routine ReattachLater();
    void ReplaceMind(AnimalDataAccessorPtr record);

    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<int> oldLayers;
    engine::Ref<AnimalThinkBase> animalThinkBase;
};

}  // namespace Morvane
