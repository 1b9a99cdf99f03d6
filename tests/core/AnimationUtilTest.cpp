/*
 * Checks the AnimationUtil helpers on two kinds of animator. One has a small controller with every
 * trigger but a single state, so triggers stay set and can be read after a call. The other runs
 * the shipped fade controller in steps of a sixtieth of a second, where transitions use the
 * triggers up and the states entered are what counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/AnimationUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using Fade = AnimationUtil::FadeAnimStates;
using Button = AnimationUtil::ButtonAnimStates;

namespace {

// The order matters: SetTriggers lists names in this order, and the expected strings below are
// written to match it.
const char* kTriggers[] = {"Init", "FadeIn", "FadeOut", "Finish", "Normal", "Highlighted", "Pressed", "Disabled"};

engine::Animator* AllTriggersAnimator() {
    std::string params;
    for (const char* t : kTriggers) params += std::string(params.empty() ? "" : ",") + R"({"name": ")" + t + R"(", "type": "trigger"})";
    // The only state has no transitions, so nothing consumes a trigger between setting and reading
    // it.
    std::string text = R"({"parameters": [)" + params + R"(, {"name": "In", "type": "bool"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "loop": true}]}]})";
    auto* anim = engine::GameObject::Create("ui")->AddComponent<engine::Animator>();
    anim->runtimeAnimatorController(engine::AnimatorController::Parse(text, "ui"));
    return anim;
}

// An animator on the shipped UI fade controller.
engine::Animator* FadeAnimator() {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/ui_animator/ui_fade.controller.json");
    std::stringstream text;
    text << in.rdbuf();
    auto* anim = engine::GameObject::Create("fade")->AddComponent<engine::Animator>();
    anim->runtimeAnimatorController(engine::AnimatorController::Parse(text.str(), "ui_fade"));
    return anim;
}

// Runs the animator for `seconds` and appends each state it enters to `seen`.
void Play(engine::Animator* anim, float seconds, std::vector<std::string>& seen) {
    const char* states[] = {"Init", "FadeIn", "ui_menu_group_idle", "FadeOut", "ui_menu_group_outidle"};
    // The record is handed in by the caller, so calls in a row continue it. A state is added when
    // it differs from the last one noted, which makes a replayed fade appear as a second entry.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
        anim->Advance(1.0f / 60.0f);
        for (const char* s : states)
            if (anim->GetCurrentAnimatorStateInfo(0).IsName(s) && (seen.empty() || seen.back() != s)) seen.push_back(s);
    }
}

std::string SetTriggers(const engine::Animator& anim) {
    std::string out;
    for (const char* t : kTriggers)
        if (anim.GetTrigger(t)) out += std::string(out.empty() ? "" : " ") + t;
    return out;
}

}  // namespace

TEST(AnimationUtil, FadeStatesSetTheirTriggerAndResetTheirTable) {
    // Every trigger set beforehand, so what is left set shows what each call leaves alone.
    const std::pair<Fade, const char*> cases[] = {
        {Fade::Init, "Init Normal Highlighted Pressed Disabled"},
        {Fade::FadeIn, "Init FadeIn Normal Highlighted Pressed Disabled"},
        {Fade::FadeOut, "FadeOut Finish Normal Highlighted Pressed Disabled"},
        {Fade::Finish, "Finish Normal Highlighted Pressed Disabled"},
    };
    // Each call clears a set of its own: Init clears the other three fade triggers, FadeIn clears
    // FadeOut and Finish, FadeOut clears Init and FadeIn, and Finish clears the three before it.
    // Button triggers are never touched.
    for (const auto& [state, left] : cases) {
        auto anim = AllTriggersAnimator();
        for (const char* t : kTriggers) anim->SetTrigger(t);
        EXPECT_EQ(AnimationUtil::ChangeFadeAnim(anim, state), anim);
        EXPECT_EQ(SetTriggers(*anim), left) << AnimationUtil::Name(state);
    }
}

TEST(AnimationUtil, FadeOutLeavesFinishAsItWas) {
    auto anim = AllTriggersAnimator();
    // FadeIn is still pending when FadeOut is asked for and has to be cleared, or both would be
    // set. Finish was not set before and FadeOut does not set it.
    AnimationUtil::ChangeFadeAnim(anim, Fade::FadeIn);
    AnimationUtil::ChangeFadeAnim(anim, Fade::FadeOut);
    EXPECT_EQ(SetTriggers(*anim), "FadeOut");
}

TEST(AnimationUtil, ButtonStatesSetOneAndResetTheOtherThree) {
    for (Button state : AnimationUtil::BUTTON_ANIM_STATES) {
        auto anim = AllTriggersAnimator();
        for (const char* t : kTriggers) anim->SetTrigger(t);
        AnimationUtil::ChangeButtonAnim(anim, state);
        EXPECT_EQ(SetTriggers(*anim), "Init FadeIn FadeOut Finish " + std::string(AnimationUtil::Name(state)));
    }
    // Fixes the order of the array for code that picks a state by index.
    EXPECT_EQ(AnimationUtil::BUTTON_ANIM_STATES[2], Button::Pressed);
}

TEST(AnimationUtil, WindowAndFooterSetIn) {
    auto anim = AllTriggersAnimator();
    AnimationUtil::ChangeWindowAnim(anim, true);
    EXPECT_TRUE(anim->GetBool("In"));
    // Window and footer write the same bool, so on one animator the last call wins.
    AnimationUtil::ChangeFooterAnim(anim, false);
    EXPECT_FALSE(anim->GetBool("In"));
    EXPECT_EQ(AnimationUtil::PARAM_In, engine::Animator::StringToHash("In"));
}

TEST(AnimationUtil, AnObjectStandsForItsOwnAnimator) {
    auto* anim = AllTriggersAnimator();
    EXPECT_EQ(AnimationUtil::ChangeFadeAnim(anim->gameObject(), Fade::FadeOut), anim);
    EXPECT_EQ(SetTriggers(*anim), "FadeOut");
    // FadeOut from the call above stays set, as button changes leave the fade triggers alone.
    AnimationUtil::ChangeButtonAnim(anim->gameObject(), Button::Disabled);
    EXPECT_EQ(SetTriggers(*anim), "FadeOut Disabled");
    engine::GameObject* bare = engine::GameObject::Create("bare");
    // An object without an Animator is accepted: the fade call returns null and the button call
    // below does nothing.
    EXPECT_EQ(AnimationUtil::ChangeFadeAnim(bare, Fade::FadeIn), nullptr);
    AnimationUtil::ChangeButtonAnim(bare, Button::Pressed);
}

TEST(AnimationUtil, AMissingAnimatorDoesNothing) {
    // The casts choose between the Animator and GameObject overloads, which a plain nullptr would
    // leave ambiguous. The window and footer calls below need none.
    EXPECT_EQ(AnimationUtil::ChangeFadeAnim(static_cast<engine::Animator*>(nullptr), Fade::FadeIn), nullptr);
    EXPECT_EQ(AnimationUtil::ChangeFadeAnim(static_cast<engine::GameObject*>(nullptr), Fade::FadeIn), nullptr);
    AnimationUtil::ChangeButtonAnim(static_cast<engine::Animator*>(nullptr), Button::Pressed);
    AnimationUtil::ChangeWindowAnim(nullptr, true);
    AnimationUtil::ChangeFooterAnim(nullptr, true);
}

TEST(AnimationUtil, AFadeAskedForAgainWhilePlayingRunsOnce) {
    using Seen = std::vector<std::string>;
    struct Case {
        const char* what;
        Fade first, again;
        Seen expected;
    };
    const Case cases[] = {
        {"fade in twice", Fade::FadeIn, Fade::FadeIn, {"Init", "FadeIn", "ui_menu_group_idle"}},
        {"fade out twice", Fade::FadeOut, Fade::FadeOut, {"Init", "FadeOut", "ui_menu_group_outidle"}},
    };
    for (const Case& c : cases) {
        engine::Animator* anim = FadeAnimator();
        Seen seen;
        // Runs before any request, so Init is the first state noted.
        Play(anim, 0.1f, seen);
        AnimationUtil::ChangeFadeAnim(anim, c.first);
        Play(anim, 0.1f, seen);
        // A trigger left over from this second request would start the fade again once the first
        // had ended. The full second that follows gives such a repeat time to show.
        AnimationUtil::ChangeFadeAnim(anim, c.again);  // still fading
        Play(anim, 1.0f, seen);
        EXPECT_EQ(seen, c.expected) << c.what;
        // The repeated request must not leave its trigger pending either.
        EXPECT_EQ(SetTriggers(*anim), "") << c.what;
    }
    // Asked again once the fade has ended, it plays again.
    engine::Animator* anim = FadeAnimator();
    Seen seen;
    AnimationUtil::ChangeFadeAnim(anim, Fade::FadeIn);
    // Half a second is enough for the fade to end and the idle state to be reached, so the next
    // request counts as a new one.
    Play(anim, 0.5f, seen);
    AnimationUtil::ChangeFadeAnim(anim, Fade::FadeIn);
    Play(anim, 0.5f, seen);
    EXPECT_EQ(seen, (Seen{"FadeIn", "ui_menu_group_idle", "FadeIn", "ui_menu_group_idle"}));
}

TEST(AnimationUtil, WindowAndFooterDriveTheFadeControllersIn) {
    engine::Animator* anim = FadeAnimator();
    // Capture starts once the controller is loaded, so the empty log at the end speaks for the two
    // calls alone.
    engine::LogCapture log;
    AnimationUtil::ChangeWindowAnim(anim, true);
    EXPECT_TRUE(anim->GetBool("In"));
    AnimationUtil::ChangeFooterAnim(anim, false);
    EXPECT_FALSE(anim->GetBool("In"));
    EXPECT_TRUE(log.Lines().empty());
}
