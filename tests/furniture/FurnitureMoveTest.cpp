// Handing a headless cat to a piece of furniture: the hand-over, the play from approach to
// leaving, the walk back into the active area and the release of the piece on every way out.
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "furniture/AnimalJackintheBox.h"
#include "furniture/Interiors.h"
#include "pet/PetMotionFixture.h"
#include "pet/body/motion/AnimalMoves.h"

namespace {

using namespace Morvane;
using pettest::FramesUntil;
using pettest::HeadlessPet;

class FurnitureMove : public pettest::PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        RegisterFurnitureTypes();
    }
    // A box 1.5 m ahead of the origin, facing the pet: approach point 0.6 m and watching point
    // 0.4 m in front of it.
    Interior_JackintheBox* Box(glm::vec3 at = glm::vec3(0, 0, 1.5f)) {
        auto* object = engine::GameObject::Create("JackintheBox");
        object->transform()->position(at);
        object->transform()->rotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        auto* box = object->AddComponent<Interior_JackintheBox>();
        box->OpenTime = glm::vec2(1.0f, 1.0f);
        box->StepSettings = {{nullptr, {0, 0, 0.6f}, {}}, {nullptr, {0, 0, 0.4f}, {}}};
        return box;
    }
    AnimalJackintheBox* Move(HeadlessPet& pet) { return pet.object->GetComponent<AnimalJackintheBox>(); }
};

TEST_F(FurnitureMove, HandOverStartsAtOnceAndThePlayEndsWithTheMindsNotify) {
    HeadlessPet pet;
    pettest::Frames(2);  // the manager has started
    auto* box = Box();
    Interior_Base* started = nullptr;
    pet.manager->SetInterior(box, [&](Interior_Base* piece) { started = piece; });
    EXPECT_EQ(started, box);  // nothing ran: the change started within the call
    EXPECT_TRUE(box->IsMonopolized());
    ASSERT_NE(Move(pet), nullptr);
    EXPECT_EQ(box->MyAnimalMove(), Move(pet));
    Move(pet)->SurprisedFix = true;  // not startled: sniffs the open box, leaves when the lid closes
    int autoNotified = 0;
    box->SetAutomatic([&] { ++autoNotified; });

    EXPECT_LE(FramesUntil([&] { return box->IsAutoClosing(); }, 60 * 30), 60 * 30);
    const glm::vec3 at = pet.Position();
    EXPECT_NEAR(at.z, 1.1f, 0.25f);  // watching point in front of the box
    EXPECT_TRUE(box->IsMonopolized());
    EXPECT_LE(FramesUntil([&] { return autoNotified > 0; }, 60 * 20), 60 * 20);
    EXPECT_FALSE(box->IsAutoClosing());  // left after the lid closed
    EXPECT_FALSE(box->IsMonopolized());
    EXPECT_EQ(Move(pet)->CurrentInterior(), nullptr);
    pettest::Frames(30);
    EXPECT_EQ(autoNotified, 1);
}

TEST_F(FurnitureMove, ReplacedWhileWatchingLeavesReleasesThenNotifies) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* box = Box();
    pet.manager->SetInterior(box, nullptr);
    ASSERT_LE(FramesUntil([&] { return Move(pet)->CurrentInterior() != nullptr; }, 60), 60);
    pettest::Frames(60);
    bool released = false;
    int autoNotified = 0;
    box->SetAutomatic([&] { ++autoNotified; });
    pet.manager->ChangeAnimalMove<AnimalMoveIdle>([&](AnimalMoveIdle*) { released = !box->IsMonopolized(); });
    EXPECT_LE(FramesUntil([&] { return pet.object->GetComponent<AnimalMoveIdle>() != nullptr; }, 600), 600);
    EXPECT_TRUE(released);  // freed before the next move started
    EXPECT_EQ(autoNotified, 0);  // the replacing feature's notify, not the mind's
}

TEST_F(FurnitureMove, PendingHandOversReplacedInOneFrameFreeTheirPieces) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* a = Box();
    auto* b = Box(glm::vec3(1, 0, 1.5f));
    auto* c = Box(glm::vec3(-1, 0, 1.5f));
    pet.manager->SetInterior(a, nullptr);
    pettest::Frames(30);
    Interior_Base* started = nullptr;
    pet.manager->SetInterior(b, [&](Interior_Base* p) { started = p; });
    pet.manager->SetInterior(c, [&](Interior_Base* p) { started = p; });
    EXPECT_FALSE(b->IsMonopolized());  // cancelled at once
    EXPECT_TRUE(c->IsMonopolized());
    EXPECT_LE(FramesUntil([&] { return started != nullptr; }, 600), 600);
    EXPECT_EQ(started, c);
    EXPECT_FALSE(a->IsMonopolized());
}

TEST_F(FurnitureMove, ForceIdleReleasesAtOnceWithoutTheLeaveNotify) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* box = Box();
    pet.manager->SetInterior(box, nullptr);
    ASSERT_LE(FramesUntil([&] { return Move(pet)->CurrentInterior() != nullptr; }, 60), 60);
    int left = 0;
    Move(pet)->LeaveMove([&] { ++left; });  // a leave under way ...
    Move(pet)->ForceIdle();                 // ... cut short
    EXPECT_FALSE(box->IsMonopolized());
    pettest::Frames(5);
    EXPECT_EQ(left, 0);
}

TEST_F(FurnitureMove, WithAMindThePetWalksBackIntoTheActiveAreaBeforeTheRelease) {
    AnimalInteriorMoveBase::hasMind = [](const engine::GameObject*) { return true; };
    HeadlessPet pet;
    pet.object->transform()->position({3.0f, 0, 0});  // outside |x| <= 1.8
    pettest::Frames(2);
    auto* box = Box({0, 0, 2.0f});
    pet.manager->SetInterior(box, nullptr);
    ASSERT_NE(Move(pet), nullptr);
    EXPECT_EQ(Move(pet)->NextInterior(), box);  // still walking back
    EXPECT_LE(FramesUntil([&] { return Move(pet)->CurrentInterior() != nullptr; }, 60 * 20), 60 * 20);
    EXPECT_TRUE(AnimalInteriorMoveBase::InActiveArea(pet.Position()));

    // Inside the area already: the walk back ends in the frame it starts.
    int left = 0;
    Move(pet)->LeaveMove([&] { ++left; });
    EXPECT_LE(FramesUntil([&] { return left > 0; }, 60 * 5), 60 * 5);
    EXPECT_FALSE(box->IsMonopolized());
}

TEST_F(FurnitureMove, ACatThreatensTheOpenBox) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* box = Box();
    pet.manager->SetInterior(box, nullptr);
    Move(pet)->SurprisedFix = true;
    bool threatened = false;
    int notified = 0;
    box->SetAutomatic([&] { ++notified; });
    FramesUntil([&] {
        threatened = threatened || pet.animator->GetCurrentAnimatorStateInfo(0).IsName("IdleExcite_Threat");
        return notified > 0;
    }, 60 * 30);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(threatened);
}

}  // namespace

namespace {

// A move that runs one step routine given by the test.
template <class Base>
struct CirclingProbe : Base {
    bool IsSuddenLeave() override { return true; }
    void Run(engine::Routine r) { this->_moveRoutine = this->StartRoutine(std::move(r)); }
    bool Running() const { return this->_moveRoutine.IsRunning(); }
};

// Circles round (0, 0, 2) from the origin towards (1, 0, 2); the first arrival is answered with
// the far side (-1, 0, 2), the second ends the walk. The points the callback was given.
template <class Move>
std::vector<glm::vec3> CircleAndAnswerTheFarSide() {
    HeadlessPet pet;
    pet.manager->ChangeAnimalMove<Move>();
    pettest::Frames(2);
    auto* move = dynamic_cast<Move*>(AnimalMoveCommon::CurrentMove(pet.object));
    EXPECT_NE(move, nullptr);
    if (!move) return {};
    std::vector<glm::vec3> arrivals;
    move->Run(move->OnAroundTarget({1, 0, 2}, {0, 0, 2}, 0.8f, 10.0f, 0.1f, [&](glm::vec3 p) {
        arrivals.push_back(p);
        return arrivals.size() == 1 ? glm::vec3(-1, 0, 2) : p;
    }));
    FramesUntil([&] { return !move->Running(); }, 60 * 30);
    EXPECT_FALSE(move->Running());
    return arrivals;
}

}  // namespace

// The base move takes the answered point as its new goal; a furniture move keeps circling about
// the point it was aiming at and leaves the answer unused.
TEST_F(FurnitureMove, TheCirclingWalkOfAFurnitureMoveIgnoresThePointItsArrivalAnswers) {
    const auto base = CircleAndAnswerTheFarSide<CirclingProbe<AnimalMoveCommon>>();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_GT(base[0].x, 0.0f);
    EXPECT_LT(base[1].x, 0.0f) << "walked round to the far side";

    const auto furniture = CircleAndAnswerTheFarSide<CirclingProbe<AnimalInteriorMoveBase>>();
    ASSERT_EQ(furniture.size(), 2u);
    EXPECT_GT(furniture[0].x, 0.0f);
    EXPECT_GT(furniture[1].x, 0.0f) << "stayed on the side it had reached";
    EXPECT_LT(glm::distance(furniture[0], furniture[1]), 0.5f);
}
