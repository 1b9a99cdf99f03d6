// The hide-and-seek manager on a packed cat and the first room's packed hiding spots: the load,
// the hide with the camera turned away, the seek's angle, viewport and one-second tests, the
// arrows, the approach distance, the found button, the hide-point draw, and the restore.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "content/GameTypes.h"
#include "engine/Random.h"
#include "engine/assets/DataAssets.h"
#include "pet/PetFixture.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/hideandseek/HideAndSeekManager.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using Arrow = HideAndSeekManager::ArrowState;

namespace {

// Drives the manager's phases one by one on a bare camera and a packed cat, without the game's
// state machine. SetUp builds the manager from its packed template, then a test starts phases in
// the game's order: load, hide, seek, approach, found, finish. The phases report through a
// callback that comes during later frames, so tests pump frames until a flag is set. The angle,
// viewport and distance checks are also called directly, with points laid out around the camera's
// start position. The shared state is the camera, the manager and the pet record of the base
// fixture.
class Manager : public pettest::PackedCatRecord {
protected:
    void SetUp() override {
        PackedCatRecord::SetUp();
        UserData::GetUserData().Data().tutorialFlags |= static_cast<int32_t>(TutorialType::HideAndSeek);  // seen,
        SystemData::GetSystemSaveData().Data()._tutorialSetting = 0;                                         // not replayed
        engine::GameObject* view = engine::GameObject::Create("Main Camera");
        camera = view->AddComponent<engine::Camera>();
        view->transform()->position({0.0f, 0.3f, 0.0f});
        // The callback fills these two locals on a later frame. The flag says that the load ended
        // and the pointer says that it gave a template, so the assertion below tests both.
        std::shared_ptr<engine::TemplateAsset> tree;
        bool loaded = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(HideAndSeekManager::kPackage, HideAndSeekManager::kTemplate,
                                                                 [&](auto t) { tree = t; loaded = true; });
        ASSERT_TRUE(FramesUntil([&] { return loaded; }) && tree);
        manager = engine::Instantiate(tree)->GetComponent<HideAndSeekManager>();
        ASSERT_NE(manager, nullptr);
    }
    // Starts one phase and pumps frames until its callback comes; false when the limit runs out
    // first. The flag lives on the heap and is captured by value, because a phase that outlasts
    // the limit may still hold the callback after this method has returned.
    bool Run(const std::function<void(std::function<void()>)>& start, int limit = 2000) {
        auto done = std::make_shared<bool>(false);
        start([done] { *done = true; });
        return FramesUntil([done] { return *done; }, limit);
    }
    // Loads the first room's spots and hides the cat at one of them (grade A, no interiors).
    engine::GameObject* HiddenCat() {
        engine::GameObject* cat = LoadPet(Animal::Cat, 0);
        // The mind goes on before the hide, as on a cat living in the room, so that a test can
        // check that the cat has one after StartFinish.
        AnimalThinkBase::AttachThink(cat, record);
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and can't be used
        // in a method that returns the cat.
        EXPECT_TRUE(Run([&](auto done) { manager->StartLoad(1, done); }));
        EXPECT_TRUE(Run([&](auto done) { manager->StartHide(camera, cat, record, 0, {}, done); }));
        return cat;
    }
    // Faces the target, then turns by yawOffset degrees. The yaw is multiplied on the left, so it
    // turns about the world's vertical axis and not the camera's tilted one.
    void LookAt(glm::vec3 target, float yawOffset = 0.0f) {
        engine::Transform* view = camera->transform();
        view->LookAt(target);
        view->rotation(glm::angleAxis(glm::radians(yawOffset), glm::vec3(0, 1, 0)) * view->rotation());
    }
    // A point at the camera's starting height of 0.3, so distance is exactly the distance from the
    // camera. Zero degrees is straight along +z and positive degrees go towards +x: 30 degrees at
    // 3 gives about (1.5, 0.3, 2.6). The sine and cosine are taken in double because some cases
    // lie right on a bound.
    static glm::vec3 Ahead(float degrees, float distance) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        return {static_cast<float>(distance * std::sin(r)), 0.3f, static_cast<float>(distance * std::cos(r))};
    }

    // Stands at (0, 0.3, 0) after SetUp; Ahead counts on that position, so a test that moves the
    // camera must not use Ahead afterwards.
    engine::Camera* camera = nullptr;
    HideAndSeekManager* manager = nullptr;
};

TEST_F(Manager, TheTemplateGivesTheApproachCameraItsSpeedAndBox) {
    EXPECT_GT(manager->ApproachCameraParam().speed, 0.0f);
    const glm::vec3 min = manager->ApproachCameraParam().moveMin, max = manager->ApproachCameraParam().moveMax;
    // A box with min equal to or above max on an axis would leave the approach camera no room to
    // move along it.
    for (int axis = 0; axis < 3; ++axis) EXPECT_LT(min[axis], max[axis]) << axis;
    EXPECT_FLOAT_EQ(manager->_seekCameraAngle, 5.0f);
    // Starting at 0.4 with a width of 0.2, the rect spans 0.4 to 0.6, the middle fifth of the
    // screen's width.
    EXPECT_FLOAT_EQ(manager->_approachViewportRect.x, 0.4f);
    EXPECT_FLOAT_EQ(manager->_approachViewportRect.width, 0.2f);
    EXPECT_EQ(HideAndSeekManager::LocatorsName(1), "Room01HideAndSeekLocators");
}

TEST_F(Manager, TheAngleTestAndTheArrowsAtTheirBounds) {
    // The two tests treat 5 degrees differently: it still counts as on target, yet it already
    // shows an arrow. Arrows are fast from 5 up to just under 30 degrees and slow from 30 on, and
    // the sign of the angle picks right or left.
    struct Case { float degrees; bool inAngle; Arrow arrow; } cases[] = {
        {0.0f, true, Arrow::None},    {4.9f, true, Arrow::None},    {5.0f, true, Arrow::RFast},
        {-5.0f, true, Arrow::LFast},  {-4.9f, true, Arrow::None},   {5.1f, false, Arrow::RFast},
        {29.9f, false, Arrow::RFast}, {30.0f, false, Arrow::RSlow}, {-120.0f, false, Arrow::LSlow},
    };
    // The identity rotation looks along +z, which makes the degrees given to Ahead equal to the
    // angle off the view axis.
    camera->transform()->rotation(glm::quat(1, 0, 0, 0));
    for (const Case& c : cases) {
        const glm::vec3 p = Ahead(c.degrees, 3.0f);
        EXPECT_EQ(manager->DetectSeekCameraAngle(*camera, p), c.inAngle) << c.degrees;
        manager->UpdateSeekArrowState(nullptr, manager->TargetAngle(*camera, p));
        EXPECT_EQ(manager->CurrentArrowState(), c.arrow) << c.degrees;
    }
}

TEST_F(Manager, TheViewportRectsAndTheApproachDistanceIncludeTheirBounds) {
    camera->transform()->rotation(glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(manager->DetectSeekCameraViewport(*camera, Ahead(0.0f, 3.0f)));
    EXPECT_TRUE(manager->DetectApproachCameraViewport(*camera, Ahead(0.0f, 3.0f)));
    // Four degrees off is enough for the seek but not for the approach, whose rect is narrower.
    EXPECT_TRUE(manager->DetectSeekCameraViewport(*camera, Ahead(4.0f, 3.0f)));
    EXPECT_FALSE(manager->DetectApproachCameraViewport(*camera, Ahead(4.0f, 3.0f))) << "outside the middle fifth";
    EXPECT_FALSE(manager->DetectSeekCameraViewport(*camera, Ahead(-20.0f, 3.0f)));
    // Both ends of the range from 1 to 2 are accepted; 0.99 and 2.01 lie just outside.
    struct Case { float distance; bool accepted; } cases[] = {{0.99f, false}, {1.0f, true}, {1.5f, true}, {2.0f, true}, {2.01f, false}};
    for (const Case& c : cases) EXPECT_EQ(manager->DetecteApproachCameraDistance(*camera, Ahead(0.0f, c.distance)), c.accepted) << c.distance;
}

// Every room layout a theme names has its own hiding spots, with a first-level spot for each
// grade, so a round in any room finds a place.
TEST_F(Manager, EveryRoomLayoutOfTheThemesHasFirstLevelSpotsForEachGrade) {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/master/RoomThemeParam.table.json");
    ASSERT_TRUE(in);
    std::set<int> layouts;
    // A set, because several themes may name the same layout and it needs checking only once.
    for (const auto& row : nlohmann::json::parse(in)) layouts.insert(row.at("roomId").get<int>());
    // A theme that names a further layout fails here, a reminder that the layout needs hiding
    // spots and that the count of places below changes.
    ASSERT_EQ(layouts, (std::set<int>{1, 2, 3, 4}));
    std::set<std::vector<float>> places;
    for (int layout : layouts) {
        SCOPED_TRACE(layout);
        ASSERT_TRUE(Run([&](auto done) { manager->StartLoad(layout, done); }));
        ASSERT_FALSE(manager->AnimalLocators().empty());
        for (int grade = 0; grade < 3; ++grade) {
            int first = 0;
            // The condition adds 1 for a spot of level 0 that admits the grade, and 0 otherwise.
            // At least two are wanted, so that the place is not the same in each round.
            for (const auto& spot : manager->AnimalLocators()) first += spot->Level() == 0 && spot->IsValidGrade(grade);
            EXPECT_GE(first, 2) << "grade " << grade;
        }
        for (const auto& spot : manager->AnimalLocators()) {
            const glm::vec3 p = spot->transform()->position();
            // Only x and z are compared, exactly: spots that differ in height alone would count as
            // one place.
            places.insert({p.x, p.z});
        }
    }
    // Six spots in each of four layouts make 24; one position shared by two layouts would bring it
    // down to 23.
    EXPECT_EQ(places.size(), 24u) << "each layout's spots are its own";
}

TEST_F(Manager, TheCatHidesAtASpotOfItsLevelAndGradeAndTheCameraStartsTurnedAwayFromIt) {
    engine::GameObject* cat = HiddenCat();
    ASSERT_EQ(manager->AnimalLocators().size(), 6u);
    ASSERT_TRUE(manager->HasHidePoint());
    EXPECT_EQ(manager->HidePoint()->GetType(), HidePointType::Animal);
    EXPECT_EQ(manager->GetRetargetTransform(), cat->transform());
    // The test does not know which spot the draw took, so it accepts any spot that qualifies and
    // stands where the cat is.
    bool atALevelZeroSpot = false;
    for (const auto& spot : manager->AnimalLocators())
        if (spot->Level() == 0 && spot->IsValidGrade(0) &&
            glm::length(spot->transform()->position() - cat->transform()->position()) < 1e-4f)
            atALevelZeroSpot = true;
    EXPECT_TRUE(atALevelZeroSpot);
    glm::vec3 forward = camera->transform()->forward(), toCat = cat->transform()->position() - camera->transform()->position();
    // Height is dropped from the direction to the cat, so a spot above or below the camera does
    // not add to the angle.
    toCat.y = 0.0f;
    const float away = glm::degrees(std::acos(glm::dot(glm::normalize(forward), glm::normalize(toCat))));
    // At least a quarter turn away, less a little for float rounding. That is far beyond the 5
    // degrees of the seek, so the player has to turn to find the cat.
    EXPECT_GE(away, 90.0f - 1e-3f);
    EXPECT_FALSE(manager->DetectSeekCameraAngle(*camera, cat->transform()->position()));
}

TEST_F(Manager, TheSeekNeedsOneUnbrokenSecondOnTheTargetAndTheApproachAndFoundFollow) {
    engine::GameObject* cat = HiddenCat();
    const glm::vec3 p = cat->transform()->position();
    auto sought = std::make_shared<bool>(false);
    manager->StartSeek(camera, nullptr, [sought] { *sought = true; });
    LookAt(p);
    for (int i = 0; i < 54; ++i) engine::Engine::Tick(1.0f / 60.0f);  // 0.9 s on it
    // Twenty degrees is well past the limit of 5, so this single frame breaks the count.
    LookAt(p, 20.0f);
    engine::Engine::Tick(1.0f / 60.0f);  // one frame away
    LookAt(p);
    // A second run of 0.9 s. Together the runs make 1.8 s on the target, but neither reaches a
    // full second alone.
    for (int i = 0; i < 54; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(*sought) << "the glance away restarted the count";
    // Six more frames complete the 60 of one second; the other four are slack for rounding in the
    // summed time.
    for (int i = 0; i < 10 && !*sought; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(*sought);
    EXPECT_FALSE(manager->IsSeeking());

    auto approached = std::make_shared<bool>(false);
    manager->StartApproach(camera, nullptr, [approached] { *approached = true; });
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(*approached) << "still too far";
    const glm::vec3 from = camera->transform()->position();
    // Moves the camera along its own line to the cat, to 1.5 away, the middle of the accepted
    // range.
    camera->transform()->position(p + glm::normalize(from - p) * 1.5f);
    LookAt(p);
    FramesUntil([&] { return *approached; }, 5);
    EXPECT_TRUE(*approached);

    auto found = std::make_shared<bool>(false);
    manager->StartFound(camera, nullptr, [found] { *found = true; });
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(*found) << "only the found button goes on";
    // Called directly in place of a button press; the phase ends within the next few frames.
    manager->FoundAnimal();
    FramesUntil([&] { return *found; }, 3);
    EXPECT_TRUE(*found);

    ASSERT_TRUE(Run([&](auto done) { manager->StartFinish(done); }));
    // After the finish the spots are gone, the cat is back at the origin and it has a mind.
    EXPECT_EQ(manager->Points(), nullptr);
    EXPECT_NEAR(glm::length(cat->transform()->position()), 0.0f, 1e-5f);
    EXPECT_NE(cat->GetComponent<AnimalThinkBase>(), nullptr);
}

TEST_F(Manager, AFavouriteInteriorHidesTheCatInItsHidingModelAndOneWithoutAModelFallsBackToASpot) {
    engine::GameObject* cat = LoadPet(Animal::Cat, 0);
    AnimalThinkBase::AttachThink(cat, record);
    ASSERT_TRUE(Run([&](auto done) { manager->StartLoad(1, done); }));
    engine::GameObject* locator = engine::GameObject::Create("SmallInteriorLocator_00");
    locator->transform()->position({-1.8f, 0.0f, -1.6f});

    // The favourite flag makes the draw take this interior, so the type expected below does not
    // depend on chance.
    ASSERT_TRUE(Run([&](auto done) { manager->StartHide(camera, cat, record, 0, {{7, locator, locator, true}}, done); }));
    ASSERT_EQ(manager->HidePoint()->GetType(), HidePointType::Interior);
    engine::Transform* model = manager->GetRetargetTransform();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject()->name(), "Animal") << "the pet model inside the cardboard box";
    // The interior's own object is switched off while the hiding model stands at the same
    // position; otherwise both would show at once.
    EXPECT_FALSE(locator->activeSelf());
    EXPECT_NEAR(glm::length(model->position() - locator->transform()->position()), 0.0f, 1e-4f);
    ASSERT_TRUE(Run([&](auto done) { manager->StartFinish(done); }));
    EXPECT_TRUE(locator->activeSelf());

    // A second game, in an interior with no hiding model (no row for id 999): a spot instead.
    manager = engine::GameObject::Create("HideAndSeekManager")->AddComponent<HideAndSeekManager>();
    ASSERT_TRUE(Run([&](auto done) { manager->StartLoad(1, done); }));
    // Marked as favourite, id 999 is still the one drawn; the lack of a model shows only
    // afterwards, and the hide then has to undo that choice.
    ASSERT_TRUE(Run([&](auto done) { manager->StartHide(camera, cat, record, 0, {{999, locator, locator, true}}, done); }));
    ASSERT_TRUE(manager->HasHidePoint());
    EXPECT_EQ(manager->HidePoint()->GetType(), HidePointType::Animal);
    EXPECT_EQ(manager->GetRetargetTransform(), cat->transform());
    // The fallback must also clear the interior's data, switch its object on and leave the cat's
    // own mesh visible, as no model stands in for the cat.
    EXPECT_FALSE(manager->InteriorData().IsValid());
    EXPECT_TRUE(locator->activeSelf()) << "the interior shows again";
    EXPECT_TRUE(cat->GetComponent<AnimalController>()->skinMesh()->enabled());
}

TEST_F(Manager, TheDrawTakesAFavouriteWhenThereIsOneAndNothingWithoutAQualifyingSpot) {
    ASSERT_TRUE(Run([&](auto done) { manager->StartLoad(1, done); }));
    std::vector<HideAndSeekInteriorData> interiors;
    for (int i = 0; i < 4; ++i) interiors.push_back({7, engine::GameObject::Create("Locator"), nullptr, i == 2});
    // Twelve draws rule out luck: an even draw among the four interiors would hit the favourite
    // each time only once in about 16.8 million tries.
    for (int i = 0; i < 12; ++i) {
        HideAndSeekInteriorData drawn;
        HidePointBase* point = manager->LotteryHidePoint(interiors, 0, drawn);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetType(), HidePointType::Interior);
        EXPECT_EQ(drawn.locator.get(), interiors[2].locator.get());
        // No frames run between the draws, so the drawn point is destroyed at once and does not
        // linger into the next one.
        engine::Object::DestroyImmediate(point->gameObject());
    }
    // With no favourite left, interiors and spots compete, and thirty draws should show both
    // kinds.
    interiors[2].isFavorite = false;
    bool sawSpot = false, sawInterior = false;
    for (int i = 0; i < 30; ++i) {
        HideAndSeekInteriorData drawn;
        HidePointBase* point = manager->LotteryHidePoint(interiors, 0, drawn);
        ASSERT_NE(point, nullptr);
        (point->GetType() == HidePointType::Interior ? sawInterior : sawSpot) = true;
        // The data is filled in only when an interior was drawn; for a spot it stays invalid.
        EXPECT_EQ(drawn.IsValid(), point->GetType() == HidePointType::Interior);
        engine::Object::DestroyImmediate(point->gameObject());
    }
    EXPECT_TRUE(sawSpot && sawInterior);
    HideAndSeekInteriorData drawn;
    // With no interiors and a grade that no spot admits the draw returns null, so a caller has to
    // check the result.
    EXPECT_EQ(manager->LotteryHidePoint({}, 5, drawn), nullptr) << "no spot is valid for grade 5";
}

}  // namespace
