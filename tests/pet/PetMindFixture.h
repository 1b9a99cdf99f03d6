#pragma once
// A headless pet for mind tests: the real animator over the shipped cat controller, the move
// manager, and an animation driver that forwards every action to the real one while logging the
// call and its completion with the game time, so tests can read what the pet was asked to play.
#include <string>
#include <vector>

#include "engine/Time.h"
#include "pet/PetMotionFixture.h"
#include "pet/body/motion/AnimalMoveCommon.h"

namespace pettest {

struct DriverCall {
    std::string name;  // the action; "<action> done" for its completion
    float time;
};

class RecordingDriver : public Morvane::AnimalAnimationCommon {
public:
    std::vector<DriverCall> calls;
    int neckGround = 0;  // frames with a lowered-head neck request

    void Log(const std::string& name) { calls.push_back({name, engine::Time::time()}); }
    Action Wrap(const std::string& name, Action done) {
        return [this, name, done = std::move(done)] {
            Log(name + " done");
            if (done) done();
        };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const DriverCall& c : calls) n += c.name == name;
        return n;
    }
    // The calls logged from index `from` on, without the completions.
    std::vector<std::string> NamesFrom(size_t from) const {
        std::vector<std::string> out;
        for (size_t i = from; i < calls.size(); ++i)
            if (!calls[i].name.ends_with(" done")) out.push_back(calls[i].name);
        return out;
    }

#define PETTEST_RECORD(Name) \
    void Name(Action f) override { Log(#Name); AnimalAnimationCommon::Name(Wrap(#Name, std::move(f))); }
    PETTEST_RECORD(OnIdle)
    PETTEST_RECORD(OnIdleExcite)
    PETTEST_RECORD(OnSit)
    PETTEST_RECORD(OnSitSide)
    PETTEST_RECORD(OnLieSide)
    PETTEST_RECORD(OnSleep)
    PETTEST_RECORD(OnFacedup)
    PETTEST_RECORD(OnFacedUpStretch)
    PETTEST_RECORD(OnThreat)
    PETTEST_RECORD(OnShake)
    PETTEST_RECORD(OnScratch)
    PETTEST_RECORD(OnLickbody)
    PETTEST_RECORD(OnGrooming)
    PETTEST_RECORD(OnLickHand)
    PETTEST_RECORD(OnStretch)
    PETTEST_RECORD(OnTiltHead)
    PETTEST_RECORD(OnSneeze)
    PETTEST_RECORD(OnHowl)
    PETTEST_RECORD(OnStamp)
    PETTEST_RECORD(OnTouch)
    PETTEST_RECORD(OnYawn)
    PETTEST_RECORD(OnSmell)
    PETTEST_RECORD(OnPaw)
    PETTEST_RECORD(OnPawOther)
    PETTEST_RECORD(OnSitBeg)
    PETTEST_RECORD(OnEyeClose)
#undef PETTEST_RECORD
    void OnLie(int type, Action f) override {
        Log("OnLie" + std::to_string(type));
        AnimalAnimationCommon::OnLie(type, Wrap("OnLie" + std::to_string(type), std::move(f)));
    }
    void OnShout(bool jawOnly, float angle, Action f) override {
        std::string name = "OnShout" + std::to_string(static_cast<int>(angle)) + (jawOnly ? "jaw" : "");
        Log(name);
        AnimalAnimationCommon::OnShout(jawOnly, angle, Wrap(name, std::move(f)));
    }
    void OnSpin(bool reverse, Action f) override {
        std::string name = reverse ? "OnSpinRight" : "OnSpinLeft";
        Log(name);
        AnimalAnimationCommon::OnSpin(reverse, Wrap(name, std::move(f)));
    }
    void DoNeck(glm::vec3 direction) override {
        if (direction == glm::vec3(0.0f, 1.0f, 0.0f)) ++neckGround;
        AnimalAnimationCommon::DoNeck(direction);
    }
};

struct MindPet {
    explicit MindPet(const std::string& name = "Cat") {
        object = engine::GameObject::Create(name);
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(CatController());
        driver = object->AddComponent<RecordingDriver>();
        manager = Morvane::AnimalMoveManager::GetMoveManager(object);
    }
    ~MindPet() {
        if (object) engine::Object::DestroyImmediate(object);
    }
    template <class M>
    M* Current() const {
        return dynamic_cast<M*>(Morvane::AnimalMoveCommon::CurrentMove(object));
    }
    glm::vec3 Position() const { return object->transform()->position(); }

    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    RecordingDriver* driver = nullptr;
    Morvane::AnimalMoveManager* manager = nullptr;
};

}  // namespace pettest
