/*
 * Checks how a room is fitted out: which places stay marked with catnip, which materials are
 * painted on floor, wall and carpet, and where large interiors are put. The catnip tests work on
 * plain lists or on the active room's saved points, with the time given or the clock fixed. The
 * pattern tests build their rows and renderers in memory, while the arranging tests write small
 * packages and load them through AssetBundleLoader. Loading answers through callbacks, so those
 * tests run frames until the answer is there. The last test repeats painting and arranging on the
 * shipped content.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/RenderTypes.h"
#include "furniture/Interiors.h"
#include "furniture/SmallInterior.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/InteriorUtil.h"
#include "room/RoomChangeUtil.h"
#include "room/RoomFurnishing.h"
#include "save/FavoritePoint.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

using namespace Morvane;
using Json = nlohmann::json;
using Location = FavoritePoint::LocationType;

namespace {

// The present time of the catnip tests, in seconds. Limits written as kNow plus or minus an offset
// show directly how long a point has left or how long ago it ended.
constexpr int64_t kNow = 1'800'000'000;

// Must run before code that asks the engine for the time, since the saved limits are compared with
// that clock to the second.
void FixClock() { engine::Clock::SetFixed(engine::TimePoint(std::chrono::seconds(kNow))); }

// Each call adds room data again before it returns the active room, so a test calls it once and
// only after any check that needs a player without a room. The result is a reference into the user
// data: assigning to its points changes what FavoritePoint reads.
RoomDataAccessor& ActiveRoom() {
    UserData::AddRoomData(-1);
    return *UserData::userInfo().GetActiveRoom();
}

FavoritePoint::SaveData Point(Location type, int index, int64_t limit) {
    return {static_cast<int32_t>(type), index, limit};
}

// The short sleep gives real time to work that does not advance with the frames. A wait that uses
// all 2000 frames therefore lasts at least 0.4 s.
void Frame() {
    engine::Engine::Tick(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

template <class Done>
bool FramesUntil(Done done, int max = 2000) {
    return testsupport::FramesUntil(done, max, Frame);
}

bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-4f; }
// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between the two, so this tolerance lets through about half a
// degree.
bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

}  // namespace

// ---- catnip points ---------------------------------------------------------------------------

TEST(CatnipPoints, TheSavedLimitIsTheFirstEntryOfTheTypeAndIndex) {
    std::vector<FavoritePoint::SaveData> saved = {Point(Location::SmallInterior, 1, 50), Point(Location::Interior, 1, 70),
                                                  Point(Location::Interior, 1, 90)};
    // Type and index must both match: the first entry has index 1 too but is of the other type,
    // and of the two that match, 70 comes before 90.
    EXPECT_EQ(FavoritePoint::GetSaveLimit(Location::Interior, 1, saved), 70);
    EXPECT_EQ(FavoritePoint::GetSaveLimit(Location::SmallInterior, 1, saved), 50);
    // Zero stands for "nothing saved", for a missing index as well as for an empty list.
    EXPECT_EQ(FavoritePoint::GetSaveLimit(Location::Interior, 0, saved), 0);
    EXPECT_EQ(FavoritePoint::GetSaveLimit(Location::Interior, 1, {}), 0);
}

TEST(CatnipPoints, SavingKeepsOnlyPointsWithTimeLeftAfterTheOnesAlreadyThere) {
    std::vector<FavoritePoint::SaveData> save = {Point(Location::Interior, 3, kNow + 5)};
    // A point is kept only if its limit is greater than the time passed in: index 1 ends exactly
    // at kNow and is dropped, index 4 has one second left and stays. The entry already in the list
    // is left as it is, and new ones are appended with the given type.
    FavoritePoint::AddFavoriteSaveParam(Location::SmallInterior, save,
                                        {{0, kNow + 3600}, {1, kNow}, {2, 0}, {3, kNow - 1}, {4, kNow + 1}}, kNow);
    EXPECT_EQ(save, (std::vector<FavoritePoint::SaveData>{Point(Location::Interior, 3, kNow + 5),
                                                          Point(Location::SmallInterior, 0, kNow + 3600),
                                                          Point(Location::SmallInterior, 4, kNow + 1)}));
}

TEST(CatnipPoints, TheActiveRoomMarksLargeInteriorsUntilTheirLastSecond) {
    FixClock();
    std::vector<engine::GameObject*> slots = {engine::GameObject::Create("Slot0"), engine::GameObject::Create("Slot1"),
                                              nullptr, engine::GameObject::Create("Slot3")};
    // Has to come before ActiveRoom() is first called, because that call creates the room.
    EXPECT_TRUE(FavoritePoint::GetFavoriteInteriorList(slots).empty());  // no room yet
    ActiveRoom().favoritePointParams = {
        Point(Location::Interior, 3, kNow),            // ends this second: still active
        Point(Location::Interior, 1, kNow - 1),        // ended
        Point(Location::Interior, 2, kNow + 600),      // empty slot
        Point(Location::Interior, 4, kNow + 600),      // past the slots
        Point(Location::Interior, -1, kNow + 600),     // no slot
        Point(Location::SmallInterior, 0, kNow + 600),  // another kind of point
        Point(Location::Interior, 0, kNow + 1),
    };
    // The result follows the order of the saved points, not of the slots, so slot 3 comes before
    // slot 0. A limit equal to the present time still counts here, although saving drops such a
    // point.
    EXPECT_EQ(FavoritePoint::GetFavoriteInteriorList(slots), (std::vector<engine::GameObject*>{slots[3], slots[0]}));
    EXPECT_TRUE(FavoritePoint::GetFavoriteInteriorList({}).empty());
    // One second on, slot 3's limit has passed. Slot 0's limit, kNow + 1, is now the present
    // second, so it is the one that remains.
    engine::Clock::Advance(std::chrono::seconds(1));
    EXPECT_EQ(FavoritePoint::GetFavoriteInteriorList(slots), (std::vector<engine::GameObject*>{slots[0]}));
}

TEST(CatnipPoints, TheMindsAskTheActiveRoomForMarkedPiecesAndPoints) {
    FixClock();
    RegisterFurnitureTypes();
    RegisterRoomFurnishingTypes();
    // The minds reach the room through these two hooks, which must be set once both registrations
    // have run. They are checked first because the test calls through them below.
    ASSERT_TRUE(AnimalThinkBase::GetFavoriteInteriorList && AnimalThinkBase::GetFavoriteSmallInteriorLocator);
    auto* parent = engine::GameObject::Create("Points")->AddComponent<SmallInteriorLocatorParent>();
    std::vector<engine::Ref<SmallInteriorLocator>> points;
    for (int i = 0; i < 3; ++i)
        points.emplace_back(engine::GameObject::Create("Point" + std::to_string(i), parent->gameObject())
                                ->AddComponent<SmallInteriorLocator>());
    // The index in a saved small interior point is the position in this list.
    parent->Locators(points);
    engine::GameObject* bed = engine::GameObject::Create("Bed");
    // Of these, index 2 is running, index 3 lies past the three points and index 0 has ended. The
    // last entry is of the large kind and must mark the bed in slot 0, not the small point with
    // the same index.
    ActiveRoom().favoritePointParams = {Point(Location::SmallInterior, 2, kNow + 60), Point(Location::SmallInterior, 3, kNow + 60),
                                        Point(Location::SmallInterior, 0, kNow - 60), Point(Location::Interior, 0, kNow + 60)};
    EXPECT_EQ(AnimalThinkBase::GetFavoriteSmallInteriorLocator(parent),
              (std::vector<engine::GameObject*>{points[2]->gameObject()}));
    EXPECT_EQ(AnimalThinkBase::GetFavoriteInteriorList({bed}), (std::vector<engine::GameObject*>{bed}));
    // A missing parent gives an empty list. The type is written out because it cannot be deduced
    // from nullptr.
    EXPECT_TRUE(FavoritePoint::GetFavoriteSmallInteriorLocator<SmallInteriorLocatorParent>(nullptr).empty());
}

// ---- patterns --------------------------------------------------------------------------------

namespace {

// A small room for RoomChangeUtil: pattern rows, one tagged target and one renderer for each kind
// of surface. The tests use the type 2 row for the wall, type 1 rows for the floor and type 0 rows
// for the carpet. Colours count from one: row 3 has colour 2 and so gives the floor its second
// material. Build it before the util, which looks for the target by its tag.
struct PatternRoom {
    RoomChangeTarget* target = nullptr;
    engine::MeshRenderer *floor = nullptr, *wall = nullptr, *carpet = nullptr;
    PatternRoom() {
        // A constructor cannot use ASSERT, so a failed build is recorded and the setup goes on.
        EXPECT_TRUE(Master::RoomPattern::BuildFromJson(
            Language::en,
            Json::array({{{"id", 1}, {"type", 2}, {"color", 2}},
                         {{"id", 2}, {"type", 1}, {"color", 1}},
                         {{"id", 3}, {"type", 1}, {"color", 2}},
                         {{"id", 4}, {"type", 0}, {"color", 0}},
                         {{"id", 5}, {"type", 0}, {"color", 3}},
                         {{"id", 6}, {"type", 0}, {"color", 1}}}),
            Json::array()));
        engine::GameObject* materials = engine::GameObject::Create("RoomMaterials");
        materials->tag(RoomChangeUtil::TARGET_TAG);
        target = materials->AddComponent<RoomChangeTarget>();
        // The second floor material has "carpet" in its name on purpose: the test of the floor's
        // object name depends on it.
        floor = Renderer("Floor", target->_floorRenderers, target->_floorMaterials, {"wood", "soft carpet"});
        wall = Renderer("Wall", target->_wallRenderers, target->_wallMaterials, {"paper", "stripes"});
        carpet = Renderer("Rug", target->_carpetRenderers, target->_carpetMaterials, {"round"});
    }
    // Fills the target's own lists through the references, with the materials in colour order. The
    // renderer starts with "initial", which is not among them, so a surface that was never painted
    // can be told from one painted in its first colour.
    static engine::MeshRenderer* Renderer(const std::string& name, std::vector<engine::Ref<engine::Renderer>>& renderers,
                                          std::vector<engine::MaterialPtr>& materials, const std::vector<std::string>& names) {
        auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterial(std::make_shared<engine::Material>("initial", "Room/Pattern"));
        renderers.emplace_back(renderer);
        for (const auto& n : names) materials.push_back(std::make_shared<engine::Material>(n, "Room/Pattern"));
        return renderer;
    }
    static std::string Shown(engine::Renderer* r) { return r->sharedMaterial()->name(); }
};

}  // namespace

TEST(RoomPatterns, APatternRowsColourPaintsItsKindOnly) {
    PatternRoom room;
    RoomChangeUtil util;
    ASSERT_TRUE(util.Enable());
    // Row 1 has colour 2, which is the wall's second material. Floor and carpet must keep their
    // first look.
    util.ChangePattern(RoomChangeUtil::Target::WallPaper, 0, 1);
    EXPECT_EQ(PatternRoom::Shown(room.wall), "stripes");
    EXPECT_EQ(PatternRoom::Shown(room.floor), "initial");
    EXPECT_EQ(PatternRoom::Shown(room.carpet), "initial");
    util.ChangePattern(RoomChangeUtil::Target::Carpet, 0, 6);
    EXPECT_EQ(PatternRoom::Shown(room.carpet), "round");
    // Colour 0, a colour past the materials, a row that does not exist: nothing changes.
    for (int id : {4, 5, 77}) util.ChangePattern(RoomChangeUtil::Target::Carpet, 0, id);
    EXPECT_EQ(PatternRoom::Shown(room.carpet), "round");
    EXPECT_EQ(PatternRoom::Shown(room.wall), "stripes");
}

TEST(RoomPatterns, ACarpetLikeFloorIsNamedSoThePetsStepsSoundLikeCarpet) {
    PatternRoom room;
    RoomChangeUtil util;
    // Row 3 paints the second floor material, and the object's name takes on "_carpet" from it.
    // Enable() is not called here: painting does not depend on that call.
    util.ChangePattern(RoomChangeUtil::Target::Floor, 0, 3);
    EXPECT_EQ(PatternRoom::Shown(room.floor), "soft carpet");
    EXPECT_EQ(room.floor->gameObject()->name(), "Floor_carpet");
    // Painting the same pattern again must not lengthen the name to "Floor_carpet_carpet".
    util.ChangePattern(RoomChangeUtil::Target::Floor, 0, 3);
    EXPECT_EQ(room.floor->gameObject()->name(), "Floor_carpet");  // once
    // Row 2 is the wooden floor, so the ending has to come off again. Left on, the name would
    // still speak of a carpet.
    util.ChangePattern(RoomChangeUtil::Target::Floor, 0, 2);
    EXPECT_EQ(PatternRoom::Shown(room.floor), "wood");
    EXPECT_EQ(room.floor->gameObject()->name(), "Floor");
}

TEST(RoomPatterns, ARoomWithoutATaggedTargetPaintsNothing) {
    PatternRoom room;
    // The component and its lists stay in place, so the missing tag alone makes the util find no
    // target. It is taken off before the util is made.
    room.target->gameObject()->tag("Untagged");
    RoomChangeUtil util;
    EXPECT_FALSE(util.Enable());
    // Painting without a target must be harmless, as callers may do it without asking Enable()
    // first.
    util.ChangePattern(RoomChangeUtil::Target::WallPaper, 0, 1);
    EXPECT_EQ(PatternRoom::Shown(room.wall), "initial");
}

// ---- large interiors -------------------------------------------------------------------------

TEST(InteriorLocators, AnchorsStandOnTheMarkersAndOneMarkerIsShown) {
    engine::GameObject* root = engine::GameObject::Create("Locator");
    // The root is moved and turned so that an anchor which took a marker's local pose for a world
    // pose would be caught. Marker 0, at local (0, 0.5, -1), stands at about (0.5, 0.5, 1.13) in
    // the world.
    root->transform()->position({1, 0, 2});
    root->transform()->rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    auto* locator = root->AddComponent<InteriorLocator>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* marker = engine::GameObject::Create("Marker" + std::to_string(i), root);
        marker->transform()->localPosition({static_cast<float>(i), 0.5f, -1.0f});
        marker->transform()->localRotation(glm::angleAxis(glm::radians(45.0f * i), glm::vec3(0, 1, 0)));
        // With the markers hidden at first, the later checks show what ChangeTarget itself
        // switches on.
        marker->SetActive(false);
        locator->_locator.emplace_back(marker);
    }
    locator->Init();
    locator->Init();  // the anchors are made once
    ASSERT_EQ(locator->_objParents.size(), 3u);
    // Three markers and three anchors. A second Init() that made anchors again would bring the
    // count to nine.
    EXPECT_EQ(root->childCount(), 6);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* anchor = locator->GetTransform(i);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->parent(), root->transform());
        EXPECT_TRUE(Near(anchor->position(), locator->Locators()[i]->transform()->position()));
        EXPECT_TRUE(Near(anchor->rotation(), locator->Locators()[i]->transform()->rotation()));
    }
    // Indexes outside the anchors give null at both ends, so a caller can pass a slot number
    // without checking it first.
    EXPECT_EQ(locator->GetTransform(3), nullptr);
    EXPECT_EQ(locator->GetTransform(-1), nullptr);

    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& m : locator->Locators()) out.push_back(m->activeSelf());
        return out;
    };
    locator->ChangeTarget(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    locator->ChangeTarget(2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // An index outside the list changes neither the shown marker nor the stored target, so marker
    // 2 stays visible.
    locator->ChangeTarget(3);  // past the markers
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(locator->_target, 2);
}

namespace {

// A built-in folder of its own: the locator template with markers at known poses, and one
// interior template.
struct InteriorPackages {
    // The tests compare arranged objects with these same values, so the index here is the slot
    // number.
    std::vector<glm::vec3> markers = {{-1, 0, 2}, {1, 0, 2}, {-1.5f, 0, 0}, {1.5f, 0, 0}};
    InteriorPackages() {
        RegisterFurnitureTypes();
        RegisterRoomFurnishingTypes();
        const std::string folder = testsupport::TestFolder() + "/streaming/AssetBundles/Android";
        std::filesystem::create_directories(folder);
        // The path is set to the folder above AssetBundles/Android, and before
        // AssetBundleLoader::Init() below, so that the loader starts on this test's packages.
        engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
        // The reference list starts empty and is filled in the loop together with the children,
        // which keeps both in the same order.
        Json locator = {{"name", InteriorLocator::ASSET},
                        {"components", Json::array({{{"type", "InteriorLocator"}, {"fields", {{"_locator", Json::array()}}}}})},
                        {"children", Json::array()}};
        for (size_t i = 0; i < markers.size(); ++i) {
            const std::string name = "Locate_" + std::to_string(i);
            // Each marker is turned 90 degrees further than the one before, so an object on the
            // wrong anchor shows in its rotation as well as its position. Marker 1 stands at 90
            // degrees.
            locator["children"].push_back({{"name", name},
                                           {"active", false},
                                           {"transform", {{"position", {markers[i].x, markers[i].y, markers[i].z}},
                                                          {"euler", {0, 90.0 * static_cast<double>(i), 0}}}}});
            // The component refers to a marker by its child's name, so the two must match. The
            // order of these entries decides which slot a marker serves.
            locator["components"][0]["fields"]["_locator"].push_back({{"$ref", name}});
        }
        // The template's own position is far from all markers, which makes it plain whether an
        // object was moved to an anchor or left alone.
        Json bed = {{"name", "st_in_bed01"},
                    {"transform", {{"position", {5, 5, 5}}}},
                    {"components", Json::array({{{"type", "Interior_MountBed"}}})}};
        EXPECT_TRUE(testsupport::WriteTestPackage(folder, InteriorLocator::PACKAGE,
                                                  {{InteriorLocator::ASSET, engine::AssetKind::Template, locator.dump()}}));
        EXPECT_TRUE(testsupport::WriteTestPackage(folder, "st_in_bed01",
                                                  {{"st_in_bed01", engine::AssetKind::Template, bed.dump()}}));
        EXPECT_TRUE(testsupport::WriteTestManifest(folder, {{InteriorLocator::PACKAGE, {}}, {"st_in_bed01", {}}}));
        AssetBundleLoader::Init();
        // Row 1 leads to the bed package written above. Row 2 has a design for which no package is
        // written, so its load finds nothing.
        EXPECT_TRUE(Master::Interior::BuildFromJson(
            Language::en,
            Json::array({{{"id", 1}, {"type", 1}, {"design", "bed"}, {"index", 1}},
                         {{"id", 2}, {"type", 1}, {"design", "cushion"}, {"index", 0}}}),
            Json::array()));
    }
};

}  // namespace

TEST(ArrangeInteriors, EachSlotObjectIsPutExactlyOnItsAnchorOnALaterFrame) {
    InteriorPackages packages;
    const std::vector<int32_t> ids = {-1, 1, 2, 99, 1};  // empty, bed, no template, no row, past the anchors
    // The optional tells "not answered yet" from an answer that holds an empty list.
    std::optional<std::vector<engine::GameObject*>> arranged;
    InteriorUtil::ArrangementInteriors(ids, [&](const std::vector<engine::GameObject*>& objects) { arranged = objects; });
    // The callback must not run inside the call, even if everything could be had at once: callers
    // may still be setting up what it uses.
    EXPECT_FALSE(arranged);
    ASSERT_TRUE(FramesUntil([&] { return arranged.has_value(); }));
    // Each id has its entry, null where nothing could be placed, so positions in the answer remain
    // slot numbers. FavoritePoint relies on that when it looks up a slot.
    ASSERT_EQ(arranged->size(), ids.size());
    EXPECT_EQ((*arranged)[0], nullptr);
    EXPECT_EQ((*arranged)[2], nullptr);
    EXPECT_EQ((*arranged)[3], nullptr);
    engine::GameObject* bed = (*arranged)[1];
    ASSERT_NE(bed, nullptr);
    EXPECT_NE(bed->GetComponent<Interior_MountBed>(), nullptr);
    // The bed takes over the anchor's pose but does not become its child. As a child it would be
    // destroyed together with the locator.
    EXPECT_EQ(bed->parent(), nullptr);
    EXPECT_TRUE(Near(bed->transform()->position(), packages.markers[1]));
    // Slot 1 belongs to marker 1, which the package turned by 90 degrees about the vertical axis.
    EXPECT_TRUE(Near(bed->transform()->rotation(), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))));
    // A fifth slot has no anchor: its object stays where its template put it.
    ASSERT_NE((*arranged)[4], nullptr);
    EXPECT_TRUE(Near((*arranged)[4]->transform()->position(), {5, 5, 5}));
    // One more frame lets the removal of the locator take effect before it is searched for.
    Frame();
    EXPECT_EQ(engine::Object::FindObjectOfType<InteriorLocator>(true), nullptr);  // the locator is gone
}

TEST(ArrangeInteriors, AnEmptyRoomStillAnswersOnALaterFrame) {
    InteriorPackages packages;
    std::optional<std::vector<engine::GameObject*>> arranged;
    InteriorUtil::ArrangementInteriors(std::vector<int32_t>(4, -1), [&](const std::vector<engine::GameObject*>& o) { arranged = o; });
    // Nothing has to be loaded for these slots, yet the answer must still wait for a frame, so
    // callers see the same order of events as with a furnished room.
    EXPECT_FALSE(arranged);
    ASSERT_TRUE(FramesUntil([&] { return arranged.has_value(); }));
    // Four empty slots give four nulls, not an empty list.
    EXPECT_EQ(*arranged, std::vector<engine::GameObject*>(4, nullptr));
}

// ---- the first theme's room as shipped -------------------------------------------------------

TEST(ShippedRoom, TheFirstThemePaintsItsPatternsAndOffersItsPointsAndSlots) {
    // Registers the game's full set of types, since the shipped scene and templates are not
    // limited to the furnishing ones.
    RegisterGameTypes();
    AssetBundleLoader::Init();
    Master::RoomPattern::Init(Language::en, "room_pattern", nullptr, false);
    std::optional<std::string> scene;
    AssetBundleLoader::LoadSceneAsync("room01A_noon", [&](const std::string& package) { scene = package; }, false);
    ASSERT_TRUE(FramesUntil([&] { return scene.has_value(); }));
    RoomChangeUtil util;
    // Also proves that the shipped scene holds a target with the right tag. Without one, the
    // painting below would silently do nothing.
    ASSERT_TRUE(util.Enable());
    engine::Renderer* floor = engine::GameObject::Find("RoomRoot/Floor")->GetComponent<engine::Renderer>();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->sharedMaterial()->name(), "room01_floor01");
    util.ChangePattern(RoomChangeUtil::Target::Floor, 0, 7);  // the first layout's floor in colour 3
    // The shipped material's name contains "carpet", so the floor's object must be renamed here
    // too, as with the hand-made materials.
    EXPECT_EQ(floor->sharedMaterial()->name(), "room01_floor03_carpet");
    EXPECT_EQ(floor->gameObject()->name(), "Floor_carpet");
    util.ChangePattern(RoomChangeUtil::Target::WallPaper, 0, 12);
    EXPECT_EQ(engine::GameObject::Find("RoomRoot/Wall")->GetComponent<engine::Renderer>()->sharedMaterial()->name(),
              "room01_wall04");

    auto points = AssetBundleLoader::LoadAsset<engine::TemplateAsset>("room01_small_interior_locators", "Room01SmallInteriorLocators");
    ASSERT_TRUE(points);
    auto* parent = engine::ObjectTree::Instantiate(*points)->GetComponent<SmallInteriorLocatorParent>();
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->Locators().size(), 4u);
    int gradeA = 0, gradeC = 0;
    for (const auto& point : parent->Locators()) {
        ASSERT_TRUE(point && point->VCam());
        // Adds the bool as 0 or 1, which counts the points open at that grade: two of the four
        // accept grade 0, and all four accept grade 2.
        gradeA += point->IsValidGrade(0);
        gradeC += point->IsValidGrade(2);
    }
    EXPECT_EQ(gradeA, 2);
    EXPECT_EQ(gradeC, 4);
    // Switched on by hand before the points have had a frame. That it is off afterwards shows that
    // the point's first frame did it, not the template.
    parent->Locators()[0]->VCam()->gameObject()->SetActive(true);
    Frame();  // each point's first frame sets its camera to its own flag
    EXPECT_FALSE(parent->Locators()[0]->VCam()->gameObject()->activeSelf());
    // After that first frame the camera follows the point's own call, at once and without another
    // frame.
    parent->Locators()[1]->SetCameraActive(true);
    EXPECT_TRUE(parent->Locators()[1]->VCam()->gameObject()->activeSelf());

    std::optional<std::vector<engine::GameObject*>> arranged;
    // Four empty slots on the shipped content: the locator package has to load here as well for
    // the answer to arrive.
    InteriorUtil::ArrangementInteriors(std::vector<int32_t>(4, -1), [&](const std::vector<engine::GameObject*>& o) { arranged = o; });
    ASSERT_TRUE(FramesUntil([&] { return arranged.has_value(); }));
    EXPECT_EQ(arranged->size(), 4u);
}
