#pragma once
// The scene side of the walk's screen and effects. WalkwayHUD creates the walk screen (a
// WalkController) on its first frame and is the one entry through which the walk talks to it:
// gauges, button states, the start dialog, the finish question and the find notice. Every call
// that reaches the screen does nothing while there is no screen; the dialogs work without one.
// After AllHide no notice shows any more. WalkwayEffects holds three particle effects that follow
// the pet 0.15 m above its origin until 0.5 s after their last Play; WalkwaySpotLight is the night
// light behind the pet.
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/Light.h"
#include "walk/WalkwayParams.h"

namespace Morvane {

class WalkController;
class WalkwayAnimal;

class WalkwayHUD : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> WalkwayHUDObject;

    WalkController* WalkHUDController() const { return _walkHUDController.get(); }

    void SetWalkwayTargetValues(const WalkwayPurposeParam& purpose);
    engine::Routine OnSetWalkwayTargetValues(WalkwayPurposeParam purpose);
    void SetTotalWalkRange(float metres);
    void SetSearchCount(int count);
    void SetMarkingCount(int count);
    void SetDashGauge(float stamina, bool tired);
    void EnableButtons(bool rest, bool dash, bool action);
    void PressedRestButton();
    void PressedDashButton();
    void ChageFinishButtonType(bool standard);
    void SetOperationCamera(bool camera);
    void SetOperationHandheld(bool handheld);
    void SetAttentionVisible(bool visible);
    void UpdateAttentionPosition(const glm::vec3& world);
    void GetTreasure(int itemID, int itemNum);
    bool IsGetTreasureDirection() const;
    void StartPrevisousDialog(std::function<void()> finishNotify);
    engine::Routine OnStartPrevisousDialog(std::function<void()> finishNotify);
    void FinishDialog(std::function<void(bool)> finishNotify);
    engine::Routine OnFinishDialog(std::function<void(bool)> finishNotify);
    void OpenInformationDialog(const std::string& textID);
    void CloseInformationDialog();
    void CloseTreasureDialog();
    void AllHide();
    void MoneyUpdate() {}

    bool _initialized = false;
    bool _isGetTreasureDialog = false;
    bool _isFinish = false;

protected:
    void Start() override { _initialized = true; }
    void Update() override;

private:
    engine::Routine OnGetTreasure(int itemID, int itemNum);

    engine::Ref<WalkController> _walkHUDController;
};

class WalkwayEffectControlBase : public engine::Behaviour {
public:
    virtual void Play(engine::Transform* connect) { (void)connect, Play(); }
    virtual void Play();
    virtual void Stop();
};

class WalkwayEffectControl : public WalkwayEffectControlBase {
public:
    using WalkwayEffectControlBase::Play;
    void Play(engine::Transform* connect) override;
    void Stop() override;

    engine::Ref<engine::Transform> _connectTransform;
    float _continueTime = 0.25f;

private:
    engine::Routine Follow(glm::vec3 offset);
    engine::RoutineHandle _process;
};

class WalkwayEffects : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> IncreaseGratification, DigSmoke, DirtyDemerit;

    void PlayIncreaseEffect(engine::Transform* target) { Play(_increaseControl.get(), target); }
    void PlayDigSmokeEffect(engine::Transform* target) { Play(_digControl.get(), target); }
    void StopDigSmokeEffect() { Stop(_digControl.get()); }
    void PlayDirtyDemeritEffect(engine::Transform* target) { Play(_dirtyControl.get(), target); }
    void StopDirtyDemeritEffect() { Stop(_dirtyControl.get()); }
    void Play(WalkwayEffectControl* control, engine::Transform* target);
    void Stop(WalkwayEffectControl* control);
    void StopAll();
    WalkwayEffectControl* CreateEffects(const std::shared_ptr<engine::TemplateAsset>& effect);

    engine::Ref<WalkwayEffectControl> _increaseControl, _digControl, _dirtyControl;

protected:
    void Start() override;
};

class WalkwaySpotLight : public engine::Behaviour {
public:
    engine::Ref<engine::Light> _spotLight;
    float _height = 2.5f;
    float _distance = 10.0f;

    void StartSpotLight(WalkwayAnimal* pet);
    void StopSpotLight();

private:
    engine::Routine Follow();
    engine::Ref<engine::Transform> _walkwayAnimal;
    engine::RoutineHandle _process;
};

}  // namespace Morvane
