#pragma once
// A headless walk for the led pet's tests: a floor, the main camera, a route of points, the walk
// manager's object with the steering, the lead and the walk camera, and a cat with the four foot
// bones and the chest bone, taken over by the led-pet move as the manager takes it over.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "pet/PetMotionFixture.h"
#include "save/AnimalDataAccessor.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalController.h"
#include "walk/WalkwayCamera.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayRopeLead.h"
#include "walk/WalkwayRouteManager.h"

namespace ledpettest {

using pettest::Frames;
using pettest::FramesUntil;

// Route points at the given places, each facing the next (the last one the way the one before faced).
inline Morvane::WalkwayRouteManager* MakeRoute(const std::vector<glm::vec3>& points, float interval) {
    engine::GameObject* route = engine::GameObject::Create("Route");
    auto* manager = route->AddComponent<Morvane::WalkwayRouteManager>();
    manager->RouteIndex = 0;
    engine::GameObject* segment = engine::GameObject::Create("Segment", route);
    auto* straight = segment->AddComponent<Morvane::WalkwayRouteImpl_Straight>();
    straight->DivideInterval = interval;
    straight->RouteRange = interval * static_cast<float>(points.size() - 1);
    glm::vec3 facing(0.0f, 0.0f, 1.0f);
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + 1 < points.size()) facing = points[i + 1] - points[i];
        engine::GameObject* point = engine::GameObject::Create("Point", segment);
        point->transform()->SetPositionAndRotation(points[i], engine::LookRotation(facing));
    }
    return manager;
}

// `count` points `spacing` metres apart along +z from the origin.
inline std::vector<glm::vec3> StraightPoints(int count, float spacing) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) points.push_back({0.0f, 0.0f, spacing * static_cast<float>(i)});
    return points;
}

struct LedPetWorld {
    explicit LedPetWorld(const std::vector<glm::vec3>& routePoints = StraightPoints(30, 3.0f), float interval = 3.0f) {
        camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
        floor = engine::GameObject::Create("Floor");
        floor->transform()->position({0, -0.5f, 0});
        floorCollider = floor->AddComponent<engine::BoxCollider>();
        floorCollider->size = {400, 1, 400};
        colliders.emplace_back(floorCollider);
        route = MakeRoute(routePoints, interval);
        manager = engine::GameObject::Create("WalkwayManager");
        walkManager = manager->AddComponent<Morvane::WalkwayManager>();
        controller = manager->AddComponent<Morvane::WalkwayAnimalController>();
        lead = manager->AddComponent<Morvane::WalkwayRopeLead>();
        walkCamera = manager->AddComponent<Morvane::WalkwayCamera>();
        const std::pair<const char*, glm::vec3> bones[] = {{"LeftHandMiddle1", {-0.05f, 0.0f, 0.15f}},
                                                           {"RightHandMiddle1", {0.05f, 0.0f, 0.15f}},
                                                           {"LeftFootMiddle1", {-0.05f, 0.0f, -0.15f}},
                                                           {"RightFootMiddle1", {0.05f, 0.0f, -0.15f}},
                                                           {"Spine2", {0.0f, 0.25f, 0.05f}}};
        for (const auto& [name, at] : bones) engine::GameObject::Create(name, pet.object)->transform()->localPosition(at);
        record = std::make_shared<Morvane::AnimalDataAccessor>(3);
        record->Data().animal = Morvane::Animal::Cat;
    }

    // Takes the pet over and sets the walk up as the manager does; the pet then sits.
    void TakeOver(bool withRecord = true) {
        pet.manager->ChangeAnimalMoveForce<Morvane::WalkwayAnimal>([this](Morvane::WalkwayAnimal* m) { animal = m; });
        ASSERT_LT(FramesUntil([this] { return animal != nullptr; }), 60);
        animal->_walkwayPurpose = purpose;
        animal->SetWalkwayAnimal(walkManager, withRecord ? record : nullptr, &colliders);
        controller->SetWalkwayAnimal(animal);
        controller->SetWalkwayRoute(route, startRange);
        lead->SetWalkwayAnimal(animal);
        Frames(3);
    }
    // The manager's start: steering and the pet's first start.
    void Start() {
        controller->StartWalkway([this] { ++finished; });
        animal->StartWalkway(true);
    }
    // Takes over, starts and waits until the pet walks; false when it never did.
    bool Walk() {
        TakeOver();
        Start();
        return animal && UntilWalking();
    }
    // Until the pet has stood up and walks (at most three seconds); false when it never did.
    bool UntilWalking() {
        return FramesUntil([this] { return !animal->IsQuitSit() && animal->IsWalkMove(); }, 180) <= 180;
    }

    pettest::HeadlessPet pet;
    engine::GameObject* camera = nullptr;
    engine::GameObject* floor = nullptr;
    engine::BoxCollider* floorCollider = nullptr;
    engine::GameObject* manager = nullptr;
    Morvane::WalkwayRouteManager* route = nullptr;
    Morvane::WalkwayManager* walkManager = nullptr;
    Morvane::WalkwayAnimalController* controller = nullptr;
    Morvane::WalkwayRopeLead* lead = nullptr;
    Morvane::WalkwayCamera* walkCamera = nullptr;
    Morvane::WalkwayAnimal* animal = nullptr;
    std::vector<engine::Ref<engine::Collider>> colliders;
    Morvane::AnimalDataAccessorPtr record;
    Morvane::WalkwayPurposeParam purpose{100, 0, 0};
    float startRange = 0.0f;
    int finished = 0;
};

}  // namespace ledpettest
