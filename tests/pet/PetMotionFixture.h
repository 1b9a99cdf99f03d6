#pragma once
// A headless pet for motion tests: an object with an animator over the shipped cat controller,
// the move manager (which adds the animation driver when it starts) and the pet body's types
// registered. Frames are ticked at 60 per second.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Frames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "pet/body/PetBodyTypes.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "support/TestEnvironment.h"

namespace pettest {

inline std::shared_ptr<const engine::AnimatorController> CatController() {
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        std::ifstream in(testsupport::SourceDir() + "/content/packages/cat/animator/cat.controller.json");
        std::stringstream text;
        text << in.rdbuf();
        return engine::AnimatorController::Parse(text.str(), "cat");
    }();
    return controller;
}

struct HeadlessPet {
    explicit HeadlessPet(const std::string& name = "Cat", float scale = 1.0f, bool withManager = true) {
        object = engine::GameObject::Create(name);
        object->transform()->localScale(glm::vec3(scale));
        animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(CatController());
        if (withManager) {
            manager = Morvane::AnimalMoveManager::GetMoveManager(object);
        } else {
            driver = object->AddComponent<Morvane::AnimalAnimationCommon>();
        }
    }
    Morvane::AnimalAnimationCommon* Driver() {
        if (!driver) driver = object->GetComponent<Morvane::AnimalAnimationCommon>();
        return driver;
    }
    bool In(const char* state, int layer = 0) const {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state) && !animator->IsInTransition(layer);
    }
    glm::vec3 Position() const { return object->transform()->position(); }

    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    Morvane::AnimalMoveManager* manager = nullptr;
    Morvane::AnimalAnimationCommon* driver = nullptr;
};

// Runs `call` inside the next frame's Update, as game code calls the driver, then ends that frame.
struct FrameCall : engine::Behaviour {
    std::function<void()> call;
    void Update() override {
        if (auto c = std::move(call)) c();
        call = nullptr;
    }
};

inline void InFrame(std::function<void()> call) {
    static engine::Ref<FrameCall> caller;
    if (!caller) caller = engine::GameObject::Create("FrameCall")->AddComponent<FrameCall>();
    caller->call = std::move(call);
    engine::Engine::Tick(1.0f / 60.0f);
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Ticks until `done` holds, at most `limit` frames of the game's own work (see support/Frames.h);
// returns those frames (limit + 1 when it never held).
template <class F>
int FramesUntil(F done, int limit = 1200) {
    int frames = 0;
    if (testsupport::FramesUntil(done, limit, [] { engine::Engine::Tick(1.0f / 60.0f); }, &frames)) return frames;
    return limit + 1;
}

class PetMotionTest : public ::testing::Test {
protected:
    void SetUp() override { Morvane::RegisterPetBodyTypes(); }
};

}  // namespace pettest
