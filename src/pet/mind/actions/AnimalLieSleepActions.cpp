/*
 * Plays the held poses of a pet lying on its side, and two full sleep routines. A lie action runs
 * through Repeat and HeldAction, and `_isAction` tells the leave whether a roll back onto the side
 * is still due. A sleep routine replaces the inherited one whole, so it has to stop the pet, take
 * the pose, wait and report by itself.
 */
#include "pet/mind/actions/AnimalLieSleepActions.h"

#include <algorithm>
#include <array>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

namespace Morvane {

namespace {

void LieSide(AnimalAnimationCommon& d, AnimalAnimationCommon::Action done) { d.OnLieSide(std::move(done)); }

}  // namespace

// ---- lie actions

engine::Routine AnimalLieSideAction::OnLieActionInternal() {
    return Repeat([this] {
        return HeldAction(_isAction, [this](AnimalAnimationCommon& d, Action done) { PlayAction(d, std::move(done)); },
                          2.0f, 3.0f, LieSide);
    });
}

engine::Routine AnimalLieSideAction::OnStopAndLeave() { return LeaveFromAction(_isAction, LieSide); }

// ---- sleep actions

engine::Routine AnimalSleep_Side::OnSleepAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnSleep);
    co_await SleepFor();
    FinishThink();
}

engine::Routine AnimalSleep_Facedup::OnSleepAction() {
    co_await OnWaitStopped(true);
    co_await Play(&AnimalAnimationCommon::OnFacedup);
    // The wriggle ends before the sleep time starts, so its 20 to 30 s come on top of `_param0` x
    // `_continueCnt`.
    co_await OnBodyAction();
    co_await Play(&AnimalAnimationCommon::OnEyeClose);
    co_await SleepFor();
    FinishThink();
}

engine::Routine AnimalSleep_Facedup::OnBodyAction() {
    co_await WaitForDriver();
    const float bodyLottery[2] = {1.5f, 2.0f};
    const int lr = engine::Animator::StringToHash("TouchBodyLR");
    const int ud = engine::Animator::StringToHash("TouchBodyUD");
    const int fb = engine::Animator::StringToHash("TouchBodyFB");
    auto animator = [this] { return _animalAnimation ? _animalAnimation->MyAnimator() : nullptr; };
    auto rate = [&] { return engine::Random::Range(bodyLottery[0], bodyLottery[1]); };

    std::array<float, 2> values{0.0f, 0.0f};
    if (engine::Animator* a = animator()) values = {a->GetFloat(lr), a->GetFloat(fb)};
    float time = engine::Random::Range(20.0f, 30.0f);
    std::array<float, 2> cngValue{};
    for (float& c : cngValue) {
        c = rate();
        if (engine::Random::Range(-1.0f, 1.0f) < 0.0f) c = -c;
    }

    while (true) {
        const float dt = engine::Time::deltaTime();
        for (int i = 0; i < 2; ++i) {
            float& v = values[i];
            float& c = cngValue[i];
            v += c * dt;
            // While time is left, a value past 0.9 either way is kept within 1 and sent back at a
            // fresh speed: 0.88 at speed 2 reaches 0.92 in a 0.02 s frame, and the speed becomes
            // -1.5 to -2.
            if (time > 0.0f) {
                if (v < -0.9f) {
                    v = std::max(v, -1.0f);
                    c = rate();
                } else if (v > 0.9f) {
                    v = std::min(v, 1.0f);
                    c = -rate();
                }
            } else if (v * c > 0.0f) {  // past 0 and moving away from it: rest there
                // Storing exactly 0 is what lets the equality test below end the loop.
                v = 0.0f;
                c = 0.0f;
            }
        }
        engine::Animator* a = animator();
        if (a) {
            a->SetFloat(lr, values[0]);
            a->SetFloat(fb, values[1]);
        }
        if (time > 0.0f) {
            time -= dt;
            // When time runs out, a value moving away from 0 is turned round once. It then stops
            // on crossing: 0.02 at speed -1.5 becomes -0.01 in a 0.02 s frame, value and speed
            // share a sign, and it is set to 0.
            if (time <= 0.0f)
                for (int i = 0; i < 2; ++i)
                    if (values[i] * cngValue[i] > 0.0f) cngValue[i] = -cngValue[i];
        } else if (values[0] == 0.0f && values[1] == 0.0f) {
            if (a) {
                a->SetFloat(lr, 0.0f);
                a->SetFloat(fb, 0.0f);
                // This float takes no part in the swing; it is only put to 0 with the others.
                a->SetFloat(ud, 0.0f);
            }
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
