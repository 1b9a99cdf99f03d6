// The hurdle, bed and cushion plays of a headless cat, each from its approach to leaving.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "furniture/AnimalJumpHurdle.h"
#include "furniture/AnimalMountRest.h"
#include "furniture/Interiors.h"
#include "pet/PetMotionFixture.h"

namespace {

using namespace Morvane;
using pettest::FramesUntil;
using pettest::HeadlessPet;

// Each play test builds a piece in front of a headless pet, hands it over with SetInterior and
// then steps frames until the move component reports a state. SetInterior puts the matching move
// on the pet, and SetAutomatic gives the piece the callback that runs at the leave. FramesUntil
// gets its limit twice, as argument and as bound, because only a result above the limit counts as
// a time-out. The furniture types are registered before the pieces are made.
class FurniturePlay : public pettest::PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        RegisterFurnitureTypes();
    }
};

// A hurdle across z = 2: exit and approach point A at z 0.8, exit B at 3.2, waiting points at
// 1.2 and 2.8; steps 5 to 7 repeat 2 to 4.
Interior_Hurdle* Hurdle() {
    auto* object = engine::GameObject::Create("Hurdle");
    object->transform()->position({0, 0, 2});
    auto* hurdle = object->AddComponent<Interior_Hurdle>();
    // These are offsets from the hurdle's own z of 2, as the steps have no location: -1.2 gives
    // 0.8. Pets scaled below 0.8 read steps 5 to 7 in place of 2 to 4, so the list needs all eight
    // entries.
    const float up[] = {-1.2f, 1.2f, -0.8f, 0.0f, 0.8f, -0.8f, 0.0f, 0.8f};
    for (float z : up) hurdle->StepSettings.push_back({nullptr, {0, 0, z}, {}});
    return hurdle;
}

TEST_F(FurniturePlay, HurdleJumpsFromSideTwoToFourAndLeavesAfterItsPlayTime) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* hurdle = Hurdle();
    pet.manager->SetInterior(hurdle, nullptr);
    auto* move = pet.object->GetComponent<AnimalJumpHurdle>();
    ASSERT_NE(move, nullptr);
    int notified = 0;
    hurdle->SetAutomatic([&] { ++notified; });
    ASSERT_LE(FramesUntil([&] { return move->Jumps() == 1; }, 60 * 20), 60 * 20);
    EXPECT_EQ(move->CurrentIndex(), 4);  // the first jump lands on side 4
    ASSERT_LE(FramesUntil([&] { return move->Jumps() == 2; }, 60 * 20), 60 * 20);
    EXPECT_EQ(move->CurrentIndex(), 2);
    // Both callbacks raise the same counter, so the final count of 1 also shows that only one of
    // them is called.
    hurdle->SetAutomatic([&] { ++notified; });  // the mind's repeat keeps the running play time
    EXPECT_TRUE(move->HasStayDeadline());
    // The leave has to come at a later time than the repeat, not at once because of it.
    const float before = engine::Time::time();
    ASSERT_LE(FramesUntil([&] { return notified > 0; }, 60 * 60), 60 * 60);
    EXPECT_GT(engine::Time::time() - before, 0.0f);
    EXPECT_FALSE(hurdle->IsMonopolized());
    EXPECT_EQ(notified, 1);
}

TEST_F(FurniturePlay, ALeaveBeforeTheHurdleIsReachedOnlyStopsAndFreesIt) {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* hurdle = Hurdle();
    pet.manager->SetInterior(hurdle, nullptr);
    auto* move = pet.object->GetComponent<AnimalJumpHurdle>();
    int left = 0;
    // No frame runs between SetInterior and this call, so the cat is still on its way and has no
    // jump to finish.
    move->LeaveMove([&] { ++left; });
    EXPECT_LE(FramesUntil([&] { return left > 0; }, 60 * 5), 60 * 5);
    EXPECT_FALSE(hurdle->IsMonopolized());
    EXPECT_EQ(move->Jumps(), 0);
}

// With the piece at z 1.5, step 0 puts the approach at 0.7 and the hop down at 0.5. Step 1 is all
// zero and so means the piece's own centre.
template <class Piece>
Piece* RestPiece() {
    auto* object = engine::GameObject::Create("Rest");
    object->transform()->position({0, 0, 1.5f});
    auto* piece = object->AddComponent<Piece>();
    // middle at the piece; approach 0.8 m in front (towards the pet), the hop-down edge 1 m in
    // front (far enough to walk to from a sideways facing).
    piece->StepSettings = {{nullptr, {0, 0, -0.8f}, {0, 0, -1.0f}}, {nullptr, {}, {}}};
    return piece;
}

TEST_F(FurniturePlay, PoseNumbersAreNeverNegative) {
    HeadlessPet pet;
    auto* bed = pet.object->AddComponent<AnimalMountBed>();
    auto* cushion = pet.object->AddComponent<AnimalMountCushion>();
    bed->RelaxFix = cushion->RelaxFix = true;
    // The pose is the pattern modulo 3 for the bed and modulo 2 for the cushion, wrapped upwards:
    // -1 gives 2 and 1, where a plain % in C++ would give -1 for both.
    const struct { int pattern, bed, cushion; } rows[] = {{0, 0, 0}, {2, 2, 0}, {3, 0, 1}, {-1, 2, 1}, {-4, 2, 0}};
    for (const auto& row : rows) {
        bed->RelaxPattern = cushion->RelaxPattern = row.pattern;
        EXPECT_EQ(bed->DrawPose(), row.bed) << row.pattern;
        EXPECT_EQ(cushion->DrawPose(), row.cushion) << row.pattern;
    }
    bed->RelaxFix = false;
    // A negative pose turns into a huge unsigned number, so one comparison checks both ends of 0
    // to 2.
    for (int i = 0; i < 50; ++i) EXPECT_LT(static_cast<unsigned>(bed->DrawPose()), 3u);
}

// Shared by bed and cushion. A failed ASSERT returns from this helper only, so a test should do
// nothing after calling it.
template <class Piece, class Move>
void RestFromApproachToLeave() {
    HeadlessPet pet;
    pettest::Frames(2);
    auto* piece = RestPiece<Piece>();
    pet.manager->SetInterior(piece, nullptr);
    auto* move = pet.object->GetComponent<Move>();
    ASSERT_NE(move, nullptr);
    // Fixing the pattern keeps the pose from being drawn: 2 is pose 2 on the bed and pose 0 on the
    // cushion.
    move->RelaxFix = true;
    move->RelaxPattern = 2;
    int notified = 0;
    piece->SetAutomatic([&] { ++notified; });
    ASSERT_LE(FramesUntil([&] { return move->IsStaying(); }, 60 * 20), 60 * 20);
    EXPECT_TRUE(move->IsMounted());
    EXPECT_NEAR(pet.Position().z, 1.5f, 0.3f);  // settled in the middle
    ASSERT_LE(FramesUntil([&] { return notified > 0; }, 60 * 90), 60 * 90);
    EXPECT_FALSE(move->IsMounted());
    EXPECT_FALSE(piece->IsMonopolized());
    EXPECT_EQ(notified, 1);
}

TEST_F(FurniturePlay, BedFromApproachToLeave) { RestFromApproachToLeave<Interior_MountBed, AnimalMountBed>(); }

TEST_F(FurniturePlay, CushionFromApproachToLeave) { RestFromApproachToLeave<Interior_MountCushion, AnimalMountCushion>(); }

}  // namespace
