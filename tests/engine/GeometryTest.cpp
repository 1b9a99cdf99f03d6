/*
 * Checks the collision geometry on shapes small enough to work out by hand: rays cast against
 * them, their bounds, contacts between pairs, and the closest-point helpers. Most cases sit in
 * tables run through one loop, which traces the case's name so that a failure can be placed.
 * Distances and normals are compared with a tolerance, since rotations and square roots do not
 * come out exact.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/physics/Geometry.h"

using namespace engine;
using namespace engine::geometry;

namespace {

void ExpectVec(const glm::vec3& got, const glm::vec3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TriangleMesh Quad(float y) {
    // Floor square from -1..1 on x/z facing +y.
    glm::vec3 a(-1, y, -1), b(-1, y, 1), c(1, y, 1), d(1, y, -1);
    // The order of the corners decides which way a triangle faces: here (b - a) x (c - a) points
    // along +y. Swapping two corners would turn the floor over, and rays from above would then
    // pass through it.
    return TriangleMesh{{Triangle{a, b, c}, Triangle{a, c, d}}};
}

// One ray against one shape. The distance and normal are read just when a hit is expected, and the
// normal need not have unit length because the loop normalises it.
struct RayCase {
    std::string name;
    Shape shape;
    Ray ray;
    float maxDistance;
    bool hit;
    float distance;
    glm::vec3 normal;
};

}  // namespace

TEST(Geometry, RaysHitAndMissEachShapeKind) {
    glm::quat yaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::quat tilt45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    // A ray that starts inside a sphere, box or capsule counts as a miss. Off the axis by 0.6, the
    // unit sphere is met at 5 - sqrt(1 - 0.36) = 4.2. The box turned by 90 degrees shows its
    // half-width of 2 to the ray, so it is hit at 5 - 2 = 3. Off the axis by 0.3, the capsule's
    // cap lies sqrt(0.25 - 0.09) = 0.4 above its end point at y = 1.
    std::vector<RayCase> cases = {
        {"sphere front", Sphere{{0, 0, 5}, 1}, Ray({0, 0, 0}, {0, 0, 1}), 100, true, 4, {0, 0, -1}},
        {"sphere off-axis", Sphere{{0, 0, 5}, 1}, Ray({0, 0.6f, 0}, {0, 0, 1}), 100, true, 5 - 0.8f, {0, 0.6f, -0.8f}},
        {"sphere too short", Sphere{{0, 0, 5}, 1}, Ray({0, 0, 0}, {0, 0, 1}), 3.9f, false, 0, {}},
        {"sphere behind", Sphere{{0, 0, -5}, 1}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"sphere from inside", Sphere{{0, 0, 0}, 1}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"sphere grazed past", Sphere{{0, 0, 5}, 1}, Ray({0, 1.01f, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"box face", Box{{0, 0, 5}, {1, 0, 0, 0}, {1, 2, 0.5f}}, Ray({0, 1.5f, 0}, {0, 0, 1}), 100, true, 4.5f, {0, 0, -1}},
        {"box from below", Box{{0, 3, 0}, {1, 0, 0, 0}, {1, 1, 1}}, Ray({0, 0, 0}, {0, 1, 0}), 100, true, 2, {0, -1, 0}},
        {"rotated box", Box{{0, 0, 5}, yaw90, {2, 1, 0.5f}}, Ray({0, 0, 0}, {0, 0, 1}), 100, true, 3, {0, 0, -1}},
        {"tilted box corner", Box{{0, 0, 0}, tilt45, {1, 1, 1}}, Ray({0, 5, 0}, {0, -1, 0}), 100, true, 5 - 1.41421f,
         {0.70711f, 0.70711f, 0}},
        {"box missed at the side", Box{{0, 0, 5}, {1, 0, 0, 0}, {1, 1, 1}}, Ray({1.2f, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"box from inside", Box{{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}}, Ray({0, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"capsule side", Capsule{{0, -1, 5}, {0, 1, 5}, 0.5f}, Ray({0, 0.5f, 0}, {0, 0, 1}), 100, true, 4.5f, {0, 0, -1}},
        {"capsule end cap", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f}, Ray({0, 5, 0}, {0, -1, 0}), 100, true, 3.5f, {0, 1, 0}},
        {"capsule cap off-axis", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f}, Ray({0.3f, 5, 0}, {0, -1, 0}), 100, true,
         5 - 1 - 0.4f, {0.6f, 0.8f, 0}},
        {"capsule missed", Capsule{{0, -1, 5}, {0, 1, 5}, 0.5f}, Ray({0.6f, 0, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"capsule from inside", Capsule{{0, -1, 0}, {0, 1, 0}, 0.5f}, Ray({0, 1.2f, 0}, {0, 0, 1}), 100, false, 0, {}},
        {"mesh front face", Quad(0), Ray({0.2f, 3, 0.3f}, {0, -1, 0}), 100, true, 3, {0, 1, 0}},
        {"mesh back face", Quad(0), Ray({0.2f, -3, 0.3f}, {0, 1, 0}), 100, false, 0, {}},
        {"mesh outside its triangles", Quad(0), Ray({1.5f, 3, 0}, {0, -1, 0}), 100, false, 0, {}},
        {"mesh out of reach", Quad(0), Ray({0, 3, 0}, {0, -1, 0}), 2.5f, false, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeHit hit;
        bool got = Raycast(c.ray, c.shape, c.maxDistance, hit);
        ASSERT_EQ(got, c.hit);
        // Misses stop here: their expected normal is the zero vector, which cannot be normalised.
        if (!c.hit) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectVec(hit.normal, glm::normalize(c.normal));
        ExpectVec(hit.point, c.ray.GetPoint(c.distance));
    }
}

TEST(Geometry, NearestTriangleOfAMeshWins) {
    TriangleMesh two = Quad(0);
    TriangleMesh upper = Quad(1);
    two.triangles.insert(two.triangles.end(), upper.triangles.begin(), upper.triangles.end());
    ShapeHit hit;
    // The lower floor comes first in the mesh, so stopping at the first triangle hit would give 5
    // rather than the nearer 4.
    ASSERT_TRUE(Raycast(Ray({0.1f, 5, 0.1f}, {0, -1, 0}), two, 100, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
}

TEST(Geometry, BoundsOfEachShape) {
    glm::quat yaw45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    // Turned 45 degrees about y, a half-width of 1 reaches cos 45 + sin 45 = 1.41421 along x and
    // z, while the height stays the same.
    Bounds b = BoundsOf(Box{{1, 2, 3}, yaw45, {1, 1, 1}});
    ExpectVec(b.center, {1, 2, 3});
    ExpectVec(b.extents, {1.41421f, 1, 1.41421f});
    // The radius is added around both end points, so a segment from 0 to 2 spans -0.5 to 2.5 in y.
    b = BoundsOf(Capsule{{0, 0, 0}, {0, 2, 0}, 0.5f});
    ExpectVec(b.min(), {-0.5f, -0.5f, -0.5f});
    ExpectVec(b.max(), {0.5f, 2.5f, 0.5f});
    b = BoundsOf(Quad(2));
    ExpectVec(b.center, {0, 2, 0});
    ExpectVec(b.size(), {2, 0, 2});
}

// One pair of shapes. A positive depth is an overlap and a negative one a gap; the normal points
// from b towards a, so swapping the two shapes flips it.
struct ContactCase {
    std::string name;
    Shape a, b;
    float depth;
    glm::vec3 normal;
};

TEST(Geometry, ContactsGiveDepthAndDirectionForEveryPair) {
    // The floor's top lies at y = 0, which makes the depths easy to follow: a sphere of radius 0.5
    // centred at 0.4 sinks in by 0.1, and one centred at -0.2 by 0.7. For the box at the side the
    // shortest way out is along x, by 10 - 9.8 = 0.2, so the normal is sideways.
    Box floor{{0, -0.5f, 0}, {1, 0, 0, 0}, {10, 0.5f, 10}};
    std::vector<ContactCase> cases = {
        {"sphere on box", Sphere{{0, 0.4f, 0}, 0.5f}, floor, 0.1f, {0, 1, 0}},
        {"sphere above box", Sphere{{0, 0.7f, 0}, 0.5f}, floor, -0.2f, {0, 1, 0}},
        {"sphere sunk into box", Sphere{{0, -0.2f, 0}, 0.5f}, floor, 0.7f, {0, 1, 0}},
        {"sphere on sphere", Sphere{{0, 1.5f, 0}, 1}, Sphere{{0, 0, 0}, 1}, 0.5f, {0, 1, 0}},
        {"capsule lying on box", Capsule{{-1, 0.3f, 0}, {1, 0.3f, 0}, 0.5f}, floor, 0.2f, {0, 1, 0}},
        {"capsule tilted on box", Capsule{{-1, 0.3f, 0}, {1, 1.3f, 0}, 0.5f}, floor, 0.2f, {0, 1, 0}},
        {"capsule against sphere", Capsule{{-1, 0, 0}, {1, 0, 0}, 0.5f}, Sphere{{0, 1, 0}, 0.7f}, 0.2f, {0, -1, 0}},
        {"sphere on mesh", Sphere{{0.2f, 0.3f, 0.1f}, 0.5f}, Quad(0), 0.2f, {0, 1, 0}},
        {"sphere beside mesh edge", Sphere{{1.3f, 0, 0}, 0.5f}, Quad(0), 0.2f, {1, 0, 0}},
        {"box on box", Box{{0, 0.4f, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, floor, 0.1f, {0, 1, 0}},
        {"box beside box", Box{{10.3f, -0.5f, 0}, {1, 0, 0, 0}, {0.5f, 0.2f, 0.2f}}, floor, 0.2f, {1, 0, 0}},
        {"box on mesh", Box{{0, 0.45f, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, Quad(0), 0.05f, {0, 1, 0}},
        {"box under sphere", floor, Sphere{{0, 0.4f, 0}, 0.5f}, 0.1f, {0, -1, 0}},
        {"mesh under sphere", Quad(0), Sphere{{0, 0.3f, 0}, 0.5f}, 0.2f, {0, -1, 0}},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        Contact contact;
        // A result of true does not mean the shapes touch: the sphere above the box also gives a
        // contact, with depth -0.2. Callers have to look at the sign.
        ASSERT_TRUE(ComputeContact(c.a, c.b, contact));
        EXPECT_NEAR(contact.depth, c.depth, 1e-3f);
        ExpectVec(contact.normal, glm::normalize(c.normal), 1e-3f);
        EXPECT_EQ(Overlaps(c.a, c.b), c.depth >= 0.0f);
    }
    Contact none;
    // Two meshes give no contact and no overlap, even when they coincide exactly.
    EXPECT_FALSE(ComputeContact(Quad(0), Quad(1), none));
    EXPECT_FALSE(Overlaps(Quad(0), Quad(0)));
}

TEST(Geometry, ClosestPointHelpers) {
    Triangle t{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // The three points cover the triangle's inside, a corner and an edge. The first drops straight
    // down, the second is held at the right angle, and (1, 0, 1) lands halfway along the slanted
    // edge.
    ExpectVec(ClosestPointOnTriangle({0.2f, 5, 0.2f}, t), {0.2f, 0, 0.2f});
    ExpectVec(ClosestPointOnTriangle({-1, 0, -1}, t), {0, 0, 0});
    ExpectVec(ClosestPointOnTriangle({1, 0, 1}, t), {0.5f, 0, 0.5f});
    glm::vec3 c1, c2;
    // The segments cross at right angles one unit apart, so the closest points are the middles of
    // both.
    float d2 = ClosestSegmentSegment({-1, 0, 0}, {1, 0, 0}, {0, 1, -1}, {0, 1, 1}, c1, c2);
    EXPECT_NEAR(d2, 1.0f, 1e-6f);
    ExpectVec(c1, {0, 0, 0});
    ExpectVec(c2, {0, 1, 0});
    Box b{{0, 0, 0}, {1, 0, 0, 0}, {1, 2, 3}};
    // Inside the box the distance is negative and measured to the nearest face, here the one at x
    // = 1. Beyond a corner the excesses combine: 3 in x and 4 in y give 5.
    EXPECT_NEAR(SignedDistanceToBox({0, 0, 0}, b), -1.0f, 1e-6f);
    EXPECT_NEAR(SignedDistanceToBox({4, 0, 0}, b), 3.0f, 1e-6f);
    EXPECT_NEAR(SignedDistanceToBox({4, 6, 0}, b), 5.0f, 1e-5f);
}
