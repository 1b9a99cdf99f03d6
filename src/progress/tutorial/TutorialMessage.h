#pragma once
// Message tutorials: short guided sequences over a running screen. Each step shows a text
// window, a pointing arrow, or both, and waits for a tap (or the back key) to go on; the steps
// of each TutorialMessage::Type come from GameParam::TutorialMessageParam. TutorialMessage plays
// one sequence on the caller's object; SimpleTutorial makes and removes its own object;
// FirstTouchTutorial plays the first-touch sequence and raises Tutorial_FirstTouch per step.
// The rule: a press counts only once the step's fade has played out, so one press advances
// exactly one step; a type without steps finishes at once.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/param/PlayTables.h"
#include "core/FSM.h"
#include "core/ObjectManage.h"
#include "core/WaitingBehaviour.h"
#include "engine/ui/Graphic.h"
#include "ui/LongTapButton.h"

namespace Morvane {

struct TutorialMessageControlParam {
    engine::Ref<engine::GameObject> messageWindow;
    engine::Ref<engine::Text> messageText;
    engine::Ref<LongTapButton> messageButton;
    engine::Ref<engine::GameObject> arrow;
};

// On the window template "ui_tutorial_message"/"UITutorialMessage".
class UITutorialMessage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> messageWindow;
    engine::Ref<engine::Text> messageText;
    engine::Ref<LongTapButton> messageButton;
    engine::Ref<engine::GameObject> arrow;

    TutorialMessageControlParam ControlParam() const { return {messageWindow, messageText, messageButton, arrow}; }
    static void RegisterType();
};

class TutorialMessage;

enum class TutorialMessageFSMState { Loading = 0, Tutorial = 1, Finish = 2 };
template <>
struct FSMStates<TutorialMessageFSMState> {
    static constexpr std::array Members{FSM_STATE(TutorialMessageFSMState, Loading), FSM_STATE(TutorialMessageFSMState, Tutorial),
                                        FSM_STATE(TutorialMessageFSMState, Finish)};
};

class TutorialMessageFSM : public FSM<TutorialMessageFSMState> {
public:
    using State = TutorialMessageFSMState;

    TutorialMessageFSM(TutorialMessage* parent, std::vector<TutorialMessageParam> steps, std::vector<std::string> textArgs,
                       std::function<void()> onFinished);
    ~TutorialMessageFSM();

    void InitLoading();
    void InitTutorial();
    void FinTutorial();
    void InitFinish();
    static std::array<FSMHandler<TutorialMessageFSM>, 4> FSMHandlers() {
        return {FSM_HANDLER(TutorialMessageFSM, InitLoading), FSM_HANDLER(TutorialMessageFSM, InitTutorial),
                FSM_HANDLER(TutorialMessageFSM, FinTutorial), FSM_HANDLER(TutorialMessageFSM, InitFinish)};
    }

    // A press of the window's button or the back key.
    void pushButton();

    std::function<void(int)> _onPressedKey;
    int messageIndex() const { return _messageIndex; }
    bool inputable() const { return _inputable; }
    const TutorialMessageControlParam& controlParam() const { return _controlParam; }
    void DestroyWindow() { _objMng.Terminate(); }

private:
    void DisplayStep();

    TutorialMessage* _parent;
    std::function<void()> _onFinished;
    TutorialMessageControlParam _controlParam;
    ObjectManage _objMng;
    int _messageIndex = 0;
    std::vector<TutorialMessageParam> _messageParams;
    std::vector<std::string> _textArgs;
    bool _hideText = false;
    bool _hideArrow = true;
    bool _inputable = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class TutorialMessage : public WaitingBehaviour {
public:
    using Type = TutorialMessageType;

    // textArgs empty: the texts are shown unformatted.
    void Init(Type type, std::function<void()> onFinished, std::vector<std::string> textArgs = {});
    // Called on each accepted press with the index of the step being left; ignored before Init
    // found steps.
    void OnPressedKey(std::function<void(int)> callback);

    TutorialMessageFSM* Machine() const { return _fsm.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<TutorialMessageFSM> _fsm;
    bool _ticking = false;
    Type _type = Type::Kennel;
};

class SimpleTutorial : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SimpleTutorial";
    static SimpleTutorial* Play(TutorialMessage::Type type, std::function<void()> onFinished, std::vector<std::string> textArgs = {});

protected:
    void Update() override;

private:
    bool _started = false;
    TutorialMessage::Type _type = TutorialMessage::Type::Kennel;
    std::function<void()> _onFinished;
    std::vector<std::string> _textArgs;
};

class FirstTouchTutorial : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "FirstTouch";
    void Init(std::function<void()> onFinished);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool _initialized = false;
    bool _started = false;
    std::function<void()> _onFinished;
    engine::Ref<engine::GameObject> _obj;
};

}  // namespace Morvane
