#pragma once
// A packed cat held by the touch mode's stroking move, with the touch attachment installed, the
// global parameter tables loaded from the packed content and a seeded random source. Frames are
// ticked at 60 per second.
#include <gtest/gtest.h>

#include "care/touch/TouchCommunicationAttachment.h"
#include "content/param/GameParam.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "pet/PetFixture.h"
#include "pet/body/motion/AnimalMoveManager.h"

namespace touchtest {

constexpr float kFrame = 1.0f / 60.0f;

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(kFrame);
}

class TouchCat : public pettest::PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        Morvane::GameParam::LoadParams(nullptr, false);
        engine::Random::InitState(20261228);
    }

    // The packed cat under the stroking move, once its attachment exists.
    engine::GameObject* Cat() {
        engine::GameObject* cat = LoadPet(Morvane::Animal::Cat, 0);
        if (cat == nullptr) return nullptr;
        Morvane::AnimalMoveManager::GetMoveManager(cat)->ChangeAnimalMove<Morvane::TouchCommunicationAnime>();
        for (int i = 0; i < 120 && Attachment(cat) == nullptr; ++i) Frames(1);
        Frames(2);  // the attachment has started
        return cat;
    }

    static Morvane::TouchCommunicationAnime* Anime(engine::GameObject* cat) {
        return dynamic_cast<Morvane::TouchCommunicationAnime*>(Morvane::AnimalMoveCommon::CurrentMove(cat));
    }
    static Morvane::TouchCommunicationAttachment* Attachment(engine::GameObject* cat) {
        auto* anime = Anime(cat);
        return anime ? anime->GetAnimationAttachment() : nullptr;
    }

    static engine::GameObject* MainCamera(glm::vec3 position) {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->position(position);
        return camera;
    }
};

}  // namespace touchtest
