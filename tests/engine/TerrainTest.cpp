/*
 * Builds a flat 20 x 10 ground with a two-layer paint map, casts a ray down onto it and turns the
 * hit point into a paint cell. The Terrain and its TerrainCollider share one TerrainData, so the
 * painted cell can be read back through the object that was hit. A falling ball then rests on the
 * same surface.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Terrain.h"

using namespace engine;

TEST(Terrain, FootRayFindsTheTerrainAndItsPaint) {
    auto data = std::make_shared<TerrainData>();
    data->size = {20, 0, 10};
    data->terrainLayers = {"grass", "soil"};
    data->SetAlphamapResolution(4, 2);
    // An unpainted cell has its full weight on the first layer.
    EXPECT_EQ(data->GetAlphamaps(3, 1, 1, 1), (std::vector<float>{1, 0}));
    ASSERT_TRUE(data->SetAlphamaps(3, 1, 1, 1, {0.25f, 0.75f}));

    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->position({-10, 0.5f, -5});
    ground->AddComponent<Terrain>()->terrainData = data;
    ground->AddComponent<TerrainCollider>()->terrainData = data;

    // The footstep ray: from 0.5 above the foot, straight down, length 1.
    RaycastHit hit;
    // The surface lies at y 0.5, the height of the object, so the distance is 1.2 - 0.5 = 0.7.
    ASSERT_TRUE(Physics::Raycast({8, 1.2f, 4}, {0, -1, 0}, hit, 1.0f, 1 << 0));
    EXPECT_NEAR(hit.distance, 0.7f, 1e-5f);
    ASSERT_NE(dynamic_cast<TerrainCollider*>(hit.collider), nullptr);
    auto* terrain = hit.collider->GetComponent<Terrain>();
    ASSERT_TRUE(terrain);
    // The alpha-map cell under the hit point.
    glm::vec3 local = hit.point - terrain->GetPosition();
    // The hit is at local x 18 and z 9: 18 / 20 * 4 = 3.6 gives column 3, 9 / 10 * 2 = 1.8 gives
    // row 1.
    int cx = static_cast<int>(local.x / data->size.x * data->alphamapWidth());
    int cy = static_cast<int>(local.z / data->size.z * data->alphamapHeight());
    EXPECT_EQ(cx, 3);
    EXPECT_EQ(cy, 1);
    EXPECT_EQ(data->GetAlphamaps(cx, cy, 1, 1), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(data->terrainLayers[1], "soil");
    // Outside the ground there is nothing, and from below the surface is not hit.
    EXPECT_FALSE(Physics::Raycast({11, 1.2f, 0}, {0, -1, 0}, hit, 1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, hit, 1.0f));
    LogCapture log;
    EXPECT_TRUE(data->GetAlphamaps(4, 0, 1, 1).empty());
    // One cell needs two weights here, one for each layer.
    EXPECT_FALSE(data->SetAlphamaps(0, 0, 1, 1, {1.0f}));

    // A ball falls onto it and stops.
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 2, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.2f;
    ball->AddComponent<Rigidbody>();
    for (int i = 0; i < 120; ++i) Engine::Tick();
    // At rest the centre is one radius above the ground: 0.5 + 0.2.
    EXPECT_NEAR(ball->transform()->position().y, 0.7f, 1e-3f);
}
