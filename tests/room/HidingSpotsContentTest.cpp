// The packed hiding spots against the rooms they are for: every spot of a room's set stands on the
// floor of each scene of that room in which its grade lets the cat hide there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "content/AssetBundleLoader.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "furniture/HidePoint.h"
#include "room/hideandseek/HideAndSeekManager.h"
#include "support/PackageFixture.h"
#include "support/ShippedContent.h"

using namespace Morvane;

namespace {

// The top face of a scene's floor: its box collider on "RoomRoot/Floor", which stands unturned.
struct FloorTop {
    // After ReadFloor both corners carry the same y, the height of the top face, so x and z give
    // the bounds and either y gives the height.
    glm::vec3 min{0.0f}, max{0.0f};
};

// Anything but an array of exactly three gives the fallback, and so does the null that callers
// pass for a missing key.
glm::vec3 Vec(const nlohmann::json& j, glm::vec3 fallback) {
    return j.is_array() && j.size() == 3 ? glm::vec3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>()) : fallback;
}

// Walks the scene's JSON without instantiating the scene, and takes the first box collider on a
// direct child "Floor" of a root "RoomRoot". `why` is written only when the result is false.
bool ReadFloor(const nlohmann::json& objects, FloorTop& top, std::string& why) {
    for (const auto& root : objects) {
        if (root.value("name", "") != "RoomRoot") continue;
        for (const auto& child : root.value("children", nlohmann::json::array())) {
            if (child.value("name", "") != "Floor") continue;
            const nlohmann::json transform = child.value("transform", nlohmann::json::object());
            // The bounds below are plain sums along the axes, which hold only for an unturned,
            // unscaled floor. The mere presence of "rotation" or "scale" refuses the floor,
            // whatever its value.
            if (Vec(transform.value("euler", nlohmann::json()), glm::vec3(0.0f)) != glm::vec3(0.0f) ||
                transform.contains("rotation") || transform.contains("scale")) {
                why = "the floor is turned or scaled";
                return false;
            }
            const glm::vec3 at = Vec(transform.value("position", nlohmann::json()), glm::vec3(0.0f));
            for (const auto& component : child.value("components", nlohmann::json::array())) {
                if (component.value("type", "") != "BoxCollider") continue;
                const nlohmann::json fields = component.value("fields", nlohmann::json::object());
                const glm::vec3 centre = at + Vec(fields.value("center", nlohmann::json()), glm::vec3(0.0f));
                // A missing size counts as 1 on each axis, which makes a half of 0.5.
                const glm::vec3 half = Vec(fields.value("size", nlohmann::json()), glm::vec3(1.0f)) * 0.5f;
                // Both corners take centre.y + half.y, the upper face. With the floor at y 0, a
                // centre of -0.05 and a height of 0.1, the top lies at 0.
                top.min = {centre.x - half.x, centre.y + half.y, centre.z - half.z};
                top.max = {centre.x + half.x, centre.y + half.y, centre.z + half.z};
                return true;
            }
        }
    }
    why = "no box collider on RoomRoot/Floor";
    return false;
}

TEST(HidingSpots, EverySpotStandsOnTheFloorOfEachSceneOfItsRoomAndGrade) {
    ASSERT_TRUE(testsupport::UsePackedContent());
    ASSERT_TRUE(testsupport::PutServerPackagesOnTheDevice());  // the other layouts' scenes are downloaded
    constexpr float kOnTheFloor = 0.01f;  // how far above or below the floor's top a spot may stand
    for (int room = 1; room <= 4; ++room) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        auto tree = AssetBundleLoader::LoadAsset<engine::TemplateAsset>(HideAndSeekManager::kPackage,
                                                                         HideAndSeekManager::LocatorsName(room));
        ASSERT_TRUE(tree);
        engine::GameObject* spots = engine::ObjectTree::Instantiate(*tree);
        ASSERT_NE(spots, nullptr);
        const auto locators = spots->GetComponentsInChildren<HideAndSeekAnimalLocator>(true);
        // Without this check a room with no locators would pass, as the loop over the spots would
        // have nothing to test.
        EXPECT_GE(locators.size(), 1u);
        for (int grade = 0; grade < 3; ++grade) {
            for (const char* time : {"morning", "noon", "dusk", "night"}) {
                char package[48], scene[48];
                // Room 1, grade 0 in the morning gives the package "scene_room01a_morning" and the
                // scene "room01A_morning": the grade letter is small in one and capital in the
                // other.
                std::snprintf(package, sizeof package, "scene_room%02d%c_%s", room, "abc"[grade], time);
                std::snprintf(scene, sizeof scene, "room%02d%c_%s", room, "ABC"[grade], time);
                SCOPED_TRACE(scene);
                auto asset = AssetBundleLoader::LoadAsset<engine::SceneAsset>(package, scene);
                ASSERT_TRUE(asset);
                FloorTop floor;
                std::string why;
                ASSERT_TRUE(ReadFloor(asset->Objects(), floor, why)) << why;
                for (HideAndSeekAnimalLocator* spot : locators) {
                    // Grades are 0 to 2 here, the same index that picks the letter a, b or c.
                    if (!spot->IsValidGrade(grade)) continue;
                    const glm::vec3 p = spot->transform()->position();
                    // The edges count as on the floor, and the height may differ by 0.01 either
                    // way. A failure does not stop the loop, so one run reports all the misplaced
                    // spots of a scene.
                    EXPECT_TRUE(p.x >= floor.min.x && p.x <= floor.max.x && p.z >= floor.min.z && p.z <= floor.max.z &&
                                std::abs(p.y - floor.min.y) <= kOnTheFloor)
                        << spot->gameObject()->name() << " at (" << p.x << ", " << p.y << ", " << p.z << ") beside a floor from ("
                        << floor.min.x << ", " << floor.min.z << ") to (" << floor.max.x << ", " << floor.max.z << ") at height "
                        << floor.min.y;
                }
            }
        }
        // The locators belong to this tree, so it goes only after the last grade of the room has
        // been checked.
        engine::Object::DestroyImmediate(spots);
    }
}

}  // namespace
