/*
 * Runs what the pet does at each kind of walk event point, as coroutines that advance frame by
 * frame. An action plays its animations one after another through Animate, which waits on a Latch,
 * then applies its effects and calls finishNotify, even when the pet is gone. OnReactivePoint
 * takes a used point out of service by zeroing IrruptionRange. The dig spot also has a second
 * coroutine, Balloon, which runs beside its action and is released through _enableTreasure.
 */
#include "walk/WalkwayPointKinds.h"

#include <memory>

#include <glm/geometric.hpp>

#include "content/param/GameParam.h"
#include "core/sound/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalAnimation.h"

namespace Morvane {
namespace {

// A completion callback and whether it came; routines wait on it a frame at a time.
class Latch {
public:
    // The callback owns a share of the flag, so it can still be called after the Latch is gone.
    std::function<void()> Done() const {
        return [flag = _flag] { *flag = true; };
    }
    explicit operator bool() const { return *_flag; }

private:
    std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

// The pet's animation driver through its walk animation attachment, or null.
AnimalAnimationCommon* Driver(const engine::Ref<WalkwayAnimal>& pet) {
    if (!pet) return nullptr;
    WalkwayAnimalAnimation* attachment = pet->GetAnimationAttachment();
    return attachment ? attachment->AnimalAnimation() : nullptr;
}

// Runs one animation of the driver and waits until its callback has come (or the driver is gone).
template <class Call>
engine::Routine Animate(engine::Ref<WalkwayAnimal> pet, Call call) {
    AnimalAnimationCommon* driver = Driver(pet);
    if (driver == nullptr) co_return;
    Latch latch;
    // The callback may come inside the call itself, and then no frame is waited. Otherwise the
    // driver is looked up afresh each frame, so losing the pet or its attachment ends the wait
    // without a callback.
    call(*driver, latch.Done());
    while (!latch && Driver(pet) != nullptr) co_await engine::NextFrame();
}

// The vertical part of the cross product of `forward` and `towards` (both flattened).
float CrossY(glm::vec3 forward, glm::vec3 towards) {
    // Callers use only the sign, so nothing is normalised. With forward (0,0,1), towards (2,0,0)
    // gives +2 and (-2,0,0) gives -2; straight ahead or behind gives 0.
    forward.y = 0.0f;
    towards.y = 0.0f;
    return glm::cross(forward, towards).y;
}

void Grant(const engine::Ref<WalkwayAnimal>& pet, int points) {
    if (pet) pet->IncreaseGratificationPoint(points);
}

}  // namespace

// ---- the base's reuse ------------------------------------------------------------------------------

engine::Routine WalkwayPointImpl::OnReactivePoint(WalkwayAnimal* walkway) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    // The reach is saved before it is zeroed. With a reach of 2 the pet has to be 10 away before
    // the 2 is put back; if the pet disappears, it is put back at once.
    const float reach = IrruptionRange;
    IrruptionRange = 0.0f;
    while (pet && glm::distance(pet->transform()->position(), transform()->position()) < 5.0f * reach)
        co_await engine::NextFrame();
    IrruptionRange = reach;
}

// No wait and no restore: the range stays 0 after this, which makes the point single-use. The
// co_return is what makes the body a coroutine.
engine::Routine WalkwayPointImpl_Gratification::OnReactivePoint(WalkwayAnimal*) {
    IrruptionRange = 0.0f;
    co_return;
}
engine::Routine WalkwayPointImpl_Search::OnReactivePoint(WalkwayAnimal*) {
    IrruptionRange = 0.0f;
    co_return;
}
engine::Routine WalkwayPointImpl_Silvervine::OnReactivePoint(WalkwayAnimal*) {
    IrruptionRange = 0.0f;
    co_return;
}

// ---- where the pet stands ----------------------------------------------------------------------------

glm::vec3 WalkwayPointImpl_Gratification::GetEnconterPosition(const glm::vec3&) {
    return transform()->position() + transform()->rotation() * glm::vec3(0.0f, 0.0f, 2.1f);
}

glm::vec3 WalkwayPointImpl_Marking::GetEnconterPosition(const glm::vec3& current) {
    const glm::vec3 p = transform()->position();
    // Picks the side the pet is already on. For an unrotated point with the pet at x = -1 relative
    // to it, p - current points to +x, the cross part is positive and the offset is -0.25; from
    // the other side it is +0.25.
    const float x = CrossY(transform()->forward(), p - current) < 0.0f ? 0.25f : -0.25f;
    return p + transform()->rotation() * glm::vec3(x, 0.0f, -0.1f);
}

glm::vec3 WalkwayPointImpl_Resting::GetAttentionPosition() {
    return AttentionPoint ? AttentionPoint->position() : transform()->position();
}

glm::vec3 WalkwayPointImpl_Silvervine::GetAttentionPosition() {
    return AttentionPoint ? AttentionPoint->position() : transform()->position();
}

// ---- the actions ----------------------------------------------------------------------------------

engine::Routine WalkwayPointImpl_Avoidance::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    // A negative value means no distance has been taken yet. The distance of the last frame is
    // kept: with 3, 2, 1.5, 1.6 the loop ends at 1.6, while an equal distance keeps it waiting.
    float nearest = -1.0f;
    while (pet) {
        const float d = glm::distance(pet->transform()->position(), transform()->position());
        if (nearest >= 0.0f && d > nearest) break;  // the pet has passed its nearest spot
        nearest = d;
        co_await engine::NextFrame();
    }
    if (pet) {
        if (auto* source = GetComponent<engine::AudioSource>()) {
            source->outputAudioMixerGroup = Audio::Mixer().se;
            source->PlayOneShot(Audio::GameSE().inDirtyBush);
        }
        const auto tuning = GameParam::AnimalControlParam();
        pet->DirtyAnimalBody(tuning ? tuning->dirtyInGrass : 0.0f, true);
        Grant(pet, GratificationPoint);
    }
    if (finishNotify) finishNotify();
}

engine::Routine WalkwayPointImpl_Gratification::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    // If the driver is lost part-way, the remaining Animate calls return at once, and the points
    // are still granted as long as the pet exists.
    if (Driver(pet) != nullptr) {
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnSit(std::move(done)); });
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnShout(false, 0.0f, std::move(done)); });
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnIdle(std::move(done)); });
        Grant(pet, GratificationPoint);
    }
    if (finishNotify) finishNotify();
}

engine::Routine WalkwayPointImpl_Marking::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    if (Driver(pet) != nullptr) {
        bool right = false, female = true;
        // Only a male pet gets a side, measured from where it stands now: a point to its right, or
        // straight ahead, gives true. The pet needs no null check here because Driver returns null
        // without one.
        if (pet->IsMale()) {
            female = false;
            right = CrossY(pet->transform()->forward(), transform()->position() - pet->transform()->position()) >= 0.0f;
        }
        co_await Animate(pet, [right, female](AnimalAnimationCommon& a, std::function<void()> done) {
            a.OnPee(right, female, std::move(done));
        });
        co_await engine::WaitSeconds(engine::Random::Range(1.0f, 1.0f));
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnIdle(std::move(done)); });
        Grant(pet, GratificationPoint);
    }
    if (finishNotify) finishNotify();
}

engine::Routine WalkwayPointImpl_Recover::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    if (walkway != nullptr) {
        walkway->StaminaRecover(Recover);
        walkway->IncreaseGratificationPoint(GratificationPoint);
    }
    if (finishNotify) finishNotify();
    co_return;
}

engine::Routine WalkwayPointImpl_Resting::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    if (AnimalAnimationCommon* driver = Driver(pet)) {
        // Sleep is started without a callback; its end is read from the pet's IsFinishAction
        // instead, polled once a frame.
        driver->OnSleep(nullptr);
        while (pet && !pet->IsFinishAction()) co_await engine::NextFrame();
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnIdle(std::move(done)); });
        co_await engine::WaitSeconds(1.0);
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnStretch(std::move(done)); });
    }
    // Outside the branch, so a pet without a driver gets the points too, and finishNotify follows
    // a second later in either case.
    Grant(pet, GratificationPoint);
    co_await engine::WaitSeconds(1.0);
    if (finishNotify) finishNotify();
}

void WalkwayPointImpl_Search::Start() { StartRoutine(Balloon()); }

engine::Routine WalkwayPointImpl_Search::Balloon() {
    _myAnimator = engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(false));
    if (!_myAnimator) co_return;
    const int layer = _myAnimator->GetLayerIndex("Base Layer");
    // Restarting the state at time 0 on each frame holds the balloon at its beginning. Once the
    // dig clears _enableTreasure the animation runs on, and past 0.9 of its length BallonObject is
    // hidden.
    while (_enableTreasure && _myAnimator) {
        _myAnimator->Play("an_balloonUp", layer, 0.0f);
        co_await engine::NextFrame();
    }
    while (_myAnimator && _myAnimator->GetCurrentAnimatorStateInfo(layer).normalizedTime <= 0.9f) co_await engine::NextFrame();
    if (BallonObject) BallonObject->SetActive(false);
}

engine::Routine WalkwayPointImpl_Search::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    if (Driver(pet) != nullptr) {
        // The outcome is drawn before the animations but paid out after them. With a lottery of 30
        // and a bonus of 5, a draw of 34 finds a treasure and 36 does not; without a parameter row
        // nothing is found.
        const WalkwayPointParam* row = MyParam();
        const float bonus = pet->GetTreasureCollection();
        const bool find = row != nullptr && engine::Random::Range(0.0f, 100.0f) < row->lottery + bonus;
        const int treasureGroup = row != nullptr ? row->treasureGroup : 0;
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnShout(false, 0.0f, std::move(done)); });
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnDig(std::move(done)); });
        _enableTreasure = false;
        // Counts two seconds down by frame time and stops early if the pet goes away. The smoke is
        // requested anew each frame and is ended by the call with false.
        for (float left = engine::Random::Range(2.0f, 2.0f); left > 0.0f && pet; left -= engine::Time::deltaTime()) {
            pet->CallDigSmoke(true);
            co_await engine::NextFrame();
        }
        if (pet) pet->CallDigSmoke(false);
        co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnIdle(std::move(done)); });
        if (find && pet) pet->GetTreasure(treasureGroup);
        Grant(pet, GratificationPoint);
    }
    if (finishNotify) finishNotify();
}

engine::Routine WalkwayPointImpl_Silvervine::OnPointAction(WalkwayAnimal* walkway, Action finishNotify) {
    const engine::Ref<WalkwayAnimal> pet(walkway);
    co_await Animate(pet, [](AnimalAnimationCommon& a, std::function<void()> done) { a.OnShout(false, 0.0f, std::move(done)); });
    if (pet) {
        pet->GetCatPowder();
        pet->IncreaseGratificationPoint(GratificationPoint);
    }
    co_await engine::WaitSeconds(2.0);
    if (finishNotify) finishNotify();
}

}  // namespace Morvane
