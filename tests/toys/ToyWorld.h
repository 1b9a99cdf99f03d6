#pragma once
// A headless room for toy tests: a floor at y = 0 and throwable toys made as their templates
// make them (collider, rigid body, audio source and the toy behaviour on one object).
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "toys/CatchObjectToy.h"

namespace toytest {

inline engine::GameObject* Floor(float size = 40.0f) {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->transform()->position({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {size, 1, size};
    return floor;
}

template <class Toy = Morvane::CatchObjectToy_Sphere>
Toy* MakeToy(glm::vec3 position, float radius = 0.05f) {
    engine::GameObject* object = engine::GameObject::Create("Toy");
    object->transform()->position(position);
    object->AddComponent<engine::SphereCollider>()->radius = radius;
    object->AddComponent<engine::Rigidbody>();
    object->AddComponent<engine::AudioSource>();
    return object->AddComponent<Toy>();
}

inline void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

inline engine::Rigidbody* Body(Morvane::CatchObjectToy* toy) { return toy->GetComponent<engine::Rigidbody>(); }

}  // namespace toytest
