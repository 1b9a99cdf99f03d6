/*
 * Lets dialog code run in a test against real animation states. LoadController parses a controller
 * from the source tree, AnimatorView plays it, and state queries are answered from layer 0. Within
 * the class, animation time moves only in Step, so a test has to alternate dialog calls with
 * steps. Calls without animation land in public fields, where a later call overwrites the earlier
 * one, except for sounds, which pile up.
 */
#pragma once
// Test stand-in for a UI object: a real animator state machine over a content controller, plus
// recorded labels, sounds and widgets.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"
#include "support/TestEnvironment.h"
#include "ui/DialogView.h"

namespace uitest {

// A file that cannot be opened raises no error here; Parse then receives an empty text.
inline std::shared_ptr<const engine::AnimatorController> LoadController(const std::string& relative) {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return engine::AnimatorController::Parse(ss.str(), relative);
}

class AnimatorView : public Morvane::DialogView {
public:
    explicit AnimatorView(const std::string& controller = "ui_animator/ui_fade.controller.json")
        : anim(LoadController(controller)) {}

    void ChangeFadeAnim(Morvane::FadeAnimState s) override {
        static const char* names[] = {"Init", "FadeIn", "FadeOut", "Finish"};
        // Clears all four triggers first, so one that was set earlier and not yet taken cannot
        // fire after the new one.
        for (const char* n : names) anim.ResetTrigger(n);
        // The enum value is the index into names, so their order has to follow FadeAnimState;
        // value 1 raises "FadeIn".
        anim.SetTrigger(names[static_cast<int>(s)]);
    }
    void SetTrigger(std::string_view name) override { anim.SetTrigger(name); }
    bool IsInState(std::string_view name) const override { return anim.GetCurrentAnimatorStateInfo(0).IsName(name); }
    int CurrentStateHash() const override { return anim.GetCurrentAnimatorStateInfo(0).fullPathHash; }
    float NormalizedTime() const override { return anim.GetCurrentAnimatorStateInfo(0).normalizedTime; }

    void SetText(const std::string& t) override { text = t; }
    // Returns the key in angle brackets, "Yes" as "<Yes>", so a test sees which key was asked for
    // without loading any texts.
    std::string GetText(const std::string& key) const override { return "<" + key + ">"; }
    // Keeps order and repeats: "a" and then "b" leaves "a;b;".
    void PlaySE(std::string_view s) override { sounds += std::string(s) + ";"; }
    void SetYesNoLabels(const std::string& y, const std::string& n) override { labels = y + "/" + n; }
    void SetLayoutHeight(float h) override { height = h; }
    void SetButtonVisible(bool v) override { buttonVisible = v; }
    int IconCount() const override { return 5; }
    void ShowIcon(int i) override { icon = i; }
    void SetItemNum(const std::string& t) override { itemNum = t; }

    void Step() { anim.Update(1.0f / 30.0f, nullptr); }

    engine::AnimatorStateMachine anim;
    std::string text, sounds, labels, itemNum;
    float height = 0;
    bool buttonVisible = false;
    // -1 until ShowIcon is called, so that icon 0 can be told from no icon.
    int icon = -1;
};

}  // namespace uitest
