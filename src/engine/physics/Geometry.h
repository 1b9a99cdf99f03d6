#pragma once
// World-space shapes and the queries physics is built from: ray casts, closest points and
// contacts (overlap depth and direction) between any two shapes. Shapes are plain values built
// fresh from a collider's transform each query, so nothing here holds engine objects.
// The one rule: a ray that starts inside a solid shape does not hit it, and triangles are
// one-sided (a ray hits a triangle only from the side its normal points to).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>
#include <vector>

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction);  // direction is normalised
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Axis-aligned box by centre and half size, like a collider's bounds.
struct Bounds {
    Bounds() = default;
    Bounds(const glm::vec3& center, const glm::vec3& size) : center(center), extents(size * 0.5f) {}
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    bool Contains(const glm::vec3& p) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const glm::vec3& p);
    // Distance along the ray to the box (0 when the origin is inside), or false.
    bool IntersectRay(const Ray& ray, float& distance) const;
};

struct ShapeHit {
    float distance = 0.0f;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

// Contact between shape a and shape b: `normal` points from b towards a, `depth` > 0 when they
// overlap (a moves out by normal * depth), <= 0 is the gap when they are apart.
struct Contact {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float depth = 0.0f;
    glm::vec3 point{0.0f};
};

namespace geometry {

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};
// The segment a-b swept by a sphere of `radius` (a and b are the end spheres' centres).
struct Capsule {
    glm::vec3 a{0.0f}, b{0.0f};
    float radius = 0.5f;
};
struct Box {
    glm::vec3 center{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
};
struct Triangle {
    glm::vec3 a, b, c;
    glm::vec3 Normal() const;  // front side: normalize(cross(b - a, c - a))
};
struct TriangleMesh {
    std::vector<Triangle> triangles;
};

using Shape = std::variant<Sphere, Capsule, Box, TriangleMesh>;

Bounds BoundsOf(const Shape& shape);

bool Raycast(const Ray& ray, const Shape& shape, float maxDistance, ShapeHit& hit);
bool RaySphere(const Ray& ray, const Sphere& s, float maxDistance, ShapeHit& hit);
bool RayCapsule(const Ray& ray, const Capsule& c, float maxDistance, ShapeHit& hit);
bool RayBox(const Ray& ray, const Box& b, float maxDistance, ShapeHit& hit);
bool RayTriangle(const Ray& ray, const Triangle& t, float maxDistance, ShapeHit& hit);

glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);
glm::vec3 ClosestPointOnTriangle(const glm::vec3& p, const Triangle& t);
glm::vec3 ClosestPointOnBox(const glm::vec3& p, const Box& b);
// Closest points between segments p1-q1 and p2-q2; returns the squared distance.
float ClosestSegmentSegment(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                            const glm::vec3& q2, glm::vec3& c1, glm::vec3& c2);
// Signed distance from p to the box surface (negative inside).
float SignedDistanceToBox(const glm::vec3& p, const Box& b);

// False only when the pair cannot be tested (two triangle meshes); `out` then says nothing.
bool ComputeContact(const Shape& a, const Shape& b, Contact& out);
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace geometry
}  // namespace engine
