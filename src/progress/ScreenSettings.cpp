/*
 * Carries the screen settings from loading to saving. InitLoading reads the current three steps,
 * loads the window and passes them in; accepted presses come back through OnChanged into the
 * machine's own copies, and OnOut writes those to the system record once the window reports that
 * it has closed. Resolution, quality and tutorial are rows 0, 1 and 2 in Rows, ValueText, SetParam
 * and ScreenSettingsState alike, so the four must keep the same order.
 */
#include "progress/ScreenSettings.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/QualitySettings.h"
#include "progress/ResolutionSettings.h"
#include "save/SystemData.h"

namespace Morvane {

// ---- ScreenSettingsController

ScreenSettingsController::ScreenSettingsController()
    : StepRowsWindow(ITEM_TEXT_ID_LIST, VOLUME_ARRAY_MAX, EventNotifier::Type::UI_OnOutScreenSettingsUI) {}

// Hands out pointers to this window's own members, so the result is good only while the window
// exists. The base class asks for it anew at each use.
std::array<StepRowsWindow::Row, 3> ScreenSettingsController::Rows() {
    return {Row{&_resolutionText, &_resolutionLeft, &_resolutionRight}, Row{&_qualityText, &_qualityLeft, &_qualityRight},
            Row{&_tutorialText, &_tutorialLeft, &_tutorialRight}};
}

std::string ScreenSettingsController::ValueText(int row, int value) const {
    static constexpr std::array<const std::array<const char*, 3>*, 3> lists{&RESOLUTION_TEXT_ID_LIST, &QUALITY_TEXT_ID_LIST,
                                                                            &TUTORIAL_TEXT_ID_LIST};
    // Each list has three texts, so a value of 3 or -1 gives an empty text instead of a read past
    // the array. The row is not checked: the base class passes only 0..2.
    if (value < 0 || value > VOLUME_ARRAY_MAX) return "";
    return TextData::GetText((*lists[static_cast<size_t>(row)])[static_cast<size_t>(value)]);
}

void ScreenSettingsController::OnChanged(int row, int value) {
    if (_onChangedValue) _onChangedValue(static_cast<ScreenSettingsState>(row), value);
}

ScreenSettingsController::ScreenSettingsParam ScreenSettingsController::GetScreenSettingsParam() {
    _screenSettingsParam = ScreenSettingsParam{_values[0], _values[1]};
    return _screenSettingsParam;
}

void ScreenSettingsController::RegisterType() {
    auto builder = engine::ComponentRegistry::Register<ScreenSettingsController>("ScreenSettingsController");
    // The builder is a named variable because WindowFields takes it by reference; the fields of
    // the base window go in first, then this window's own.
    WindowFields<ScreenSettingsController>(builder)
        .Field("_resolutionText", &ScreenSettingsController::_resolutionText)
        .Field("_resolutionLeft", &ScreenSettingsController::_resolutionLeft)
        .Field("_resolutionRight", &ScreenSettingsController::_resolutionRight)
        .Field("_qualityText", &ScreenSettingsController::_qualityText)
        .Field("_qualityLeft", &ScreenSettingsController::_qualityLeft)
        .Field("_qualityRight", &ScreenSettingsController::_qualityRight)
        .Field("_tutorialText", &ScreenSettingsController::_tutorialText)
        .Field("_tutorialLeft", &ScreenSettingsController::_tutorialLeft)
        .Field("_tutorialRight", &ScreenSettingsController::_tutorialRight);
}

// ---- ScreenSettingsFSM

ScreenSettingsFSM::ScreenSettingsFSM(engine::Object* owner, std::function<void()> onFinished)
    : FSM(this), _onFinished(std::move(onFinished)) {
    // The callback holds a plain pointer to the machine, so the machine has to live as long as the
    // listening does. StepRowsScreen owns it and removes the listener in its OnDestroy.
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutScreenSettingsUI,
                               EventNotifier::WeakDelegate::Bind(owner, [this](const std::any&) { OnOut(); }));
}

void ScreenSettingsFSM::InitLoading() {
    _resolutionValue = ResolutionSettings::getResolution();
    const auto names = engine::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), _standardQualityName);
    // The base index turns engine levels into steps: with the name at index 2, level 3 is step 1.
    // If the name is not in the list the base is 0 and the level itself is the step.
    _standardQuality = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    // A level outside the three expected ones would have no text: the nearest step is shown.
    _qualityValue = std::clamp(engine::QualitySettings::GetQualityLevel() - _standardQuality, 0,
                               ScreenSettingsController::VOLUME_ARRAY_MAX);
    _tutorialSetting = SystemData::GetSystemSaveData().Data()._tutorialSetting;
    // The load can end after the machine has gone. _life is released with the machine, so an
    // expired pointer tells the callback not to touch this.
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_screensettings", "UIScreenSettings", [this, life](auto tree) {
        if (life.expired()) return;
        FN_FAIL_COND(!tree, "The screen settings window did not load");
        engine::GameObject* window = engine::ObjectTree::Instantiate(*tree);
        auto* controller = window ? window->GetComponent<ScreenSettingsController>() : nullptr;
        FN_FAIL_COND(controller == nullptr, "The screen settings window has no ScreenSettingsController");
        _controller = engine::Ref<ScreenSettingsController>(controller);
        controller->SetParam(_resolutionValue, _qualityValue, _tutorialSetting);
        // The window keeps this callback and can outlive the machine, hence the same check on
        // every press.
        controller->OnChangedValue([this, life](ScreenSettingsController::ScreenSettingsState t, int v) {
            if (!life.expired()) OnChanged(t, v);
        });
        // Control has no handler in FSMHandlers: from here on the machine only reacts to the
        // window's callbacks and its closing event.
        NextStateInt(static_cast<int>(State::Control));
    });
}

void ScreenSettingsFSM::OnChanged(ScreenSettingsController::ScreenSettingsState target, int value) {
    using T = ScreenSettingsController::ScreenSettingsState;
    if (target == T::Resolution) _resolutionValue = value;
    else if (target == T::Quality) _qualityValue = value;
    else if (target == T::Tutorial) _tutorialSetting = value;
    // Marks that a row was moved, not that the result differs: going from step 1 to 2 and back to
    // 1 still leads to a save.
    _changed = true;
    Audio::PlaySE(Audio::SystemSE().select);
}

void ScreenSettingsFSM::OnOut() {
    if (_changed) {
        SystemSaveDataAccessor& system = SystemData::GetSystemSaveData();
        system.Data()._resolutionValue = _resolutionValue;
        // Turns the step back into an engine level: base 2 and step 1 store level 3.
        system.Data()._qualityValue = _standardQuality + _qualityValue;
        system.Data()._tutorialSetting = _tutorialSetting;
        // Must follow the three writes above, since the record applies the values it holds.
        system.SetScreenSettings();
        SystemData::SaveAsync(nullptr);
    }
    if (_onFinished) _onFinished();
}


}  // namespace Morvane
