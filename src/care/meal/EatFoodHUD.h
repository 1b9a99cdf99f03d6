#pragma once
// The meal and water modes' camera and HUD. EatFoodCamera moves the scene's main camera itself
// to frame a bowl (a 0.5 s blend, then it follows the bowl); WaterRefillCamera frames the water
// bowl once drinking starts. EatFoodHUD copies its menu template when the mode opens it, hands
// it the pets, turns the meal menu's choices into the mode's callbacks, shows the mode's messages
// one at a time and closes the menu at the end; WaterRefillHUD does the same with the water UI
// (WaterUIController: one status card), starting at once without a choice.
// The rules: a changed food choice reaches the mode once; closing waits for the menu's closing
// event at most CLOSE_WAIT seconds; each message is waited for before the next.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/ObjectTree.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class MealController;
class PetInfo;

class EatFoodCamera : public engine::Behaviour {
public:
    struct EatFoodCameraSetting {
        glm::vec3 FocusOffset{0.0f, 0.2f, -0.5f};
        glm::vec3 FocusRotation{15.0f, 0.0f, 0.0f};  // Euler degrees, added to the framed rotation
    };
    static constexpr float BLEND_RATE = 2.0f;  // the blend lasts 1 / BLEND_RATE seconds

    EatFoodCameraSetting EatFoodSelectFood;
    std::vector<EatFoodCameraSetting> EatFoodCameras_01{3}, EatFoodCameras_02{3}, EatFoodCameras_03{3};

    void StartFocusCamera(engine::GameObject* target);
    void StopViewCamera();
    void StartViewCamera(engine::GameObject* target, int count);
    float GetCameraFixedPosition(const engine::Transform& target, glm::vec3& position, glm::quat& rotation) const;
    int GetViewCameraSettings(int count, glm::vec3& offset, glm::vec3& rotation) const;
    int GetViewCameraSettings(int count, int lottery, glm::vec3& offset, glm::vec3& rotation) const;

    bool IsFocusing() const { return static_cast<bool>(_focusCoroutine); }
    bool IsViewing() const { return static_cast<bool>(_viewCoroutine); }

    static void RegisterType();

protected:
    virtual engine::Routine OnViewCamera(engine::Ref<engine::Transform> target, int count);
    engine::Routine OnFocusCamera(engine::Ref<engine::Transform> target);
    // The focus itself, run inside OnFocusCamera and the water view. (Child routines take their
    // arguments by reference: an argument with a destructor in a co_await expression is not safe
    // with every compiler.)
    engine::Routine FollowFraming(const engine::Ref<engine::Transform>& target);

    engine::RoutineHandle _focusCoroutine;
    engine::RoutineHandle _viewCoroutine;

private:
    const std::vector<EatFoodCameraSetting>& ViewList(int count) const;
};

class WaterRefillCamera : public EatFoodCamera {
protected:
    engine::Routine OnViewCamera(engine::Ref<engine::Transform> target, int count) override;
};

class EatFoodHUD : public engine::Behaviour {
public:
    static constexpr float CLOSE_WAIT = 1.0f;
    using ChangeFood = std::function<void(int, int)>;
    using ChangeFocus = std::function<void(int)>;
    using StartAction = std::function<void(bool)>;

    struct EatFoodHUDAnimalData {
        AnimalDataAccessorPtr _accessor;
        int _selected = -1;
    };

    std::shared_ptr<engine::TemplateAsset> UIPrefab;

    void AddAnimal(AnimalDataAccessorPtr accessor);
    virtual void OpenUI(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction);
    void CloseUI(std::function<void()> done);
    virtual void OpenCommonDialog(const std::string& text, std::function<void()> done);
    virtual void OpenResult(const std::string& text, std::function<void()> done);

    MealController* Meal() const { return _mealController.get(); }
    int AnimalCount() const { return static_cast<int>(_animalData.size()); }

    static void RegisterType();

protected:
    void Update() override;
    virtual void GetInstanceController(engine::GameObject* copy);
    virtual engine::Routine UpdateSelectFood(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction);
    virtual engine::Routine OnCloseUI(std::function<void()> done);
    engine::Routine DialogStep(std::string text, std::function<void()> done);
    // Waits until `ev` is raised or CLOSE_WAIT seconds have passed, after `raise` asked for it.
    engine::Routine WaitClosing(int ev, const std::function<void()>& raise);

    engine::Ref<MealController> _mealController;
    std::vector<EatFoodHUDAnimalData> _animalData;
    engine::RoutineHandle _updateUI;
    bool _opened = false;
};

class WaterUIController : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> _petinfoPrefab;
    engine::Ref<engine::GameObject> _petinfoHang;

    void PetStatusFillIn(const AnimalDataAccessor* record);
    void FinishMode();
    PetInfo* Card() const { return _petinfo.get(); }

    static void RegisterType();

private:
    engine::Routine FinishStep();

    engine::Ref<PetInfo> _petinfo;
};

class WaterRefillHUD : public EatFoodHUD {
public:
    void OpenUI(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction) override;
    // The pet whose status card the water UI shows.
    void SetAccessor(AnimalDataAccessorPtr accessor) { _accessor = std::move(accessor); }
    WaterUIController* Water() const { return _waterController.get(); }

protected:
    void GetInstanceController(engine::GameObject* copy) override;
    engine::Routine UpdateSelectFood(ChangeFood changeFood, ChangeFocus changeFocus, StartAction startAction) override;
    engine::Routine OnCloseUI(std::function<void()> done) override;

private:
    engine::Ref<WaterUIController> _waterController;
    AnimalDataAccessorPtr _accessor;
};

}  // namespace Morvane
