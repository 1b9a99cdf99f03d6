// Hide points on a packed cat with its mind: the pet hide point (the spot, the pose drawn by level,
// the restore at the origin) and the interior hide point (the small interior hidden, the hiding
// model dressed as the pet, the restore), and the interior hide point without a hiding model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "ar/ARAnimalController.h"
#include "engine/Random.h"
#include "engine/render/Renderer.h"
#include "furniture/HidePoint.h"
#include "pet/PetFixture.h"
#include "pet/body/AnimalController.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"

using namespace Morvane;

namespace {

// Each hide test takes one point through HideAnimal and FinishHideAndSeek, both of which report
// their end through a callback that Run waits for. Between the two calls it checks what is
// visible, where the cat stands and whether its mind is still attached; afterwards
// ExpectRestoredAtTheOrigin compares the cat with the common end state. A Ref to the point's
// object then shows that the point has removed itself.
class HidePoints : public pettest::PackedCatRecord {
protected:
    void SetUp() override {
        PackedCatRecord::SetUp();
        cat = LoadPet(Animal::Cat, 0);
        ASSERT_NE(cat, nullptr);
        // The start is away from the origin and turned, so that a cat that was never restored
        // cannot pass for one that was.
        cat->transform()->SetPositionAndRotation({0.5f, 0.0f, 0.5f}, Yaw(30.0f));
        ASSERT_NE(AnimalThinkBase::AttachThink(cat, record), nullptr);
        // This start never calls its completion action, so Run just ticks up to its limit and lets
        // the cat and its mind settle; the false result is dropped on purpose.
        Run([](auto) {});
    }

    static glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

    template <class Point>
    Point* Make(const char* name, glm::vec3 position, float yaw) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPositionAndRotation(position, Yaw(yaw));
        Point* point = object->template AddComponent<Point>();
        // With this set the point destroys its own object after the finish, which the tests wait
        // for at their end.
        point->IsNeedDestroy(true);
        return point;
    }
    // Starts `start` with a completion action and ticks until it has been called.
    bool Run(const std::function<void(std::function<void()>)>& start) {
        // The flag is shared because the action may outlive this call: if the wait gives up, a
        // later completion still writes to valid memory.
        auto done = std::make_shared<bool>(false);
        start([done] { *done = true; });
        return FramesUntil([done] { return *done; });
    }
    // Visibility is read from the skin mesh and not from the object's active state, since a hidden
    // cat can stay active with its mind running.
    bool Shown() const { return cat->GetComponent<AnimalController>()->skinMesh()->enabled(); }
    bool HasMind() const { return cat->GetComponent<AnimalThinkBase>() != nullptr; }
    void ExpectRestoredAtTheOrigin() {
        EXPECT_NEAR(glm::length(cat->transform()->position()), 0.0f, 1e-5f);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1.
        EXPECT_NEAR(std::fabs(glm::dot(cat->transform()->rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
        EXPECT_TRUE(HasMind());
        EXPECT_TRUE(Shown());
        EXPECT_NE(dynamic_cast<AnimalMoveForceIdle*>(AnimalMoveCommon::CurrentMove(cat)), nullptr);
    }

    engine::GameObject* cat = nullptr;
};

TEST_F(HidePoints, ThePetHidesAtTheSpotWithoutItsMindAndComesBackToTheOriginWithIt) {
    auto* point = Make<HidePoint_Animal>("HidePoint_Animal", {1.5f, 0.0f, -2.0f}, 90.0f);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::GameObject> host(point->gameObject());
    cat->GetComponent<AnimalController>()->SetEnabled(false);  // the room hides its pets before it asks

    ASSERT_TRUE(Run([&](auto done) { point->HideAnimal(cat, record, {}, done); }));
    EXPECT_EQ(point->GetType(), HidePointType::Animal);
    EXPECT_EQ(point->TargetAnimal(), cat);
    EXPECT_NEAR(glm::length(cat->transform()->position() - glm::vec3(1.5f, 0.0f, -2.0f)), 0.0f, 1e-4f);
    // The point is turned by 90 degrees and the cat by 30. Had the cat taken the point's rotation,
    // the 60 degrees between them would give a dot product of about 0.87.
    EXPECT_NEAR(std::fabs(glm::dot(cat->transform()->rotation(), Yaw(30.0f))), 1.0f, 1e-4f) << "it keeps its rotation";
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(HasMind());
    EXPECT_NE(dynamic_cast<HideAndSeekAnimal*>(AnimalMoveCommon::CurrentMove(cat)), nullptr);

    ASSERT_TRUE(Run([&](auto done) { point->FinishHideAndSeek(done); }));
    ExpectRestoredAtTheOrigin();
    // The object is not expected to be gone in the same call, so a few frames are allowed for it.
    FramesUntil([&] { return !host; }, 3);
    EXPECT_FALSE(host) << "the hide point destroys itself";
}

TEST_F(HidePoints, ThePoseIsDrawnAmongTheRowsUpToTheHideAndSeekLevel) {
    // Levels count from 0 along this list: 100 is level 1, 300 level 2 and 600 level 3.
    StoreTable("HideAndSeekParam", Json{{"intervalSeconds", 1800}, {"exp", {0, 100, 300, 600}}});
    using P = HideAnimalPoseType;
    // A row takes part once its level is reached, and Sit is the answer when no row does. At 100
    // the row of level 2 is still closed, while at 600 the row of level 3 joins the one of level
    // 0.
    struct Case {
        Json rows;
        int exp;
        std::set<P> poses;
    } cases[] = {
        {Json::array(), 0, {P::Sit}},
        {Json::array({{{"type", 2}, {"level", 2}}}), 100, {P::Sit}},
        {Json::array({{{"type", 2}, {"level", 0}}, {{"type", 0}, {"level", 3}}}), 300, {P::Sleep}},
        {Json::array({{{"type", 2}, {"level", 0}}, {{"type", 0}, {"level", 3}}}), 600, {P::Sleep, P::None}},
    };
    for (const Case& c : cases) {
        StoreTable("HideAndSeekAnimalPoseParam", c.rows);
        UserData::GetUserData().Data().hideAndSeekExp = c.exp;
        std::set<P> drawn;
        // Collecting many draws in a set checks both directions: no pose outside the expected
        // ones, and none of them missing.
        for (int i = 0; i < 64; ++i) drawn.insert(HideAndSeekAnimal::LotteryPose());
        EXPECT_EQ(drawn, c.poses) << c.rows.dump() << " at exp " << c.exp;
    }
}

TEST_F(HidePoints, InAnInteriorThePetModelInsideIsDressedAsThePetAndTheInteriorComesBack) {
    engine::GameObject* locator = engine::GameObject::Create("SmallInteriorLocator_00");
    engine::GameObject::Create("SmallInterior", locator);
    auto* point = Make<HidePoint_Interior>("HidePoint_Interior", {-1.8f, 0.0f, -1.6f}, 0.0f);
    engine::Ref<engine::GameObject> host(point->gameObject());
    // Id 7 has a hiding model, unlike 999 in the next test. Both object fields hold the same
    // locator, so its active state alone shows the hiding and the restore.
    const HideAndSeekInteriorData cardboard{7, locator, locator, false};

    ASSERT_TRUE(Run([&](auto done) { point->HideAnimal(cat, record, cardboard, done); }));
    EXPECT_EQ(point->GetType(), HidePointType::Interior);
    EXPECT_FALSE(locator->activeSelf()) << "the real small interior is not shown";
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(HasMind()) << "its mind keeps running, unseen";
    // Here the target is the model inside the hide point, not the cat itself as with the pet hide
    // point.
    engine::GameObject* model = point->TargetAnimal();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "Animal");
    EXPECT_TRUE(model->transform()->IsChildOf(*point->transform()));
    auto* inner = model->GetComponent<AnimalController>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->baseMaterial()->GetTexture("_MainTex"), AnimalUtils::GetAnimalDiffuseTexName(Animal::Cat, 0, 2, AnimalTail::Long));
    // The AR controller is expected on the direct parent of the model, so another level in between
    // would break this lookup.
    EXPECT_EQ(model->transform()->parent()->gameObject()->GetComponent<ARAnimalController>()->ColorIndex(), 0);

    ASSERT_TRUE(Run([&](auto done) { point->FinishHideAndSeek(done); }));
    EXPECT_TRUE(locator->activeSelf());
    ExpectRestoredAtTheOrigin();
    FramesUntil([&] { return !host; }, 3);
    EXPECT_FALSE(host);
}

TEST_F(HidePoints, AnInteriorWithoutAHidingModelHasNoTargetAndAMissingPetOnlyRestoresTheInterior) {
    struct Case { int id; bool petGone; } cases[] = {{999, false}, {7, true}};
    for (const Case& c : cases) {
        engine::GameObject* locator = engine::GameObject::Create("SmallInteriorLocator_01");
        // The pet to be destroyed is loaded separately, so the fixture's own cat survives the
        // second case.
        engine::GameObject* pet = c.petGone ? LoadPet(Animal::Cat, 0) : cat;
        auto* point = Make<HidePoint_Interior>("HidePoint_Interior", {1.8f, 0.0f, -1.6f}, 0.0f);
        engine::Ref<engine::GameObject> host(point->gameObject());
        ASSERT_TRUE(Run([&](auto done) { point->HideAnimal(pet, record, {c.id, locator, locator, false}, done); }));
        EXPECT_EQ(point->TargetAnimal() == nullptr, c.id == 999) << c.id;
        // The pet has to be gone before the finish starts, hence the immediate destroy; the
        // completion action must still be called without it.
        if (c.petGone) engine::Object::DestroyImmediate(pet);
        ASSERT_TRUE(Run([&](auto done) { point->FinishHideAndSeek(done); })) << c.id;
        EXPECT_TRUE(locator->activeSelf()) << c.id;
        // In the second case there is no pet left to compare, and only the locator and the point
        // are checked.
        if (!c.petGone) ExpectRestoredAtTheOrigin();
        FramesUntil([&] { return !host; }, 3);
        EXPECT_FALSE(host) << c.id;
    }
}

}  // namespace
