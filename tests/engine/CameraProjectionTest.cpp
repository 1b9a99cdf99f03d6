#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraProjection.h"

using namespace engine;

TEST(CameraProjection, KnownPointsOnTheScreen) {
    CameraProjection cam;  // at the origin looking along +z, 60 degrees, 1080 x 1920
    glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-5f);
    // The top edge of the view at distance d is d * tan(30 degrees) up.
    float top = 10.0f * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(cam.WorldToScreenPoint({0, top, 10}).y, 1920.0f, 1e-2f);
    EXPECT_NEAR(cam.WorldToViewportPoint({top * 1080.0f / 1920.0f, 0, 10}).x, 1.0f, 1e-5f);
    // Turned to face +x, a point on +x lands in the centre.
    cam.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::vec3 v = cam.WorldToViewportPoint({5, 0, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.z, 5.0f, 1e-5f);
    // Points behind the camera have negative depth.
    EXPECT_LT(cam.WorldToScreenPoint({-5, 0, 0}).z, 0.0f);
}

TEST(CameraProjection, ScreenAndWorldInvertEachOther) {
    CameraProjection cam;
    cam.position = {1, 2, -3};
    cam.rotation = glm::quat(glm::radians(glm::vec3(20, 35, 5)));
    cam.fieldOfView = 45.0f;
    cam.nearClipPlane = 0.01f;
    const glm::vec3 points[] = {{0, 0, 0}, {3, -1, 4}, {-2, 5, 10}, {1, 2, 0}};
    for (const glm::vec3& p : points) {
        glm::vec3 s = cam.WorldToScreenPoint(p);
        ASSERT_GT(s.z, 0.0f);
        glm::vec3 back = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-4f);
        // The ray through the point's pixel passes through the point.
        Ray ray = cam.ScreenPointToRay(s);
        glm::vec3 toPoint = p - ray.origin;
        EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-4f);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
        // The ray starts on the near plane.
        EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin).z, cam.nearClipPlane, 1e-5f);
    }
    glm::vec3 deep = cam.ScreenToWorldPoint({100, 200, 1});
    EXPECT_NEAR(cam.WorldToScreenPoint(deep).x, 100.0f, 1e-2f);
    EXPECT_NEAR(cam.WorldToScreenPoint(deep).y, 200.0f, 1e-2f);
}
