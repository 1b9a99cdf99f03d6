/*
 * Runs a three-row window from fade-in to destruction, while the derived class supplies the
 * widgets, the texts and the reaction to a change. Start wires the buttons and the back key,
 * ChangeValue moves a row within its range, and OnBack starts the Closing routine. _target ties
 * them together: it holds the row last pressed and turns to kTargetFinish when closing begins,
 * which ChangeValue and OnBack test first.
 */
#include "progress/StepRowsWindow.h"

#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Morvane {
namespace {

AndroidBackKey::Handler BackHandler(StepRowsWindow* self) { return AndroidBackKey::Handler::Bind(self, &StepRowsWindow::OnBack); }

void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Listeners already on the button are dropped, so one press runs just this action.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::Delegate<>(std::move(action)));
}

}  // namespace

StepRowsWindow::StepRowsWindow(std::span<const char* const> itemTextIds, int maxValue, EventNotifier::Type closedEvent)
    : _itemTextIds(itemTextIds), _maxValue(maxValue), _closedEvent(closedEvent) {}

StepRowsWindow::~StepRowsWindow() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this)); }

// The window can be destroyed without going through OnBack, so the back key is released here too.
void StepRowsWindow::OnDestroy() { AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this)); }

void StepRowsWindow::Start() {
    for (const auto& anim : _parentObjAnim) {
        AnimationUtil::ChangeFadeAnim(anim.get(), AnimationUtil::FadeAnimStates::Init);
        AnimationUtil::ChangeFadeAnim(anim.get(), AnimationUtil::FadeAnimStates::FadeIn);
    }
    _target = 0;
    // The shorter list sets the limit; labels without a text id keep what the template gave them.
    for (size_t i = 0; i < _itemText.size() && i < _itemTextIds.size(); ++i)
        if (_itemText[i]) _itemText[i]->text(TextData::GetText(_itemTextIds[i]));
    // The button actions hold a checked reference, so a press after the window has gone does
    // nothing.
    engine::Ref<StepRowsWindow> self(this);
    const auto rows = Rows();
    for (int r = 0; r < kRowCount; ++r) {
        Wire(rows[static_cast<size_t>(r)].down->get(), [self, r] { if (self) self->ChangeValue(r, -1); });
        Wire(rows[static_cast<size_t>(r)].up->get(), [self, r] { if (self) self->ChangeValue(r, +1); });
    }
    Wire(_backButton.get(), [self] { if (self) self->OnBack(); });
    AndroidBackKey::AndroidBackKeyEvent.Add(BackHandler(this));
}

void StepRowsWindow::SetValues(const std::array<int, kRowCount>& values) {
    _values = values;
    const auto rows = Rows();
    for (int r = 0; r < kRowCount; ++r)
        if (auto* text = rows[static_cast<size_t>(r)].text->get()) text->text(ValueText(r, _values[static_cast<size_t>(r)]));
}

void StepRowsWindow::ChangeValue(int row, int d) {
    if (_target == kTargetFinish) return;
    _target = row;
    // kTargetEnd (3) gets this far: it becomes the target but has no value to change.
    if (row < 0 || row >= kRowCount) return;
    const int value = _values[static_cast<size_t>(row)] + d;
    // With a maximum of 2, a press up at 2 gives 3 and ends here: nothing is stored, reported or
    // redrawn.
    if (value < 0 || value > _maxValue) return;
    _values[static_cast<size_t>(row)] = value;
    OnChanged(row, value);
    if (auto* text = Rows()[static_cast<size_t>(row)].text->get()) text->text(ValueText(row, value));
}

void StepRowsWindow::OnBack() {
    if (_target == kTargetFinish || !isActiveAndEnabled()) return;
    AndroidBackKey::AndroidBackKeyEvent.Remove(BackHandler(this));
    StartRoutine(Closing());
}

engine::Routine StepRowsWindow::Closing() {
    Audio::PlaySE(Audio::SystemSE().decide);
    _target = kTargetFinish;
    for (const auto& anim : _parentObjAnim) AnimationUtil::ChangeFadeAnim(anim.get(), AnimationUtil::FadeAnimStates::FadeOut);
    engine::Ref<engine::Animator> first = _parentObjAnim.empty() ? engine::Ref<engine::Animator>() : _parentObjAnim.front();
    // Only the first animator is waited for. If it is missing or gets destroyed, the wait ends at
    // once instead of holding the window open.
    engine::WaitUntil faded([first] { return !first || !first->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE); });
    co_await faded;
    // Sent before Destroy, so listeners run while the window still exists.
    EventNotifier::Notify(_closedEvent);
    engine::Log::Info("ModeFinish");
    engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
