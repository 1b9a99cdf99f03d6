#pragma once
// CatchToyHUD: the bridge between a toy thrower and its on-screen menu. The thrower and the play
// controller talk only to the HUD (pet cards, toy selection, the throw phases, the toy-broken
// message, the end); the HUD makes the menu from its template on its first frame, forwards each
// request and turns the menu's events into completion callbacks.
// The rules: every forwarding operation does nothing without a menu; each routine calls its
// finishNotify exactly once; the end reports true after the menu's fade-out event or 1 s of game
// time, whichever comes first. The disc HUDs derive from this class and replace the menu-facing
// operations, so the order of the virtual operations is fixed.
#include <functional>
#include <memory>
#include <vector>

#include "core/EventNotifier.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/AnimalDataAccessor.h"
#include "toys/CatchObjectToy.h"

namespace Morvane {

class ThrowController;

class CatchToyHUD : public engine::Behaviour {
public:
    static constexpr float FINISH_TIMEOUT = 1.0f;

    struct CatchToyHUDAnimalData {
        explicit CatchToyHUDAnimalData(AnimalDataAccessorPtr accessor) : _accessor(std::move(accessor)) {}
        AnimalDataAccessorPtr _accessor;
    };
    using SelectNotify = std::function<void(int)>;
    using Action = std::function<void()>;

    std::shared_ptr<engine::TemplateAsset> CatchToyUIObject;

    // ---- virtual operations (this order is shared with the disc HUDs)
    virtual void CreateUIPrefabInstance();
    virtual void GetUIControllerComponent(engine::GameObject* instance);
    virtual void UpdateDurable();
    virtual void SetFitstSelectId(int /*id*/) {}
    virtual void SetUIControllerPetMax();
    virtual void SetUIControllerPetStatusFillIn(int index, const AnimalDataAccessorPtr& accessor);
    virtual void SetUIControllerSwitchFade(bool fade);
    virtual int GetUIControllerSelectID();
    virtual bool IsUIController();
    virtual void SetUIControllerFinishThrow();
    virtual void SetUIControllerDefaultToy();
    virtual void SetStartPetInfoState(int index);
    virtual void ChangeCurrentPetInfoState(int amount);
    virtual void SetCurrentPetInfoState(int index);
    virtual void InitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    virtual engine::Routine OnInitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    virtual EventNotifier::Type GetFadeMenuType() { return EventNotifier::Type::UI_OnFadeThrowMenu; }
    virtual EventNotifier::Type GetOutMenuType() { return EventNotifier::Type::UI_OnOutThrowUI; }
    virtual void StartToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    virtual engine::Routine OnToySelect(SelectNotify changeSelectNotify, Action finishNotify);
    virtual engine::Routine OnFinishCatchToyHUD(std::function<void(bool)> finishNotify);
    virtual void SetStandbyMode();
    virtual void SetDrawMode();
    virtual void SetThrowMode();
    virtual void SetReceiveMode();
    virtual void SetCatchedDistance(float /*distance*/, CatchObjectToy::RESULTTYPE /*result*/, bool /*show*/) {}
    virtual void ChangeCameraMode(bool fix);

    // ---- non-virtual
    void AddAnimal(AnimalDataAccessorPtr accessor);
    void CancelToySelect() { _cancelToySelect = true; }
    void FinishCatchToyHUD(std::function<void(bool)> finishNotify);
    void ShowPickupGuide(bool show);
    void StartBreakToyDialog(bool empty, Action finishNotify);
    void OpenInformationDialog(const std::string& textId);
    void CloseInformationDialog();

    ThrowController* GetThrowController() const { return _throwController.get(); }
    int AnimalCount() const { return static_cast<int>(_animalData.size()); }
    int CurrentIndex() const { return _currentIndex; }
    bool IsBusy() const { return _stateCoroutine.IsRunning(); }

    static void RegisterType();

protected:
    void Update() override { CreateUIPrefabInstance(); }
    void OnEnable() override;

    engine::Ref<ThrowController> _throwController;
    std::vector<CatchToyHUDAnimalData> _animalData;
    bool _cancelToySelect = false;
    engine::RoutineHandle _stateCoroutine;
    int _currentIndex = 0;

private:
    engine::Routine OnBreakToyDialog(bool empty, Action finishNotify);
    void StartState(engine::Routine routine);
};

}  // namespace Morvane
