#pragma once
// HideAndSeek (so far): the hide-and-seek game's component, added by the room to the object
// "HideAndSeekController" with the hiding places the room has built. Hiding and seeking come
// with hide-and-seek; until then the game is a panel that the player closes, and the menu's exit
// ends it the same way. The rule: onFinished runs once, when the game ends.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "furniture/HidePoint.h"
#include "ui/FeaturePanel.h"

namespace engine {
class Camera;
}

namespace Morvane {

class AnimalCameraController;
class MenuController;

struct HideAndSeekParameter {
    std::vector<engine::GameObject*> animals;
    std::vector<int> animalIds;
    int roomId = 0;
    int roomGrade = 0;
    engine::Camera* camera = nullptr;
    AnimalCameraController* animalCamera = nullptr;
    MenuController* menu = nullptr;
    int initCtrlMode = 0;  // the free camera's control mode (Rotate 0)
    std::vector<HideAndSeekInteriorData> interiorDataList;
    std::function<void()> onFinished;
};

class HideAndSeek : public FeaturePanel {
public:
    static constexpr const char* kName = "HideAndSeek";

    void Init(HideAndSeekParameter parameter);
    // The menu's callbacks.
    void OnChangedFreeCameraCtrlMode(int mode) { _ctrlMode = mode; }
    void OnExitHideAndSeek();
    void OnFoundHideAndSeek() {}

    const HideAndSeekParameter& Parameter() const { return _parameter; }
    int CtrlMode() const { return _ctrlMode; }

private:
    void Finish();

    HideAndSeekParameter _parameter;
    int _ctrlMode = 0;
};

}  // namespace Morvane
