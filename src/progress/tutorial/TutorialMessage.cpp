/*
 * Plays a guided sequence of message steps with a three-state machine: loading builds the window,
 * the middle state shows the steps one after another, and the last fades out what is left and
 * calls the finish callback. TutorialMessage finds the steps, owns the machine and ticks it from
 * Update. Window taps and the back key meet in pushButton, which _inputable opens once a step's
 * fade has ended. Callbacks that may arrive late hold a weak reference to _life and do nothing
 * after the machine is gone. The two wrapper components start their message from their own Update.
 */
#include "progress/tutorial/TutorialMessage.h"

#include <glm/gtc/quaternion.hpp>

#include "content/MultiLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

void UITutorialMessage::RegisterType() {
    engine::ComponentRegistry::Register<UITutorialMessage>("UITutorialMessage")
        .Field("messageWindow", &UITutorialMessage::messageWindow)
        .Field("messageText", &UITutorialMessage::messageText)
        .Field("messageButton", &UITutorialMessage::messageButton)
        .Field("arrow", &UITutorialMessage::arrow);
}

// ---- TutorialMessageFSM

namespace {

// Built anew for each Add and Remove, so taking a handler out relies on two bindings of the same
// machine and method comparing equal.
AndroidBackKey::Handler PushHandler(TutorialMessageFSM* fsm) {
    return AndroidBackKey::Handler::Bind(fsm, &TutorialMessageFSM::pushButton);
}

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

void Fade(const engine::Ref<engine::GameObject>& object, AnimationUtil::FadeAnimStates state) {
    AnimationUtil::ChangeFadeAnim(AnimatorOf(object), state);
}

}  // namespace

TutorialMessageFSM::TutorialMessageFSM(TutorialMessage* parent, std::vector<TutorialMessageParam> steps,
                                       std::vector<std::string> textArgs, std::function<void()> onFinished)
    : FSM(this), _parent(parent), _onFinished(std::move(onFinished)), _messageParams(std::move(steps)), _textArgs(std::move(textArgs)) {}

// Covers a machine destroyed in the middle of the sequence, whose handler would otherwise stay in
// the event.
TutorialMessageFSM::~TutorialMessageFSM() { AndroidBackKey::AndroidBackKeyEvent.Remove(PushHandler(this)); }

void TutorialMessageFSM::InitLoading() {
    std::weak_ptr<int> life = _life;
    MultiLoader join;
    // The load callback fills this shared slot and the completion callback reads it; both can run
    // after this function has returned.
    auto window = std::make_shared<std::shared_ptr<engine::TemplateAsset>>();
    join.Load<engine::TemplateAsset>("ui_tutorial_message", "UITutorialMessage", [window](auto tree) { *window = tree; });
    join.OnLoaded([this, life, window] {
        if (life.expired()) return;
        engine::GameObject* root = *window ? _objMng.Instantiate(*window) : nullptr;
        auto* ui = root ? root->GetComponent<UITutorialMessage>() : nullptr;
        if (!ui) {
            // Without its window the sequence cannot be shown: the caller goes on.
            engine::Log::Error("TutorialMessage: the message window could not be built");
            // Moved into a local first, so the callable stays alive while it runs even if it leads
            // to the machine's destruction.
            if (auto done = std::move(_onFinished)) done();
            return;
        }
        _controlParam = ui->ControlParam();
        Fade(_controlParam.arrow, AnimationUtil::FadeAnimStates::Init);
        if (_controlParam.messageButton) {
            _controlParam.messageButton->gameObject()->SetActive(true);
            _controlParam.messageButton->onClick.RemoveAllListeners();
            _controlParam.messageButton->onClick.AddListener(engine::Delegate<>::Bind(this, &TutorialMessageFSM::pushButton));
        }
        // These match what is on screen: the arrow was just put to Init, and a window counted as
        // shown makes the first step reset it before any fade.
        _hideArrow = true;
        _hideText = false;
        NextStateInt(static_cast<int>(State::Tutorial));
    });
    join.Start();
}

void TutorialMessageFSM::InitTutorial() {
    _messageIndex = 0;
    // Needs at least one step, which TutorialMessage::Init guarantees. It also closes input before
    // the back key is connected.
    DisplayStep();
    AndroidBackKey::AndroidBackKeyEvent.Add(PushHandler(this));
}

void TutorialMessageFSM::FinTutorial() { AndroidBackKey::AndroidBackKeyEvent.Remove(PushHandler(this)); }

// _hideText and _hideArrow still describe the previous step here, so only a part that was shown is
// reset. Going from a text-only step to an arrow-only one, the window goes to Init, the arrow
// fades in, and input waits on the arrow's animator.
void TutorialMessageFSM::DisplayStep() {
    const TutorialMessageParam& step = _messageParams[static_cast<size_t>(_messageIndex)];
    if (step.hideText) {
        if (!_hideText) Fade(_controlParam.messageWindow, AnimationUtil::FadeAnimStates::Init);
        _hideText = true;
    } else {
        if (!_hideText) Fade(_controlParam.messageWindow, AnimationUtil::FadeAnimStates::Init);
        Fade(_controlParam.messageWindow, AnimationUtil::FadeAnimStates::FadeIn);
        _hideText = false;
        std::string text = TextData::GetText(step.textId);
        if (!_textArgs.empty()) text = TextData::Fill(text, _textArgs);
        if (_controlParam.messageText) _controlParam.messageText->text(text);
    }
    if (step.dispArrow) {
        if (!_hideArrow) Fade(_controlParam.arrow, AnimationUtil::FadeAnimStates::Init);
        Fade(_controlParam.arrow, AnimationUtil::FadeAnimStates::FadeIn);
        _hideArrow = false;
        if (auto* rect = _controlParam.arrow ? _controlParam.arrow->GetComponent<engine::RectTransform>() : nullptr) {
            rect->anchorMin(step.anchorMin);
            rect->anchorMax(step.anchorMax);
            rect->anchoredPosition(step.pos);
            // step.rot is in degrees about the z axis: 90 becomes about 1.571 radians, a quarter
            // turn in the screen plane.
            rect->localRotation(glm::angleAxis(glm::radians(step.rot), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    } else if (!_hideArrow) {
        Fade(_controlParam.arrow, AnimationUtil::FadeAnimStates::Init);
        _hideArrow = true;
    }
    if (_controlParam.messageButton) _controlParam.messageButton->gameObject()->SetActive(true);
    _inputable = false;
    std::weak_ptr<int> life = _life;
    const int index = _messageIndex;
    // With both parts shown the window's animator decides when input opens. The captured index
    // keeps a late callback of step 0 from opening step 1.
    _parent->WaitForAnim(AnimatorOf(step.hideText ? _controlParam.arrow : _controlParam.messageWindow), 0, [this, life, index] {
        if (!life.expired() && _messageIndex == index) _inputable = true;
    });
}

void TutorialMessageFSM::pushButton() {
    if (!_inputable || StateInt() != static_cast<int>(State::Tutorial)) return;
    _inputable = false;
    if (_onPressedKey) _onPressedKey(_messageIndex);
    ++_messageIndex;
    // With two steps, the press on step 0 makes the index 1 and shows the next; the press on step
    // 1 makes it 2 and ends the sequence.
    if (_messageIndex < static_cast<int>(_messageParams.size())) {
        DisplayStep();
        return;
    }
    AndroidBackKey::AndroidBackKeyEvent.Remove(PushHandler(this));
    NextStateInt(static_cast<int>(State::Finish));
}

void TutorialMessageFSM::InitFinish() {
    if (_controlParam.messageButton) _controlParam.messageButton->gameObject()->SetActive(false);
    // _messageIndex is already one past the end here, so the last step is read with back().
    const bool lastHidesText = _messageParams.back().hideText;
    engine::Animator* closing = AnimatorOf(lastHidesText ? _controlParam.arrow : _controlParam.messageWindow);
    AnimationUtil::ChangeFadeAnim(closing, AnimationUtil::FadeAnimStates::FadeOut);
    // A last step with both a text and the arrow closes both: the message stays until its owner
    // removes it, and an arrow left shown would go on pointing over later screens and take their taps.
    if (!lastHidesText && !_hideArrow) {
        Fade(_controlParam.arrow, AnimationUtil::FadeAnimStates::FadeOut);
        _hideArrow = true;
    }
    std::weak_ptr<int> life = _life;
    _parent->WaitForAnim(closing, 0, [this, life] {
        if (life.expired()) return;
        if (auto done = std::move(_onFinished)) done();
    });
}

// ---- TutorialMessage

void TutorialMessage::Init(Type type, std::function<void()> onFinished, std::vector<std::string> textArgs) {
    _type = type;
    const TutorialMessageSOParam* entry = nullptr;
    if (auto table = GameParam::TutorialMessageParam())
        for (const TutorialMessageSOParam& e : table->_list)
            if (e.type == type) {
                // The first entry of the type wins; later duplicates are not looked at.
                entry = &e;
                break;
            }
    // No entry, or one without steps: nothing to show, the caller goes on at once.
    if (!entry || entry->paramList.empty()) {
        // Runs inside Init, before the caller gets control back, and leaves _fsm empty.
        if (onFinished) onFinished();
        return;
    }
    _fsm = std::make_unique<TutorialMessageFSM>(this, entry->paramList, std::move(textArgs), std::move(onFinished));
}

void TutorialMessage::OnPressedKey(std::function<void(int)> callback) {
    if (_fsm) _fsm->_onPressedKey = std::move(callback);
}

void TutorialMessage::Update() {
    if (_fsm) _fsm->Update();
}

void TutorialMessage::OnDestroy() {
    if (_fsm) _fsm->DestroyWindow();
}

// ---- SimpleTutorial

SimpleTutorial* SimpleTutorial::Play(TutorialMessage::Type type, std::function<void()> onFinished, std::vector<std::string> textArgs) {
    auto* simple = engine::GameObject::Create(kObjectName)->AddComponent<SimpleTutorial>();
    simple->_type = type;
    simple->_textArgs = std::move(textArgs);
    engine::Ref<engine::GameObject> object(simple->gameObject());
    // Holds a Ref, so if the object is already gone the destroy is skipped and onFinished still
    // runs.
    simple->_onFinished = [object, onFinished = std::move(onFinished)] {
        if (object) engine::Object::Destroy(object.get());
        if (onFinished) onFinished();
    };
    return simple;
}

void SimpleTutorial::Update() {
    if (_started) return;
    // Set before Init, which may finish at once and destroy this object.
    _started = true;
    gameObject()->AddComponent<TutorialMessage>()->Init(_type, _onFinished, _textArgs);
}

// ---- FirstTouchTutorial

void FirstTouchTutorial::Init(std::function<void()> onFinished) {
    _onFinished = std::move(onFinished);
    _initialized = true;
}

void FirstTouchTutorial::Update() {
    if (!_initialized || _started) return;
    _started = true;
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    _obj = engine::Ref<engine::GameObject>(object);
    auto* message = object->AddComponent<TutorialMessage>();
    message->Init(TutorialMessage::Type::FirstTouch, _onFinished);
    // Has to follow Init: without a machine OnPressedKey drops the callback.
    message->OnPressedKey([](int index) { EventNotifier::Notify(EventNotifier::Type::Tutorial_FirstTouch, index); });
}

// Finishing does not remove the message object here, unlike in SimpleTutorial; it stays until this
// component is destroyed.
void FirstTouchTutorial::OnDestroy() {
    if (_obj) engine::Object::Destroy(_obj.get());
}

}  // namespace Morvane
