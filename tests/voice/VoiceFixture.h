/*
 * Lets a test watch which animations a pet's move asks for and control when they finish. SpyPet
 * puts an animator, a SpyDriver and a move manager on one game object. A move calls the driver,
 * which logs the call by name and queues the completion; the driver's Update runs the queue, so
 * frames must be ticked for a move to go on. Announce gives a move a recognised action without any
 * recording.
 */
#pragma once
// A headless pet whose animation driver records every action call and completes it on the next
// frame (or holds it until told), for the voice moves' tests; frames are ticked at 60 per second.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "pet/PetMotionFixture.h"
#include "pet/body/PetBodyTypes.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveManager.h"

namespace voicetest {

class SpyDriver : public Morvane::AnimalAnimationCommon {
public:
    std::vector<std::string> calls;
    bool hold = false;  // keep completions pending until Release
    std::vector<Action> pending;

    // The list is moved out first: a completion may start another action, which adds to pending,
    // and that one waits for the next Release.
    void Release() {
        auto list = std::move(pending);
        pending.clear();
        for (auto& f : list)
            if (f) f();
    }
    // Clears the log alone; completions still pending run as before.
    void Clear() { calls.clear(); }

// #NAME turns the method name into the logged text, so a test compares against the name itself.
#define SPY(NAME)                                                        \
    void NAME(Action f) override { Record(#NAME, std::move(f)); }
    SPY(OnIdle) SPY(OnIdleExcite) SPY(OnSit) SPY(OnSitSide) SPY(OnLieSide) SPY(OnSleep) SPY(OnFacedup)
    SPY(OnShake) SPY(OnSmell) SPY(OnSneeze) SPY(OnStamp) SPY(OnStretch) SPY(OnTiltHead) SPY(OnPaw)
    SPY(OnPawOther) SPY(OnSitBeg) SPY(OnLickbody) SPY(OnLickHand) SPY(OnScratch) SPY(OnYawn) SPY(OnGrooming)
    SPY(OnTouch) SPY(OnThreat)
#undef SPY
    void OnLie(int type, Action f) override { Record(type == 2 ? "OnLie2" : "OnLie0", std::move(f)); }
    void OnSpin(bool reverse, Action f) override { Record(reverse ? "OnSpinReverse" : "OnSpin", std::move(f)); }
    void OnShout(bool jawOnly, float, Action f) override {
        calls.push_back(jawOnly ? "OnShoutJaw" : "OnShout");
        // This path skips the queue, so hold does not delay it.
        if (jawOnly) {
            if (f) f();  // a jaw-only shout completes at once
        } else {
            Later(std::move(f));
        }
    }

protected:
    void Update() override {
        AnimalAnimationCommon::Update();
        if (!hold) Release();
    }

private:
    void Record(const char* name, Action f) {
        calls.push_back(name);
        Later(std::move(f));
    }
    void Later(Action f) { pending.push_back(std::move(f)); }
};

struct SpyPet {
    SpyPet() {
        object = engine::GameObject::Create("Cat_Mike(Clone)");
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(pettest::CatController());
        driver = object->AddComponent<SpyDriver>();
        // Asked for last, when the animator and the driver are already on the object.
        manager = Morvane::AnimalMoveManager::GetMoveManager(object);
    }
    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    SpyDriver* driver = nullptr;
    Morvane::AnimalMoveManager* manager = nullptr;
};

inline void Frames(int n) { pettest::Frames(n); }

// The tests take a result below the limit as done having come true.
template <class F>
int FramesUntil(F done, int limit = 1200) {
    return pettest::FramesUntil(done, limit);
}

inline void Announce(Morvane::EActions action) {
    Morvane::EventNotifier::Notify(Morvane::EventNotifier::Type::Voice_OnActionMatch, action);
}

}  // namespace voicetest
