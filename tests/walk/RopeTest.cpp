// The jointed rope and the lead's rope: building from the joint and model templates, the active
// length, slack and taut edges with the fixed end, the springs, the own gravity's pull, the
// ornament along the rope, and the lead's neck end, hand end and borrowed colliders.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "pet/PetMotionFixture.h"
#include "walk/RopeLead.h"
#include "walk/RopeSimple.h"
#include "walk/WalkPetTypes.h"

using Morvane::RopeLead;
using Morvane::RopeSimple;
using Morvane::RopeWithOrnament;
using nlohmann::json;
using pettest::Frames;

namespace {

class Rope : public pettest::PetMotionTest {
protected:
    // Templates name RopeCustomGravity and RopeOrnament as strings, so the walk's types have to be
    // registered before a test instantiates a joint or an ornament from them.
    void SetUp() override {
        PetMotionTest::SetUp();
        Morvane::RegisterWalkPetTypes();
    }
};

// Joints 0.1 m in size with a body, a joint component and the rope's gravity.
std::shared_ptr<engine::TemplateAsset> JointTemplate() {
    // The scale decides how many joints a rope gets: RopeUnitScale reports 0.1, and a rope of 1 m
    // is divided into 1 / 0.1 = 10 of them.
    return std::make_shared<engine::TemplateAsset>(
        "joint", json{{"name", "Joint"},
                      {"transform", {{"scale", {0.1, 0.1, 0.1}}}},
                      {"components", {{{"type", "Rigidbody"}}, {{"type", "ConfigurableJoint"}}, {{"type", "RopeCustomGravity"}}}}});
}

// A rope model whose bone chain Root - B1 - B2 runs 2 x `half` metres along +z.
std::shared_ptr<engine::TemplateAsset> ModelTemplate(const char* root = "Root", float half = 0.5f) {
    // The chain is put together from its tip, because each json value is copied into its parent's
    // children. The positions are local, so they add up: with `half` = 0.5, B1 lies at 0.5 m and
    // B2 at 1 m; with 0.6, B2 lies at 1.2 m. Another `root` name gives a model that the rope turns
    // down.
    json b2 = {{"name", "B2"}, {"transform", {{"position", {0, 0, half}}}}};
    json b1 = {{"name", "B1"}, {"transform", {{"position", {0, 0, half}}}}, {"children", {b2}}};
    return std::make_shared<engine::TemplateAsset>("model", json{{"name", "RopeModel"}, {"children", {{{"name", root}, {"children", {b1}}}}}});
}

// Without the component the copy is a bare object, which lets a test check that the rope does not
// keep it.
std::shared_ptr<engine::TemplateAsset> OrnamentTemplate(bool withComponent = true) {
    json components = withComponent ? json{{{"type", "RopeOrnament"}}} : json::array();
    return std::make_shared<engine::TemplateAsset>("ornament", json{{"name", "Handle"}, {"components", components}});
}

template <class R = RopeSimple>
R* MakeRope(float range) {
    // Nothing is built here. A test first sets the model, gravity or ornament on the returned rope
    // and then calls CreateRope. A `range` of 0 goes with a model, whose own length is then taken.
    auto* rope = engine::GameObject::Create("Rope")->AddComponent<R>();
    rope->JointInstance = JointTemplate();
    rope->RopeRange = range;
    return rope;
}

// Tells how a joint is being moved: true for an edge, a parked joint or one laid out on a taut
// line, false for one left hanging to the physics. It needs a joint with a Rigidbody, since the
// component is dereferenced unchecked.
bool Kinematic(const engine::Ref<engine::GameObject>& joint) { return joint->GetComponent<engine::Rigidbody>()->isKinematic; }

}  // namespace

TEST_F(Rope, BareJointsAreLaidOutAlongTheRotationWithKinematicEndsAndConnectedNeighbours) {
    RopeSimple* rope = MakeRope(1.0f);
    // Joints run along the rotation's +z, and a yaw of 90 degrees turns that to +x, so the spacing
    // is read from x: joint 3 stands at 3 x 0.101 = 0.303.
    rope->CreateRope(glm::vec3(0.0f), engine::Euler({0, 90, 0}));
    const auto& joints = rope->Joints();
    ASSERT_EQ(joints.size(), 10u) << "1 m of 0.1 m joints";
    EXPECT_FLOAT_EQ(rope->RopeUnitScale(), 0.1f);
    // The count comes from the asked length (1 / 0.1 = 10) and only the spacing is stretched, so
    // ten joints of 0.101 m make 1.01 m.
    EXPECT_NEAR(rope->GetRopeRange(), 1.01f, 1e-5f) << "the length grows by the spacing factor";
    EXPECT_NEAR(rope->RopeMaxRange(), 1.01f, 1e-5f);
    EXPECT_NEAR(joints[3]->transform()->position().x, 0.303f, 1e-4f) << "0.101 m apart along +x";
    EXPECT_EQ(rope->StartEdge(), joints.front()->transform());
    EXPECT_EQ(rope->EndEdge(), joints.back()->transform());
    // EndEdge already gives the last joint here while both indices are still 0; code that walks
    // the span by index has to wait for SetRopeRange.
    EXPECT_EQ(rope->StartEdgeIndex(), 0);
    EXPECT_EQ(rope->EndEdgeIndex(), 0) << "no span until the first length is set";
    EXPECT_TRUE(Kinematic(joints.front()));
    EXPECT_TRUE(Kinematic(joints.back()));
    EXPECT_FALSE(Kinematic(joints[4]));
    EXPECT_FLOAT_EQ(joints[4]->GetComponent<engine::Rigidbody>()->mass, 10.0f);
    // Each link points forward, from joint 2 to joint 3 here, so the last joint has no neighbour
    // to hold.
    EXPECT_EQ(joints[2]->GetComponent<engine::ConfigurableJoint>()->connectedBody(), joints[3]->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(joints.back()->GetComponent<engine::ConfigurableJoint>(), nullptr) << "the last joint keeps no joint component";
    EXPECT_EQ(rope->RopeModel(), nullptr);

    // This rope is given no JointInstance, so CreateRope has to return without joints, and
    // SetEdgePositions has to cope with missing edges and leave both of its by-reference arguments
    // as they came.
    RopeSimple* empty = engine::GameObject::Create("Empty")->AddComponent<RopeSimple>();
    empty->CreateRope();
    EXPECT_TRUE(empty->Joints().empty()) << "no joint template: nothing built";
    glm::vec3 s(1.0f), e(2.0f);
    empty->SetEdgePositions(s, e);
    EXPECT_EQ(s, glm::vec3(1.0f)) << "no edges: nothing moves";
}

TEST_F(Rope, TheActiveLengthKeepsAtLeastTwoJointsAndParksTheRestOnTheFixedEdge) {
    RopeSimple* rope = MakeRope(1.0f);
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    const auto& joints = rope->Joints();
    // The span may not shrink to a single joint, so the end index stops at 1 even for a length of
    // 0.
    rope->SetRopeRange(0.0f);
    EXPECT_EQ(rope->StartEdgeIndex(), 0);
    EXPECT_EQ(rope->EndEdgeIndex(), 1) << "a length of 0 keeps the start edge and the next joint";
    // 0.45 / 0.1 = 4.5 rounds up to 5, so joints 0 to 5 are in use. The edges 0 and 5 are
    // kinematic, the ones between hang, and joints 6 to 9 are parked: kinematic and parented to
    // the end edge, so that they travel with it.
    rope->SetRopeRange(0.45f);
    EXPECT_EQ(rope->EndEdgeIndex(), 5) << "4.5 joints round up";
    EXPECT_EQ(rope->EndEdge(), joints[5]->transform());
    EXPECT_TRUE(Kinematic(joints[5]));
    EXPECT_FALSE(Kinematic(joints[3]));
    EXPECT_TRUE(Kinematic(joints[8]));
    EXPECT_EQ(joints[8]->transform()->parent(), joints[5]->transform()) << "parked on the end edge";
    EXPECT_EQ(joints[8]->transform()->position(), joints[5]->transform()->position());
    // The request is limited to the 1.01 m that was built, and the index to the last joint, 9. A
    // joint that comes back into use has to be parented to the rope again, or it would keep moving
    // with the old edge.
    rope->SetRopeRange(5.0f);
    EXPECT_NEAR(rope->GetRopeRange(), 1.01f, 1e-5f) << "never longer than built";
    EXPECT_EQ(rope->EndEdgeIndex(), 9);
    EXPECT_EQ(joints[8]->transform()->parent(), rope->transform()) << "back in the span";
    rope->SetRopeRange(0.3f);
    // Changing the fixed end picks a new span at once, with no second SetRopeRange. The three
    // links of 0.3 m are now counted back from joint 9, so the start edge is 9 - 3 = 6 and the
    // unused joints park there.
    rope->SetRopeFixedType(RopeSimple::FixedType::END);
    EXPECT_EQ(rope->StartEdgeIndex(), 6);
    EXPECT_EQ(rope->EndEdgeIndex(), 9);
    EXPECT_EQ(joints[2]->transform()->parent(), joints[6]->transform()) << "parked on the start edge";
}

TEST_F(Rope, EdgesAtTheLengthAreSlackAndFartherOnesArePulledBackAtTheFixedEnd) {
    RopeSimple* rope = MakeRope(1.0f);
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    // Sets exactly 1 m, below the 1.01 m built, so that the distances below come out round.
    rope->SetRopeRange(1.0f);
    glm::vec3 s(0.0f), e(0.0f, 0.0f, 1.0f);
    // Both arguments are in and out: the caller passes where it wants the edges and reads back
    // where they ended up. They therefore have to be variables, and have to be filled again before
    // each call.
    rope->SetEdgePositions(s, e);
    EXPECT_EQ(e, glm::vec3(0.0f, 0.0f, 1.0f)) << "exactly the length apart is slack";
    EXPECT_EQ(rope->EndEdge()->position(), e);
    EXPECT_FLOAT_EQ(rope->TensionLerp(), 0.0f);

    rope->SetRopeFixedType(RopeSimple::FixedType::START);
    s = glm::vec3(0.0f);
    e = glm::vec3(2.0f, 0.0f, 0.0f);
    rope->SetEdgePositions(s, e);
    EXPECT_EQ(s, glm::vec3(0.0f)) << "the start edge stays";
    EXPECT_NEAR(e.x, 1.0f, 1e-5f) << "the end lands one length away toward the asked end";
    EXPECT_NEAR(rope->EndEdge()->position().x, 1.0f, 1e-5f);

    rope->SetRopeFixedType(RopeSimple::FixedType::NONE);
    s = glm::vec3(0.0f, 0.0f, -1.0f);
    // The edges are asked to be 4 m apart on a 1 m rope. The midpoint is z = (-1 + 3) / 2 = 1, and
    // half a length to each side gives 0.5 and 1.5.
    e = glm::vec3(0.0f, 0.0f, 3.0f);
    rope->SetEdgePositions(s, e);
    EXPECT_NEAR(s.z, 0.5f, 1e-5f) << "both give way about the midpoint";
    EXPECT_NEAR(e.z, 1.5f, 1e-5f);

    // Works on offsets from the current edges, 0.5 and 1.5. Asking for 0.5 and 1.7 makes a span of
    // 1.2 about the midpoint 1.1, which is pulled in to 0.6 and 1.6. Both edges have then moved by
    // 0.1, and that replaces the offsets passed in.
    glm::vec3 ds(0.0f), de(0.0f, 0.0f, 0.2f);
    rope->MoveEdgePositions(ds, de);
    EXPECT_NEAR(de.z, 0.1f, 1e-5f) << "the movement actually made: each side gives half";
    EXPECT_NEAR(ds.z, 0.1f, 1e-5f);
}

TEST_F(Rope, ATautRopeLaysItsJointsOnTheLineWithinATenthOfASecond) {
    RopeSimple* rope = MakeRope(1.0f);
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    rope->SetRopeRange(1.0f);
    rope->SetRopeFixedType(RopeSimple::FixedType::START);
    const auto& joints = rope->Joints();
    // Moves an inner joint off the line in x and y, so that its return to x = 0 can only come from
    // the layout.
    joints[4]->transform()->position({0.3f, -0.2f, 0.4f});  // sagging
    glm::vec3 s(0.0f), e(0.0f, 0.0f, 2.0f);
    Frames(1);
    for (int frame = 0; frame < 6; ++frame) {
        // The positions are set afresh in each pass because SetEdgePositions writes the
        // pulled-back end into `e`. Reusing it would ask for exactly 1 m on the next pass, which
        // counts as slack, and the tension would not build up.
        s = glm::vec3(0.0f);
        e = glm::vec3(0.0f, 0.0f, 2.0f);
        rope->SetEdgePositions(s, e);
        Frames(1);
        EXPECT_TRUE(Kinematic(joints[4])) << "taut: the inner joints are laid out";
    }
    EXPECT_FLOAT_EQ(rope->TensionLerp(), 1.0f);
    glm::vec3 at = joints[4]->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    // Ten joints leave nine equal gaps over the 1 m span, so joint 4 lies at 4/9, about 0.444 m.
    EXPECT_NEAR(at.z, 1.0f * 4.0f / 9.0f, 1e-3f) << "evenly over the span";
    auto* link = joints[4]->GetComponent<engine::ConfigurableJoint>();
    EXPECT_FLOAT_EQ(link->angularXDrive.positionSpring, 0.0f) << "no springs while laid out";
    s = glm::vec3(0.0f);
    e = glm::vec3(0.0f, 0.0f, 0.8f);
    // No frame runs between this call and the checks: going slack takes effect within the call
    // itself, for the kinematic flags, the tension and the springs alike. The spring follows from
    // (0.8 - 0.5) / (1 - 0.5) = 0.6 of 10000, and the damper is a tenth of it.
    rope->SetEdgePositions(s, e);
    EXPECT_FALSE(Kinematic(joints[4])) << "slack again: the joints hang";
    EXPECT_FLOAT_EQ(rope->TensionLerp(), 0.0f);
    EXPECT_NEAR(link->angularYZDrive.positionSpring, 6000.0f, 1.0f) << "0.8 of the length: 60 % of AngularMax";
    EXPECT_NEAR(link->angularYZDrive.positionDamper, 600.0f, 0.1f);
}

TEST_F(Rope, TheSpringRisesFromNothingAtTheSpringRateToTheMaximumAtTheFullLength) {
    // The spring is 0 up to the rate's share of the length and then rises in a straight line. With
    // length 1 and rate 0.5, a span of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5 of 10000. A span of 0.3
    // would come out negative and is held at 0.
    struct Case {
        float span, spring;
    } cases[] = {{0.3f, 0.0f}, {0.5f, 0.0f}, {0.75f, 5000.0f}, {1.0f, 10000.0f}};
    for (const auto& c : cases) {
        engine::JointDrive drive = RopeSimple::SpringDrive(1.0f, c.span, 0.5f, 10000.0f);
        EXPECT_NEAR(drive.positionSpring, c.spring, 0.5f) << c.span;
        EXPECT_NEAR(drive.positionDamper, c.spring / 10.0f, 0.05f) << c.span;
    }
}

TEST_F(Rope, TheOwnGravityPullsInnerJointsSidewaysTowardTheLineAndNeverVertically) {
    RopeSimple* rope = MakeRope(1.0f);
    // With the rope's own gravity on, the joints' bodies have useGravity off; otherwise the
    // engine's gravity would be added to the custom one.
    rope->IsCustomGravity = true;
    rope->CustomGravity = {0.0f, -2.0f, 0.0f};
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    rope->SetRopeRange(1.0f);
    const auto& joints = rope->Joints();
    auto* gravity = joints[3]->GetComponent<Morvane::RopeCustomGravity>();
    EXPECT_TRUE(gravity->IsCustomGravity());
    EXPECT_FALSE(joints[3]->GetComponent<engine::Rigidbody>()->useGravity);
    // Joint 3 is moved both sideways and up. The 0.3 m of height must not change the pull, so y
    // stays at -2, while the 0.05 m in x has to bring a pull back toward -x.
    joints[3]->transform()->position(joints[3]->transform()->position() + glm::vec3(0.05f, 0.3f, 0.0f));
    joints[5]->transform()->position(joints[5]->transform()->position() + glm::vec3(-0.2f, 0.0f, 0.0f));
    // A single short step, so that the pull is read before the joints have drifted far from where
    // they were put; the tolerances take up the rest.
    engine::Engine::Tick(0.02f);  // one physics step
    // 0.05 x 70 = 3.5, halved to 1.75 for this small offset. Joint 5 is 0.2 m off on the other
    // side and gets the full 0.2 x 70 = 14, toward +x.
    EXPECT_NEAR(gravity->CustomGravity().x, -0.05f * 70.0f * 0.5f, 0.05f) << "within the limit: grows with the square";
    EXPECT_FLOAT_EQ(gravity->CustomGravity().y, -2.0f) << "never vertical";
    auto* far = joints[5]->GetComponent<Morvane::RopeCustomGravity>();
    EXPECT_NEAR(far->CustomGravity().x, 0.2f * 70.0f, 0.2f) << "beyond the limit: linear";
}

TEST_F(Rope, AModelRopeTakesTheModelsLengthAndItsBonesFollowTheEvenJoints) {
    // The range of 0 leaves the length to the model: B2 lies at 1 m, which makes ten joints as for
    // a bare rope of 1 m.
    RopeSimple* rope = MakeRope(0.0f);
    rope->RopeInstance = ModelTemplate();
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(rope->RopeModel(), nullptr);
    EXPECT_EQ(rope->Joints().size(), 10u) << "the model's 1 m";
    engine::Transform* b1 = rope->RopeModel()->transform()->FindDeep("B1");
    // Bones are shared out over the even joints and the last one, so a joint may carry several
    // bones or none. That is why this looks for B1 in the list and does not expect a single entry.
    std::vector<engine::Transform*> bones = rope->LinkedBones(rope->Joints()[4].get());
    EXPECT_TRUE(std::find(bones.begin(), bones.end(), b1) != bones.end()) << "B1 at 0.5 m falls on joint 4";
    EXPECT_EQ(rope->LinkedBones(rope->Joints()[5].get()).size(), 0u) << "odd joints carry no bones";
    std::vector<engine::Transform*> last = rope->LinkedBones(rope->Joints()[9].get());
    ASSERT_EQ(last.size(), 1u) << "B2 at 1 m: index 9 is odd and past the end, so the last joint";
    EXPECT_EQ(last[0]->name(), "B2");
    rope->SetRopeRange(1.0f);
    // With a range of 1 m joint 9 is the end edge and kinematic, so the physics leaves it where it
    // is put, and one frame is enough for the bone to catch up.
    rope->Joints()[9]->transform()->position({0.0f, 0.5f, 0.8f});
    Frames(1);
    EXPECT_LT(glm::distance(last[0]->position(), rope->Joints()[9]->transform()->position()), 1e-5f) << "the bone follows its joint";

    RopeSimple* plain = MakeRope(1.0f);
    // Only the root bone's name differs from the model above. The rope then falls back on its own
    // RopeRange, which is why this one is given 1 m.
    plain->RopeInstance = ModelTemplate("NotRoot");
    plain->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(plain->RopeModel(), nullptr) << "a model without the root bone is dropped";
    EXPECT_EQ(plain->Joints().size(), 10u) << "bare joints of the given length";
}

TEST_F(Rope, TheOrnamentHangsAtItsFractionOfTheLengthOnlyOnAModelRope) {
    struct Case {
        float point;
        int joint;  // -1: none
    } cases[] = {{0.0f, 0}, {0.5f, 5}, {0.9f, 9}, {1.0f, -1} /* the joints span 0.909 of the model's 1 m */,
                 {1.2f, -1}, {-0.1f, -1}};
    for (const auto& c : cases) {
        auto* rope = MakeRope<RopeWithOrnament>(0.0f);
        rope->RopeInstance = ModelTemplate();
        rope->JointOrnament = OrnamentTemplate();
        rope->JointOrnamentPoint = c.point;
        rope->CreateRope();
        engine::GameObject* ornament = rope->OrnamentInstance();
        if (c.joint < 0) {
            EXPECT_EQ(ornament, nullptr) << c.point;
            continue;
        }
        ASSERT_NE(ornament, nullptr) << c.point;
        EXPECT_EQ(ornament->GetComponent<Morvane::RopeOrnament>()->JointPoint(), rope->Joints()[static_cast<size_t>(c.joint)].get())
            << c.point;
    }
    auto* bare = MakeRope<RopeWithOrnament>(1.0f);
    bare->JointOrnament = OrnamentTemplate();
    // Point 0 does get an ornament on a model rope, as the first case shows, so here the absent
    // model alone accounts for the null.
    bare->JointOrnamentPoint = 0.0f;
    bare->CreateRope();
    EXPECT_EQ(bare->OrnamentInstance(), nullptr) << "no model, no ornament";
    auto* plain = MakeRope<RopeWithOrnament>(0.0f);
    plain->RopeInstance = ModelTemplate();
    plain->JointOrnament = OrnamentTemplate(false);
    plain->CreateRope();
    EXPECT_EQ(plain->OrnamentInstance(), nullptr) << "a copy without RopeOrnament is dropped";
}

TEST_F(Rope, TheLeadsHandEndIsPulledBackToTheLeadsLengthFromTheNeck) {
    pettest::HeadlessPet pet;
    // The lead finds this child when it is linked to the pet. Its offset from the pet's origin
    // makes the distances below fail if they were measured from the pet itself.
    engine::GameObject* neck = engine::GameObject::Create("Neck", pet.object);
    neck->transform()->localPosition({0.0f, 0.3f, 0.2f});
    RopeLead* lead = MakeRope<RopeLead>(0.0f);
    lead->RopeInstance = ModelTemplate("Root", 0.6f);  // 1.2 m
    lead->HandOrnament = OrnamentTemplate();
    // The fixed end becomes START during this frame and not on construction, so the frame has to
    // run before the lead is built and used.
    Frames(1);  // started: the neck end is fixed
    EXPECT_EQ(lead->GetFixedType(), RopeSimple::FixedType::START);
    lead->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    lead->SetRopeRange(1.2f);
    ASSERT_NE(lead->OrnamentInstance(), nullptr);
    EXPECT_EQ(lead->OrnamentInstance()->transform()->parent(), lead->EndEdge()) << "the handle rides on the hand end";
    lead->LinkStartTransform(pet.object);
    EXPECT_EQ(lead->LinkTransform(), neck->transform());
    // `start` is far off on purpose: the lead has to ignore it and take the neck. The hand is
    // asked for 3 m away on a lead of 1.2 m.
    glm::vec3 start(9.0f), hand = neck->transform()->position() + glm::vec3(0.0f, 0.0f, 3.0f);
    // This call only stores the wish, still 3 m away. The next frame moves the edges and writes
    // the pulled-back place into NextEndPosition, so the same getter gives the wish before the
    // frame and the reachable point after it.
    lead->SetEdgePositions(start, hand);
    EXPECT_EQ(lead->NextEndPosition(), hand) << "the owner's wish is stored; the start is the neck's";
    Frames(1);
    glm::vec3 wanted = lead->NextEndPosition();
    EXPECT_NEAR(glm::distance(wanted, neck->transform()->position()), 1.2f, 1e-4f);
    EXPECT_NEAR(wanted.x, neck->transform()->position().x, 1e-4f) << "on the line toward the wish";
    EXPECT_NEAR(glm::distance(lead->StartEdge()->position(), neck->transform()->position()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(lead->EndEdge()->position(), wanted), 0.0f, 1e-4f);
}

TEST_F(Rope, ALongerLeadGetsAWeakerGravityPerJoint) {
    RopeLead* lead = MakeRope<RopeLead>(1.0f);
    // Has to be set before the first frame, which records gravity times length as the base: -4 x 1
    // = -4.
    lead->CustomGravity = {0.0f, -4.0f, 0.0f};
    Frames(1);
    EXPECT_EQ(lead->BaseGravity(), glm::vec3(0.0f, -4.0f, 0.0f)) << "gravity x the first length";
    lead->RopeRange = 2.0f;
    lead->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    // The base is divided by the new length, -4 / 2 = -2, and written back to CustomGravity. The
    // divisor is the asked 2 m; the stretched 2.02 m would give about -1.98 and miss the
    // tolerance.
    EXPECT_NEAR(lead->CustomGravity.y, -2.0f, 1e-5f);
}

TEST_F(Rope, DestroyingTheLeadDestroysOnlyTheCollidersItMovedOntoThePet) {
    pettest::HeadlessPet pet;
    // The pet has a "Head" but no "Tail", so of the two entries below only the first finds a bone
    // to move its collider to.
    engine::GameObject::Create("Head", pet.object);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* moved = engine::GameObject::Create("HeadCollider", holder);
    engine::GameObject* stays = engine::GameObject::Create("TailCollider", holder);
    RopeLead* lead = MakeRope<RopeLead>(1.0f);
    lead->AddAnimalColliders.resize(2);
    lead->AddAnimalColliders[0].ColliderObject = moved->AddComponent<engine::SphereCollider>();
    lead->AddAnimalColliders[0].JointName = "Head";
    // An entry whose bone is not found leaves its collider under the holder, and the lead then has
    // no claim on it when it is destroyed.
    lead->AddAnimalColliders[1].ColliderObject = stays->AddComponent<engine::SphereCollider>();
    lead->AddAnimalColliders[1].JointName = "Tail";  // no such bone
    lead->LinkStartTransform(pet.object);
    EXPECT_EQ(moved->transform()->parent()->name(), "Head");
    EXPECT_EQ(stays->transform()->parent(), holder->transform());
    // A Ref turns false once its object is destroyed, whereas the raw pointers could no longer be
    // looked at after the frame below.
    engine::Ref<engine::GameObject> movedRef = moved, staysRef = stays;
    engine::Object::Destroy(lead->gameObject());
    Frames(1);
    EXPECT_FALSE(movedRef) << "the collider on the pet goes with the lead";
    EXPECT_TRUE(staysRef);
}

TEST(Joint, AConnectedBodyFallsNoFartherThanItsLinkLength) {
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    auto* fixed = anchor->AddComponent<engine::Rigidbody>();
    fixed->isKinematic = true;
    engine::GameObject* weight = engine::GameObject::Create("Weight");
    // The weight is placed before it is connected: linkLength already reads 0.3, the distance
    // between the two bodies, as soon as connectedBody is set.
    weight->transform()->position({0.3f, 0.0f, 0.0f});
    weight->AddComponent<engine::Rigidbody>();
    auto* link = weight->AddComponent<engine::ConfigurableJoint>();
    link->connectedBody(fixed);
    EXPECT_FLOAT_EQ(link->linkLength(), 0.3f);
    // 120 steps of 1/60 s are two seconds, enough to swing down. The distance check alone would
    // also pass for a weight that never moved, hence the check on y as well.
    for (int i = 0; i < 120; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_LE(glm::distance(weight->transform()->position(), anchor->transform()->position()), 0.3f + 1e-4f);
    EXPECT_LT(weight->transform()->position().y, -0.2f) << "it swung down";
    EXPECT_EQ(anchor->transform()->position(), glm::vec3(0.0f)) << "a kinematic side never moves";
}

TEST_F(Rope, ARebuildReplacesTheJointsAndForgetsTheOldOnes) {
    RopeSimple* rope = MakeRope(0.0f);
    rope->RopeInstance = ModelTemplate();
    rope->CreateRope(glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    // Refs to a joint and to the model of the first build, so that their destruction can be seen
    // after the second.
    engine::Ref<engine::GameObject> old = rope->Joints()[4];
    engine::Ref<engine::GameObject> oldModel = rope->RopeModel();
    // Back to 0, so that the rebuild takes its length from the model as the first build did.
    rope->RopeRange = 0.0f;
    rope->CreateRope(glm::vec3(0.0f, 1.0f, 0.0f), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(old) << "the earlier joints are destroyed";
    EXPECT_FALSE(oldModel);
    ASSERT_EQ(rope->Joints().size(), 10u);
    // Counts bodies in the hierarchy and not in the Joints list, so an old joint left behind under
    // the rope would show up here.
    EXPECT_EQ(rope->GetComponentsInChildren<engine::Rigidbody>().size(), 10u) << "only the new joints remain";
    rope->SetRopeRange(1.0f);
    glm::vec3 s(0.0f, 1.0f, 0.0f), e(0.0f, 1.0f, 3.0f);
    // 3 m on a 1 m rope is taut, which makes the rope go over its joints to lay them out. A
    // pointer kept to a destroyed joint would be used here or in the frames that follow.
    rope->SetEdgePositions(s, e);  // lays out only the new joints
    Frames(2);
    EXPECT_EQ(rope->LinkedBones(rope->Joints()[4].get()).size(), 1u) << "B1 follows a new joint";
}
