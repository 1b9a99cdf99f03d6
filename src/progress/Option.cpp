/*
 * Runs the sound options window, the cache-clear window and the version text. OptionFSM loads the
 * options window, fills it from the system save data and takes each volume change from
 * OptionController, which turns the changed row into an OptionState. A change goes into the shared
 * save data and the mixer at once, while writing it to storage waits for the closing event.
 * UIOptionExtra works alone: it ends either in Back, which returns to the room, or in Decide,
 * which leads to quitting the app.
 */
#include "progress/Option.h"

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/assets/ObjectTree.h"
#include "save/SystemData.h"

namespace Morvane {

// ---- OptionController

OptionController::OptionController() : StepRowsWindow(ITEM_TEXT_ID_LIST, VOLUME_ARRAY_MAX, EventNotifier::Type::UI_OnOutOptionUI) {}

// The order here must match OptionState and the indices of _values: row 0 is music, 1 sound
// effects, 2 voices. Swapping two rows would show and save one volume as another.
std::array<StepRowsWindow::Row, 3> OptionController::Rows() {
    return {Row{&_bgmText, &_bgmLeft, &_bgmRight}, Row{&_seText, &_seLeft, &_seRight}, Row{&_voiceText, &_voiceLeft, &_voiceRight}};
}

// Zero reads "OFF"; other steps show as plain numbers, so 7 gives "7".
std::string OptionController::ValueText(int, int value) const { return value == 0 ? "OFF" : std::to_string(value); }

// The row index is cast straight to OptionState, so row 2 arrives as Voice. Without a callback the
// change is dropped.
void OptionController::OnChanged(int row, int value) {
    if (_onChangedValue) _onChangedValue(static_cast<OptionState>(row), value);
}

OptionController::OptionParam OptionController::GetOptionParam() {
    _optionParam = OptionParam{_values[0], _values[1], _values[2]};
    return _optionParam;
}

void OptionController::RegisterType() {
    auto builder = engine::ComponentRegistry::Register<OptionController>("OptionController");
    WindowFields<OptionController>(builder)
        .Field("_bgmText", &OptionController::_bgmText)
        .Field("_bgmLeft", &OptionController::_bgmLeft)
        .Field("_bgmRight", &OptionController::_bgmRight)
        .Field("_seText", &OptionController::_seText)
        .Field("_seLeft", &OptionController::_seLeft)
        .Field("_seRight", &OptionController::_seRight)
        .Field("_voiceText", &OptionController::_voiceText)
        .Field("_voiceLeft", &OptionController::_voiceLeft)
        .Field("_voiceRight", &OptionController::_voiceRight);
}

// ---- OptionFSM

OptionFSM::OptionFSM(engine::Object* owner, std::function<void()> onFinished) : FSM(this), _onFinished(std::move(onFinished)) {
    EventNotifier::AddListener(EventNotifier::Type::UI_OnOutOptionUI,
                               EventNotifier::WeakDelegate::Bind(owner, [this](const std::any&) { OnOut(); }));
}

void OptionFSM::InitLoading() {
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_option", "UIOption", [this, life](auto tree) {
        // The load may finish after this object is gone. _life is held only by the FSM, so the
        // weak pointer expires with it, and no member may be touched before this check.
        if (life.expired()) return;
        FN_FAIL_COND(!tree, "The options window did not load");
        engine::GameObject* window = engine::ObjectTree::Instantiate(*tree);
        auto* controller = window ? window->GetComponent<OptionController>() : nullptr;
        FN_FAIL_COND(controller == nullptr, "The options window has no OptionController");
        _controller = engine::Ref<OptionController>(controller);
        const SystemSaveData& system = SystemData::GetSystemSaveData().Data();
        // The saved volumes go in before the callback is set, so filling the window cannot reach
        // OnChanged and count as a change by the player.
        controller->SetParam(system._bgmVolume, system._seVolume, system._voiceVolume);
        controller->OnChangedValue([this, life](OptionController::OptionState t, int v) {
            if (!life.expired()) OnChanged(t, v);
        });
        NextStateInt(static_cast<int>(State::Control));
    });
}

void OptionFSM::OnChanged(OptionController::OptionState target, int value) {
    using T = OptionController::OptionState;
    // The accessor is taken by reference, so the new value lands in the live save data that
    // SetVolume then applies. Voices and sound effects also play a sample; music has none.
    SystemSaveDataAccessor& system = SystemData::GetSystemSaveData();
    if (target == T::Voice) {
        system.Data()._voiceVolume = value;
        Audio::PlayTestAnimalVoice();
    } else if (target == T::SE) {
        system.Data()._seVolume = value;
        Audio::PlaySE(Audio::SystemSE().select);
    } else if (target == T::BGM) {
        system.Data()._bgmVolume = value;
    }
    // Set without comparing values: going from 5 to 6 and back to 5 still leads to a save.
    _changed = true;
    system.SetVolume();
}

void OptionFSM::OnOut() {
    // The save gets no completion callback, so _onFinished runs without waiting for its result.
    if (_changed) SystemData::SaveAsync(nullptr);
    if (_onFinished) _onFinished();
}


// ---- UIOptionExtra

namespace {

// Add and Remove both build their handler here, so that they name the same object and method.
AndroidBackKey::Handler ExtraBackHandler(UIOptionExtra* self) { return AndroidBackKey::Handler::Bind(self, &UIOptionExtra::Back); }

}  // namespace

UIOptionExtra::~UIOptionExtra() { AndroidBackKey::AndroidBackKeyEvent.Remove(ExtraBackHandler(this)); }

// The back-key event is shared and outlives the window, so the handler is taken out here and in
// the destructor. After Back or Decide it has already been removed.
void UIOptionExtra::OnDestroy() { AndroidBackKey::AndroidBackKeyEvent.Remove(ExtraBackHandler(this)); }

void UIOptionExtra::Start() {
    // Texts pair with ids by index up to the shorter list; an empty entry is skipped without
    // shifting the later ones.
    for (size_t i = 0; i < cashClearTexts.size() && i < CASH_CLEAR_TEXT_DATA_ID.size(); ++i)
        if (cashClearTexts[i]) cashClearTexts[i]->text(TextData::GetText(CASH_CLEAR_TEXT_DATA_ID[i]));
    for (const auto& button : decideButtons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Delegate<>::Bind(this, &UIOptionExtra::Decide));
    }
    for (const auto& button : backButtons) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(engine::Delegate<>::Bind(this, &UIOptionExtra::Back));
    }
    AndroidBackKey::AndroidBackKeyEvent.Add(ExtraBackHandler(this));
    AnimationUtil::ChangeWindowAnim(topGroup.get(), true);
}

void UIOptionExtra::Back() {
    if (_closing) return;  // one return to the room per window
    _closing = true;
    Audio::PlaySE(Audio::SystemSE().cancel);
    AndroidBackKey::AndroidBackKeyEvent.Remove(ExtraBackHandler(this));
    AnimationUtil::ChangeWindowAnim(topGroup.get(), false);
    // The closing animation ends later, when the window may already be destroyed, so the callback
    // holds a checked reference instead of a bare this. OnBackRoom runs before Destroy, while the
    // window still exists.
    engine::Ref<UIOptionExtra> self(this);
    auto closed = [self] {
        if (!self) return;
        if (self->OnBackRoom) self->OnBackRoom();
        engine::Object::Destroy(self->gameObject());
    };
    // With no animator there is nothing to wait for, and the window closes at once.
    if (topGroup) WaitForDesignatedAnim(topGroup.get(), 0, CLOSED_STATE, closed);
    else closed();
}

void UIOptionExtra::Decide() {
    Audio::PlaySE(Audio::SystemSE().decide);
    // The back key and both button groups are cut off before the deletion starts, so the player
    // cannot leave or decide again while it runs. _closing also makes a later Back call return at
    // once.
    AndroidBackKey::AndroidBackKeyEvent.Remove(ExtraBackHandler(this));
    for (const auto& button : decideButtons)
        if (button) button->onClick.RemoveAllListeners();
    for (const auto& button : backButtons)
        if (button) button->onClick.RemoveAllListeners();
    _closing = true;
    engine::Ref<UIOptionExtra> self(this);
    auto done = [self] {
        if (!self) return;
        // The quit listener must be in place before the message is requested, or its closing could
        // be missed. If the window is gone by then, neither the message nor the quit follows.
        EventNotifier::AddListener(EventNotifier::Type::UI_OnOutDialog,
                                   EventNotifier::WeakDelegate::Bind(self.get(), [](const std::any&) { engine::Engine::Quit(); }));
        EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText("CashClear_Done"));
    };
    if (DeleteAllCache) DeleteAllCache(done);
    else done();
}

void UIOptionExtra::RegisterType() {
    engine::ComponentRegistry::Register<UIOptionExtra>("UIOptionExtra")
        .Field("cashClearTexts", &UIOptionExtra::cashClearTexts)
        .Field("decideButtons", &UIOptionExtra::decideButtons)
        .Field("backButtons", &UIOptionExtra::backButtons)
        .Field("topGroup", &UIOptionExtra::topGroup);
}

// ---- AppVersionSetter

void AppVersionSetter::Start() {
    // The text shows 1.0.0 when the setting "app.version" is absent.
    if (text) text->text(TextData::Fill(TextData::GetText("Title_ApplicationVersion"), {engine::Settings::GetString("app.version", "1.0.0")}));
}

void AppVersionSetter::RegisterType() {
    engine::ComponentRegistry::Register<AppVersionSetter>("AppVersionSetter").Field("text", &AppVersionSetter::text);
}

}  // namespace Morvane
