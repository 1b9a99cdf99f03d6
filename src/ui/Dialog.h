#pragma once
// Event-driven dialogs. Features never own a message box: they raise a display event of the
// bus and wait for the matching closing event. Each dialog cycles Hide -> FadeIn -> Disp ->
// FadeOut -> Hide on its fade animator; its button and the back key close it only while it is
// fully shown (Disp). The rule that matters: the closing event is raised once per close, after
// the fade-out has reached "ui_menu_group_outidle"; a close while hidden or already closing does
// nothing, so no waiter is released by a dialog that was not shown.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "ui/DialogView.h"

namespace Morvane {

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    enum class State { Hide = 0, FadeIn = 1, Disp = 2, FadeOut = 3 };

    static constexpr const char* IDLE_STATE = "ui_menu_group_idle";
    static constexpr const char* OUT_STATE = "ui_menu_group_outidle";

    explicit Dialog(DialogView& view) : _view(view), _waits(view) {}
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // When the dialog's object starts: fade Init, state Hide, then the subclass's listeners.
    virtual void Start();
    // The per-frame step: advances the fade waits.
    void Update();

    void TextStr(const std::string& text) { _view.SetText(text); }
    void PopStart();
    void HideStart();
    void onButton();  // the dialog's button and the back key

    State state() const { return _state; }
    bool disableInput() const { return _disableInput; }

protected:
    virtual void OnDisp() {}
    virtual void OnHideStart() {}
    virtual void OnHide() {}

    // Registers a persistent listener (a method of this dialog) for the dialog's whole life.
    template <class D>
    void Listen(EventNotifier::Type ev, void (D::*method)(const std::any&)) {
        auto self = std::static_pointer_cast<D>(shared_from_this());
        EventNotifier::AddListener(ev, EventNotifier::WeakDelegate::Bind(self, method));
    }

    AndroidBackKey::Handler BackHandler() { return AndroidBackKey::Handler::Bind(this, &Dialog::onButton); }

    DialogView& _view;
    EventNotifier::Type _onClosedEvent = EventNotifier::Type::UI_OnOutDialog;
    std::any _onClosedArg;
    bool _disableInput = false;
    State _state = State::Hide;

private:
    FadeWaits _waits;
};

// A message with one button (35), or one that only 44 closes (43). Closes with 39.
class Popup : public Dialog {
public:
    using Dialog::Dialog;
    void Start() override;
    void DispDialog(const std::any& text);
    void DispManualCloseDialog(const std::any& text);
    void CloseManualCloseDialog(const std::any&);

protected:
    void OnHideStart() override;
};

// A question (38) answered yes or no; 42 closes it with the last answer. Closes with 40 and
// the boxed answer.
class PopupYesNo : public Dialog {
public:
    using Dialog::Dialog;
    static constexpr float LAYOUT_HEIGHT_SHORT = 330.0f;
    static constexpr float LAYOUT_HEIGHT_TALL = 400.0f;

    void Start() override;
    void DispDialog(const std::any& text);
    void HideDialog(const std::any&);
    void onYesNoButton(bool isDecide);

    bool selected() const { return _selected; }

protected:
    void OnDisp() override {}

private:
    bool _canTap = false;
    bool _selected = false;
};

// A dialog that remembers it was asked to show (`_disp`) until it closes, however it closes.
class NoticeDialog : public Dialog {
public:
    using Dialog::Dialog;
    bool disp() const { return _disp; }

protected:
    void OnHideStart() override { _disp = false; }
    bool _disp = false;
};

// A notice with (45) or without (46) its button; 47 hides it. Closes with 39.
class PopupInformation : public NoticeDialog {
public:
    using NoticeDialog::NoticeDialog;
    void Start() override;
    void DispDialog(const std::any& text);
    void DispDialogWithoutButton(const std::any& text);
    void HideDialog(const std::any&);
};

// "Item found" (48, with a TreasureInfo); 49 hides it. Closes with 39.
class PopupTreasure : public NoticeDialog {
public:
    static constexpr int ITEM_CATPOWDER_ID = 4;
    struct TreasureInfo {
        int itemID = 0;
        int itemNum = 0;
        TreasureInfo(int id, int num) : itemID(id), itemNum(num) {}
    };

    using NoticeDialog::NoticeDialog;
    void Start() override;
    void DispDialog(const std::any& arg);
    void HideDialog(const std::any&);
};

// The walk's start notice (37). Closes with 39.
class PopupStart : public Dialog {
public:
    using Dialog::Dialog;
    void Start() override;
    void DispDialog(const std::any&);
};

// A please-wait notice (50); 51 hides it. Closes with 39.
class PopupLoading : public Dialog {
public:
    using Dialog::Dialog;
    void Start() override;
    void DispDialog(const std::any& text);
    void HideDialog(const std::any&);

protected:
    void OnDisp() override {}
};

}  // namespace Morvane
