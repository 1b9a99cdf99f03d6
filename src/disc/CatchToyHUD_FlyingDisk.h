#pragma once
// CatchToyHUD_FlyingDisk: the HUD of disc play, between the disc thrower and manager on one side
// and the disc menu on the other. It points the toy HUD's sequences at the disc menu's events,
// asks the end question in the disc's words and passes catch distances and grades to the menu.
// The rules: every forwarding operation does nothing without a menu; a first disc id given before
// the menu exists becomes the menu's starting cursor; time-up closes an open end question with
// the dialog's current choice.
#include <functional>
#include <string>
#include <vector>

#include "scene/FlyingDiskClassSettings.h"
#include "toys/CatchToyHUD.h"

namespace Morvane {

class DiscMenuController;

class CatchToyHUD_FlyingDisk : public CatchToyHUD {
public:
    static constexpr const char* END_TEXT_ID = "FlyingDisk_End";
    static constexpr const char* GAME_END_TEXT_ID = "FlyingDiskGame_End";

    // ---- overrides, in the base's order
    void GetUIControllerComponent(engine::GameObject* instance) override;
    void UpdateDurable() override;
    void SetFitstSelectId(int id) override;
    void SetUIControllerPetMax() override {}
    void SetUIControllerPetStatusFillIn(int index, const AnimalDataAccessorPtr& accessor) override;
    void SetUIControllerSwitchFade(bool fade) override;
    int GetUIControllerSelectID() override;
    bool IsUIController() override;
    void SetUIControllerFinishThrow() override;
    void SetUIControllerDefaultToy() override;
    void SetCurrentPetInfoState(int index) override;
    EventNotifier::Type GetFadeMenuType() override { return EventNotifier::Type::UI_OnFadeDiscMenu; }
    EventNotifier::Type GetOutMenuType() override { return EventNotifier::Type::UI_OnOutDiscUI; }
    engine::Routine OnFinishCatchToyHUD(std::function<void(bool)> finishNotify) override;
    void SetStandbyMode() override {}
    void SetDrawMode() override {}
    void SetThrowMode() override {}
    void SetReceiveMode() override {}
    void SetCatchedDistance(float distance, CatchObjectToy::RESULTTYPE result, bool show) override;
    void ChangeCameraMode(bool /*fix*/) override {}

    void SetGameMode() { _isGame = true; }
    void CallTimeLimit();

    DiscMenuController* Menu() const { return _discController.get(); }
    bool IsManualQuitSelecting() const { return _isManualQuitSelecting; }

    static void RegisterType();

protected:
    engine::Ref<DiscMenuController> _discController;
    bool _isGame = false;
    bool _isManualQuitSelecting = false;
    int _firstSelectID = 0;
};

// CatchToyHUD_FlyingDiskGame: the competition's HUD. It builds the menu only once the match has
// told it the class, hands the menu the class and the competitors' names (the player's dog
// first), and adds the competition's displays: countdown, clock, points, hidden points, time-up,
// rewards, final points and the quit message. Without a menu the countdown and the rewards
// report at once; the quit message is a system dialog and shows all the same.
class CatchToyHUD_FlyingDiskGame : public CatchToyHUD_FlyingDisk {
public:
    static constexpr const char* QUIT_TEXT_ID = "FlyingDiskGame_QuitMessage";

    void CreateUIPrefabInstance() override;
    void GetUIControllerComponent(engine::GameObject* instance) override;
    void SetUIControllerPetStatusFillIn(int /*index*/, const AnimalDataAccessorPtr& /*accessor*/) override {}
    void SetCurrentPetInfoState(int index) override { _currentIndex = index; }
    EventNotifier::Type GetOutMenuType() override { return EventNotifier::Type::UI_OnOutDiscConventionUI; }

    void SetDiskGameClass(FlyingDiskClassSettings::FlyingDiskClass gameClass);
    void AddAnimalName(const std::string& name) { _animalNames.push_back(name); }
    void SetTimer(float seconds);
    void AddPoint(int competitor, int total);
    void HiddenPoints();
    void ShowCountdown(std::function<void()> finishNotify);
    void ShowTimeup(bool show);
    void ShowPoints();
    void ShowRewards(const AnimalDataAccessorPtr& accessor, int rank, std::function<void()> shownNotify);
    void ShowManualQuit(std::function<void()> finishNotify);

    const std::vector<std::string>& AnimalNames() const { return _animalNames; }

    static void RegisterType();

private:
    engine::Routine OnShowCountdown(std::function<void()> finishNotify);
    engine::Routine OnShowManualQuit(std::function<void()> finishNotify);

    FlyingDiskClassSettings::FlyingDiskClass _currentGameClass = FlyingDiskClassSettings::FlyingDiskClass::BEGINNER;
    std::vector<std::string> _animalNames;
    bool _createUI = false;
};

}  // namespace Morvane
