#pragma once
// The screen settings: resolution, graphics quality and how often tutorials are shown again,
// three steps each. The opener adds ScreenSettings to an object of its own and sets OnFinished;
// the window ("ui_screensettings"/"UIScreenSettings") is loaded, changes stay in the machine, and
// when the window has closed after a change the system record takes them, applies resolution
// and quality and is saved. OnFinished runs after that, also when nothing changed.
// The rule: the quality step is the engine level counted from "CutsomVeryLow", kept in 0..2 so
// that it always has a text.
#include <array>
#include <functional>
#include <memory>

#include "core/FSM.h"
#include "progress/StepRowsWindow.h"

namespace Morvane {

class ScreenSettingsController : public StepRowsWindow {
public:
    static constexpr std::array<const char*, 5> ITEM_TEXT_ID_LIST{
        "ScreenSettings_StaticText_Resolution", "ScreenSettings_StaticText_Quality", "ScreenSettings_StaticText_Finish",
        "HeaderName_ScreenSettings", "ScreenSettings_StaticText_Tutorial"};
    static constexpr std::array<const char*, 3> RESOLUTION_TEXT_ID_LIST{"Resolution_Low", "Resolution_Mid", "Resolution_High"};
    static constexpr std::array<const char*, 3> QUALITY_TEXT_ID_LIST{"Quality_Low", "Quality_Mid", "Quality_High"};
    static constexpr std::array<const char*, 3> TUTORIAL_TEXT_ID_LIST{"TutorialSetting_OnlyOne", "TutorialSetting_EveriPlay",
                                                                       "TutorialSetting_Always"};
    static constexpr int VOLUME_ARRAY_MAX = 2;

    enum class ScreenSettingsState { Resolution = 0, Quality = 1, Tutorial = 2, End = 3, Finish = 4 };
    struct ScreenSettingsParam {
        int ParamResolution = 0;
        int ParamQuality = 0;
    };

    engine::Ref<engine::Text> _resolutionText, _qualityText, _tutorialText;
    engine::Ref<engine::Button> _resolutionLeft, _resolutionRight, _qualityLeft, _qualityRight, _tutorialLeft, _tutorialRight;

    ScreenSettingsController();

    void SetParam(int resolution, int quality, int tutorial) { SetValues({resolution, quality, tutorial}); }
    const std::array<int, 3>& GetParam() const { return _values; }
    ScreenSettingsParam GetScreenSettingsParam();
    void OnChangedValue(std::function<void(ScreenSettingsState, int)> callback) { _onChangedValue = std::move(callback); }
    ScreenSettingsState currentTarget() const { return static_cast<ScreenSettingsState>(_target); }

    static void RegisterType();

protected:
    std::array<Row, 3> Rows() override;
    std::string ValueText(int row, int value) const override;
    void OnChanged(int row, int value) override;

private:
    ScreenSettingsParam _screenSettingsParam;
    std::function<void(ScreenSettingsState, int)> _onChangedValue;
};

enum class ScreenSettingsFSMState { Loading = 0, Control = 1 };
template <>
struct FSMStates<ScreenSettingsFSMState> {
    static constexpr std::array Members{FSM_STATE(ScreenSettingsFSMState, Loading), FSM_STATE(ScreenSettingsFSMState, Control)};
};

class ScreenSettingsFSM : public FSM<ScreenSettingsFSMState> {
public:
    using State = ScreenSettingsFSMState;
    static constexpr const char* _standardQualityName = "CutsomVeryLow";

    // Listens for the window's closing event on behalf of `owner` from now on.
    ScreenSettingsFSM(engine::Object* owner, std::function<void()> onFinished);

    void InitLoading();
    static std::array<FSMHandler<ScreenSettingsFSM>, 1> FSMHandlers() { return {FSM_HANDLER(ScreenSettingsFSM, InitLoading)}; }

    ScreenSettingsController* controller() const { return _controller.get(); }
    bool changed() const { return _changed; }
    int standardQuality() const { return _standardQuality; }

private:
    void OnChanged(ScreenSettingsController::ScreenSettingsState target, int value);
    void OnOut();

    engine::Ref<ScreenSettingsController> _controller;
    bool _changed = false;
    int _resolutionValue = 0;
    int _standardQuality = 0;
    int _qualityValue = 0;
    int _tutorialSetting = 0;
    std::function<void()> _onFinished;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class ScreenSettings : public StepRowsScreen<ScreenSettingsFSM, EventNotifier::Type::UI_OnOutScreenSettingsUI> {
public:
    static constexpr const char* kWindowName = "UIScreenSettings(Clone)";
};

}  // namespace Morvane
