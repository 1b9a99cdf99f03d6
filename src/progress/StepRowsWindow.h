#pragma once
// StepRowsWindow: the window shared by the options and the screen settings. Three rows, each a
// value text between a down and an up button, label texts, a back button and the back key.
// A press changes its row by one step within 0..maxValue (beyond the ends nothing happens);
// back closes the window once: the decide sound, every fade animator out, a wait while the first
// one is still in "ui_menu_group_idle", then the window's closing event, "ModeFinish" in the log
// and the window goes.
// The rule: while the window is closing (target Finish) neither the buttons nor the back key do
// anything.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/EventNotifier.h"
#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class StepRowsWindow : public WaitingBehaviour {
public:
    static constexpr int kRowCount = 3;
    static constexpr int kTargetEnd = 3;
    static constexpr int kTargetFinish = 4;
    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";

    std::vector<engine::Ref<engine::Animator>> _parentObjAnim;
    std::vector<engine::Ref<engine::Text>> _itemText;
    engine::Ref<engine::Button> _backButton;

    ~StepRowsWindow() override;

    // The back button and the back key.
    void OnBack();
    // Row `row` (or End) by `d` steps.
    void ChangeValue(int row, int d);

    // The template fields every such window has, for the derived window's registration.
    template <class Window, class Builder>
    static Builder& WindowFields(Builder& builder) {
        using Anims = std::vector<engine::Ref<engine::Animator>>;
        using Texts = std::vector<engine::Ref<engine::Text>>;
        return builder.Field("_parentObjAnim", static_cast<Anims Window::*>(&StepRowsWindow::_parentObjAnim))
            .Field("_itemText", static_cast<Texts Window::*>(&StepRowsWindow::_itemText))
            .Field("_backButton", static_cast<engine::Ref<engine::Button> Window::*>(&StepRowsWindow::_backButton));
    }

protected:
    struct Row {
        engine::Ref<engine::Text>* text;
        engine::Ref<engine::Button>* down;
        engine::Ref<engine::Button>* up;
    };

    StepRowsWindow(std::span<const char* const> itemTextIds, int maxValue, EventNotifier::Type closedEvent);

    virtual std::array<Row, kRowCount> Rows() = 0;
    virtual std::string ValueText(int row, int value) const = 0;
    // A row took a new value (after it was stored).
    virtual void OnChanged(int row, int value) = 0;

    void Start() override;
    void OnDestroy() override;
    // Shows the values and makes them the current ones.
    void SetValues(const std::array<int, kRowCount>& values);

    int _target = 0;
    std::array<int, kRowCount> _values{};

private:
    engine::Routine Closing();
    std::span<const char* const> _itemTextIds;
    int _maxValue;
    EventNotifier::Type _closedEvent;
};

// The component that opens such a window: when it starts it makes its machine M (which listens
// for the window's closing event on this component's behalf), ticks it every frame and stops the
// listening when destroyed. OnFinished runs after the window has closed.
template <class M, EventNotifier::Type ClosedEvent>
class StepRowsScreen : public engine::Behaviour {
public:
    std::function<void()> OnFinished;
    M* Machine() const { return _fsm.get(); }

protected:
    void Start() override {
        engine::Ref<StepRowsScreen> self(this);
        _fsm = std::make_unique<M>(this, [self] {
            if (self && self->OnFinished) self->OnFinished();
        });
    }
    void Update() override {
        if (_fsm) _fsm->Update();
    }
    void OnDestroy() override { EventNotifier::RemoveListener(ClosedEvent, this); }

private:
    std::unique_ptr<M> _fsm;
};

}  // namespace Morvane
