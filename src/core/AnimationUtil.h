#pragma once
// AnimationUtil: drives UI animators by named triggers. A fade or button state is set by
// setting the trigger named like it and resetting the triggers that would fight it, so a trigger
// set earlier and not yet taken cannot win over the newest request. Windows and footers slide
// with the bool "In". Every call with a missing animator does nothing.
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class AnimationUtil {
public:
    enum class FadeAnimStates { Init = 0, FadeIn = 1, FadeOut = 2, Finish = 3 };
    enum class ButtonAnimStates { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
    static constexpr int kFadeAnimStateCount = 4;
    static constexpr int kButtonAnimStateCount = 4;

    // The animator parameter id of "In".
    static const int PARAM_In;
    static const std::array<ButtonAnimStates, kButtonAnimStateCount> BUTTON_ANIM_STATES;

    static std::string_view Name(FadeAnimStates state);
    static std::string_view Name(ButtonAnimStates state);

    static engine::Animator* ChangeFadeAnim(engine::Animator* anim, FadeAnimStates state);
    // The same with the object's own animator; returns it (null when there is none).
    static engine::Animator* ChangeFadeAnim(engine::GameObject* obj, FadeAnimStates state);
    static void ChangeButtonAnim(engine::Animator* anim, ButtonAnimStates state);
    static void ChangeButtonAnim(engine::GameObject* obj, ButtonAnimStates state);
    static void ChangeWindowAnim(engine::Animator* anim, bool in);
    static void ChangeFooterAnim(engine::Animator* anim, bool in);
};

}  // namespace Morvane
