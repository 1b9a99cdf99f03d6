#pragma once
// What a dialog's logic drives on its object: the fade animator (fade triggers, the current
// state of layer 0), its labels, its optional widgets, its sounds and the text table. The dialog
// components back it with their animator, labels and buttons; tests back it with a fake.
#include <string>
#include <string_view>

#include "ui/FadeWaits.h"

namespace Morvane {

class DialogView : public virtual FadeView {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText(const std::string& key) const = 0;  // the text table
    virtual void PlaySE(std::string_view systemSound) = 0;

    // Widgets some dialogs have; absent widgets ignore the calls.
    virtual void SetYesNoLabels(const std::string& /*yes*/, const std::string& /*no*/) {}
    virtual void SetLayoutHeight(float /*height*/) {}
    virtual void SetButtonVisible(bool /*visible*/) {}
    virtual int IconCount() const { return 0; }
    virtual void ShowIcon(int /*index*/) {}
    virtual void SetItemNum(const std::string& /*text*/) {}

    // As the dialog opens: it comes in front of whatever is shown then (a window on a canvas
    // sorted above the dialogs', another dialog).
    virtual void ComeToFront() {}
};

}  // namespace Morvane
