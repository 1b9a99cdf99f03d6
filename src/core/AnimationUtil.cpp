/*
 * Turns UI states into animator triggers and bools. The enum value of a state indexes both its
 * trigger name and, for fades, the list of triggers to reset, so enums and tables must keep the
 * same order. The overloads taking an object look up its animator and pass it on, null included,
 * to the overloads that do the work.
 */
#include "core/AnimationUtil.h"

#include <vector>

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;
using Button = AnimationUtil::ButtonAnimStates;

constexpr std::array<std::string_view, AnimationUtil::kFadeAnimStateCount> kFadeNames{"Init", "FadeIn", "FadeOut", "Finish"};
constexpr std::array<std::string_view, AnimationUtil::kButtonAnimStateCount> kButtonNames{"Normal", "Highlighted", "Pressed",
                                                                                        "Disabled"};
// Ties the count to the last enum member. Inserting a state before Finish without raising the
// count stops the build here.
static_assert(static_cast<int>(Fade::Finish) + 1 == AnimationUtil::kFadeAnimStateCount);
static_assert(static_cast<int>(Button::Disabled) + 1 == AnimationUtil::kButtonAnimStateCount);

// The triggers each fade state resets, in this order.
const std::array<std::vector<Fade>, AnimationUtil::kFadeAnimStateCount> kFadeResets{{
    {Fade::FadeIn, Fade::FadeOut, Fade::Finish},  // Init
    {Fade::FadeOut, Fade::Finish},                // FadeIn
    {Fade::FadeIn, Fade::Init},                   // FadeOut
    {Fade::FadeIn, Fade::FadeOut, Fade::Init},    // Finish
}};

}  // namespace

const int AnimationUtil::PARAM_In = engine::Animator::StringToHash("In");
// ChangeButtonAnim walks this list, so a button state left out of it would be neither set nor
// reset.
const std::array<Button, AnimationUtil::kButtonAnimStateCount> AnimationUtil::BUTTON_ANIM_STATES{
    Button::Normal, Button::Highlighted, Button::Pressed, Button::Disabled};

std::string_view AnimationUtil::Name(FadeAnimStates state) { return kFadeNames[static_cast<int>(state)]; }
std::string_view AnimationUtil::Name(ButtonAnimStates state) { return kButtonNames[static_cast<int>(state)]; }

engine::Animator* AnimationUtil::ChangeFadeAnim(engine::Animator* anim, FadeAnimStates state) {
    if (!anim) return anim;
    anim->SetTrigger(Name(state));
    // The resets differ by state: FadeIn leaves a pending Init trigger alone, and FadeOut leaves a
    // pending Finish.
    for (Fade reset : kFadeResets[static_cast<int>(state)]) anim->ResetTrigger(Name(reset));
    return anim;
}

engine::Animator* AnimationUtil::ChangeFadeAnim(engine::GameObject* obj, FadeAnimStates state) {
    return ChangeFadeAnim(obj ? obj->GetComponent<engine::Animator>() : nullptr, state);
}

void AnimationUtil::ChangeButtonAnim(engine::GameObject* obj, ButtonAnimStates state) {
    ChangeButtonAnim(obj ? obj->GetComponent<engine::Animator>() : nullptr, state);
}

void AnimationUtil::ChangeButtonAnim(engine::Animator* anim, ButtonAnimStates state) {
    if (!anim) return;
    // One pass sets the wanted trigger and clears the other three; for Pressed, that resets
    // Normal, Highlighted and Disabled.
    for (Button b : BUTTON_ANIM_STATES) {
        if (b == state) anim->SetTrigger(Name(b));
        else anim->ResetTrigger(Name(b));
    }
}

void AnimationUtil::ChangeWindowAnim(engine::Animator* anim, bool in) {
    if (anim) anim->SetBool(PARAM_In, in);
}

// Shares the "In" parameter with ChangeWindowAnim.
void AnimationUtil::ChangeFooterAnim(engine::Animator* anim, bool in) {
    if (anim) anim->SetBool(PARAM_In, in);
}

}  // namespace Morvane
