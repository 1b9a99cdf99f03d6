#pragma once
// The options: the three sound volumes (music, sound effects, pet voices) in steps 0 (off) to
// 10, heard at once through the mixer and written to the settings file when the window closes
// after a change; the cache-clear window, which deletes the downloaded content and quits the
// app; the version text. The room's settings menu opens them.
// The rule: "system.save" is written only when a volume was changed while the window was open
// (a change taken back counts), and never before the window has closed.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/FSM.h"
#include "progress/StepRowsWindow.h"

namespace Morvane {

class OptionController : public StepRowsWindow {
public:
    static constexpr std::array<const char*, 5> ITEM_TEXT_ID_LIST{"Option_StaticText_BGM", "Option_StaticText_SE",
                                                                  "Option_StaticText_Voice", "Option_StaticText_Finish",
                                                                  "HeaderName_Option"};
    static constexpr int VOLUME_ARRAY_MAX = 10;

    enum class OptionState { BGM = 0, SE = 1, Voice = 2, End = 3, Finish = 4 };
    struct OptionParam {
        int ParamBGM = 0;
        int ParamSE = 0;
        int ParamVoice = 0;
    };

    engine::Ref<engine::Text> _bgmText, _seText, _voiceText;
    engine::Ref<engine::Button> _bgmLeft, _bgmRight, _seLeft, _seRight, _voiceLeft, _voiceRight;

    OptionController();

    void SetParam(int bgm, int se, int voice) { SetValues({bgm, se, voice}); }
    const std::array<int, 3>& GetParam() const { return _values; }
    OptionParam GetOptionParam();
    void OnChangedValue(std::function<void(OptionState, int)> callback) { _onChangedValue = std::move(callback); }
    OptionState currentTarget() const { return static_cast<OptionState>(_target); }

    static void RegisterType();

protected:
    std::array<Row, 3> Rows() override;
    std::string ValueText(int row, int value) const override;
    void OnChanged(int row, int value) override;

private:
    OptionParam _optionParam;
    std::function<void(OptionState, int)> _onChangedValue;
};

enum class OptionFSMState { Loading = 0, Control = 1 };
template <>
struct FSMStates<OptionFSMState> {
    static constexpr std::array Members{FSM_STATE(OptionFSMState, Loading), FSM_STATE(OptionFSMState, Control)};
};

class OptionFSM : public FSM<OptionFSMState> {
public:
    using State = OptionFSMState;

    // Listens for the window's closing event on behalf of `owner` from now on.
    OptionFSM(engine::Object* owner, std::function<void()> onFinished);

    void InitLoading();
    static std::array<FSMHandler<OptionFSM>, 1> FSMHandlers() { return {FSM_HANDLER(OptionFSM, InitLoading)}; }

    OptionController* controller() const { return _controller.get(); }
    bool changed() const { return _changed; }

private:
    void OnChanged(OptionController::OptionState target, int value);
    void OnOut();

    engine::Ref<OptionController> _controller;
    bool _changed = false;
    std::function<void()> _onFinished;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class Option : public StepRowsScreen<OptionFSM, EventNotifier::Type::UI_OnOutOptionUI> {
public:
    static constexpr const char* kWindowName = "UIOption(Clone)";
};

// The cache-clear window ("ui_option_extra"/"UIOptionExtra"). Back slides it out and returns to
// the room (OnBackRoom); decide deletes the downloaded content, shows "CashClear_Done" and quits
// the app when that message is closed. After decide nothing in the window reacts any more.
class UIOptionExtra : public WaitingBehaviour {
public:
    static constexpr std::array<const char*, 4> CASH_CLEAR_TEXT_DATA_ID{"CashClear_Title", "CashClear_Description1",
                                                                        "CashClear_Description2", "Window_Decide"};
    static constexpr const char* CLOSED_STATE = "Common_Window_E";

    std::vector<engine::Ref<engine::Text>> cashClearTexts;
    std::vector<engine::Ref<engine::Button>> decideButtons, backButtons;
    engine::Ref<engine::Animator> topGroup;
    std::function<void()> OnBackRoom;

    // Deletes the downloaded content and calls back when done; the start-up flow sets it (the
    // content download sits above this subsystem).
    static inline std::function<void(std::function<void()>)> DeleteAllCache;

    ~UIOptionExtra() override;
    void Back();
    void Decide();

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _closing = false;
};

// Shows "Title_ApplicationVersion" with the app's version as {0} in its text.
class AppVersionSetter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Morvane
